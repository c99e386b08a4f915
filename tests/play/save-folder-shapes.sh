# Every path that a whole game creates or opens in its data folder, as a trace of the game's own calls lists them, and
# every one that the sources name there, put in each wrong shape that a folder can hold in a file's place or a file in
# a folder's, or taken away, and each file of the game's damaged (emptied, cut short, written over; the save also moved
# away, and with no reserve beside it): no launch waits; the game plays with the balances and the progress that it
# showed before and says "Storage full" only where the disk is full, or it tells the player of a damaged save, or of one
# that is lost, where the save itself is gone, or the launch is refused, its
# reason naming what stands in the way; and the launch after finds the save as that one left it.
source "$(dirname "${BASH_SOURCE[0]}")/support/side-by-side.bash"
game=$BRISKLANE_BIN/playtest

source "$(dirname "${BASH_SOURCE[0]}")/support/save-folder.bash"

# shaped PATH SHAPE: a launch from a copy of the whole save with SHAPE in the place of PATH, then one more.
shaped() {
    local path=$1 shape=$2 save output status=0
    save=$PWD/cases/${path//\//_}.$shape
    # What an earlier run of the sweep left here goes first, a shape of no permission too.
    chmod -R u+rwx "$save" 2>/dev/null || true
    rm -rf "$save" "$save.elsewhere" "$save.nowhere" "$save.folder" "$save.moved" && cp -r good "$save"
    # A bare shape is the damage with no reserve beside the save.
    shape_at "$save/$path" "${shape%-bare}" "good/$path" "$save" && { [[ $shape != *-bare ]] || rm "$save/stores.reserve"; } ||
        { echo "$path as a $shape: the shape could not be made" && return 1; }
    local at=$save/$path
    output=$(timeout --kill-after=10 $((60 * ${BRISKLANE_TIME_SCALE:-1})) "$game" --data "$save" - 2>&1 <<<"$look") || status=$?
    looked "$path as a $shape" "$save" "$path" "$status" "$output" || return 1
    if ((status == 0)) && [[ $path == stores.db && " ${file_shapes[*]} " == *" ${shape%-bare} "* ]]; then
        # The save itself is damaged: what it held is gone, and the player is told.
        [[ $output == *"dialog=DamagedSaveDialogState"* ]] ||
            { echo "$path as a $shape: a new game with no word: $(shown "$output")" && return 1; }
        echo "$path as a $shape: told of the damage"
    elif ((status == 0)) && [[ $path == stores.db && ( $shape == gone* || $shape == moved* ) ]]; then
        # The save itself is gone, and nothing of it was kept: the player is told that it is lost, and no copy is
        # promised.
        [[ $output == *"dialog=MissingSaveDialogState"* ]] ||
            { echo "$path as a $shape: a new game with no word: $(shown "$output")" && return 1; }
        echo "$path as a $shape: told that it is lost"
    elif ((status == 0)) && [[ $(shown "$output") != "$before" ]]; then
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
    # The save damaged with no reserve beside it.
    [[ $path == stores.db ]] && kinds+=(emptied-bare cut-short-bare written-over-bare moved gone-bare moved-bare)
    for shape in "${kinds[@]}"; do
        alongside "cases/${path//\//_}.$shape" shaped "$path" "$shape" </dev/null
    done
done
together
