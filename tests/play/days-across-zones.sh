# A day counted in one zone and played on in others, beside a control that stays put: the seven-day calendar, the
# day's missions, the power upgrades for a video and the daily contest count each local date once, a relaunch a zone
# further west a few minutes into the same date each hour counts nothing new, nor does one across the date line on
# the date already counted, and one further east waits for the end of the day where it was counted and then counts
# at once. Each trip starts a few minutes into 5 January where it starts. The zones are fixed offsets, whose names
# count the other way: Etc/GMT-14 is fourteen hours ahead.
# The token events, floor is lava, the cascade offer and the extraction event, whose pop-ups would take the
# calendar's turns, are left out, and the calendar is one that the profile has not met.
sed -e 's|"v": "farmer_pip"|"v": "orrin"|' -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' \
    -e 's|"cOs": \[|"cOsOff": [|' -e 's|"eM": \[|"eMOff": [|' -e 's|"eId": "signin-{cycle}-a"|"eId": "hop-{cycle}"|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >days.jsonc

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
trip control <<STOPS
Etc/GMT-14 2027-01-04T10:05:00Z
$(hourly 14 14 14 14 14 14)
Etc/GMT-14 17 1 same
Etc/GMT-14 1 2 new
STOPS

# West, an hour and a zone at a time from UTC+14 to UTC+8, five minutes into 5 January at each stop: the day goes on
# to midnight in UTC+8, 16:00 UTC, which the control passed six hours before.
trip west <<STOPS
Etc/GMT-14 2027-01-04T10:05:00Z
$(hourly 13 12 11 10 9 8)
Etc/GMT-8 18 1 same
Etc/GMT-8 5 1 same
Etc/GMT-8 1 2 new
STOPS

# Across the date line, from UTC+14 to UTC-10 a day later, five minutes into 5 January again: that date has been
# counted, and the next is 6 January there.
trip date-line <<'STOPS'
Etc/GMT-14 2027-01-04T10:05:00Z
Etc/GMT+10 24 1 same
Etc/GMT+10 23 1 same
Etc/GMT+10 1 2 new
STOPS

# East, from UTC+8 to UTC+14 an hour and a zone at a time: at midnight in UTC+14 it is 6 January there, but the day
# counted in UTC+8 runs on to 16:00 UTC, when the next counts at once.
trip east <<STOPS
Etc/GMT-8 2027-01-04T16:05:00Z
$(hourly 9 10 11 12 13 14)
Etc/GMT-14 12 1 same
Etc/GMT-14 5 1 same
Etc/GMT-14 1 2 new
STOPS

# hop BODY TRIP ZONE MINUTES [OPTION...]: what the driver prints for BODY, played at home after MINUTES more on the
# clock in ZONE, once home has counted the day.
hop() {
    local body=$1 trip=$2 zone=$3 minutes=$4
    shift 4
    "$BRISKLANE_BIN/playtest" --data "save-$trip" --set configuration=days.jsonc --set "zone=$zone" "$@" - <<SCRIPT
clock +${minutes}m
until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
if state == SevenDaysSignInState then tap Close
until state == HomeState
seconds 1
$body
SCRIPT
}

# stops TRIP LOOK: a trip of relaunches, LOOK TRIP ZONE MINUTES [OPTION...] printing what each finds. The first line
# read is where, when and what the first launch finds; each line after it a relaunch: the zone, the minutes since the
# one before ended, and what it finds.
stops() {
    local trip=$1 look=$2 zone start minutes expected found
    read -r zone start expected
    rm -rf "save-$trip"
    found=$($look "$trip" "$zone" 0 --profile veteran --set "time=$start") || return
    echo "$trip: $zone at $start: $found"
    [[ $found == "$expected" ]] || { echo "$trip: '$expected' expected at first"; return 1; }
    while read -r zone minutes expected; do
        found=$($look "$trip" "$zone" "$minutes") || return
        echo "$trip: $zone +${minutes}m: $found"
        [[ $found == "$expected" ]] || { echo "$trip: '$expected' expected in $zone"; return 1; }
    done
}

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
stops upgrade-control upgrade <<STOPS
Etc/GMT-14 2027-01-04T10:05:00Z 3
Etc/GMT-14 30 0
Etc/GMT-14 30 0
Etc/GMT-14 1380 3
STOPS
stops upgrade-west upgrade <<STOPS
Etc/GMT-14 2027-01-04T10:05:00Z 3
Etc/GMT-12 30 0
Etc/GMT-10 30 0
Etc/GMT-10 1380 3
STOPS

# East: from UTC+10 a few minutes into 5 January to UTC+14 at 10:44 UTC the next day, where it is already 6 January,
# pays nothing new until the day counted in UTC+10 ends at 14:00 UTC, and then pays the next three at once, as the
# control in UTC+10 does.
stops upgrade-east-control upgrade <<STOPS
Etc/GMT-10 2027-01-04T14:11:00Z 3
Etc/GMT-10 1140 0
Etc/GMT-10 120 3
STOPS
stops upgrade-east upgrade <<STOPS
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

# West: played a few minutes past nine on 5 January in UTC+14, the contest does not open again a few minutes past
# nine on the same date an hour and a zone at a time west to UTC+11, nor before its day in UTC+14 is over and it is
# nine on the next in UTC+11, at 22:00 UTC; the control opens the next at 19:00 UTC.
stops contest-control contest <<STOPS
Etc/GMT-14 2027-01-03T19:05:00Z yes no
Etc/GMT-14 60 no
Etc/GMT-14 60 no
Etc/GMT-14 60 no
Etc/GMT-14 1260 yes
STOPS
stops contest-west contest <<STOPS
Etc/GMT-14 2027-01-03T19:05:00Z yes no
Etc/GMT-13 60 no
Etc/GMT-12 60 no
Etc/GMT-11 60 no
Etc/GMT-11 1260 no
Etc/GMT-11 180 yes
STOPS

# East: played in UTC+11 and taken to UTC+14, where nine on 6 January comes at 19:00 UTC, the contest waits for the
# end of its day in UTC+11 at 22:00 UTC, as the control does.
stops contest-east-control contest <<STOPS
Etc/GMT-11 2027-01-03T22:05:00Z yes no
Etc/GMT-11 60 no
Etc/GMT-11 1200 no
Etc/GMT-11 180 yes
STOPS
stops contest-east contest <<STOPS
Etc/GMT-11 2027-01-03T22:05:00Z yes no
Etc/GMT-12 60 no
Etc/GMT-14 1200 no
Etc/GMT-14 180 yes
STOPS
