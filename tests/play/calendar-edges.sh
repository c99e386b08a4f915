# Dates at the calendar's edges. A schedule whose entries start in the year 1, end in the year 10000 or at the last
# millisecond, or last three million days (past the year that an event may last, refused as the entry is read), has
# those entries refused and reported, and the rest of it runs, at every launch; a device whose clock stands a day from either end of the calendar is reported and still starts and plays.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"

# Ahead of each list of timed events, an entry for each way of leaving the calendar.
python3 - "$bundled" >hostile.jsonc <<'PYTHON'
import re, sys
dates = [(-62135596800001, '"cycle+28d"', 7), ('"cycle"', 253402300800000, 7), ('"cycle"', 9223372036854775807, 7)]
# The token and digging events are taken two days before they start: from the first day of the calendar, too early.
early = [(-62135596800000, '"cycle+28d"', 7)]
# Only the events that last some days from a player's start add them up.
long = [('"cycle"', '"cycle+28d"', 3000000)]
ids = {"tLOEs": "t", "dEC": "t", "lOFILEs": "id", "cOs": "t", "7Dsir": "eId", "eM": "eid"}
names = {"tLOEs": "carnival", "dEC": "pirate-treasures", "lOFILEs": "lava-escape", "cOs": "reward-track",
         "7Dsir": "signin-hostile", "eM": "extraction-heist"}
# What else an entry must send to be refused for its dates alone.
sent = {"lOFILEs": ', "aFAC": 3', "cOs": ', "cSDI": 0'}
def hostile(match):
    key = match.group(1)
    entries = "".join(f'{{"{ids[key]}": "{names[key]}", "sT": {start}, "eT": {end}, "dID": {days}{sent.get(key, "")}}}, '
                      for start, end, days in dates + (early if key in ("tLOEs", "dEC") else []) +
                      (long if key in ("tLOEs", "dEC", "lOFILEs", "cOs") else []))
    return match.group(0) + entries
text = open(sys.argv[1]).read()
text, count = re.subn(r'"(tLOEs|dEC|lOFILEs|cOs|7Dsir|eM)": \[', hostile, text)
assert count == 6, count
# Reports of the configuration's faults are sent only where the document asks for them.
text, count = re.subn(r'"activeEventGroups": \[', r'\g<0>"cdn-config", ', text)
assert count == 1, count
print(text, end="")
PYTHON

# Twice on one save: the second launch meets the document again, with what the first one kept. The veteran's
# balances come through untouched but for what the run pays.
rm -rf save
for launch in first second; do
    echo "the hostile schedule, $launch launch"
    profile=()
    [[ $launch == second ]] || profile=(--profile veteran)
    "$BRISKLANE_BIN/playtest" --data save "${profile[@]}" --set configuration=hostile.jsonc - <<'SCRIPT'
until state == HomeState
seconds 3
expect currency.diamond == 500
expect currency.dynamite == 1000
expect token-event == neon-rush
expect lava-event == lava-escape
expect sign-in has signin-
expect extraction == extraction-heist
expect weekly.tournament == week-0
expect events.cdn-config.error >= 15
expect reports.365 >= 4
tap PlayGame
until state == RunnerState
seconds 5
expect run.crashed == no
SCRIPT
done

# Each clock on a veteran's save, and a relaunch on the right clock: the balances come through both.
for time in 0001-01-02 9999-12-31T23:00:00; do
    echo "the device's clock at $time"
    rm -rf save
    output=$("$BRISKLANE_BIN/playtest" --data save --profile veteran --set time=$time - 2>&1 <<'SCRIPT'
until state == HomeState
seconds 3
print clock
expect currency.bar-gold == 100000
expect currency.diamond == 500
expect currency.dynamite == 1000
tap PlayGame
until state == RunnerState
seconds 5
expect run.crashed == no
SCRIPT
    ) || { echo "$output"; exit 1; }
    grep "The device's clock stands outside the years that the game reckons with" <<<"$output"
    grep "^clock=" <<<"$output"
    "$BRISKLANE_BIN/playtest" --data save - <<'SCRIPT'
until state == HomeState
seconds 3
expect currency.bar-gold >= 100000
expect currency.diamond == 500
expect currency.dynamite == 1000
tap PlayGame
until state == RunnerState
seconds 3
expect run.crashed == no
SCRIPT
done
