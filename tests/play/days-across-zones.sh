# A day counted in one zone and played on in others, beside a control that stays put: the seven-day calendar, the
# day's missions, the power upgrades for a video, the daily contest, a character rented for the day, the mission
# dialog's one show a day, floor is lava's free runs and the save-me video's several boosters count each local date
# once. A relaunch a zone further west on the same date counts nothing new, nor does one across the date line on the
# date already counted, and one further east waits for the end of the day where it was counted and then counts at
# once; a rent lasts out its date in the zone that it is played in, and not past it. Each trip starts early on
# 5 January where it starts, and the trips are played side by side, each on a save folder of its own.
# The token events, floor is lava, the cascade offer and the extraction event, whose pop-ups would take the
# calendar's turns, are left out, and the calendar is one that the profile has not met; the token events take trips of
# their own across their weekly switch, west and east.
sed -e 's|"v": "farmer_pip"|"v": "orrin"|' -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' \
    -e 's|"cOs": \[|"cOsOff": [|' -e 's|"eM": \[|"eMOff": [|' -e 's|"eId": "signin-{cycle}-a"|"eId": "hop-{cycle}"|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >days.jsonc
source "$(dirname "$0")/support/zones.bash"

# launch TRIP ZONE HOURS [OPTION...]: after HOURS more on the clock, the calendar's days and the easy mission as the
# launch finds them, once home has counted the day and the calendar has been opened.
launch() {
    local trip=$1 zone=$2 hours=$3
    shift 3
    "$BRISKLANE_BIN/playtest" --data "save-$trip" --set configuration=days.jsonc --set "zone=$zone" "$@" - <<SCRIPT |
clock +${hours}h
until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
seconds 1
tap SignIn
until state == SevenDaysSignInState
seconds 1
print sign-in.days
print mission.easy.name
print mission.hard.name
tap Close
until state == HomeState
SCRIPT
        sed -n 's/^\(sign-in.days\|mission.easy.name\|mission.hard.name\)=//p' | paste -sd' '
}

# Each trip's first line is where and when it starts; each line after it a relaunch: the zone, the hours since the
# one before, and the days that the calendar has then unlocked, and whether the missions are the first launch's
# (same) or new ones.
trip() {
    local trip=$1 zone start days missions found first
    read -r zone start
    rm -rf "save-$trip"
    first=$(launch "$trip" "$zone" 0 --profile veteran --set "time=$start")
    [[ $first == "1 "* ]] || { echo "$trip: the first launch found '$first'"; return 1; }
    # Each launch draws from a seed of its own, so that missions dealt again are others.
    local seed=1
    while read -r zone hours days missions; do
        found=$(launch "$trip" "$zone" "$hours" --seed $((++seed)))
        echo "$trip: $zone +${hours}h: $found"
        [[ ${found%% *} == "$days" ]] || { echo "$trip: $days days expected in $zone"; return 1; }
        if [[ $missions == same ]]; then
            [[ ${found#* } == "${first#* }" ]] || { echo "$trip: the missions were dealt again in $zone"; return 1; }
        else
            [[ ${found#* } != "${first#* }" ]] || { echo "$trip: no new missions in $zone"; return 1; }
        fi
    done
}

# hourly HOURS...: a relaunch an hour after the one before in each of the zones so many hours ahead of UTC, the day and
# the missions unchanged.
hourly() { for hours in "$@"; do echo "Etc/GMT-$hours 1 1 same"; done; }

# The control: UTC+14 all along, where the next day begins at 10:00 UTC.
alongside control trip control <<STOPS
Etc/GMT-14 2027-01-04T10:05:00Z
$(hourly 14 14 14 14 14 14)
Etc/GMT-14 17 1 same
Etc/GMT-14 1 2 new
STOPS

# West, an hour and a zone at a time from UTC+14 to UTC+8, five minutes into 5 January at each stop: the day goes on
# to midnight in UTC+8, 16:00 UTC, which the control passed six hours before.
alongside west trip west <<STOPS
Etc/GMT-14 2027-01-04T10:05:00Z
$(hourly 13 12 11 10 9 8)
Etc/GMT-8 18 1 same
Etc/GMT-8 5 1 same
Etc/GMT-8 1 2 new
STOPS

# Across the date line, from UTC+14 to UTC-10 a day later, five minutes into 5 January again: that date has been
# counted, and the next is 6 January there.
alongside date-line trip date-line <<'STOPS'
Etc/GMT-14 2027-01-04T10:05:00Z
Etc/GMT+10 24 1 same
Etc/GMT+10 23 1 same
Etc/GMT+10 1 2 new
STOPS

# East, from UTC+8 to UTC+14 an hour and a zone at a time: at midnight in UTC+14 it is 6 January there, but the day
# counted in UTC+8 runs on to 16:00 UTC, when the next counts at once.
alongside east trip east <<STOPS
Etc/GMT-8 2027-01-04T16:05:00Z
$(hourly 9 10 11 12 13 14)
Etc/GMT-14 12 1 same
Etc/GMT-14 5 1 same
Etc/GMT-14 1 2 new
STOPS

# levels TRIP: the levels of all the powers of the characters in the trip's save.
levels() {
    python3 - "save-$1/stores.db" <<'PYTHON'
import json, sqlite3, sys
record = json.loads(sqlite3.connect(sys.argv[1]).execute("select value from entries where key = '0'").fetchone()[0])
print(sum(sum(levels) for levels in record["cS"]["cs"]["uLs"]))
PYTHON
}

# The power upgrade for a video, three a day: a launch opens the characters and watches what it is offered, half an
# hour apart, and finds the videos that it was offered, each of which must have raised a power by a level. A launch
# takes an hour and a half on the clock.
upgrade() {
    local trip=$1 before=0 after found paid
    [[ -d save-$trip ]] && before=$(levels "$trip")
    local video='print button.UpgradeForVideo
if button.UpgradeForVideo == yes then tap UpgradeForVideo
seconds 1
if dialog == CharacterUpgradeWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
until dialog == none within 20
seconds 1
clock +31m
tap Right
seconds 1
tap Left
seconds 2'
    found=$(hop "tap 270 620
until state == CharacterSelectionState
seconds 2
$video
$video
$video
print button.UpgradeForVideo
tap Close
until state == HomeState" "$@") || return
    paid=$(awk '$0 == "button.UpgradeForVideo=yes" { paid++ } END { print paid + 0 }' <<<"$found")
    if ((before)); then
        after=$(levels "$trip")
        ((after - before == paid)) || { echo "$paid offered, but the powers rose $((after - before))"; return 1; }
    fi
    echo "$paid"
}

# West: a few minutes into 5 January in UTC+14 at 10:05, UTC+12 at 12:08 and UTC+10 at 14:11 UTC pays the day's three
# once, as the control in UTC+14 does; the next three come when the day counted in UTC+14 is over and it is a new
# date in UTC+10, at 14:00 UTC on 5 January.
alongside upgrade-control stops upgrade-control upgrade <<STOPS
Etc/GMT-14 2027-01-04T10:05:00Z 3
Etc/GMT-14 30 0
Etc/GMT-14 30 0
Etc/GMT-14 1380 3
STOPS
alongside upgrade-west stops upgrade-west upgrade <<STOPS
Etc/GMT-14 2027-01-04T10:05:00Z 3
Etc/GMT-12 30 0
Etc/GMT-10 30 0
Etc/GMT-10 1380 3
STOPS

# East: from UTC+10 a few minutes into 5 January to UTC+14 at 10:44 UTC the next day, where it is already 6 January,
# pays nothing new until the day counted in UTC+10 ends at 14:00 UTC, and then pays the next three at once, as the
# control in UTC+10 does.
alongside upgrade-east-control stops upgrade-east-control upgrade <<STOPS
Etc/GMT-10 2027-01-04T14:11:00Z 3
Etc/GMT-10 1140 0
Etc/GMT-10 120 3
STOPS
alongside upgrade-east stops upgrade-east upgrade <<STOPS
Etc/GMT-10 2027-01-04T14:11:00Z 3
Etc/GMT-14 1140 0
Etc/GMT-14 120 3
STOPS

# The daily contest, one a day from nine in the morning, and each launch finds whether it can be played. A trip's first
# launch makes the profile a day before the time that it is given, so that the contest it then plays is on a day that
# the game counted itself, and not one that the profile brought.
contest() {
    local trip=$1 zone=$2 play= made
    if [[ ! -d save-$trip ]]; then
        made=$(hop "" "$@") || return
        set -- "$trip" "$zone" 1440
        play='tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state != HomeState within 10
seconds 2
if state == SurvivalSelectionState then tap Buy
if state == TimeTrialSelectionState then tap DailyContestSelection/Canvas/Content/TimeTrial/Easy/Buy
until state == RunnerState within 30
invulnerable
autoplay 120 until race.finished == yes
until state != RunnerState within 60
seconds 3
tap Collect
until state == HomeState within 10
seconds 2
print contest.open'
    fi
    hop "print contest.open
$play" "$@" | sed -n 's/^contest.open=//p' | paste -sd' '
}

# West: played a few minutes past nine on 5 January in UTC+14, the contest does not open again on the same date an
# hour and a zone at a time west to UTC+11, nor before its day in UTC+14 is over and it is nine on the next in UTC+11,
# at 22:00 UTC; the control opens the next at 19:00 UTC. Each of the hourly relaunches reaches home at the moment where
# the one before ended, before nine in its zone, where the contest deals its next offer, and only then goes on past
# nine.
alongside contest-control stops contest-control contest <<STOPS
Etc/GMT-14 2027-01-03T19:05:00Z yes no
Etc/GMT-14 0+60 no
Etc/GMT-14 0+60 no
Etc/GMT-14 0+60 no
Etc/GMT-14 1260 yes
STOPS
alongside contest-west stops contest-west contest <<STOPS
Etc/GMT-14 2027-01-03T19:05:00Z yes no
Etc/GMT-13 0+60 no
Etc/GMT-12 0+60 no
Etc/GMT-11 0+60 no
Etc/GMT-11 1260 no
Etc/GMT-11 180 yes
STOPS

# East: played in UTC+11 and taken to UTC+14, where nine on 6 January comes at 19:00 UTC, the contest waits for the
# end of its day in UTC+11 at 22:00 UTC, as the control does.
alongside contest-east-control stops contest-east-control contest <<STOPS
Etc/GMT-11 2027-01-03T22:05:00Z yes no
Etc/GMT-11 60 no
Etc/GMT-11 1200 no
Etc/GMT-11 180 yes
STOPS
alongside contest-east stops contest-east contest <<STOPS
Etc/GMT-11 2027-01-03T22:05:00Z yes no
Etc/GMT-12 60 no
Etc/GMT-14 1200 no
Etc/GMT-14 180 yes
STOPS

# The token events across their weekly switch, on the bundled schedule with the events whose pop-ups would take their
# turns left out. The ordinary event runs to midnight on 11 January on each zone's clock, where the carnival begins.
# A first launch meets the event where the trip starts: the carnival's after a run that opens its screen, whose first
# rung pays itself, and the ordinary event's at home; the player then holds 20 tokens, less than the next rung. Each
# look prints the event that home finds, the rung of its ladder, whether opening its screen from home finds the save
# damaged, and the token balance.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"eM": \[|"eMOff": [|' \
    -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"oABC": {"e": true|"oABC": {"e": false|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >tokens.jsonc

# held TRIP: gives the player of the trip's save 20 of the event's tokens, as runs would have.
held() {
    python3 - "save-$1/stores.db" <<'PYTHON'
import json, sqlite3, sys
database = sqlite3.connect(sys.argv[1])
record = json.loads(database.execute("select value from entries where key = '0'").fetchone()[0])
record["ts"] = 20
database.execute("update entries set value = ? where key = '0'", (json.dumps(record),))
database.commit()
PYTHON
}

# tokens TRIP ZONE MINUTES [OPTION...]: what home finds, as above; with `by_run=yes`, a first launch meets the event by
# a run.
tokens() {
    local trip=$1 first= meet= found event rung damaged=whole kept
    [[ -d save-$trip ]] || first=yes
    [[ -z $first || -z ${by_run-} ]] || meet='tap PlayGame
until state == RunnerState within 10
autoplay 20
until state == GameOverState within 60
seconds 3
tap Close
until state == TokenEventState within 10
until dialog == RewardDialogState within 15
seconds 1
tap RewardDialogState/Dimmer
until dialog == none
seconds 2
tap Close
until state == HomeState within 20'
    found=$(hop "if state == TokenEventState then tap Close
until state == HomeState
$meet
print token-event
print token-event.milestone
if button.OpenTokenEvent == yes then tap OpenTokenEvent
seconds 3
print dialog
if state == TokenEventState then tap Close
until state == HomeState" "$@") || return
    if [[ -n $first ]]; then held "$trip"; fi
    event=$(sed -n 's/^token-event=//p' <<<"$found")
    rung=$(sed -n 's/^token-event.milestone=//p' <<<"$found")
    if grep -q '^dialog=.*DamagedSaveDialogState' <<<"$found"; then damaged=damaged; fi
    kept=$(balance "$trip")
    echo "$event $rung $damaged $kept"
}
carnival() { by_run=yes tokens "$@"; }

# balance TRIP: the tokens that the trip's save holds.
balance() {
    python3 - "save-$1/stores.db" <<'PYTHON'
import json, sqlite3, sys
print(json.loads(sqlite3.connect(sys.argv[1]).execute("select value from entries where key = '0'").fetchone()[0])["ts"])
PYTHON
}

configuration=tokens.jsonc
# West across the switch, from UTC+14 five minutes into the carnival's first day to UTC-11, where it is the ordinary
# event's last evening, and on a day later: the carnival stays the player's, with its tokens and its rung, as it does
# for the control that stays put. An hour's flight from Auckland (UTC+13) half an hour into the carnival to Tokyo
# (UTC+9), where the ordinary event's last hours have still to run, does the same.
alongside tokens-control stops tokens-control carnival <<STOPS
Etc/GMT-14 2027-01-10T10:05:00Z carnival 1 whole 20
Etc/GMT-14 5 carnival 1 whole 20
Etc/GMT-14 1440 carnival 1 whole 20
STOPS
alongside tokens-west stops tokens-west carnival <<STOPS
Etc/GMT-14 2027-01-10T10:05:00Z carnival 1 whole 20
Etc/GMT+11 5 carnival 1 whole 20
Etc/GMT+11 1440 carnival 1 whole 20
STOPS
alongside tokens-hour stops tokens-hour carnival <<STOPS
Etc/GMT-13 2027-01-10T11:32:00Z carnival 1 whole 20
Etc/GMT-9 60 carnival 1 whole 20
STOPS

# The ordinary event met at two in the morning of 5 January in UTC+14 runs on at once after a move west, to UTC-11 or
# Kathmandu, where the player's own start has not yet come round on the clock.
for there in Etc/GMT+11 Asia/Kathmandu; do
    alongside "tokens-running-${there//\//-}" stops "tokens-running-${there//\//-}" tokens <<STOPS
Etc/GMT-14 2027-01-04T12:00:00Z neon-rush 0 whole 20
$there 5 neon-rush 0 whole 20
STOPS
done

# East, from the ordinary event's last hour in UTC-11 to UTC+14, where the carnival has run for a day: the ordinary
# event stays the player's to its end at 11:00 UTC, as it does for the control in UTC-11, and the carnival follows then
# with a balance of its own.
for there in Etc/GMT+11 Etc/GMT-14; do
    alongside "tokens-east-${there//\//-}" stops "tokens-east-${there//\//-}" tokens <<STOPS
Etc/GMT+11 2027-01-11T10:05:00Z neon-rush 0 whole 20
$there 5 neon-rush 0 whole 20
$there 60 carnival 0 whole 0
STOPS
done

# The rations of a day that the calendar's trips leave out, each played on a trip of its own with the events whose
# pop-ups would take its turns left out: a character rented for the day, the mission dialog's one show a day, floor
# is lava's free runs and the save-me video's several boosters. Each look prints what its launch finds; a trip's first
# launch also takes the day's ration.
sed -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"oABC": {"e": true|"oABC": {"e": false|' days.jsonc >quiet.jsonc
sed -e 's|"lOFILEsOff": \[|"lOFILEs": [|' quiet.jsonc >lava.jsonc
boosters='"sMC": {"bC": {"mBC": ["helmet", "magnet", "doubleCoins"], "fMBC": ["helmet", "magnet", "plane"],'`
    `' "sBF": [{"b": "helmet", "w": 50}, {"b": "magnet", "w": 50}]}},'
sed -e "s|^  \"ckv\": {|  \"ckv\": {$boosters|" quiet.jsonc >boosters.jsonc

# The character at home; the first launch rents the fawn in her flower dress for a video.
rent() {
    local take=
    [[ -d save-$1 ]] || take="tap 270 620
until state == CharacterSelectionState
seconds 2
$(for ((step = 0; step < 14; step++)); do printf 'tap Right\nseconds 0.6\n'; done)
tap WatchVideo
seconds 3
tap Accept
until character.id == flower_nell
seconds 1
tap Close
until state == HomeState
seconds 2"
    hop "$take
print character.id" "$@" | sed -n 's/^character.id=//p'
}

# How often the mission dialog opens by itself in the launch, at home (as `hop` prints it) and on the way home from a
# run given up; the first launch waits out its quarter of an hour after the install first.
popups() {
    local wait=
    [[ -d save-$1 ]] || wait='clock +20m
seconds 1'
    local run='tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
tap Buttons/GiveUp
until state == GameOverState
seconds 2
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until dialog == none within 10
tap Close
until state == HomeState
seconds 3'
    hop "$wait
$run
print dialog
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8" "$@" |
        awk '$0 == "dialog=MissionDialogState" { shown++ } END { print shown + 0 }'
}

# Floor is lava's free runs left, as its choice of character counts them; the first launch plays one of them.
lava() {
    local run=
    [[ -d save-$1 ]] || run="tap Close
until state == FloorIsLavaProgressionState
seconds 1
$lava_run
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 1
print lava-event.attempts"
    hop "tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 1
print lava-event.attempts
$run" "$@" | sed -n 's/^lava-event.attempts=//p' | paste -sd' '
}

# Whether the save-me offer of a run's first crash shows the several boosters; the first launch takes them for a
# video, and the run goes on to its end.
saveme() {
    local take='until state == GameOverState within 120'
    [[ -d save-$1 ]] || take='tap SaveMeWithWatchVideo
until dialog == SaveMeWatchVideoDialogState
tap Accept
until dialog == none
until state == GameOverState within 120'
    hop "tap PlayGame
until state == RunnerState
frames 2
until dialog == SaveMeDialogState within 90
seconds 3
print shown.Content/Column/Panel/VideoWithBoosters/Boosters/Row/Plus
$take
seconds 2
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until dialog == none within 10
tap Close
until state == HomeState
seconds 2" "$@" | sed -n 's/^shown.Content\/Column\/Panel\/VideoWithBoosters\/Boosters\/Row\/Plus=//p'
}

# daily LOOK CONFIGURATION FIRST SAME NEW: LOOK's trips, with what its first launch finds, what one finds on the day
# that it counted, and what one finds on the next. West, from UTC+14 two hours into 5 January to UTC+8, the day goes
# on to midnight there, 16:00 UTC, which the control in UTC+14 passed at 10:00; across the date line to UTC-10, where
# 5 January comes again at 10:00 UTC, it goes on to 10:00 UTC on 6 January. East, from UTC+8 a few minutes into
# 5 January to UTC+14, where it is 6 January at 10:00 UTC, the day counted in UTC+8 runs on to 16:00 UTC, as the
# control that stays in UTC+8 finds. (The profile is made at noon UTC on 4 January whatever the launch's time, and a
# launch before that finds floor is lava held.)
daily() {
    local look=$1 first=$3 same=$4 new=$5 trip zone start there day next
    configuration=$2
    # Each trip: its name, where and when it starts, where it goes, and the minutes to the day counted and to the next.
    while read -r trip zone start there day next; do
        alongside "$look-$trip" stops "$look-$trip" "$look" <<STOPS
$zone $start $first
$there $day $same
$there $next $new
STOPS
    done <<'TRIPS'
control Etc/GMT-14 2027-01-04T12:05:00Z Etc/GMT-14 1260 60
west Etc/GMT-14 2027-01-04T12:05:00Z Etc/GMT-8 1380 320
date-line Etc/GMT-14 2027-01-04T12:05:00Z Etc/GMT+10 1380 1380
east-control Etc/GMT-8 2027-01-04T16:05:00Z Etc/GMT-8 1080 360
east Etc/GMT-8 2027-01-04T16:05:00Z Etc/GMT-14 1080 360
TRIPS
}
daily rent quiet.jsonc flower_nell flower_nell orrin
daily popups quiet.jsonc 1 0 1
daily lava lava.jsonc "3 2" 2 3
daily saveme boosters.jsonc yes none yes

together
