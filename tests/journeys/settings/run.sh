#!/usr/bin/env bash
# The stand-in's addresses, pasted into a settings file, are settings that the client takes: given
# a bad line after them, the client names that line and no earlier one.
# Usage: run.sh STANDIN CLIENT FOLDER
set -euo pipefail
standin=$1 client=$2 folder=$3
rm -rf "$folder"
mkdir -p "$folder"

"$standin" >"$folder/announced" &
standin_pid=$!
trap 'kill "$standin_pid" 2>/dev/null || true' EXIT
for _ in $(seq 300); do
    grep -qx ready "$folder/announced" && break
    sleep 0.1
done
grep -qx ready "$folder/announced" || { echo "the stand-in never said ready"; exit 1; }

grep -E '^(login-url|manifest-url)=' "$folder/announced" >"$folder/settings.ini" || true
[[ $(wc -l <"$folder/settings.ini") == 2 ]] || { echo "no addresses in:"; cat "$folder/announced"; exit 1; }
echo "width=1" >>"$folder/settings.ini"

status=0
"$client" --settings "$folder/settings.ini" 2>"$folder/said" || status=$?
cat "$folder/said"
[[ $status == 2 ]] || { echo "exit code $status, not 2"; exit 1; }
grep -qF "$folder/settings.ini, line 3: --width" "$folder/said"
grep -qF -- "--help" "$folder/said"
echo "the client took the stand-in's addresses"
