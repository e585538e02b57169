#!/usr/bin/env bash
# Runs the driver's trials in full over the journeys that exist: each fault at each command's
# first request, and each damage to each field of each command's first reply or push (of a list,
# the first item's fields), in the shortest journey that has it. Prints the command line of every
# run that fails, and fails when any does.
#   scripts/unbreak.sh [faults|bad|monkey|all] [SEEDS]
# SEEDS: the monkey's runs (of TOUCHES, 100,000 by default). ONLY=CMD limits faults and damages to
# the commands that match the pattern.
set -uo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
seeds=${2:-3}
drive=${DRIVE:-build/test/bin/luopo-drive}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=${JOBS:-4}

# The journeys, shortest first, and what each meets.
export drive work
wc -l tests/journeys/*.journey | grep -v -e total -e /tour.journey | sort -n | awk '{print $2}' |
    xargs -P "$jobs" -I{} bash -c '
        "$drive" {} --shots "$work/shots/list-$(basename {})" --list 2>/dev/null |
            grep -E "^(request|message|field) " | sed "s|\$| {}|" >"$work/met.$(basename {})"'
for journey in $(wc -l tests/journeys/*.journey | grep -v total | sort -n | awk '{print $2}'); do
    cat "$work/met.$(basename "$journey")" 2>/dev/null
done >"$work/met"

runs="$work/runs"
: >"$runs"
only=${ONLY:-.}
if [[ $what == faults || $what == all ]]; then
    awk -v only="$only" '$1 == "request" && $2 ~ only && !seen[$2]++ {print $2, $3}' "$work/met" |
        while read -r command journey; do
            for fault in drop mute kick withhold; do
                echo "$journey --fault $fault --at $command"
            done
        done >>"$runs"
fi
if [[ $what == bad || $what == all ]]; then
    # Each field of the message as the shortest journey that meets it lists it.
    awk -v only="$only" '$1 == "message" && $2 ~ only && !($2 in first) {first[$2] = $3}
        $1 == "field" && first[$2] == $4 {print $2, $3, $4}' "$work/met" |
        while read -r command field journey; do
            for kind in missing type empty huge negative; do
                echo "$journey --bad $kind --at $command --field $field"
            done
        done >>"$runs"
fi
if [[ $what == monkey || $what == all ]]; then
    for seed in $(seq 1 "$seeds"); do
        echo "tests/journeys/town.journey --monkey ${TOUCHES:-100000} --seed $seed"
    done >>"$runs"
fi

total=$(wc -l <"$runs")
echo "$total runs"
# An empty selection runs nothing; xargs would run the driver once with no journey.
[[ $total -eq 0 ]] && exit 0
# shellcheck disable=SC2016
xargs -P "$jobs" -L 1 bash -c '
    name=$(echo "$*" | md5sum | cut -c1-12)
    if ! "$drive" "$@" --shots "$work/shots/$name" >"$work/$name.out" 2>&1; then
        echo "FAILED: $drive $*"
        grep -A3 "^--- failed" "$work/$name.out" | tail -3
        grep -m3 -E "ERROR: AddressSanitizer|runtime error" "$work/$name.out"
        cp "$work/$name.out" "${KEEP:-/tmp}/unbreak-$name.out" 2>/dev/null
    fi
' _ <"$runs" | tee "$work/failures"
failed=$(grep -c '^FAILED' "$work/failures")
echo "$failed of $total runs failed"
[[ $failed -eq 0 ]]
