#!/usr/bin/env bash
# Starts the client on writable directories with one file damaged in each, and on one that was
# killed in the middle of an update, and checks that it reaches the login screen and the town,
# keeping all that was saved and not damaged, removing a draft and mending the update.
# Usage: damage.sh LUOPO_DRIVE SCRATCH
set -euo pipefail
drive=$1
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
res=$(dirname "$drive")/../res

# Each case: a path in the writable directory, and what is done to it. A folder is made read-only
# itself; "draft" leaves half a copy of the file where an atomic write that was killed leaves it.
cases=(
    "cookie.txt cut" "cookie.txt random"
    "secret.key cut" "u.bin random" "u.bin folder" "u.bin empty" "u.bin draft"
    "music.bin cut" "music.bin missing"
    "update file" "update/project.manifest cut" "update/project.manifest folder"
    "update/res/map/zhucheng.png cut" "update/res/map/zhucheng.png random"
    "update/res/map/zhucheng.png missing"
    ". readonly"
)

# Root overrides permissions: drop that, so that read-only holds for the client too.
as_player=()
if [ "$(id -u)" = 0 ]; then
    caps=-dac_override,-dac_read_search
    as_player=(setpriv "--inh-caps=$caps" "--bounding-set=$caps")
fi

fail() {
    echo "FAILED: $*"
    exit 1
}

play() { # JOURNEY HOME
    "${as_player[@]}" "$drive" "$1" --home "$2" --shots "$scratch/shots" >"$2.log" 2>&1 ||
        { cat "$2.log"; fail "$1 on $2"; }
}

damage() { # FILE HOW
    local size
    size=$(stat -c %s "$1")
    case $2 in
        cut) truncate -s $((size * 2 / 3)) "$1" ;;
        random) head -c "$size" /dev/urandom >"$1" ;;
        missing) rm -r "$1" ;;
        empty) : >"$1" ;;
        folder) rm -r "$1" && mkdir -p "$1/inside" ;;
        file) rm -r "$1" && echo "not a folder" >"$1" ;;
        draft) head -c $((size / 2)) "$1" >"$1.draft-Ab3dE9" ;;
        readonly) chmod -R a-w "$1" ;;
    esac
}

# The steps after a damage: the update comes again where it was damaged, the account shows and
# the music stays off where they were not, and a failed write is logged.
check_journey() { # PATH HOW [VERSION OFFER...]
    local path=$1 how=$2 version=${3:-1.0.1} offer
    echo "server update {\"version\": \"$version\"}"
    echo 'server offer res/map/zhucheng.png res/login/meadow.png'
    for offer in "${@:4}"; do echo "server offer $offer"; done
    echo 'start'
    if [[ $path == update* ]]; then
        echo 'expect text "MB的流量"'
        echo 'tap "确定"'
    fi
    echo 'await node account'
    [[ $how != draft && ($path == u.bin || $path == secret.key) ]] ||
        echo 'expect text account "10001"'
    echo 'login veteran'
    [[ $how == readonly || $how == folder && $path == u.bin ]] &&
        echo 'expect error "cannot write u.bin"'
    [[ $path == music.bin ]] || echo 'expect no music'
}

# Whether every file of the first folder but the damaged ones is in the second, unchanged.
same_files() { # SAVED HOME DAMAGED...
    local file lost
    while read -r file; do
        for lost in "${@:3}"; do [[ $file == "$lost" || $file == "$lost"/* ]] && continue 2; done
        cmp -s "$1/$file" "$2/$file" || return 1
    done < <(cd "$1" && find . -type f | sed 's|^\./||')
}

chmod -R u+w "$scratch" 2>/dev/null || true
rm -rf "$scratch"
mkdir -p "$scratch"
saved=$scratch/saved
play "$here/save.journey" "$saved"
# Files of the player's own, which look like drafts, in a directory that may be shared.
echo "mine" >"$saved/report.draft-review"
echo "mine" >"$saved/notes.txt.draft-Ab3dE9"

for each in "${cases[@]}"; do
    read -r path how <<<"$each"
    home=$scratch/${path//\//_}-$how
    cp -a "$saved" "$home"
    damage "$home/$path" "$how"
    check_journey "$path" "$how" >"$home.journey"
    play "$home.journey" "$home"
    chmod -R u+w "$home"
    [[ $how == draft && -e $home/$path.draft-Ab3dE9 ]] && fail "$each: the start left the draft"
    # A damaged update is whole again, and so is all the rest. The accounts are lost with the
    # secret that enciphers them.
    lost=()
    [[ $path == update* || $how == draft ]] || lost=("$path")
    [[ $path == secret.key ]] && lost+=(u.bin)
    same_files "$saved" "$home" "${lost[@]}" || fail "$each: a saved file changed"
    echo "ok: $each"
done

# Killed while the update to 1.0.2 writes its large file, or soon after: the old files stay in
# use, and the next start does the update again.
home=$scratch/killed
cp -a "$saved" "$home"
"$drive" "$here/kill.journey" --home "$home" --shots "$scratch/shots" >"$home.log" 2>&1 &
client=$!
staged=$home/update/staging/res/font
moment=
for _ in $(seq 6000); do
    drafts=("$staged"/late.ttc.draft-??????)
    [ -e "${drafts[0]}" ] && moment="in the middle of a write" && break
    [ -e "$staged/late.ttc" ] && moment="between two downloads" && break
    kill -0 $client 2>/dev/null || { cat "$home.log"; fail "the update was never cut off"; }
    sleep 0.01
done
kill -KILL $client 2>/dev/null || true
wait $client 2>/dev/null || true
[ -n "$moment" ] || fail "the update never came"
same_files "$saved" "$home" || fail "an update killed $moment changed the files in use"
check_journey update killed 1.0.2 "res/font/late.ttc res/font/main.ttc" \
    "res/login/late.png res/login/meadow.png" >"$home.journey"
play "$home.journey" "$home"
grep -q '"1.0.2"' "$home/update/project.manifest" || fail "the update was not done again"
cmp -s "$res/font/main.ttc" "$home/update/res/font/late.ttc" || fail "the update is not whole"
echo "ok: killed $moment of an update"
