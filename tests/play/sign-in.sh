# The seven-day calendar over a week of play, east and west of UTC: each calendar day on which the game is opened
# unlocks one more gift, free and video gifts pay, a relaunch on the same local day unlocks nothing (however the UTC
# date has moved), the calendar opens by itself at most once a day, and a character the player owns pays 200 dynamite.
# Day 7's character is one that every player owns, and the token events, floor is lava, the cascade offer and the
# extraction event, whose pop-ups would take the calendar's turns, are left out.
sed -e 's|"v": "farmer_pip"|"v": "orrin"|' -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' \
    -e 's|"cOs": \[|"cOsOff": [|' -e 's|"eM": \[|"eMOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >calendar.jsonc
rm -rf save-east save-west save-alone save-far-east save-far-west
play() {
    "$BRISKLANE_BIN/playtest" --profile veteran --data "save-$1" --set configuration=calendar.jsonc --set "zone=$2" -
}
# From home into the calendar and back, so that the calendar counts the day.
# The mission dialog, which opens by itself on the way home, is closed first.
visit='seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
seconds 1
tap SignIn
until state == SevenDaysSignInState
seconds 1'
leave='seconds 1
tap Close
until state == HomeState
seconds 1'

# East: Tokyo is nine hours ahead, so the first evening there is noon in UTC.
play east Asia/Tokyo <<SCRIPT
until state == HomeState
$visit
expect sign-in == signin-0-a
expect sign-in.days == 1
expect currency.bar-gold == 100000
tap SignIn
until dialog == RewardDialogState
expect currency.bar-gold == 100500
until dialog == none within 8
expect sign-in.free == 1
tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap AdCard/Panel/Buttons/Accept
until dialog == RewardDialogState within 40
expect currency.bar-gold == 101000
expect sign-in.video == 1
until dialog == none within 8
$leave
# At eight the next morning, when UTC is still on the first day.
clock +11h
$visit
expect sign-in.days == 2
$leave
SCRIPT
# A relaunch at half past nine, after midnight in UTC: still the same local day.
play east Asia/Tokyo <<SCRIPT
clock +90m
until state == HomeState
$visit
expect sign-in.days == 2
$leave
SCRIPT

# West: Los Angeles is eight hours behind; its evening is the next day in UTC.
play west America/Los_Angeles <<SCRIPT
until state == HomeState
$visit
expect sign-in.days == 1
$leave
clock +38h
$visit
expect sign-in.days == 2
$leave
SCRIPT
play west America/Los_Angeles <<SCRIPT
clock +1h
until state == HomeState
$visit
expect sign-in.days == 2
# Days without play cost nothing, and the count stops at seven.
$leave
clock +3d
$visit
expect sign-in.days == 3
$leave
clock +1d
$visit
expect sign-in.days == 4
$leave
clock +1d
$visit
$leave
clock +1d
$visit
$leave
clock +1d
$visit
expect sign-in.days == 7
$leave
clock +1d
$visit
expect sign-in.days == 7
# Day 7 is selected, the highest open day; its character is owned, so it pays dynamite.
expect currency.dynamite == 1995
tap SignIn
until dialog == RewardDialogState
expect currency.dynamite == 2195
expect sign-in.free == 7
SCRIPT

# Far from UTC, across relaunches that read the kept calendar: Kiritimati is fourteen hours ahead and Pago Pago eleven
# behind, so that the UTC date moves within one local day there, and stays while the local one moves. Each case: the
# hours until later that local day, on another UTC date, and then until just past the local midnight. The relaunches
# go on from the kept save alone.
relaunch() {
    "$BRISKLANE_BIN/playtest" --data "save-$1" --set configuration=calendar.jsonc --set "zone=$2" -
}
while read -r name zone later midnight; do
    play "$name" "$zone" <<SCRIPT
until state == HomeState
$visit
expect sign-in.days == 1
$leave
clock +${later}h
SCRIPT
    relaunch "$name" "$zone" <<SCRIPT
until state == HomeState
$visit
expect sign-in.days == 1
$leave
clock +${midnight}h
$visit
expect sign-in.days == 2
SCRIPT
    relaunch "$name" "$zone" <<SCRIPT
until state == HomeState
$visit
expect sign-in.days == 2
SCRIPT
done <<'CASES'
far-east Pacific/Kiritimati 20 3
far-west Pacific/Pago_Pago 22 2
CASES

# Opening by itself: not within the first minute after start-up, then once on the way home, and not again that day.
play alone UTC <<SCRIPT
until state == HomeState
seconds 3
tap Iap
until state == ShopState
tap Close
until state == HomeState
seconds 1
expect state == HomeState
seconds 60
tap Iap
until state == ShopState
tap Close
until state == SevenDaysSignInState within 5
$leave
tap Iap
until state == ShopState
tap Close
until state == HomeState
seconds 2
expect state == HomeState
clock +1d
tap Iap
until state == ShopState
tap Close
until state == SevenDaysSignInState within 5
SCRIPT
