# Screenshots of the digging board, for looking at, at the narrowest, a tall and the widest shape that the canvas
# holds, and in Arabic and Japanese: the tutorial's first level, a find flying to its lock, the chest opening and
# paying, the board cleared and the next level sliding in, a bomb going off, the counter with no tokens, the silver and
# gold rewards on the strip, and the last level's finished look. Each lands in digging-SIZE/ or digging-SIZE-LANGUAGE/;
# LANGUAGES=all takes them in every language (support/languages.bash).
source "$(dirname "$0")/support/digging.bash"
source "$(dirname "$0")/support/languages.bash"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >digging.jsonc
configuration=$PWD/digging.jsonc
play() {
    "$BRISKLANE_BIN/playtest" --set "configuration=$configuration" --set time=2027-01-18T12:00:00Z "$@" -
}
open='until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
tap OpenDiggingEvent
until state == DiggingEventState
until digging-event.busy == no within 10
seconds 3'

# A game that stands at the start of the last level, from which each shape digs it out.
rm -rf last
{
    echo "$open"
    echo "own relic_nell"
    echo "grant token 3000"
    # The tutorial's four free tokens go straight to the key.
    echo "tap Grid/Tile1-1/Dirt"
    echo "tap Grid/Tile1-2/Dirt"
    digging_next 2
    dig_levels 2 8
    echo "seconds 2"
    echo "shot silver-ahead.png"
    dig_levels 9 24
} | play --profile veteran --data last >/dev/null

shots() {
    local folder=digging-$1 options=(--size "$@")
    [[ -z ${3:-} ]] || folder=$folder-$3
    rm -rf "$folder" "$folder.save" && mkdir "$folder" && cp -r last "$folder.save"
    (
        cd "$folder"
        play --profile veteran "${options[@]}" <<SCRIPT
$open
shot 01-tutorial.png
tap Grid/Tile1-1/Dirt
seconds 0.5
shot 02-hole.png
tap Grid/Tile1-2/Dirt
seconds 0.35
shot 03-find-flying.png
seconds 1.6
shot 04-chest-opening.png
until dialog == RewardDialogState within 10
seconds 0.6
shot 05-chest-pays.png
until dialog == none within 10
seconds 1.2
shot 06-board-clearing.png
until digging-event.busy == no within 40
shot 07-next-level.png
# One token pays for the column's bomb and leaves none.
grant token 1
tap Grid/Tile4-0/Dirt
seconds 0.22
shot 08-bomb.png
until digging-event.busy == no within 10
seconds 1
shot 09-no-tokens.png
SCRIPT
        {
            echo "$open"
            echo "shot 10-last-level.png"
            dig 25
            echo "until digging-event.finished == yes within 40"
            echo "seconds 1"
            echo "shot 11-last-chest.png"
            echo "until digging-event.busy == no within 40"
            echo "seconds 5"
            echo "shot 12-finished.png"
        } | play --data "../$folder.save" "${options[@]}"
    )
}
each_run shots
contact_sheets digging-*/
