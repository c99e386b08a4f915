# Every screen that sells or pays for a timed event, left open across the event's end, shows the end and takes nothing
# when its acts are tapped after it; each case beside its control, the same taps a few minutes before the end.
source "$(dirname "$0")/support/ways.bash"
play() { "$BRISKLANE_BIN/playtest" --data save --profile veteran --set zone=UTC "$@" -; }
ladder='tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2'

# Floor is lava's escape ends at noon on the 25th. The ladder opened at 11:56 reads "Event over" past noon, without its
# Start, and its pass button opens no pass screen any more; the pass screen itself, opened before noon, turns its Buy
# into "Event over" and asks no store: neither the pass nor its hero is the player's.
rm -rf save
play --set time=2027-01-25T11:56:00Z <<SCRIPT
$arrive
$greeted
expect lava-event == lava-escape
$ladder
clock +5m
seconds 2
expect texts.shown has "Event over"
tap Last/Second
seconds 2
expect state == FloorIsLavaProgressionState
expect button.Start == no
SCRIPT
rm -rf save
play --set time=2027-01-25T11:56:00Z <<SCRIPT
$arrive
$greeted
$ladder
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
clock +5m
seconds 2
shot pass-after-end.png
expect texts.shown has "Event over"
expect button.Buy == no
if button.Buy == yes then tap Buy
seconds 1
if button.Accept == yes then tap Accept
seconds 3
expect lava-event.pass == no
expect owned.magma_ferro == no
expect delivered == 0
SCRIPT
# The control: the same pass bought at 11:57 is the player's.
rm -rf save
play --set time=2027-01-25T11:56:00Z <<SCRIPT
$arrive
$greeted
$ladder
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
tap Buy
seconds 1
tap Accept
until lava-event.pass == yes within 10
expect owned.magma_ferro == yes
SCRIPT

# The neon rush ends at midnight. Its screen left open across it counts down to "The event is over!", and a deal's Buy
# then takes no tokens and pays no bars; the control buys the same deal a minute before.
token_deal() {
    rm -rf save
    play --set time=2027-01-10T23:57:00Z <<SCRIPT
$arrive
$greeted
grant token 1000
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 2
expect currency.bar-gold == 100000
$1
tap DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left/Buy
seconds 2
$2
SCRIPT
}
token_deal 'clock +4m
seconds 2
expect texts.shown has "The event is over!"' 'expect dialog == none
expect currency.token == 1000
expect currency.bar-gold == 100000'
token_deal '' 'expect dialog == RewardDialogState
expect currency.token == 900'
