#!/usr/bin/env bash
# Checks the format, then runs every unit test and journey under the sanitizers.
# Arguments go to CTest: ./test.sh -R journey.pack
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages
find src standin tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format-16 --dry-run --Werror
build test
ctest --preset test --parallel "$(nproc)" "$@"
