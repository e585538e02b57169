#!/usr/bin/env bash
# Starts the client without its HTTP module, as on an install that has lost the file: the start
# reports it once, and each check for updates then fails as it does offline, until the player
# gives up.
# Usage: run.sh LUOPO_DRIVE SCRATCH
set -euo pipefail
drive=$1
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
bin=$(dirname "$drive")

# Modules, resources and the stand-in's scenarios are found beside the program, so it runs from a
# folder of its own.
rm -rf "$scratch"
mkdir -p "$scratch/bin"
ln "$drive" "$scratch/bin/" 2>/dev/null || cp "$drive" "$scratch/bin/"
for module in "$bin"/luopo-*.so; do
    [ "$(basename "$module")" = luopo-http.so ] || ln -s "$module" "$scratch/bin/"
done
for folder in res scenarios; do
    ln -s "$(cd "$bin/.." && pwd)/$folder" "$scratch/$folder"
done
"$scratch/bin/$(basename "$drive")" "$here/offline.journey" --shots "$scratch/shots"
