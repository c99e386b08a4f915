# The check of the timers names every class of src/ that measures or shows a time left, however it names the door,
# that no case of the clock's sweeps or unit case marks as reached, and every mark that names no timer, marks a case
# that the script never plays, or stands above no unit test; a mention in a comment is no timer. The whole
# tree holds, with no timer left out.
root=$(cd "$(dirname "$0")/../.." && pwd -P)
python3 "$root/tools/scripts/check_timers_swept.py"

sweeps=(clock-turned-back.sh clock-far.sh calendar-edges.sh countdown-across-clock-change.sh)
rm -rf sample && mkdir -p sample/tests/play && cp -rs "$root/src" sample/src
# The unit cases that mark what they reach, each where it lies.
(cd "$root" && grep -rlZ --include='*.cpp' '^ *// Reaches:' tests) | while IFS= read -r -d '' unit; do
    mkdir -p "sample/$(dirname "$unit")" && cp "$root/$unit" "sample/$unit"
done

# Each planted source, what it writes, the lines added to the end of a sweep (or a mark taken out of one, after "-",
# or a unit case's source of tests/, after "//"), and what the check says of it.
while IFS='|' read -r source code sweep said; do
    status=0
    for each in "${sweeps[@]}"; do cp "$root/tests/play/$each" sample/tests/play/; done
    rm -f sample/tests/ui/PlantedTest.cpp
    if [[ $sweep == //* ]]; then
        mkdir -p sample/tests/ui && printf '%b\n' "$sweep" >sample/tests/ui/PlantedTest.cpp
    elif [[ $sweep == -* ]]; then
        sed -i "/^# Reaches: ${sweep#-}\$/d" sample/tests/play/clock-turned-back.sh
    elif [[ -n $sweep ]]; then
        printf '%b\n' "$sweep" >>sample/tests/play/clock-far.sh
    fi
    [[ -z $source ]] || { mkdir -p "sample/$(dirname "$source")" && printf '%b\n' "$code" >"sample/$source"; }
    found=$(python3 "$root/tools/scripts/check_timers_swept.py" sample 2>&1) || status=$?
    [[ -z $source ]] || rm "sample/$source"
    # The check fails with 1 on what it finds; anything else is the check itself gone wrong.
    ((status == 0 || status == 1)) || { echo "$found" >&2 && exit 1; }
    if [[ $said == holds && -n $found ]] || [[ $said != holds && $found != *"$said"* ]]; then
        echo "$source with \"$code\" and \"$sweep\": the check says \"${found:-nothing}\", where it should say $said" >&2
        exit 1
    fi
done <<'CASES'
src/ui/shop/FreshTimer.cpp|return Engine::Countdown::Until(_end);||src/ui/shop/FreshTimer.cpp: FreshTimer shows or rations by a time left, and no case
src/meta/Quota.h|const TimeSpan left = Countdown :: Between(now, next);||src/meta/Quota.h: Quota shows
src/ui/Label.cpp|Text->SetContent(TimerTextHelper::GetFormattedTimerText(left));||src/ui/Label.cpp: Label shows
src/ui/Alias.cpp|using namespace Engine::Countdown;\nreturn Until(_end);||src/ui/Alias.cpp: Alias shows
src/ui/Said.cpp|// Countdown::Until would do here\n/* and TimerTextHelper\n   shows it */||holds
src/ui/shop/FreshTimer.cpp|return Engine::Countdown::Until(_end);|# Reaches: FreshTimer\nfresh() { :; }\ncases+=(fresh)|holds
src/ui/shop/FreshTimer.cpp|return Engine::Countdown::Until(_end);|# Reaches: FreshTimer\nunplayed() {\n    :\n}|marks unplayed, which the script never plays
||-ObstacleArenaTicketManager|src/modes/arena/ObstacleArenaTicketManager.cpp: ObstacleArenaTicketManager shows
||# Reaches: Nowhere|marks Nowhere, which is no timer of src/
||# Reaches: RaceWidgets|RaceWidgets is both marked reached and listed in NOT_TIMERS
src/ui/shop/FreshTimer.cpp|return Engine::Countdown::Until(_end);|// Reaches: FreshTimer\n// turns the clock\nTEST_F(Fresh, Counts) {}|holds
src/ui/shop/FreshTimer.cpp|return Engine::Countdown::Until(_end);|// Reaches: FreshTimer\nvoid Counts() {}|the mark stands above no test
||// Reaches: Nowhere\nTEST(Fresh, Counts) {}|tests/ui/PlantedTest.cpp:1 (Fresh.Counts): marks Nowhere, which is no timer
CASES
