# The digging board across relaunches. East and west of UTC, a relaunch after the UTC date has turned (or before the
# local one has) resumes the board where it was left: the level, the dug tiles, the tokens, the player's end and the
# finished tutorial, and the board does not greet the player by itself again. Then a game killed after a bomb has
# uncovered a level's last artifact, and before its chest has paid, pays the chest when the board next opens, and the
# diamonds that the blast dug up once, with it. Floor is lava, the cascade offer, the calendar and the extraction
# event stay out of the way.
source "$(dirname "$0")/support/digging.bash"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >digging.jsonc
home='until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'
open='tap OpenDiggingEvent
until state == DiggingEventState
until digging-event.busy == no within 10
seconds 2'

# Noon in UTC is nine in the evening in Tokyo and four in the morning in Los Angeles; four hours later Tokyo is on
# its next day, and thirteen hours later UTC is.
for zone in east:Asia/Tokyo:4h west:America/Los_Angeles:13h; do
    name=${zone%%:*} place=${zone#*:}
    save=save-$name later=${place#*:} place=${place%:*}
    rm -rf "$save"
    play() { "$BRISKLANE_BIN/playtest" --data "$save" --set configuration=digging.jsonc --set "zone=$place" "$@" -; }
    play --profile veteran --set time=2027-01-18T12:00:00Z <<SCRIPT | tee board.txt
$home
expect digging-event == pirate-treasures
grant token 20
$open
# The tutorial's level on its free tokens, then two digs of the second level on the player's own.
tap Grid/Tile1-1/Dirt
tap Grid/Tile1-2/Dirt
$(digging_next 2)
tap Grid/Tile0-0/Dirt
tap Grid/Tile3-0/Dirt
seconds 1
expect digging-event.tile.0-0 == 0
expect digging-event.tile.3-0 == 1
expect currency.token == 18
print digging-event.end
tap Close
until state == HomeState
SCRIPT
    end=$(sed -n 's/^digging-event.end=//p' board.txt)
    [[ -n $end ]]
    play <<SCRIPT
clock +$later
$home
expect digging-event == pirate-treasures
expect digging-event.end == $end
expect currency.token == 18
expect tutorial.DiggingEventTutorial == done
# The board greeted the player once, with this event's start; it stays shut until asked.
seconds 5
expect state == HomeState
$open
expect digging-event.level == 2
expect text.Middle/Counters/Tokens/Amount == 18
expect digging-event.tile.0-0 == 0
expect digging-event.tile.3-0 == 1
expect digging-event.tile.0-1 == 1
tap Grid/Tile3-0/Dirt
seconds 1
expect digging-event.tile.3-0 == 0
expect currency.token == 17
SCRIPT
done

# Level 7's bottom-right bomb blasts its row from the far end: the key, the coin, and last the diamonds. With the
# swords and the key's top dug first, the coin is the level's last artifact.
rm -rf save-killed
play() {
    "$BRISKLANE_BIN/playtest" --data save-killed --set configuration=digging.jsonc --set developer-menu=on "$@" -
}
{
    echo "$home"
    echo "grant token 100"
    echo "$open"
    echo "tap Grid/Tile1-1/Dirt"
    echo "tap Grid/Tile1-2/Dirt"
    digging_next 2
    echo "key tab"
    echo "tap chapter:LiveOps"
    echo "until devmenu.page == LiveOps within 1"
    echo "seconds 0.5"
    echo 'tap "section:Digging Event"'
    for step in 3 4 5 6 7; do
        echo "tap liveops-digging-next-level"
        echo "until devmenu.value.liveops-digging-status has \"Level: $step\" within 2"
    done
    echo "key escape"
    echo "until devmenu.visible == no within 2"
    echo "until digging-event.busy == no within 10"
    echo "seconds 2"
    echo "expect digging-event.level == 7"
    for tile in 0-0 0-2 0-2 1-2 2-2 3-2 3-3 3-4 5-0; do
        echo "until digging-event.busy == no within 20"
        echo "tap Grid/Tile$tile/Dirt"
    done
    echo "until digging-event.busy == no within 20"
    echo "expect digging-event.artifacts == 2/4"
    echo "print currency.diamond"
    echo "tap Grid/Tile4-5/Dirt"
    echo "until digging-event.artifacts == 4/4 within 5"
    echo "expect digging-event.tile.4-4 == 0"
    echo "print currency.diamond"
    echo "kill"
} | play --profile veteran --set time=2027-01-18T12:00:00Z | tee killed.txt
before=$(sed -n 's/^currency.diamond=//p' killed.txt | head -1)
[[ $(sed -n 's/^currency.diamond=//p' killed.txt | tail -1) -eq $before ]]

# The relaunched game has the whole blast, which was saved with the bomb: the level is done and its chest still owed.
# The chest opens with the board, and the diamonds that the blast dug up are paid once, with it.
play <<SCRIPT | tee paid.txt
$home
tap OpenDiggingEvent
until state == DiggingEventState
seconds 1
expect digging-event.level == 7
expect digging-event.artifacts == 4/4
expect digging-event.tile.4-5 == 0
expect digging-event.tile.4-1 == 0
expect digging-event.tile.4-4 == 0
expect currency.diamond == $before
print text.Grid/Tile4-4/Prize/Amount
until dialog == RewardDialogState within 20
until digging-event.level == 8 within 40
until digging-event.busy == no within 40
print currency.diamond
SCRIPT
prize=$(sed -n 's|^text.Grid/Tile4-4/Prize/Amount=||p' paid.txt)
[[ $prize -gt 0 ]]
[[ $(sed -n 's/^currency.diamond=//p' paid.txt) -eq $((before + prize)) ]]
