# A configuration document's relative dates are written for the clock that their event reads: the check names a date
# of a list read on the local clock that lacks "@clock", one read as a moment that carries it, with the path of each,
# and a reader of the local clock in a folder that no list names; a document that is no JSON is left alone.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_schedule_dates.py" "$root"

rm -rf sample
mkdir -p sample/src/events/token sample/src/modes/extraction sample/content/Configuration sample/tests/play
cat >sample/src/events/token/TokenEventManager.cpp <<'CPP'
const auto window = EventWindow::ReadOnLocalClock(entry.StartTime, entry.EndTime);
CPP
cat >sample/src/modes/extraction/ExtractionManager.cpp <<'CPP'
const EventTime start = EventTime :: OnLocalClock (entry.StartTime);
CPP
cat >sample/content/Configuration/Bundled.jsonc <<'JSON'
// "cycle" in a comment is no date.
{"ext": {"tLOEs": [{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d"}]},
 "ckv": {"loe": {"eM": [{"eid": "heist", "sT": "week", "eT": "week+7d@clock", "n": "week tour"}],
                 "dEC": [{"t": "pirate-treasures", "sT": "cycle+14d@clock", "eT": "cycle+28d@clock"}]}}}
JSON
echo '{"tLOEs": [' >sample/tests/play/broken.json
if python3 "$root/tools/scripts/check_schedule_dates.py" sample 2>found.txt; then
    echo "The check misses a date written for the other clock." >&2
    exit 1
fi
for line in '.ext.tLOEs[0].eT "cycle+7d" is read on the local clock' \
    '.ckv.loe.eM[0].eT "week+7d@clock" is read as a moment' \
    'src/modes/extraction/ExtractionManager.cpp reads a window on the local clock'; do
    grep -qF "$line" found.txt || { cat found.txt >&2 && echo "Not found: $line" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 3 ]] || { cat found.txt >&2 && echo "The check finds more than the sample's." >&2 && exit 1; }
