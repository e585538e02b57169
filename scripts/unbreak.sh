#!/usr/bin/env bash
# Runs the driver's trials in full over the journeys that exist. Prints the command line of every
# run that fails and where its log is kept, and fails when any does.
usage() {
    cat <<'EOF'
Usage: scripts/unbreak.sh [faults|bad|monkey|taps|withholds|all] [SEEDS]
  faults     each fault at each command's first request, in the shortest journey that meets it
  bad        each damage to each field of each command's first reply or push (of a list, the first
             item's fields), in the shortest journey that has it
  monkey     SEEDS monkeys (3 by default) of TOUCHES touches (100000) in the town
  taps       every journey with each of its taps tapped twice, quickly
  withholds  the withheld reply at every command of every journey that meets it
  all        all of these (the default)
ONLY=PATTERN keeps the commands (for taps, the journeys) that match; JOBS=N runs so many at once
(4); KEEP=DIR keeps the logs of failed runs (build/test/unbreak). The trials need the test build:
  cmake --preset test && cmake --build build/test --target luopo-drive res
or DRIVE=PROGRAM.
EOF
}
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

refuse() {
    echo "unbreak: $1" >&2
    usage >&2
    exit 2
}
isCount() { [[ $1 =~ ^[1-9][0-9]*$ ]]; }

case ${1:-all} in
-h | --help) usage && exit 0 ;;
faults | bad | monkey | taps | withholds | all) what=${1:-all} ;;
*) refuse "no such trial: $1" ;;
esac
[[ $# -le 2 ]] || refuse "too many words"
if [[ $# -eq 2 ]]; then
    [[ $what == monkey || $what == all ]] || refuse "SEEDS go with monkey or all"
    isCount "$2" || refuse "SEEDS is a number of monkeys: $2"
fi
seeds=${2:-3}
touches=${TOUCHES:-100000}
jobs=${JOBS:-4}
isCount "$touches" || refuse "TOUCHES is a number: $touches"
isCount "$jobs" || refuse "JOBS is a number: $jobs"
drive=${DRIVE:-build/test/bin/luopo-drive}
if ! [[ -f $drive && -x $drive ]] || ! "$drive" --help >/dev/null 2>&1; then
    echo "unbreak: no driver runs at $drive: the trials need the test build," \
        "cmake --preset test && cmake --build build/test --target luopo-drive res" >&2
    exit 1
fi
keep=${KEEP:-build/test/unbreak}
mkdir -p "$keep" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
only=${ONLY:-.}
wants() { [[ $what == "$1" || $what == all ]]; }

# The journeys, shortest first, and what each meets. A journey that fails to list fails the run:
# what only it meets would go untried.
journeys=$(wc -l tests/journeys/*.journey | grep -v -e ' total$' -e /tour.journey | sort -n |
    awk '{print $2}')
export drive work keep
if wants faults || wants bad || wants withholds; then
    # shellcheck disable=SC2016
    echo "$journeys" | xargs -P "$jobs" -I{} bash -c '
        out="$work/list.$(basename {})"
        if ! "$drive" {} --shots "$work/shots/list-$(basename {})" --list >"$out" 2>&1; then
            cp "$out" "$keep/list-$(basename {}).out"
            echo "FAILED to list: $drive {} --list (log: $keep/list-$(basename {}).out)"
        fi
        grep -E "^(request|message|field) " "$out" | sed "s|\$| {}|" >"$work/met.$(basename {})"
    ' | tee "$work/unlisted"
    if [[ -s $work/unlisted ]]; then
        echo "unbreak: $(wc -l <"$work/unlisted") journeys failed to list; nothing was tried" >&2
        exit 1
    fi
    for journey in $journeys; do cat "$work/met.$(basename "$journey")"; done >"$work/met"
    if ! [[ -s $work/met ]]; then
        echo "unbreak: no journey listed a command; nothing was tried" >&2
        exit 1
    fi
fi

runs="$work/runs"
: >"$runs"
if wants faults; then
    awk -v only="$only" '$1 == "request" && $2 ~ only && !seen[$2]++ {print $2, $3}' "$work/met" |
        while read -r command journey; do
            for fault in drop mute kick withhold; do
                echo "$journey --fault $fault --at $command"
            done
        done >>"$runs"
fi
if wants bad; then
    # Each field of the message as the shortest journey that meets it lists it.
    awk -v only="$only" '$1 == "message" && $2 ~ only && !($2 in first) {first[$2] = $3}
        $1 == "field" && first[$2] == $4 {print $2, $3, $4}' "$work/met" |
        while read -r command field journey; do
            for kind in missing type empty huge negative; do
                echo "$journey --bad $kind --at $command --field $field"
            done
        done >>"$runs"
fi
if wants withholds; then
    awk -v only="$only" '$1 == "request" && $2 ~ only {print $3 " --fault withhold --at " $2}' \
        "$work/met" >>"$runs"
fi
if wants taps; then
    for journey in tests/journeys/*.journey; do
        [[ $journey =~ $only ]] && echo "$journey --double-taps 1"
    done >>"$runs"
fi
if wants monkey; then
    for seed in $(seq 1 "$seeds"); do
        echo "tests/journeys/town.journey --monkey $touches --seed $seed"
    done >>"$runs"
fi

total=$(wc -l <"$runs")
echo "$total runs"
if [[ $total -eq 0 ]]; then
    # Only a selection can rightly meet nothing; xargs would run the driver once with no journey.
    echo "unbreak: nothing to run: no command matches ONLY=$only" >&2
    [[ -n ${ONLY:-} ]]
    exit
fi
# A run of the double taps that gave way after a control heard a second touch names the tap from
# which the next run goes on.
# shellcheck disable=SC2016
xargs -P "$jobs" -L 1 bash -c '
    args=("$@")
    while :; do
        name=$(echo "${args[*]}" | md5sum | cut -c1-12)
        if ! "$drive" "${args[@]}" --shots "$work/shots/$name" >"$work/$name.out" 2>&1; then
            echo "FAILED: $drive ${args[*]}"
            grep -A3 "^--- failed" "$work/$name.out" | tail -3
            grep -m3 -E "ERROR: AddressSanitizer|runtime error" "$work/$name.out"
            cp "$work/$name.out" "$keep/unbreak-$name.out" &&
                echo "log: $keep/unbreak-$name.out"
            break
        fi
        next=$(grep -o -E "^--- double taps: .* --double-taps [0-9]+$" "$work/$name.out" |
            grep -o -E "[0-9]+$")
        [[ -n $next ]] || break
        args[${#args[@]} - 1]=$next
    done
' _ <"$runs" | tee "$work/failures"
failed=$(grep -c '^FAILED' "$work/failures")
echo "$failed of $total runs failed"
[[ $failed -eq 0 ]]
