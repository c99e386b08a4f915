# What the sweeps of the save folder share: a veteran's whole game in the folder `good`, every path that it creates or
# opens there (`paths`), those that a launch writes afresh (`rewritten`), what the player has (`before`, as `shown` reads
# it from the output of the script `look`), and the wrong shapes that each path is put in (`shape_at`). Sourced after
# side-by-side.bash, from the test's folder.
# A whole game: a veteran's first launch, then home, a run and home again in a launch of the same save. Where this
# machine lets a process trace its child, the game's own calls name every path that it opens; where it does not, the
# paths are those that the game left in its folder, with the side files that the database makes beside each store.
rm -rf good
folder=$(realpath -m good)
tour=$(dirname "${BASH_SOURCE[0]}")/../tour.play
if strace -f -qq -o /dev/null true 2>/dev/null; then
    # The leak sanitizer cannot stop a traced process's threads to look, and fails it: a traced launch is looked at by
    # the tracer alone, and every other launch of the sanitized build by the leak sanitizer too.
    traced() {
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
            strace -f -qq -e trace=%file,%desc -e signal=none -o "$1" "$game" --data good "${@:2}" -
    }
    traced made.trace --profile veteran <<<'until state == HomeState'
    traced played.trace <"$tour" >/dev/null
    named() { grep -ohE "\"$folder/[^\"]+\"" made.trace played.trace | sed -E "s|^\"$folder/||; s|/?\"$||"; }
    # What a launch writes afresh, whole or at its end.
    afresh() { grep -E 'rename\(|O_APPEND' played.trace | grep -ohE "\"$folder/[^\"]+\"" | sed -E "s|^\"$folder/||; s|\"$||"; }
else
    echo "This machine lets no process trace its child: the paths are those that the game leaves in its folder."
    "$game" --data good --profile veteran - <<<'until state == HomeState'
    touch played.mark
    "$game" --data good - <"$tour" >/dev/null
    named() {
        (cd good && find . -mindepth 1 | sed 's|^\./||')
        (cd good && find . -name '*.db' | sed 's|^\./||') | while read -r store; do
            printf '%s\n' "$store-wal" "$store-shm" "$store-journal"
        done
    }
    afresh() { (cd good && find . -type f -newer ../played.mark | sed 's|^\./||'); }
fi

# Each path under the folder, but the drafts and copies set aside, which are of the paths they stand beside, and the
# driver's own clock, which the game has not; of the files that a folder holds by their digest, one of each kind stands
# for the rest.
# The names that the sources give, which a tour may not reach: an absent one is put in each shape where the game would
# make it.
mapfile -t sourced < <(python3 "$(dirname "${BASH_SOURCE[0]}")/data-folder-names.py" \
    "$(dirname "${BASH_SOURCE[0]}")/../../..")
mapfile -t paths < <({ named && printf '%s\n' "${sourced[@]}"; } | grep -vE '\.[0-9]+-[0-9]+\.tmp$|\.damaged-|^playtest-clock\.txt$' | sort -u |
    python3 -c 'import re, sys
seen = set()
for path in sys.stdin.read().split():
    kind = re.sub("[0-9a-f]{32,}", "#", path)
    if kind not in seen:
        seen.add(kind)
        print(path)')
for named in stores.db stores.db-wal stores.db-journal analytics.jsonl; do
    [[ " ${paths[*]} " == *" $named "* ]] || { echo "The game's folder holds no $named: ${paths[*]}" && exit 1; }
done
echo "${#paths[@]} paths: ${paths[*]}"
# What a launch writes afresh, outside the cache of what can be fetched again: a launch that plays leaves each such
# path a file again, which it writes as it did.
mapfile -t rewritten < <(afresh | grep -vE '\.tmp$|^cache/|^playtest-clock\.txt$' | sort -u)
echo "written afresh: ${rewritten[*]}"
# What the player has before: the balances and the progress that each launch of the save must show.
look=$'until state == HomeState within 40\nseconds 3\nprint wallet.dynamite\nprint wallet.bar-gold\nprint owns.characters\nprint owns.yards\nprint yard.current\nprint dialog\nprint saves'
shown() { grep -E '^(wallet|owns|yard)\.' <<<"$1" | tr '\n' ' '; }
rm -rf before && cp -r good before
before=$(shown "$("$game" --data before - <<<"$look" 2>&1)")
[[ $before == *"wallet.dynamite=1000 "* ]] || { echo "The veteran's save shows $before" && exit 1; }
echo "before: $before"
# A path also taken away: deleted, and the save's database moved out of the folder too.
shapes=(folder pipe device nowhere file loop to-folder gone)
# A file of the game's is also damaged in place; a folder of the game's has a file in its place.
file_shapes=(emptied cut-short written-over)
folder_shapes=(plain)
if ((EUID != 0)); then
    shapes+=(unreadable)
    file_shapes+=(read-only)
    folder_shapes+=(read-only)
fi

# shape_at AT SHAPE FROM ASIDE: puts SHAPE in the place of AT, a path of a save; FROM is the game's own file that a shape
# damages in place or copies, and ASIDE a name beside the save for what a link leads to.
shape_at() {
    local at=$1 shape=$2 from=$3 aside=$4
    mkdir -p "$(dirname "$at")" && rm -rf "$at"
    case $shape in
    folder) mkdir "$at" && echo "not the game's" >"$at/inside" ;;
    pipe) mkfifo "$at" ;;
    device) ln -s /dev/zero "$at" ;;
    nowhere) ln -s "$aside.nowhere/${at##*/}" "$at" ;;
    file) echo "not the game's" >"$aside.elsewhere" && ln -s "$aside.elsewhere" "$at" ;;
    unreadable) cp -r "$from" "$at" 2>/dev/null || echo "the game's" >"$at" && chmod 000 "$at" ;;
    loop) ln -s "$(basename "$at")" "$at" ;;
    to-folder) mkdir "$aside.folder" && ln -s "$aside.folder" "$at" ;;
    gone) ;;
    moved) cp -r "$from" "$aside.moved" ;;
    emptied) cp "$from" "$at" && : >"$at" ;;
    cut-short) cp "$from" "$at" && truncate -s $(($(stat -c %s "$at") / 2)) "$at" ;;
    written-over) head -c "$(stat -c %s "$from")" /dev/urandom >"$at" ;;
    plain) echo "not the game's" >"$at" ;;
    read-only) cp -r "$from" "$at" && chmod a-w "$at" ;;
    esac
}

# looked WHAT SAVE PATH STATUS OUTPUT: whether a launch on SAVE that ended with STATUS and printed OUTPUT went as it
# may with PATH in a wrong shape: false, telling WHAT went wrong, where it waited or failed for another reason than a
# refusal naming what stands in the way, or where its saves wait as on a full disk; a refusal is told.
looked() {
    local what=$1 save=$2 path=$3 status=$4 output=$5
    if ((status == 124 || status == 137)); then
        echo "$what: the launch waited" && return 1
    elif ((status != 0)); then
        local reason=${output##*cannot be used: }
        [[ $output == *"The data folder $save cannot be used: "* && $output != *"Storage full"* ]] ||
            { echo "$what: $status $output" | tail -n 15 && return 1; }
        # The reason names what stands in the way: the path, the folder that holds it, or the data folder itself.
        [[ $reason == "${path%%/*} "* || $reason == "${path##*/} "* || $reason == "it "* ]] ||
            { echo "$what: refused for another reason: $reason" | head -n 1 && return 1; }
        echo "$what: refused: $reason" | head -n 1
    elif [[ $output != *"saves=written"* || $output == *"dialog=NoSpaceDialogState"* ]]; then
        echo "$what: the saves wait, as on a full disk: $output" | tail -n 15 && return 1
    fi
}
