#!/usr/bin/env bash
# Starts the client without one of its modules, as on an install that has lost the file. Without
# HTTP (offline.journey) the start reports it once, and each check for updates then fails as it
# does offline, until the player gives up; without pictures (no-pictures.journey) it reports it once
# and ends. Every other module is there, or the run fails before it starts.
# Usage: run.sh LUOPO_DRIVE SCRATCH [http|picture]
set -euo pipefail
drive=$(realpath "$1")
scratch=$2
lost=${3:-http}
journey=$([ "$lost" = http ] && echo offline || echo no-pictures)
here=$(cd "$(dirname "$0")" && pwd)
bin=$(dirname "$drive")

# Modules, resources and the stand-in's scenarios are found beside the program, so it runs from a
# folder of its own.
rm -rf "$scratch"
mkdir -p "$scratch/bin"
ln "$drive" "$scratch/bin/" 2>/dev/null || cp "$drive" "$scratch/bin/"
for module in "$bin"/luopo-*.so; do
    [ "$(basename "$module")" = "luopo-$lost.so" ] || ln -s "$module" "$scratch/bin/"
done
for folder in res scenarios; do
    ln -s "$bin/../$folder" "$scratch/$folder"
done
# Only that module may be missing: each other module and folder must be there, or this would try a
# client that lacks more than it says.
[ -e "$bin/luopo-$lost.so" ] || { echo "run.sh: no luopo-$lost.so beside $drive" >&2; exit 1; }
for module in http picture sound video; do
    [ "$module" = "$lost" ] || modules+=("$scratch/bin/luopo-$module.so")
done
for link in "${modules[@]}" "$scratch/res" "$scratch/scenarios"; do
    [ -e "$link" ] || { echo "run.sh: $link is missing or leads nowhere" >&2; exit 1; }
done
"$scratch/bin/$(basename "$drive")" "$here/$journey.journey" --shots "$scratch/shots"
