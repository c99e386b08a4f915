# A name that the game saved reads back as it was written, and no launch calls the save damaged for it: one past 18
# units of its text that its readers count as fewer characters (Devanagari and Thai) stands whole in the settings and
# over the runner in the race lobby, and one with letters of a script that no installed font draws (Makasar) is kept in the save, drawn
# there without them, or as a nameless player where nothing of it draws, and the nickname box shows what draws of it
# and keeps the name as it is at Done.
source "$(dirname "$0")/support/races.bash"
rm -rf player
play() { "$BRISKLANE_BIN/playtest" --data player "$@" -; }

# A veteran who has named itself once, so that the race yard asks no more.
play --profile veteran <<SCRIPT
$to_race
until state == RaceConsumableSelectionState within 5
SCRIPT

# named NAME: puts NAME in the save's record, as a version that wrote it would have.
named() {
    python3 - "$1" <<'PYTHON'
import json, sqlite3, sys
database = sqlite3.connect("player/stores.db")
where = "store = 'com.korvalen.enterprise.persistence' AND key = '0'"
record = json.loads(database.execute(f"SELECT value FROM entries WHERE {where}").fetchone()[0])
record["n"] = sys.argv[1]
database.execute(f"UPDATE entries SET value = ? WHERE {where}", (json.dumps(record),))
database.commit()
PYTHON
}

# shown NAME SHOWN PICTURE: with NAME saved, the settings' row of the player and the race lobby's tag show SHOWN, and
# the save still holds NAME, untold of.
shown() {
    named "$1"
    play <<SCRIPT
until state == HomeState
seconds 3
expect dialog == none
expect record.n == "$1"
tap Settings
until state == SettingsState
seconds 1.5
expect text.Player/Card/Value == "$2"
expect texts.unfit == none
shot settings-$3.png
tap Close
until state == HomeState within 5
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
until state == RaceConsumableSelectionState within 5
expect text.Canvas/Tags/Player/Name == "$2"
expect texts.unfit == none
expect record.n == "$1"
kill
SCRIPT
}

devanagari="किरण शर्मा किरण शर्मा"
thai="ณัฐวุฒิ ศรีสุวรรณวงศ์"
makasar=$'\U00011ee0\U00011ee1\U00011ee2'
shown "$devanagari" "$devanagari" devanagari
shown "$thai" "$thai" thai
shown "Ace $makasar" "Ace" beside
nameless=$(sed -n 's/^common.nameless: "\(.*\)"$/\1/p' "$(dirname "$0")/../../content/Localizations/en/Toolkit.texts")
shown "$makasar" "$nameless" nameless

# The box shows what draws of the name, and Done keeps the name whole.
named "Ace $makasar"
play <<SCRIPT
until state == HomeState
seconds 3
tap Settings
until state == SettingsState
seconds 1.5
expect text.Player/Card/Value == "Ace"
tap ChangeName
until dialog == ChooseNicknameDialogState
seconds 1
expect text.Panel/Name/Text == "Ace"
shot box.png
tap Panel/Done
until dialog == none
seconds 1
expect record.n == "Ace $makasar"
expect text.Player/Card/Value == "Ace"
SCRIPT
