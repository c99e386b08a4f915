# A character that the player owns but this build's catalogue lacks, as after playing a newer build, stays in the record
# through every save, so that going back to that build finds it again.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
rm -rf save
# usage: record PYTHON: runs PYTHON on the saved player record, and stores the record again when PYTHON changed it.
record() { python3 -c 'import json, sqlite3, sys
store = sqlite3.connect("save/stores.db")
text = store.execute("select value from entries where key = ?", ("0",)).fetchone()[0]
record = json.loads(text)
exec(sys.argv[1])
if record != json.loads(text):
    store.execute("update entries set value = ? where key = ?", (json.dumps(record), "0"))
    store.commit()' "$1"; }

play --profile veteran <<<'until state == HomeState'
record 'record["cS"]["cs"]["u"] += ["comet_wren"]; record["cS"]["tCS"]["u"] += ["sky_sled"]'

browse() { for ((step = 0; step < $2; step++)); do printf 'tap %s\nseconds 0.6\n' "$1"; done; }
play <<SCRIPT
until state == HomeState
expect character.id == orrin
seconds 2
tap 270 620
until state == CharacterSelectionState
seconds 2
$(browse Right 9)
tap Offer/Buy
until currency.bar-gold == 97000
kill
SCRIPT
record 'assert record["cS"]["cs"]["u"] == ["football_orrin", "comet_wren"], record["cS"]["cs"]["u"]
assert "sky_sled" in record["cS"]["tCS"]["u"], record["cS"]["tCS"]["u"]'

play <<<$'until state == HomeState\nexpect character.id == football_orrin\nseconds 2'
record 'assert record["cS"]["cs"]["u"] == ["football_orrin", "comet_wren"], record["cS"]["cs"]["u"]'
