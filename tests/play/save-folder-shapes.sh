# Every path that a whole game creates or opens in its data folder, as a trace of the game's own calls lists them, and
# every one that the sources name there, put in each wrong shape that a folder can hold in a file's place or a file in
# a folder's, and each file of the game's damaged (emptied, cut short, written over): no launch waits; the game plays
# with the balances and the progress that it showed before and says "Storage full" only where the disk is full, or it
# tells the player of a damaged save, or the launch is refused, its reason naming what stands in the way; and the launch
# after finds the save as that one left it.
source "$(dirname "${BASH_SOURCE[0]}")/support/side-by-side.bash"
game=$BRISKLANE_BIN/playtest

# A whole game: a veteran's first launch, then home, a run and home again in a launch of the same save. Where this
# machine lets a process trace its child, the game's own calls name every path that it opens; where it does not, the
# paths are those that the game left in its folder, with the side files that the database makes beside each store.
rm -rf good
folder=$(realpath -m good)
tour=$(dirname "${BASH_SOURCE[0]}")/tour.play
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
mapfile -t sourced < <(python3 "$(dirname "${BASH_SOURCE[0]}")/support/data-folder-names.py" \
    "$(dirname "${BASH_SOURCE[0]}")/../..")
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
shapes=(folder pipe device nowhere file loop to-folder)
# A file of the game's is also damaged in place; a folder of the game's has a file in its place.
file_shapes=(emptied cut-short written-over)
folder_shapes=(plain)
if ((EUID != 0)); then
    shapes+=(unreadable)
    file_shapes+=(read-only)
    folder_shapes+=(read-only)
fi

# shaped PATH SHAPE: a launch from a copy of the whole save with SHAPE in the place of PATH, then one more.
shaped() {
    local path=$1 shape=$2 save output status=0
    save=$PWD/cases/${path//\//_}.$shape
    # What an earlier run of the sweep left here goes first, a shape of no permission too.
    chmod -R u+rwx "$save" 2>/dev/null || true
    rm -rf "$save" "$save.elsewhere" "$save.nowhere" "$save.folder" && cp -r good "$save"
    local at=$save/$path
    mkdir -p "$(dirname "$at")" && rm -rf "$at"
    case $shape in
    folder) mkdir "$at" && echo "not the game's" >"$at/inside" ;;
    pipe) mkfifo "$at" ;;
    device) ln -s /dev/zero "$at" ;;
    nowhere) ln -s "$save.nowhere/$path" "$at" ;;
    file) echo "not the game's" >"$save.elsewhere" && ln -s "$save.elsewhere" "$at" ;;
    unreadable) cp -r "good/$path" "$at" 2>/dev/null || echo "the game's" >"$at" && chmod 000 "$at" ;;
    loop) ln -s "$(basename "$at")" "$at" ;;
    to-folder) mkdir "$save.folder" && ln -s "$save.folder" "$at" ;;
    emptied) cp "good/$path" "$at" && : >"$at" ;;
    cut-short) cp "good/$path" "$at" && truncate -s $(($(stat -c %s "$at") / 2)) "$at" ;;
    written-over) head -c "$(stat -c %s "good/$path")" /dev/urandom >"$at" ;;
    plain) echo "not the game's" >"$at" ;;
    read-only) cp -r "good/$path" "$at" && chmod a-w "$at" ;;
    esac || { echo "$path as a $shape: the shape could not be made" && return 1; }
    output=$(timeout --kill-after=10 $((60 * ${BRISKLANE_TIME_SCALE:-1})) "$game" --data "$save" - 2>&1 <<<"$look") || status=$?
    if ((status == 124 || status == 137)); then
        echo "$path as a $shape: the launch waited" && return 1
    elif ((status != 0)); then
        local reason=${output##*cannot be used: }
        [[ $output == *"The data folder $save cannot be used: "* && $output != *"Storage full"* ]] ||
            { echo "$path as a $shape: $status $output" | tail -n 15 && return 1; }
        # The reason names what stands in the way: the path, the folder that holds it, or the data folder itself.
        [[ $reason == "${path%%/*} "* || $reason == "${path##*/} "* || $reason == "it "* ]] ||
            { echo "$path as a $shape: refused for another reason: $reason" | head -n 1 && return 1; }
        echo "$path as a $shape: refused: $reason" | head -n 1
    elif [[ $output != *"saves=written"* || $output == *"dialog=NoSpaceDialogState"* ]]; then
        echo "$path as a $shape: the saves wait, as on a full disk: $output" | tail -n 15 && return 1
    elif [[ $path == stores.db && " ${file_shapes[*]} " == *" $shape "* ]]; then
        # The save itself is damaged: what it held is gone, and the player is told.
        [[ $output == *"dialog=DamagedSaveDialogState"* ]] ||
            { echo "$path as a $shape: a new game with no word: $(shown "$output")" && return 1; }
        echo "$path as a $shape: told of the damage"
    elif [[ $(shown "$output") != "$before" ]]; then
        echo "$path as a $shape: the launch shows $(shown "$output")where the player had $before" && return 1
    fi
    # Whatever that launch made of it, the next one finds the save whole.
    [[ $shape == file && $(<"$save.elsewhere") != "not the game's" ]] &&
        { echo "$path as a $shape: what the link leads to was changed" && return 1; }
    ((status != 0)) && return 0
    if [[ " ${rewritten[*]} " == *" $path "* && ( ! -f $at || -L $at ) ]]; then
        echo "$path as a $shape: the launch did not write it afresh" && return 1
    fi
    local after
    after=$(timeout --kill-after=10 $((60 * ${BRISKLANE_TIME_SCALE:-1})) "$game" --data "$save" - 2>&1 <<<"$look") ||
        { echo "$path as a $shape: the launch after failed: $after" | tail -n 15 && return 1; }
    [[ $(shown "$after") == "$(shown "$output")" ]] ||
        { echo "$path as a $shape: the launch after shows $(shown "$after")where the one before showed $(shown "$output")" &&
            return 1; }
}

mkdir -p cases
for path in "${paths[@]}"; do
    kinds=("${shapes[@]}")
    [[ -f good/$path && ! -L good/$path ]] && kinds+=("${file_shapes[@]}")
    [[ -d good/$path && ! -L good/$path ]] && kinds+=("${folder_shapes[@]}")
    for shape in "${kinds[@]}"; do
        alongside "cases/${path//\//_}.$shape" shaped "$path" "$shape" </dev/null
    done
done
together
