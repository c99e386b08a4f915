# A power upgraded, an outfit bought, characters selected, another outfit rented by video: all found again after a restart, until the
# rent ends at midnight and the bought outfit comes back.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
rm -rf save
browse() { for ((step = 0; step < $2; step++)); do printf 'tap %s\nseconds 0.6\n' "$1"; done; }

play --profile veteran <<SCRIPT
until state == HomeState
expect character.id == orrin
seconds 2
tap 270 620
until state == CharacterSelectionState
seconds 2
tap Upgrade
until currency.helmet == 490
$(browse Right 9)
tap Offer/Buy
until currency.bar-gold == 97000
seconds 2
expect character.id == football_orrin
$(browse Left 9)
tap Select
until character.id == orrin
$(browse Right 9)
tap Select
until character.id == football_orrin
$(browse Right 5)
tap WatchVideo
seconds 3
tap Accept
until character.id == flower_nell
expect pref.RentedItemIDs == flower_nell
seconds 1
shot rented.png
tap Close
until state == HomeState
SCRIPT

play <<SCRIPT
until state == HomeState
expect character.id == flower_nell
expect currency.bar-gold == 97000
expect currency.helmet == 490
seconds 2
shot home-rented.png
tap 270 620
until state == CharacterSelectionState
seconds 2
shot rent-left.png
tap Close
until state == HomeState
clock +12h
until character.id == football_orrin within 5
SCRIPT

play <<SCRIPT
until state == HomeState
expect character.id == football_orrin
seconds 2
shot rent-ended.png
SCRIPT
python3 - <<'PYTHON'
import json, sqlite3
record = json.loads(sqlite3.connect("save/stores.db").execute("select value from entries where key = '0'").fetchone()[0])
characters = record["cS"]["cs"]
assert characters["u"] == ["football_orrin"], characters["u"]
assert characters["uLs"][0] == [0, 1, 0, 0], f"Orrin's powers: {characters['uLs'][0]}"
PYTHON
