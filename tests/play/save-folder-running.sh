# Every path of the save folder that the sweep before a launch puts in a wrong shape, put in each of them while a launch
# plays: between its saves at home, during a run and while a purchase is under way; after each, a reward is written,
# and at last one more on a full disk, before a kill. The launch never waits and never
# ends of itself, shows every reward on the balances that it showed before, and says "Storage full" only where the disk
# is full; the launch after shows what that one showed last, which the game held whole while it ran, or is refused, its
# reason naming what stands in the way; and the one after that finds the save as that one left it. One launch walks
# every shape of a path.
source "$(dirname "${BASH_SOURCE[0]}")/support/side-by-side.bash"
game=$BRISKLANE_BIN/playtest

source "$(dirname "${BASH_SOURCE[0]}")/support/save-folder.bash"

limit=$((60 * ${BRISKLANE_TIME_SCALE:-1}))
rewards=$'grant bar-gold 1\nseconds 2\nprint wallet.dynamite\nprint wallet.bar-gold\nprint owns.characters\nprint owns.yards\nprint yard.current\nprint dialog\nprint saves'

# The moments at which a shape is made, in turn: at home between two saves, during a run, whose end writes what it won,
# and while a purchase is under way, which then pays; each `reach`es its moment and `finish`es at home.
moments=(home run purchase)
declare -A reach=([home]="print saves" [run]=$'tap PlayGame\nuntil run.distance > 30\nprint saves'
    [purchase]=$'tap Iap\nseconds 2\ntap Buy showing "20"\nseconds 1\nprint saves')
declare -A finish=([home]="print saves"
    [run]=$'seconds 2\ntap Pause\nuntil dialog == GamePausedDialogState\ntap Buttons/GiveUp\nuntil state == GameOverState within 20\nseconds 1\ntap Close\nuntil state == HomeState within 40\nprint saves'
    [purchase]=$'tap Accept\nuntil dialog == RewardDialogState\nseconds 1\ntap Close\nuntil dialog == none\ntap Close\nuntil state == HomeState within 20\nprint saves')

# ask LINES: plays LINES in the running launch and sets `output` to what it printed, up to its `saves` line; false where
# the launch waited or ended.
ask() {
    output=
    printf '%s\n' "$1" >&"$to_game" || return 1
    local line
    while IFS= read -r -t "$limit" line <&"$from_game"; do
        output+=$line$'\n'
        [[ $line == saves=* ]] && return 0
    done
    return 1
}

# bar_gold OUTPUT: the gold that OUTPUT shows.
bar_gold() { grep -oE '^wallet\.bar-gold=[0-9]+' <<<"$1" | cut -d= -f2; }

# walk PATH: one launch in which PATH takes each of its shapes in turn, then two more.
walk() {
    local path=$1 save shown_last gold shape turn=0
    save=$PWD/saves/${path//\//_}
    chmod -R u+rwx "$save" "$save".* 2>/dev/null || true
    rm -rf "$save" "$save".* && cp -r good "$save"
    mkfifo "$save.to" "$save.from"
    timeout --kill-after=10 $((10 * limit)) "$game" --data "$save" - <"$save.to" >"$save.from" 2>&1 &
    local launch=$!
    exec {to_game}>"$save.to" {from_game}<"$save.from"
    ask "$look" || { echo "$path: the launch did not reach home: $output" && return 1; }
    [[ $(shown "$output") == "$before" ]] ||
        { echo "$path: the launch shows $(shown "$output")where the player had $before" && return 1; }
    gold=$(bar_gold "$output")
    # The damage in place first: the shape left last stands while the disk fills.
    local kinds=()
    [[ -f good/$path && ! -L good/$path ]] && kinds+=("${file_shapes[@]}")
    [[ -d good/$path && ! -L good/$path ]] && kinds+=("${folder_shapes[@]}")
    kinds+=("${shapes[@]}")
    for shape in "${kinds[@]}"; do
        local moment=${moments[turn++ % ${#moments[@]}]}
        ask "${reach[$moment]}" || { echo "$path as a $shape: the $moment was not reached: $output" | tail -n 15 &&
            return 1; }
        # The game's own file as it stands now, which a shape damages in place.
        local from=good/$path
        [[ -f $save/$path && ! -L $save/$path && -r $save/$path ]] && cp "$save/$path" "$save.current" &&
            from=$save.current
        shape_at "$save/$path" "$shape" "$from" "$save.$shape" ||
            { echo "$path as a $shape: the shape could not be made" && return 1; }
        ask "${finish[$moment]}" ||
            { echo "$path as a $shape, made during the $moment: it did not end: $output" | tail -n 15 && return 1; }
        ask "$rewards" || { echo "$path as a $shape, made during the $moment: the launch waited or ended: $output" |
            tail -n 15 && return 1; }
        [[ $output == *"saves=written"* && $output != *"dialog=NoSpaceDialogState"* ]] ||
            { echo "$path as a $shape, made during the $moment: the saves wait, as on a full disk: $output" && return 1; }
        (($(bar_gold "$output") > gold)) ||
            { echo "$path as a $shape, made during the $moment: the reward is not shown: $output" && return 1; }
        gold=$(bar_gold "$output")
        shown_last=$(shown "$output")
    done
    # The disk fills, one more reward waits for it, and the game is killed: the room that the save keeps beside it for
    # a full disk, made again where a shape took it, keeps that reward too.
    ask $'disk full\n'"$rewards" ||
        { echo "$path: the launch waited or ended on a full disk: $output" | tail -n 15 && return 1; }
    shown_last=$(shown "$output")
    printf 'kill\n' >&"$to_game"
    exec {to_game}>&-
    local status=0
    cat <&"$from_game" >"$save.end" || true
    wait "$launch" || status=$?
    exec {from_game}<&-
    ((status == 0)) || { echo "$path: the launch was not killed as asked: $status $(tail -n 15 "$save.end")" &&
        return 1; }
    [[ -f $save.file.elsewhere && $(<"$save.file.elsewhere") != "not the game's" ]] &&
        { echo "$path as a file: what the link leads to was changed" && return 1; }
    after "$path" "$save" "$shown_last"
}

# after PATH SAVE SHOWN: the launch after shows SHOWN, or is refused naming PATH; the one after that shows what it
# showed.
after() {
    local path=$1 save=$2 shown_last=$3 output status=0
    output=$(timeout --kill-after=10 "$limit" "$game" --data "$save" - 2>&1 <<<"$look") || status=$?
    looked "$path, the launch after" "$save" "$path" "$status" "$output" || return 1
    ((status == 0)) || return 0
    if [[ $(shown "$output") != "$shown_last" ]]; then
        echo "$path: the launch after shows $(shown "$output")where the player had $shown_last" && return 1
    fi
    local again
    again=$(timeout --kill-after=10 "$limit" "$game" --data "$save" - 2>&1 <<<"$look") ||
        { echo "$path: the second launch after failed: $again" | tail -n 15 && return 1; }
    [[ $(shown "$again") == "$(shown "$output")" ]] ||
        { echo "$path: the second launch after shows $(shown "$again")where the one before showed $(shown "$output")" &&
            return 1; }
}

mkdir -p cases saves
for path in "${paths[@]}"; do
    alongside "cases/${path//\//_}" walk "$path" </dev/null
done
together
