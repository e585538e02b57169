#!/usr/bin/env bash
# Usage: tools/fuzz/run.sh NAME [SECONDS]
# Fuzzes one target under the sanitizers. Add what it finds to corpus/NAME.txt as a "hex" line.
set -euo pipefail
cd "$(dirname "$0")/../.."

name=${1:?usage: tools/fuzz/run.sh NAME [SECONDS]}
corpus=build/fuzz/corpus/$name

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "fuzz-$name" "replay-$name"
mkdir -p "$corpus"
"build/fuzz/bin/replay-$name" "tools/fuzz/corpus/$name.txt" "$corpus"
exec "build/fuzz/bin/fuzz-$name" "$corpus" -max_total_time="${2:-600}" -timeout=20 \
    -artifact_prefix=build/fuzz/
