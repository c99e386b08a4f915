# A save of the released game whose stored lists hold an entry of no form (a number among the characters unlocked, a
# flag among their levels): the launch that moves it in keeps every character and level beside it, each in its place,
# moves the balances in, and tells the player that part of the save was set back. Nothing more is told after.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }

rm -rf save
play --profile veteran <<<$'until state == HomeState\nseconds 2'

# What an older version kept beside the player record, which a launch moves in where it finds no mark of the move.
python3 - <<'PYTHON'
import sqlite3
database = sqlite3.connect("save/stores.db")
store = "com.korvalen.brisklane.preferences"
database.execute("DELETE FROM entries WHERE store = ? AND key = 'MigratedToPersistenceManager'", (store,))
older = {
    "UserState.CurrencyState": '{"accounts":[{"id":"bar-gold","balance":"2500"},{"id":"dynamite","balance":75}],'
                               '"youtubeRewarded":"False"}',
    "LocalState.cS": '{"cs":{"u":["pip",7,"lumi"],"uLs":[[2,3],true,[4,1]]}}',
    "LocalState.tS": "9",
}
for key, value in older.items():
    database.execute("INSERT OR REPLACE INTO entries VALUES (?, ?, ?)", (store, key, value))
database.commit()
PYTHON

play <<'SCRIPT'
until state == HomeState within 30
until dialog == PartlyDamagedSaveDialogState within 10
until texts.shown has "Save damaged" within 3
seconds 1
shot older-save-told.png
tap Confirm
until dialog == none
expect currency.bar-gold == 2500
expect currency.dynamite == 75
expect owned.pip == yes
expect owned.lumi == yes
SCRIPT

# Each character's levels kept their places in the record: the first and the third, around the one passed over.
python3 - <<'PYTHON'
import json, sqlite3
database = sqlite3.connect("save/stores.db")
record = json.loads(database.execute("SELECT value FROM entries WHERE key = '0'").fetchone()[0])
levels = [[int(level) for level in each] for each in record["cS"]["cs"]["uLs"][:3]]
assert levels == [[2, 3, 0, 0], [0, 0, 0, 0], [4, 1, 0, 0]], levels
PYTHON

play <<<$'until state == HomeState\nseconds 4\nexpect dialog == none\nexpect currency.bar-gold == 2500\nexpect owned.lumi == yes'
