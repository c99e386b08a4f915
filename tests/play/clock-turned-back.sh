# A clock turned back and forward again around each timer that rations what the game gives (the power upgrades for a
# video, the day's missions across a relaunch, the arena's free tickets, floor is lava's free runs, the wooden vault,
# the game wall's gold, the prize wheel's videos, the daily contest's offer, the save-me video's several boosters, a
# day's rent, a pop-up's daily cap, the player's own end of the cascade offer, the token event and the digging event,
# the ends of the extraction event's week and of the weekly race, floor is lava's bubble of a new event, the vaults'
# previews, the doubler's and the premium wheel's events, the window of the video chest's videos across a relaunch,
# the minutes since the robber chase, and the countdowns shown on the extraction, digging, cascade and token events'
# screens, the weekly race's dialog and the prize wheel during the doubler's event) gives exactly what a control run
# with the clock left alone gives: time stands still while the device's clock is behind, and goes on as it catches up.
# The seven-day calendar's days have a test of their own (sign-in-clock-back.sh).
source "$(dirname "$0")/support/ways.bash"
# The cases' launches are played side by side, four at once: in an instrumented build each game holds most of a
# gigabyte, and the tests beside this one have theirs.
BRISKLANE_SIDE_BY_SIDE=${BRISKLANE_SIDE_BY_SIDE:-4}
source "$(dirname "$0")/support/side-by-side.bash"
# The events whose pop-ups would take their turns on the way home are left out; floor is lava stays.
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"eM": \[|"eMOff": [|' \
    -e 's|"7Dsir": \[|"7DsirOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >quiet.jsonc
quiet=$PWD/quiet.jsonc
play() { "$BRISKLANE_BIN/playtest" --data save --set "configuration=$quiet" "$@" - | grep -v '^ '; }

# Three videos half an hour apart reach the day's cap; then the clock goes BACK, and BACK again.
videos() {
    local video='tap UpgradeForVideo
until dialog == CharacterUpgradeWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until dialog == none within 20
seconds 1'
    # The carousel's turn there and back shows the powers afresh.
    local again='tap Right
seconds 1
tap Left
seconds 2'
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 2
tap 270 620
until state == CharacterSelectionState
seconds 2
$video
clock +31m
$again
$video
clock +31m
$again
$video
clock +31m
$again
print button.UpgradeForVideo
$1
$again
print button.UpgradeForVideo
$2
$again
print button.UpgradeForVideo
SCRIPT
}

# The day's missions; the clock goes BACK before the game closes, and FORWARD after the relaunch.
missions() {
    local missions='print mission.easy.name
print mission.hard.name
print mission.mystery.name'
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 10
$missions
$1
seconds 2
SCRIPT
    play <<SCRIPT
until state == HomeState within 20
seconds 2
$2
seconds 3
if dialog == MissionDialogState then tap Confirm
until dialog == none within 10
$missions
SCRIPT
}

# At the cap of free tickets, the arena's yard is entered with the clock BACK, both tickets are spent, and the clock
# goes FORWARD: the next ticket comes an hour after the yard was entered.
# Reaches: ObstacleArenaTicketManager
tickets() {
    local yard='tap GoToOrrinsYard
seconds 3
tap ObstacleArena
seconds 3'
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 2
tap ObstacleArena
until currency.obstacle-arena-ticket == 3 within 5
spend obstacle-arena-ticket 1
$yard
$1
$yard
spend obstacle-arena-ticket 2
$yard
$2
$yard
print currency.obstacle-arena-ticket
clock +61m
seconds 3
print currency.obstacle-arena-ticket
SCRIPT
}

# The last of the three free runs is taken with the clock BACK, and the clock goes FORWARD: they come back two hours
# after that run.
# Reaches: FloorIsLavaProgressionState FloorIsLavaProgressionUiController FloorIsLavaHomeButtonController
# Reaches: FloorIsLavaCharacterSelectionUiController FloorIsLavaBqEvents
lava() {
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 2
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
$lava_run
$lava_run
$1
$lava_run
$2
seconds 2
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 2
print lava-event.attempts
clock +2h
seconds 2
print lava-event.attempts
SCRIPT
}

# Two metal vaults opened make the wooden one free for a video every four hours. Once its hours are over, the clock goes
# BACK, which must not take it away again, the vault is opened, and the clock goes FORWARD.
# Reaches: VaultManager VaultButtonController ShopUiController
vault() {
    local open='until dialog == VaultOpeningDialogState within 10
seconds 2
tap Confirm
seconds 2
tap Confirm
seconds 2
tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
until dialog == none within 10
seconds 1'
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 2
$to_vaults
tap BuyVault
seconds 2
tap OpenNow
$open
tap BuyVault
seconds 2
tap OpenNow
$open
clock +241m
seconds 2
$1
seconds 2
print vaults.free
tap FreeVaultForVideo
until paused == true
seconds 4
tap Accept
$open
$2
seconds 2
print vaults.free
clock +241m
seconds 2
print vaults.free
SCRIPT
}

# The game wall's gold bars, once in four hours: taken with the clock BACK, and the clock goes FORWARD. Three hours
# later they still wait, and an hour after that they are ready.
# Reaches: BrskGameWallHelper GameWallCell
wall() {
    play --profile veteran --set store-group=googleplay <<SCRIPT
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
until gamewall.reward == ready within 5
$1
tap Content/reward
until dialog == RewardDialogState within 5
until dialog == none within 8
$2
seconds 1
if gamewall.reward == ready then print gamewall.reward
clock +3h
seconds 1
if gamewall.reward == ready then print gamewall.reward
clock +61m
seconds 1
print gamewall.reward
SCRIPT
}

# A video from the wheel's chest at home or from the wheel itself, watched and spun; and the way home from the wheel,
# where the arena's introduction greets the player once its hours are over.
wheel_video='until paused == true within 5
seconds 4
tap Accept
until state == RouletteState within 10
seconds 2
tap Ok
until dialog == RewardDialogState within 15
seconds 1
tap Close
until dialog == none within 5
seconds 2'
wheel_home='seconds 3
if state == ObstacleArenaIntroState then tap Close
until state == HomeState within 10
seconds 3'

# The prize wheel's videos, five in four hours, which home counts from the first time that it looks after the last four
# are over: they end in the shop, where the clock goes BACK, the five are watched at home, and the clock goes FORWARD.
# Then none is offered, on the wheel or at home, until four hours after home looked.
wheel() {
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 3
if dialog != none then key escape
tap Iap
until state == ShopState within 5
clock +241m
seconds 1
$1
tap Close
$wheel_home
tap 440 630
$wheel_video
tap WatchVideo
$wheel_video
tap WatchVideo
$wheel_video
tap WatchVideo
$wheel_video
tap WatchVideo
$wheel_video
print button.WatchVideo
key escape
$wheel_home
$2
seconds 3
print chest
clock +3h
seconds 3
print chest
clock +61m
seconds 3
print chest
SCRIPT
}

# The daily contest, one offer a day from nine: played at noon, and its result taken with the clock BACK before nine,
# and the clock goes FORWARD. The next offer opens at nine the next morning, not at once.
# Reaches: DailyContest DailyContestButtonController MultiplayerHomeButtons
contest() {
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 2
$contest_played
$1
tap Collect
until state == HomeState within 10
seconds 2
$2
seconds 3
print contest.open
clock +20h
seconds 3
print contest.open
clock +2h
seconds 3
print contest.open
SCRIPT
}

# An outfit rented by video for the rest of the day: rented with the clock BACK on the day before, and the clock goes
# FORWARD. It is still on at home once the day that it was rented on is over on the device.
# Reaches: RentManager CharacterSelectionUiController
rent() {
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 2
tap 270 620
until state == CharacterSelectionState
seconds 2
$(for ((step = 0; step < 14; step++)); do printf 'tap Right\nseconds 0.6\n'; done)
$1
tap WatchVideo
seconds 3
tap Accept
until character.id == flower_nell
$2
seconds 3
tap Close
until state == HomeState
seconds 3
print character.id
SCRIPT
}

# The mission dialog, which opens by itself on the way home once a day: shown with the clock BACK on the day before,
# and the clock goes FORWARD. It waits for the next day. The seven-day calendar, the arena and the extraction event,
# whose pop-ups come before it, are left out.
# Reaches: MissionDialogState MissionDialogController PauseDialogStates
popups() {
    sed -e 's|"oABC": {"e": true|"oABC": {"e": false|' "$quiet" >popups.jsonc
    local run='tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
tap Buttons/GiveUp
until state == GameOverState
seconds 2
tap Close
until state == HomeState
seconds 3'
    play --profile veteran --set configuration=popups.jsonc <<SCRIPT
until state == HomeState within 20
seconds 2
clock +20m
seconds 1
$1
$run
until dialog == MissionDialogState within 2
tap Confirm
until dialog == none
$2
$run
seconds 2
print dialog
SCRIPT
}

# The save-me video's several boosters, once a day: taken with the clock BACK on the day before, and the clock goes
# FORWARD. The next run's save-me offers one booster until the next day.
saveme() {
    local section='"sMC": {"bC": {"mBC": ["helmet", "magnet", "doubleCoins"], "fMBC": ["helmet", "magnet", "plane"],'`
        `' "sBF": [{"b": "helmet", "w": 50}, {"b": "magnet", "w": 50}]}},'
    sed -e "s|^  \"ckv\": {|  \"ckv\": {$section|" "$quiet" >boosters.jsonc
    local saveme='until state == RunnerState
frames 2
until dialog == SaveMeDialogState within 90
seconds 3
print shown.Content/Column/Panel/VideoWithBoosters/Boosters/Row/Plus'
    play --profile veteran --set configuration=boosters.jsonc <<SCRIPT
until state == HomeState within 20
seconds 2
tap PlayGame
$saveme
$1
tap SaveMeWithWatchVideo
until dialog == SaveMeWatchVideoDialogState
tap Accept
until dialog == none
$2
until state == GameOverState within 120
seconds 2
tap Close
until state == HomeState
seconds 3
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
tap PlayGame
$saveme
SCRIPT
}

# A player's own end of the cascade offer, the token event and the digging event: two days from the moment that the
# event first reaches them, which a launch with the device's clock BACK must not move earlier. The first launch, at
# noon, meets none of them; the second meets the event at the kept clock, or with the clock behind it, which then goes
# FORWARD. The end is printed to the hour. The token event's window starts a day later than the bundled one's, so that
# it is not the one that the veteran has already met.
personal() {
    local event=$1 time=$2 key=$3 turned=()
    sed -e 's|"cOs": \[|"cOsOff": [|' -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"dEC": \[|"dECOff": [|' "$quiet" \
        >without.jsonc
    sed -e "s|\"${event}Off\": \[|\"$event\": [|" -e 's|"dID": [0-9]*|"dID": 2|g' \
        -e 's|"t": "neon-rush", "sT": "cycle@clock"|"t": "neon-rush", "sT": "cycle+1d@clock"|' "$quiet" >with.jsonc
    play --profile veteran --set configuration=without.jsonc --set "time=$time" <<<'seconds 5' >/dev/null
    if [[ $4 == "clock -"* ]]; then
        local back=${4#clock -}
        turned=(--set "time=$(date -u -d "$time ${back%h} hours ago" +%Y-%m-%dT%H:%M:%SZ)")
    fi
    play --set configuration=with.jsonc "${turned[@]}" <<SCRIPT | cut -c1-$((${#key} + 14))
seconds 5
$5
seconds 2
print $key
SCRIPT
}
cascade() { personal cOs 2027-01-05T12:00:00Z cascade-offer.end "$@"; }
token() { personal tLOEs 2027-01-05T12:00:00Z token-event.end "$@"; }
digging() { personal dEC 2027-01-19T12:00:00Z digging-event.end "$@"; }

# The extraction event's week: it ends at midnight on Sunday while the player is at home, and then the clock goes BACK
# into its last hours, which must not open it again, and FORWARD. It stays over.
# Reaches: HomeEntryButtons
extraction() {
    # The week from 2027-01-04 is written out, so that no fetch of the document during the case moves it on.
    local week='"sT": 1799020800000, "eT": 1799625600000'
    sed -e 's|"eMOff": \[|"eM": [|' -e "s|\"sT\": \"week\", \"eT\": \"week+7d\"|$week|" "$quiet" >extraction.jsonc
    play --profile veteran --set configuration=extraction.jsonc --set time=2027-01-10T23:00:00Z <<SCRIPT
until state == HomeState within 20
seconds 2
print extraction
clock +2h
seconds 2
print extraction
$1
seconds 2
print extraction
$2
seconds 2
print extraction
SCRIPT
}

# The weekly race: this week's ends at midnight on Sunday while the player is at home, and the next one's begins; then
# the clock goes BACK into the last hours of this week's, which must not bring it back, and FORWARD.
# Reaches: WeeklyRacingManager
race() {
    local this='"id": "week-0", "sD": 1799020800000, "eD": 1799625600000'
    local next='"id": "week-1", "sD": 1799625600000, "eD": 1800230400000'
    sed -e "s|\"id\": \"week-{week}\", \"sD\": \"week\", \"eD\": \"week+7d\"|$this|" \
        -e "s|\"id\": \"week-{week+1}\", \"sD\": \"week+7d\", \"eD\": \"week+14d\"|$next|" "$quiet" >race.jsonc
    play --profile veteran --set configuration=race.jsonc --set time=2027-01-10T23:00:00Z <<SCRIPT
until state == HomeState within 20
seconds 2
print weekly.tournament
clock +2h
seconds 2
print weekly.tournament
$1
seconds 2
print weekly.tournament
$2
seconds 2
print weekly.tournament
SCRIPT
}

# Home's way out to the shop and back, where home looks again at what it offers. The arena's introduction and the
# missions greet the player on the way home once their hours are over.
to_shop='tap Iap
until state == ShopState within 5
seconds 1'
from_shop='tap Close
seconds 1
if state == ObstacleArenaIntroState then tap Close
if dialog == MissionDialogState then tap Confirm
until state == HomeState within 10
until dialog == none within 10'

# Floor is lava's bubble over its button tells of a new event once a day until the player opens the event. It is shown
# at launch, and the event's screen, which opens by itself when the player first comes home, is closed again. The
# player is away two days, comes home with the clock BACK a day, and goes again; the clock goes FORWARD, and home waits
# for the next day. The arena, whose introduction would come first, is left out, and the event's dates are written
# out, so that its entry is one that the veteran has not met.
# Reaches: FloorIsLavaHomeButtonController
bubble() {
    sed -e 's|"oABC": {"e": true|"oABC": {"e": false|' \
        -e 's|"sT": "cycle", "eT": "cycle+28d", "dID": 21|"sT": 1799020800000, "eT": 1801353600000, "dID": 21|' \
        "$quiet" >bubble.jsonc
    local bubble='frames 10
print shown.Lava/Bubble/Panel/New'
    play --profile veteran --set configuration=bubble.jsonc <<SCRIPT
until state == HomeState within 20
$bubble
$to_shop
tap Close
until state == FloorIsLavaProgressionState within 5
seconds 2
tap Close
until state == HomeState within 5
seconds 4
$to_shop
clock +49h
seconds 1
$1
$from_shop
$bubble
seconds 4
$to_shop
$2
$from_shop
$bubble
seconds 4
$to_shop
clock +24h
$from_shop
$bubble
SCRIPT
}

# The vaults' previews are rolled again when home finds them four hours old. The player comes home after nine hours
# with the clock BACK, and again after it goes FORWARD; the previews are rolled once, and again four hours later.
preview() {
    play --profile veteran <<SCRIPT | awk -F= 'NR > 1 { print "preview=" ($2 == last ? "kept" : "rolled") } { last = $2 }'
until state == HomeState within 20
seconds 2
print preview.diamond
$to_shop
clock +9h
seconds 1
$1
$from_shop
print preview.diamond
$to_shop
$2
seconds 1
$from_shop
print preview.diamond
$to_shop
clock +4h
seconds 1
$from_shop
print preview.diamond
SCRIPT
}

# The doubler's event (two days) and the premium wheel's (one day), which the video chest wears at home, end at
# midnight while the player is at home; the clock goes BACK into their last hours, which must not open them again, and
# FORWARD.
wheel_event() {
    local icon='"iU": "https://content.brisklane.example/Roulette/' event
    if [[ $3 == doubler ]]; then
        event='"dREs": [{"sT": 1799020800000, "eT": 1799193600000}]'
    else
        event='"rEs": [{"sT": 1799107200000, "eT": 1799193600000, "fS": false, "cs": ['`
            `"{\"id\": \"police_lumi\", \"p\": 400, $icon"'police_lumi.svg"}, '`
            `"{\"id\": \"police_bodo\", \"p\": 600, $icon"'police_bodo.svg"}]}]'
    fi
    sed -e "s|^    // Off for as long as they are absent: roulette events (\"rEs\", \"dREs\").|    , $event|" \
        "$quiet" >wheel-event.jsonc
    play --profile veteran --set configuration=wheel-event.jsonc --set time=2027-01-05T23:00:00Z <<SCRIPT
until state == HomeState within 20
seconds 3
if dialog != none then key escape
seconds 2
print chest.look
clock +2h
seconds 2
print chest.look
$1
seconds 2
print chest.look
$2
seconds 2
print chest.look
SCRIPT
}
# Reaches: RouletteEventManager
doubler() { wheel_event "$1" "$2" doubler; }
# Reaches: RouletteEventManager
premium() { wheel_event "$1" "$2" premium; }

# The video chest's five videos in a window of four hours, which opens when home first looks after the last is over:
# all five are watched, and the game is closed in the shop ten hours later. It is launched again with the clock BACK
# five hours, the next five are watched, and the clock goes FORWARD: none is offered until four hours after the second
# launch.
window() {
    local five
    five="tap 440 630
$wheel_video
$(for ((watched = 1; watched < 5; watched++)); do printf 'tap WatchVideo\n%s\n' "$wheel_video"; done)
key escape
$wheel_home
print chest" turned=()
    [[ $1 == "clock -5h" ]] && turned=(--set time=2027-01-04T17:00:00Z)
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 3
if dialog != none then key escape
$five
$to_shop
clock +10h
seconds 1
SCRIPT
    play "${turned[@]}" <<SCRIPT
until state == HomeState within 20
seconds 3
if dialog != none then key escape
if state == ObstacleArenaIntroState then tap Close
until state == HomeState within 10
seconds 3
$five
$2
seconds 3
print chest
clock +250m
seconds 3
print chest
SCRIPT
}

# A run that meets the robber chase ends with the clock BACK, and the clock goes FORWARD: the next run counts the
# minutes since then from the moment that the chase's run ended, not from the clock that was behind.
chase() {
    play --profile veteran <<SCRIPT
until state == HomeState within 20
seconds 2
rare-world chase
tap PlayGame
until run.distance > 5
invulnerable
until track.block == Orrin1_ToChase within 90
rare-world off
# From any lane, into the middle one, where the subway is.
swipe left
seconds 0.4
swipe left
seconds 0.4
swipe right
until world == chasesideworld within 20
$1
tap Pause
until dialog == GamePausedDialogState
tap Buttons/GiveUp
until state == GameOverState within 30
seconds 2
tap Close
until state == HomeState within 10
seconds 3
if dialog == MissionDialogState then tap Confirm
until dialog == none within 10
$2
seconds 2
tap PlayGame
until run.distance > 5
print chase.minutes
SCRIPT
}

# The countdowns on the events' own screens, as the bundled configuration runs them: each screen is opened, and the
# clock goes BACK a month and FORWARD again while it is open. The countdown stands still while the clock is behind and
# goes on from there, never showing more time than is left; it is printed to the minute.
event_screen() {
    "$BRISKLANE_BIN/playtest" --data save --profile veteran --set "time=$1" \
        ${configuration:+--set "configuration=$configuration"} - <<SCRIPT |
$arrive
$greeted
$2
seconds 2
print text.$3
$4
seconds 2
print text.$3
$5
seconds 2
print text.$3
SCRIPT
        grep -v '^ ' | sed -E 's/(:[0-9]{2}):[0-9]{2}$/\1/'
}
opened() { printf 'tap %s\nuntil %s within 10' "$1" "$2"; }
# Reaches: ExtractionModeUiController
extraction_screen() {
    event_screen 2027-01-10T12:00:00Z "$(opened OpenExtractionMode 'state == ExtractionModeState')" \
        Top/Header/Timer/Label "$@"
}
# Reaches: DiggingEventUiController
digging_screen() {
    event_screen 2027-01-19T12:00:00Z "$(opened OpenDiggingEvent 'state == DiggingEventState')" Top/Timer/Label "$@"
}
# Reaches: CascadeOfferUiController
cascade_screen() {
    event_screen 2027-01-05T12:00:00Z "$(opened OpenCascadeOffer 'state == CascadeOfferState')" Header/Timer/Label "$@"
}
# Reaches: TokenEventRows
token_screen() {
    event_screen 2027-01-05T12:00:00Z "$(opened OpenTokenEvent 'state == TokenEventState')" Pill/Running/Label "$@"
}
# The prize wheel's timer of the doubler's event, on the wheel that the video chest at home opens.
# Reaches: RouletteUiController
doubler_wheel() {
    local configuration=$PWD/doubler.jsonc
    sed -e 's|^    // Off for as long as they are absent: roulette events ("rEs", "dREs").|'`
        `'    , "dREs": [{"sT": 1799020800000, "eT": 1799193600000}]|' "$quiet" >doubler.jsonc
    event_screen 2027-01-05T12:00:00Z "tap 440 630
until paused == true within 5
seconds 4
tap Accept
until state == RouletteState within 10" DoublerTimer/Label "$@"
}
# The weekly race's dialog, from the race yard.
# Reaches: RaceDialogStates
race_dialog() {
    event_screen 2027-01-05T12:00:00Z "tap OpenMultiplayerYard
seconds 3
$(opened WeeklyRacing 'dialog == WeeklyRacingDialogState')" Panel/Timer/Label "$@"
}

# Each case with the clock left alone, and then turned: both must print what the timer's rule says.
cases=(
    "videos|-2h|-1m|button.UpgradeForVideo=no button.UpgradeForVideo=no button.UpgradeForVideo=no"
    "missions|-50h|+50h|mission.easy.name=JumpOver mission.hard.name=OpenVaults mission.mystery.name=Helmets"`
        `" mission.easy.name=JumpOver mission.hard.name=OpenVaults mission.mystery.name=Helmets"
    "tickets|-5h|+5h|currency.obstacle-arena-ticket=0 currency.obstacle-arena-ticket=1"
    "lava|-5h|+5h|lava-event.attempts=0 lava-event.attempts=3"
    "vault|-5h|+5h|vaults.free=yes vaults.free=no vaults.free=yes"
    "wall|-5h|+5h|gamewall.reward=ready"
    "wheel|-5h|+5h|button.WatchVideo=no chest=none chest=none chest=shown"
    "contest|-4h|+4h|contest.open=no contest.open=no contest.open=yes"
    "saveme|-13h|+13h|shown.Content/Column/Panel/VideoWithBoosters/Boosters/Row/Plus=yes"`
        `" shown.Content/Column/Panel/VideoWithBoosters/Boosters/Row/Plus=none"
    "rent|-13h|+13h|character.id=flower_nell"
    "popups|-25h|+25h|dialog=none"
    "cascade|-5h|+5h|cascade-offer.end=2027-01-07T12"
    "token|-5h|+5h|token-event.end=2027-01-07T12"
    "digging|-5h|+5h|digging-event.end=2027-01-21T12"
    "extraction|-90m|+90m|extraction=extraction-heist extraction=none extraction=none extraction=none"
    "race|-90m|+90m|weekly.tournament=week-0 weekly.tournament=week-1 weekly.tournament=week-1 weekly.tournament=week-1"
    "bubble|-25h|+25h|shown.Lava/Bubble/Panel/New=yes shown.Lava/Bubble/Panel/New=yes"`
        `" shown.Lava/Bubble/Panel/New=none shown.Lava/Bubble/Panel/New=yes"
    "preview|-5h|+5h|preview=rolled preview=kept preview=rolled"
    "doubler|-90m|+90m|chest.look=doubled chest.look=plain chest.look=plain chest.look=plain"
    "premium|-90m|+90m|chest.look=premium chest.look=plain chest.look=plain chest.look=plain"
    "window|-5h|+5h|chest=none chest=none chest=none chest=shown"
    "chase|-25h|+25h|chase.minutes=0"
    "extraction_screen|-720h|+720h|text.Top/Header/Timer/Label=11:59 text.Top/Header/Timer/Label=11:59"`
        `" text.Top/Header/Timer/Label=11:59"
    "digging_screen|-720h|+720h|text.Top/Timer/Label=12 days text.Top/Timer/Label=12 days text.Top/Timer/Label=12 days"
    "cascade_screen|-720h|+720h|text.Header/Timer/Label=26 days text.Header/Timer/Label=26 days"`
        `" text.Header/Timer/Label=26 days"
    "token_screen|-720h|+720h|text.Pill/Running/Label=5 days text.Pill/Running/Label=5 days"`
        `" text.Pill/Running/Label=5 days"
    "doubler_wheel|-720h|+720h|text.DoublerTimer/Label=11:59 text.DoublerTimer/Label=11:59"`
        `" text.DoublerTimer/Label=11:59"
    "race_dialog|-720h|+720h|text.Panel/Timer/Label=5 days text.Panel/Timer/Label=5 days text.Panel/Timer/Label=5 days"
)
# One case, with the clock left alone or turned, in a save folder of its own: what it prints, for the rule to be read
# once all the cases, played side by side, have ended. A script that fails prints less than the rule asks for.
played() {
    local name=$1 turn=$2 back=$3 forward=$4
    mkdir -p "cases/$name-$turn" && cd "cases/$name-$turn"
    if [[ $turn == control ]]; then
        "$name" 'seconds 1' 'seconds 1' || true
    else
        "$name" "clock $back" "clock $forward" || true
    fi
}
rm -rf cases
failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name back forward expected <<<"$entry"
    for turn in control turned; do
        alongside "$name-$turn" played "$name" "$turn" "$back" "$forward"
    done
done
together || failed=1
for entry in "${cases[@]}"; do
    IFS='|' read -r name back forward expected <<<"$entry"
    for turn in control turned; do
        printed=$(cat "$name-$turn.log")
        if [[ $(echo $printed) != "$expected" ]]; then
            echo "$name, $turn: $(echo $printed), where the rule gives $expected" >&2
            failed=1
        fi
    done
done
exit "$failed"
