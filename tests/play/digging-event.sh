# The digging event's board as a veteran meets it on the cycle's day 14: it opens by itself once, on the way home
# from a run; level 1 is the tutorial, dug on four free tokens; then run tokens pay each dig, a bomb breaks its
# column, a relaunch resumes the board, and every level is dug out to the last: chests pay through their dialog, a
# vault through the shop, lucky cards through their table, a character the player owns already through its
# fallback, and a new one through its dialog. The last chest ends the event. Floor is lava, the cascade offer, the
# calendar and the extraction event, whose pop-ups would take the board's turn, are left out.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >digging.jsonc
rm -rf save
# The first launch starts from the veteran's game; later ones go on from the save alone.
play() {
    local profile=()
    [[ -d save ]] || profile=(--profile veteran)
    "$BRISKLANE_BIN/playtest" "${profile[@]}" --data save --set configuration=digging.jsonc \
        --set time=2027-01-18T12:00:00Z "$@" -
}
source "$(dirname "$0")/support/digging.bash"
home='until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'
open='tap OpenDiggingEvent
until state == DiggingEventState
until digging-event.busy == no within 10
seconds 3'
play <<SCRIPT | tee level1.txt
$home
expect digging-event == pirate-treasures
expect tutorial.DiggingEventTutorial == open
# The board greets the player once, on the way home from a run.
tap PlayGame
until state == RunnerState
invulnerable
autoplay 60
until token-event.run-collected > 0 within 60
vulnerable
tap Pause
until dialog == GamePausedDialogState
tap Buttons/GiveUp
until state == GameOverState
seconds 3
tap Close
until state == DiggingEventState within 20
expect currency.token > 0
expect events.digging-event.open == 1
until digging-event.busy == no within 10
seconds 3
# The theme's props stand whole on the beach in front of level 1's small board.
expect shown.Shore/Castle == yes
expect shown.Shore/Bucket == yes
# Level 1 is dug on four free tokens, given once: the run's tokens stay, and leaving the board keeps what is left of
# the free ones.
expect text.Middle/Counters/Tokens/Amount == 4
print currency.token
tap Grid/Tile0-0/Dirt
tap Grid/Tile0-1/Dirt
seconds 1
expect text.Middle/Counters/Tokens/Amount == 2
expect digging-event.broken == 2
tap Close
until state == HomeState
seconds 2
# Coming back on the first level gives no free tokens again; the board does not open by itself a second time.
$open
expect text.Middle/Counters/Tokens/Amount == 2
expect digging-event.tile.0-0 == 0
tap Grid/Tile1-1/Dirt
seconds 1
expect digging-event.artifacts == 0/1
tap Grid/Tile1-2/Dirt
expect digging-event.artifacts == 1/1
print currency.token
until dialog == RewardDialogState within 10
expect events.digging-event.get-reward == 1
until digging-event.level == 2 within 40
until digging-event.busy == no within 40
expect tutorial.DiggingEventTutorial == done
SCRIPT
run=$(sed -n 's/^currency.token=//p' level1.txt)
[[ $(sed -n 1p <<<"$run") -eq $(sed -n 2p <<<"$run") ]]

play <<SCRIPT | tee tokens.txt
$home
# The tokens that a run brings are the board's: their card at the end of the run leads to it.
tap PlayGame
until state == RunnerState
autoplay 40
until state == GameOverState within 30
seconds 3
tap OpenTokenEvent
until state == DiggingEventState within 10
until digging-event.busy == no within 10
seconds 3
expect digging-event.level == 2
# The run's tokens pay for the digs now.
print currency.token
tap Grid/Tile0-0/Dirt
seconds 1
print currency.token
# The bomb at the foot of the first column breaks the column above it; the pebble there keeps one dig.
tap Grid/Tile4-0/Dirt
until digging-event.busy == no within 10
seconds 1
expect digging-event.tile.3-0 == 1
expect digging-event.tile.2-0 == 0
expect digging-event.tile.1-0 == 0
kill
SCRIPT
before=$(sed -n 's/^currency.token=//p' tokens.txt | head -1)
after=$(sed -n 's/^currency.token=//p' tokens.txt | tail -1)
[[ $before -gt 0 && $after -eq $((before - 1)) ]]

# The relaunched game resumes the board as it was left. The character of level 10 is the player's already.
{
    echo "$home"
    echo "own relic_nell"
    echo "grant token 3000"
    echo "$open"
    echo "expect digging-event.level == 2"
    echo "expect digging-event.tile.3-0 == 1"
    echo "expect digging-event.tile.1-0 == 0"
    # Level 2's board would cover the props' tops: the beach's front is left out under it.
    echo "expect shown.Shore/Castle == none"
    dig_levels 2 9
    echo "print currency.dynamite"
    dig_levels 10 10
    echo "print currency.dynamite"
    echo "expect character.id != relic_nell"
    dig_levels 11 24
    echo "expect owned.explorer_bodo == no"
    dig_levels 25
    echo "until digging-event.finished == yes within 40"
    echo "expect owned.explorer_bodo == yes"
    echo "expect character.id == explorer_bodo"
    echo "expect events.digging-event.get-reward == 24"
    echo "until digging-event.busy == no within 40"
    echo "seconds 4"
    echo "expect digging-event.level == 25"
    echo "expect digging-event == held"
    echo "tap Close"
    echo "until state == HomeState"
} | play | tee dynamite.txt
[[ $(sed -n 's/^currency.dynamite=//p' dynamite.txt | tail -1) -eq \
    $(($(sed -n 's/^currency.dynamite=//p' dynamite.txt | head -1) + 200)) ]]

# The event is over for the player: the board has no home button, and a relaunch does not bring it back.
play <<SCRIPT
$home
expect digging-event == held
expect digging-event.finished == yes
seconds 70
expect state == HomeState
SCRIPT
