# A race is uploaded to the local backend as an opponent for others: a finished race's moves arrive signed and decode
# into a run of its track, at its time. A race given up uploads nothing, and neither does one signed with another
# constant, which the backend refuses, as it refuses an upload sent again and one from a clock far off its own.
source "$(dirname "$0")/support/races.bash"
rm -rf save server.log
# The backend's clock starts where the playtest's does.
BRISKLANE_RACE_RUN_SECRET=upload-key "$BRISKLANE_BIN/local_backend" --port 0 --time 2027-01-04T12:00Z >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
get() {
    python3 -c 'import sys, urllib.request as r
print(r.build_opener(r.ProxyHandler({})).open(sys.argv[1]).read().decode())' "$server/control/$1"
}
# How many uploads reached the backend, and how many runs it kept for a track.
# Each is read into a name before it is compared, so that a backend that does not answer fails the test.
uploads() { get requests | awk '/^POST \/rest\/qv\/v1\/runs\// { n++ } END { print n + 0 }'; }
kept() { get "runs/$1" | awk '/^    Time: / { n++ } END { print n + 0 }'; }
# The upload goes out on a worker that runs in real time, which the game clock far outruns: hence the long wait.
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }

output=$(play --profile veteran --set signing.race-run=upload-key <<SCRIPT
$to_race
until state == RunnerState within 15
autoplay 180 until race.finished == yes
until state == RaceGameOverState within 30
print race.track
print race.time
print race.length
seconds 120
SCRIPT
) || { echo "$output" && exit 1; }
track=$(sed -n 's/^race.track=//p' <<<"$output")
time=$(sed -n 's/^race.time=//p' <<<"$output")
((${time%.*} > 0))
# The backend takes no race that finishes sooner than a track's length at the fastest racer's speed.
[[ $(sed -n 's/^race.length=//p' <<<"$output") == 800.0 ]] || { echo "The track is not the backend's 800 units." && exit 1; }
count=$(uploads)
((count == 1)) || { echo "The finished race was not uploaded once." && exit 1; }
count=$(kept "$track")
((count == 1)) || { echo "The upload did not decode into a run of track $track." && exit 1; }
# The run is kept at the time that the race took, to the millisecond that the upload truncates to, with the moves
# that led there.
kept_time=$(get "runs/$track" | sed -n 's/^    Time: //p')
python3 -c 'import sys; sys.exit(abs(int(sys.argv[1]) - float(sys.argv[2]) * 1000) > 1)' "$kept_time" "$time" ||
    { echo "The run was kept at $kept_time ms, but the race took $time s." && exit 1; }
moves=$(get "runs/$track" | awk '/^      - \{Time: / { n++ } END { print n + 0 }')
((moves > 3))
# The same upload again, as someone who caught it on its way would send it, is refused.
python3 -c 'import sys, urllib.request as r
line = [l for l in r.build_opener(r.ProxyHandler({})).open(sys.argv[1] + "/control/requests").read().decode().splitlines()
        if l.startswith("POST /rest/qv/v1/runs/")][0]
_, target, body = line.split(" ", 2)
try:
    r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1] + target, body.encode(), {"Content-Type": "application/json"}))
    sys.exit("the replayed upload was taken")
except r.HTTPError as refused:
    assert refused.code == 401, refused.code' "$server"
count=$(kept "$track")
((count == 1)) || { echo "The backend kept an upload sent again." && exit 1; }
# There is no such track.
python3 -c 'import sys, urllib.request as r
try:
    r.build_opener(r.ProxyHandler({})).open(sys.argv[1] + "/control/runs/99999999999")
    sys.exit("a track that does not exist was found")
except r.HTTPError as missing:
    assert missing.code == 404, missing.code' "$server"

# Given up: nothing goes out.
play <<'SCRIPT'
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
until state == RunnerState within 15
autoplay 8
tap Pause
until dialog == GamePausedDialogState within 5
tap Plain/GiveUp
until state == HomeState within 15
seconds 120
SCRIPT
count=$(uploads)
((count == 2)) || { echo "A race given up was uploaded." && exit 1; }

# Signed with a constant that the backend does not share: refused, and the game goes on as without a server.
play --set signing.race-run=another-key <<'SCRIPT'
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
until state == RunnerState within 15
autoplay 180 until race.finished == yes
until state == RaceGameOverState within 30
seconds 120
tap Close
until state == HomeState within 15
SCRIPT
count=$(uploads)
((count == 3)) || { echo "The second finished race was not sent." && exit 1; }
first=$(kept 0)
second=$(kept 1)
third=$(kept 2)
((first + second + third == 1)) || { echo "The backend kept a run that it should have refused." && exit 1; }

# From a device whose clock shows 2001: refused as stale.
rm -rf save
play --profile veteran --set signing.race-run=upload-key --set time=2001-06-01T12:00Z <<SCRIPT
$to_race
until state == RunnerState within 15
autoplay 180 until race.finished == yes
until state == RaceGameOverState within 30
seconds 120
SCRIPT
count=$(uploads)
((count == 4)) || { echo "The race from 2001 was not sent." && exit 1; }
first=$(kept 0)
second=$(kept 1)
third=$(kept 2)
((first + second + third == 1)) || { echo "The backend kept a run from 2001." && exit 1; }
