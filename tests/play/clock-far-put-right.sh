# A far lead put right undoes what the far clock met, whole: a veteran takes the sign-in's first gift and the cascade
# offer's free deal, holds the token event's 500 tokens and floor is lava's 50, and watches one of the day's three
# videos for a character's power; the device's clock is set 420 days ahead (in one jump, or in 60 steps of 7 days with
# the game open at home) and a launch there meets the events of that time, plays the far day's contest and watches
# its three videos; then the clock is put right. Home shows the calendar's day and the cascade's deal taken, the
# tokens, today's contest open and two of the day's videos left, as a control whose clock stayed put shows them, and
# taking the gift and the deal again pays nothing.
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/side-by-side.bash"
home="$arrive
$greeted"
# What else may greet the player between two screens, closed as they would close it.
aside='if dialog == BuyOfferLavaPassDialogState then tap Close
until dialog == none within 8
if state == ExtractionModeState then tap Close
if state == TokenEventState then tap Close
if state == FloorIsLavaProgressionState then tap Close
if state == DiggingEventState then tap Close
if state == ObstacleArenaIntroState then tap Close
until state == HomeState within 10
seconds 1'

look='print sign-in
print sign-in.free
print cascade-offer
print cascade-offer.claimed
print token-event
print currency.token
print lava-event
print lava-event.tokens
print contest
print contest.open'
gift="$aside
if button.SignIn == yes then tap SignIn
until state == SevenDaysSignInState within 10
seconds 2
if button.SignIn == yes then tap SignIn
seconds 3
if dialog == RewardDialogState then tap Close
until dialog == none within 8
seconds 1
tap Close
until state == HomeState within 10
seconds 2"
deal="$aside
if button.OpenCascadeOffer == yes then tap OpenCascadeOffer
until state == CascadeOfferState within 10
seconds 2
if cascade-offer.next == free then tap Road/Cell1
seconds 2.5
tap Close
until state == HomeState within 10
seconds 2"
contest="$aside
$contest_played
tap Collect
until state == HomeState within 10
seconds 2"
# videos N: N of the day's videos for a character's power, half an hour apart; then whether one is still offered.
videos() {
    # One that is not offered is told by the button's print below, beside the control's.
    local video='if button.UpgradeForVideo == yes then tap UpgradeForVideo
seconds 1
if dialog == CharacterUpgradeWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
until dialog == none within 20
seconds 1
clock +31m
tap Right
seconds 1
tap Left
seconds 2'
    printf '%s\n' "$aside" 'tap 270 620' 'until state == CharacterSelectionState within 10' 'seconds 2'
    for ((watched = 0; watched < $1; watched++)); do printf '%s\n' "$video"; done
    printf '%s\n' 'print button.UpgradeForVideo' 'tap Close' 'until state == HomeState within 10' 'seconds 2'
}

# trip NAME TURNS: the launches of one player, whose clock is turned by TURNS (none for the control) and put right.
trip() {
    local name=$1 turns=$2
    play() { "$BRISKLANE_BIN/playtest" --data "$name" "$@" - | sed '/^ /d'; }
    rm -rf "$name"
    play --profile veteran <<<"$home
$gift
$deal
grant token 500
grant floor-is-lava-token 50
seconds 1
$(videos 1)
expect sign-in.free == 1
expect cascade-offer.claimed == 0" >/dev/null
    if [[ -n $turns ]]; then
        play <<<"$turns" >/dev/null
        play <<<"$home
expect sign-in.free == none
$gift
$contest
$(videos 3)
seconds 1" >/dev/null
        play <<<$'clock -420d\nseconds 1' >/dev/null
    fi
    play <<<"$home
$look
print currency.bar-gold
$gift
$deal
print currency.bar-gold
$(videos 0)
$(videos 2)"
}

jump=$'clock +420d\nseconds 1'
steps=$(for _ in $(seq 60); do printf 'clock +7d\nseconds 1\n'; done)
alongside control trip control "" </dev/null
alongside jump trip jump "$jump" </dev/null
alongside steps trip steps "$steps" </dev/null
together || exit 1

failed=0
shown() { grep -E '^[A-Za-z.-]+=' "$1.log" | grep -v '^currency.bar-gold=' || true; }
for name in jump steps; do
    if ! diff <(shown control) <(shown "$name") >/dev/null; then
        echo "$name: home shows otherwise than the control's after the clock is put right:"
        diff <(shown control) <(shown "$name")
        failed=1
    fi
    gold=$(sed -n 's/^currency.bar-gold=//p' "$name.log" | sort -u | wc -l)
    ((gold == 1)) || { echo "$name: the gift or the deal taken before the lead was paid again:" \
        $(grep '^currency.bar-gold=' "$name.log") && failed=1; }
done
exit $failed
