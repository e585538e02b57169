#!/usr/bin/env bash
# Builds the game and plays it against the local stand-in server. Arguments go to the client.
# With --tour, or without a display, it takes a picture of every screen instead.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages
build release
bin=build/release/bin

if [[ ${1:-} == --tour || -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    rm -rf build/tour
    "$bin/luopo-drive" tests/journeys/tour.journey --shots build/tour
    echo "The tour's pictures are in $PWD/build/tour/"
    exit
fi

# The stand-in prints NAME=VALUE lines, then "ready".
exec {announced}< <(exec "$bin/luopo-standin")
standin_pid=$!
trap 'kill "$standin_pid" 2>/dev/null' EXIT
declare -A standin
while IFS== read -r -u "$announced" name value && [[ $name != ready ]]; do
    standin[$name]=$value
done

echo "Log in with the account ${standin[account]} and the password ${standin[password]}"
"$bin/luopo" --login-url "${standin[login-url]}" --manifest-url "${standin[manifest-url]}" "$@"
