# The weekly race against the local backend. Its dialog counts down to the tournament's end and closes by itself then.
# Once a tournament has ended, the rankings name its reward: it is paid once and the claim confirmed. A claim that could
# not be confirmed, for want of a network, is sent again at the next visit to the race yard; the backend offers the
# reward until then, and it is not paid twice, nor in the background. The dialogs are taken at three sizes.
rm -rf save server.log
BRISKLANE_RANKINGS_SECRET=weekly-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}
# The backend answers a worker that runs in real time, which the game clock far outruns: hence the long waits.
play() {
    "$BRISKLANE_BIN/playtest" --set "server=$server" --set signing.rankings=weekly-key \
        "$@" -
}
yard='until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3'
# The rankings, fetched afresh, and back home: the reply names the rewards that the backend holds for the player.
rankings='tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
tap Close
until state == HomeState within 5'

# The playtest clock starts at noon on the Monday of the first week, which ends six and a half days (9,360 minutes) later.
for size in 540x960 1080x2400 1200x1500; do
    play --profile veteran --size $size <<SCRIPT
$yard
expect weekly.tournament == week-0
tap WeeklyRacing
until dialog == WeeklyRacingDialogState within 3
seconds 2
shot weekly-$size.png
tap Close
until dialog == none within 3
expect events.weekly-race.timer-close == 1
SCRIPT
done

# Left open, the dialog closes when the week ends, and then the tournament is settled: with nothing won, the next starts.
play --profile veteran <<SCRIPT
$yard
tap WeeklyRacing
until dialog == WeeklyRacingDialogState within 3
clock +9359m
expect dialog == WeeklyRacingDialogState
until dialog == none within 65
expect events.weekly-race.timer-close == 1
until weekly.tournament == week-1 within 3000
expect weekly.state == 0
SCRIPT

# A reward for the first week, which the backend offers until a claim names the week: the next visit after the week's
# end pays it. Each of these launches claims it.
reward='{"tId": "week-0", "t": 1, "tCP": 5, "pRs": [{"v": "dynamite", "a": 50}]}'
for size in 540x960 1080x2400 1200x1500; do
    post weekly-reward "$reward"
    play --profile veteran --size $size <<SCRIPT
$yard
clock +156h
until dialog == WeeklyRacingRewardDialogState within 3000
seconds 2
shot reward-$size.png
SCRIPT
done
# This time the network goes the moment the reward is paid, before the claim can be sent, and the system kills the
# game while it waits to confirm the claim.
post weekly-reward "$reward"
: >paid.txt
"$BRISKLANE_BIN/playtest" --set "server=$server" --set signing.rankings=weekly-key --profile veteran --data save - \
    >paid.txt <<SCRIPT &
$yard
expect currency.dynamite == 1000
clock +156h
until dialog == WeeklyRacingRewardDialogState within 3000
network off
expect currency.dynamite == 1050
# Paid, and waiting to confirm the claim.
seconds 5
expect weekly.state == 3
tap Confirm
until dialog == none within 3
print weekly.state
seconds 600
SCRIPT
game=$!
until grep -q '^weekly.state=3' paid.txt; do
    kill -0 $game 2>/dev/null || { cat paid.txt && exit 1; }
    sleep 0.01
done
kill -9 $game
# 137 is the kill's: a game that had ended by itself, a failed check among them, was not cut short where meant.
status=0
wait $game || status=$?
((status == 137))
claims() {
    python3 -c 'import sys, urllib.request as r
print(r.build_opener(r.ProxyHandler({})).open(sys.argv[1]).read().decode().count("POST /rest/apps/rankings/v1/users"))' \
        "$server/control/requests"
}
before=$(claims)
# The next visit to the race yard sends the claim again and pays nothing more, nor does the background.
play --data save <<SCRIPT
$yard
until weekly.state == 0 within 3000
seconds 3
expect currency.dynamite == 1050
expect dialog == none
background
seconds 5
foreground
seconds 3
expect currency.dynamite == 1050
expect dialog == none
SCRIPT
after=$(claims)
((after == before + 1))
# Confirmed: the backend offers the reward no more, and later visits pay nothing either.
play --data save <<SCRIPT
$yard
$rankings
seconds 3
expect currency.dynamite == 1050
expect dialog == none
SCRIPT

# A stale or replayed reply names the week again, as the backend does once the reward is handed out afresh: paid and
# confirmed already, it pays nothing, at the race yard or on the rankings, nor after a kill and a relaunch.
post weekly-reward "$reward"
play --data save <<SCRIPT
$yard
$rankings
seconds 3
expect currency.dynamite == 1050
expect weekly.state == 0
expect dialog == none
kill
SCRIPT
play --data save <<SCRIPT
$yard
seconds 5
expect currency.dynamite == 1050
expect dialog == none
SCRIPT

# Each player is owed the week's reward until he claims it himself: one player's claim leaves it to the next, whose
# device, seeded otherwise, names another id.
post weekly-reward "$reward"
for seed in 2 3; do
    play --profile veteran --seed $seed <<SCRIPT
$yard
clock +156h
until dialog == WeeklyRacingRewardDialogState within 3000
expect currency.dynamite == 1050
tap Confirm
until weekly.state == 0 within 3000
SCRIPT
done

# A real kill -9 as the reward is paid: the week's reward comes in, the payment and the claim's state are written, and
# the system kills the game at some moment of that. Whatever the kill caught, the next visits pay the week once.
source "$(dirname "$0")/support/kill9.bash"
for delay in 0 0.001 0.003 0.01 0.05; do
    echo "SIGKILL $delay s after the reward came in"
    rm -rf save
    post weekly-reward "$reward"
    kill9 killed.txt "$delay" --set "server=$server" --set signing.rankings=weekly-key --profile veteran --data save <<SCRIPT
$yard
expect currency.dynamite == 1000
clock +156h
until weekly.state >= 2 within 3000
print frame
seconds 600
SCRIPT
    play --data save <<SCRIPT
$yard
clock +156h
until weekly.state == 0 within 3000
seconds 3
if dialog == WeeklyRacingRewardDialogState then tap Confirm
seconds 2
expect currency.dynamite == 1050
$rankings
seconds 3
expect currency.dynamite == 1050
expect dialog == none
SCRIPT
done

# Both copies of the list of the weeks paid damaged: the player is told as the game opens, and the list is made whole
# from what the backend names as not yet claimed. A week that the backend hands out now is paid, once, where every reply once waited
# for good; the weeks paid and confirmed before it are named no more.
python3 - <<'PYTHON'
import sqlite3
database = sqlite3.connect("save/stores.db")
for key, value in (("WRPaidTournamentsKey", "7"), ("StoredKeys.Copy.WRPaidTournamentsKey", "{}")):
    database.execute("INSERT OR REPLACE INTO entries VALUES ('com.korvalen.brisklane.preferences', ?, ?)", (key, value))
database.commit()
PYTHON
post weekly-reward '{"tId": "week-9", "t": 1, "tCP": 5, "pRs": [{"v": "dynamite", "a": 20}]}'
play --data save <<SCRIPT
until dialog == PartlyDamagedSaveDialogState within 60
seconds 1
shot weekly-paid-list-damaged.png
tap Confirm
until dialog == none within 3
$yard
$rankings
until dialog == WeeklyRacingRewardDialogState within 60
tap Confirm
until weekly.state == 0 within 3000
seconds 3
expect dialog == none
expect currency.dynamite == 1070
SCRIPT
play --data save <<SCRIPT
$yard
$rankings
seconds 3
expect currency.dynamite == 1070
expect dialog == none
SCRIPT
