# Every path that a whole game creates or opens in its data folder, as a trace of the game's own calls lists them, put
# in each wrong shape that a folder can hold in a file's place or a file in a folder's: no launch waits; the game plays
# with the save whole and says "Storage full" only where the disk is full, or the launch is refused, saying why; and
# the launch after finds the save whole.
source "$(dirname "${BASH_SOURCE[0]}")/support/side-by-side.bash"
game=$BRISKLANE_BIN/playtest

# A whole game: a veteran's first launch, then home, a run and home again in a launch of the same save. Where this
# machine lets a process trace its child, the game's own calls name every path that it opens; where it does not, the
# paths are those that the game left in its folder, with the side files that the database makes beside each store.
rm -rf good
folder=$(realpath -m good)
tour=$(dirname "${BASH_SOURCE[0]}")/tour.play
if strace -f -qq -o /dev/null true 2>/dev/null; then
    traced() { strace -f -qq -e trace=%file,%desc -e signal=none -o "$1" "$game" --data good "${@:2}" -; }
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
mapfile -t paths < <(named | grep -vE '\.[0-9]+-[0-9]+\.tmp$|\.damaged-|^playtest-clock\.txt$' | sort -u |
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
shapes=(folder pipe device nowhere file)
((EUID == 0)) || shapes+=(unreadable)

# shaped PATH SHAPE: a launch from a copy of the whole save with SHAPE in the place of PATH, then one more.
shaped() {
    local path=$1 shape=$2 save output status=0
    save=$PWD/cases/${path//\//_}.$shape
    rm -rf "$save" && cp -r good "$save"
    local at=$save/$path
    mkdir -p "$(dirname "$at")" && rm -rf "$at"
    case $shape in
    folder) mkdir "$at" && echo "not the game's" >"$at/inside" ;;
    pipe) mkfifo "$at" ;;
    device) ln -s /dev/zero "$at" ;;
    nowhere) ln -s "$save.nowhere/$path" "$at" ;;
    file) echo "not the game's" >"$save.elsewhere" && ln -s "$save.elsewhere" "$at" ;;
    unreadable) cp -r "good/$path" "$at" 2>/dev/null || echo "the game's" >"$at" && chmod 000 "$at" ;;
    esac
    output=$(timeout --kill-after=10 $((60 * ${BRISKLANE_TIME_SCALE:-1})) "$game" --data "$save" - 2>&1 <<<$'until state == HomeState\nseconds 3\nexpect wallet.dynamite >= 1000\nexpect saves == written\nexpect dialog != NoSpaceDialogState') ||
        status=$?
    if ((status == 124 || status == 137)); then
        echo "$path as a $shape: the launch waited" && return 1
    elif ((status != 0)); then
        [[ $output == *"The data folder $save cannot be used: "* && $output != *"Storage full"* ]] ||
            { echo "$path as a $shape: $status $output" | tail -n 15 && return 1; }
        echo "$path as a $shape: refused: ${output##*cannot be used: }" | head -n 1
    fi
    # Whatever that launch made of it, the next one finds the save whole.
    [[ $shape == file && $(<"$save.elsewhere") != "not the game's" ]] &&
        { echo "$path as a $shape: what the link leads to was changed" && return 1; }
    ((status != 0)) && return 0
    if [[ " ${rewritten[*]} " == *" $path "* && ( ! -f $at || -L $at ) ]]; then
        echo "$path as a $shape: the launch did not write it afresh" && return 1
    fi
    timeout --kill-after=10 $((60 * ${BRISKLANE_TIME_SCALE:-1})) "$game" --data "$save" - <<<$'until state == HomeState\nexpect wallet.dynamite >= 1000' ||
        { echo "$path as a $shape: the launch after lost the save" && return 1; }
}

mkdir -p cases
for path in "${paths[@]}"; do
    for shape in "${shapes[@]}"; do
        alongside "cases/${path//\//_}.$shape" shaped "$path" "$shape" </dev/null
    done
done
together
