# A name is read by one rule wherever it comes from. The nickname box refuses a name of only Hangul fillers, of only
# marks, a Z under 15 marks and a letter that no font draws, and says why; a restored record whose name turns itself
# around with U+202E leaves the name out, says so, and the lobby shows the device's own; the rankings draw a server's
# names without their direction controls, invisible characters, letters that no font draws and the box's banned words,
# and a row whose name shows nothing (private-use letters among them) as the placeholder; and the card that tells of
# refused lines of the settings shows them as they are read, their controls written out. A save on the device whose
# name turns itself around and ends in a private-use letter keeps the name as it shows, and tells that part of the
# save was set back.
source "$(dirname "$0")/support/races.bash"
source "$(dirname "$0")/support/backend.bash"
rm -rf player server.log
start_backend BRISKLANE_RANKINGS_SECRET=rankings-key
play() { "$BRISKLANE_BIN/playtest" --data player --set "server=$server" --set signing.rankings=rankings-key "$@" -; }
fillers=$'\u3164\u3164\u3164'
marks=$(python3 -c 'print("\u0301\u0308", end="")')
stacked=$(python3 -c 'print("Z" + "\u0301" * 15, end="")')
undrawn=$'\ue000'
dialog=$nickname_box

play --profile veteran <<SCRIPT
$to_nickname_box
tap $dialog/Name
type "$fillers"
key enter
tap $dialog/Done
seconds 1
expect dialog == ChooseNicknameDialogState
expect shown.$dialog/Refusal == yes
expect text.$dialog/Refusal == "A name needs a letter that shows."
tap $dialog/Name
key backspace
key backspace
key backspace
type "$marks"
tap $dialog/Done
seconds 1
expect dialog == ChooseNicknameDialogState
expect text.$dialog/Refusal == "A name needs a letter that shows."
tap $dialog/Name
key backspace
key backspace
type "$stacked"
expect text.$dialog/Name/Text == ""
expect text.$dialog/Refusal == "A letter can carry two marks at most."
expect texts.unfit == none
shot nickname-refused.png
type "$undrawn"
expect text.$dialog/Name/Text == ""
expect text.$dialog/Refusal == "That letter cannot be shown."
type Zed
expect shown.$dialog/Refusal != yes
key enter
tap $dialog/Done
until dialog == none within 3
tap PlayGame
until state == RaceConsumableSelectionState within 5
expect text.Canvas/Tags/Player/Name == Zed
tap Close
until state == HomeState within 10
until record.n == Zed within 10
seconds 2
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
SCRIPT

uid=$(requested_uid)
entries=$(python3 -c 'import json, sys
names = ["Ace", "Cleo \u202e9999 :sp", "Mira_K", "     ", "\u3164\u3164", "\ue000\ue001", "\u0301\u0308",
         "\u200b\u2060", "Bo Shit", "Lulu\U000f0000", "Nora\u200fJ", "Ace\u200b"]
print(json.dumps([{"id": f"p{i}", "n": name, "cc": "GB", "ps": 3000 - 100 * i, "wps": 900 - 10 * i}
                  for i, name in enumerate(names)] + [{"id": sys.argv[1], "n": "Zed", "cc": "GB", "ps": 100, "wps": 50}]))' "$uid")
post rankings "$entries"
play <<SCRIPT
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
tap Global
expect rankings.rows == 13
seconds 1
expect texts.shown has "| Cleo 9999 :sp |"
expect texts.shown has "| Bo *** |"
expect texts.shown has "| Lulu |"
expect texts.shown has "| NoraJ |"
expect texts.shown has "| (no name) |"
expect texts.shown lacks "ps: 9999"
expect texts.unfit == none
shot rankings.png
SCRIPT

# The backend offers a saved game whose name reads "boB live" on the screen; taking it keeps this computer's name.
post conflict/409 $'{"n": "\\u202eevil Bob", "hS": 12000}'
play <<SCRIPT
$send_record
until state == RestoreState
seconds 2
tap ContinueOldGame
seconds 1
expect text.Restore/Canvas/Content/ConfirmOldLeftOut/Panel/LeftOut == "Part of your saved game could not be used, so it keeps this computer's name."
tap ConfirmContinueOldGame
until state == HomeState
expect record.n == Zed
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
until state == RaceConsumableSelectionState within 5
expect text.Canvas/Tags/Player/Name == Zed
until texts.shown has "Zed" within 2
seconds 6.5
shot lobby.png
SCRIPT

# A save of an older version keeps what shows of a name that turns itself around: the save loads whole, the player is
# told that part of it was set back, and the lobby and the record read "evil Bob".
old_save() { "$BRISKLANE_BIN/playtest" --data old-save --set "server=$server" --set signing.rankings=rankings-key "$@" -; }
rm -rf old-save
old_save --profile veteran <<<'until state == HomeState'
python3 -c 'import json, sqlite3
store = sqlite3.connect("old-save/stores.db")
record = json.loads(store.execute("select value from entries where key = ?", ("0",)).fetchone()[0])
record["n"] = "\u202eevil Bob\u200b\ue000"
store.execute("update entries set value = ? where key = ?", (json.dumps(record), "0"))
store.commit()'
old_save <<SCRIPT
until state == HomeState
until dialog == PartlyDamagedSaveDialogState
seconds 1
shot old-save-told.png
tap Confirm
until dialog == none
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
until state == RaceConsumableSelectionState within 5
expect text.Canvas/Tags/Player/Name == "evil Bob"
until texts.shown has "evil Bob" within 2
seconds 6.5
shot old-save-lobby.png
expect record.n == "evil Bob"
SCRIPT

printf 'zone=Asia/\u202eoykoT\nlanguage=\u202ene\u202c\n' >settings.conf
"$BRISKLANE_BIN/playtest" --profile veteran --settings settings.conf - <<'SCRIPT'
until texts.shown has "zone=Asia/<U+202E>oykoT" within 30
expect texts.shown has "language=<U+202E>ne"
expect texts.shown lacks "Tokyo"
seconds 1
shot settings-card.png
tap ListCard/Panel/Buttons/Accept
until state == HomeState
SCRIPT
