# A configuration file of 50 MB weighs more than any document may: it is reported and passed over unread, as one that
# is no JSON is, and the launch plays the bundled schedule, no frame of it taking 50 ms more of the game's processor
# time than the same launch with the bundled document takes. One of 1.5 MB is within the bound and read whole, on a
# worker: its events are the bundled ones, and the veteran's balances stay as they were.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
python3 - "$bundled" <<'PY'
import sys
text = open(sys.argv[1]).read()
start = text.index("\n{") + 2
entry = '{"id": "padding-%d", "a": 500, "n": "xxxxxxxxxxxxxxxxxxxxxxxx"},'
for name, size in (("heavy.jsonc", 50_000_000), ("within.jsonc", 1_500_000)):
    entries = "".join(entry % k for k in range(size // len(entry % 0)))
    open(name, "w").write(text[:start] + '  "zPad": [' + entries[:-1] + "],\n" + text[start:])
PY
launch() {
    "$BRISKLANE_BIN/playtest" --profile veteran "$@" - 2>&1 <<SCRIPT | tee out.txt
$(for _ in $(seq 60); do printf 'frames 1\nstats\n'; done)
until state == HomeState within 30
seconds 2
print token-event
print lava-event
print cascade-offer
print sign-in
expect currency.bar-gold == 100000
expect currency.diamond == 500
expect currency.dynamite == 1000
SCRIPT
}
# The most processor time that the game's thread took for a frame of the launch, and the events that it offers.
worst() { python3 -c 'import json, sys; print(max(json.loads(l)["sim_cpu_ms_max"] for l in open("out.txt") if l.startswith("{")))'; }
events() { grep -E '^(token-event|lava-event|cascade-offer|sign-in)=' out.txt; }

launch
baseline=$(worst) offered=$(events)
launch --set configuration=heavy.jsonc
grep -q "The configuration heavy.jsonc is not read, and the bundled one is used: .*holds more than the 2097152 bytes" out.txt
heavy=$(worst)
[[ $(events) == "$offered" ]] || { echo "the events changed"; exit 1; }
launch --set configuration=within.jsonc
[[ $(events) == "$offered" ]] || { echo "the events of the document within the bound changed"; exit 1; }
echo "the worst frame of the launch: ${baseline} ms with the bundled document, ${heavy} ms with 50 MB"
# The instrumented builds' frames take several times as long, their noise too: the margin grows with their limits.
margin=$((50 * ${BRISKLANE_TIME_SCALE:-1}))
python3 -c "import sys; sys.exit(0 if $heavy <= $baseline + $margin else 1)" ||
    { echo "the heavy launch costs a frame: more than $margin ms above the bundled document's worst"; exit 1; }
