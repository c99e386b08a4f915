# A name that stacks combining marks without limit draws within its line: a rankings name of Z and 1,000 marks, sent
# by a server (as many as the bound of a text from outside lets through), keeps two of them on its Z, as many as a
# letter of any language carries, and runs into no row above it, nor do an Arabic or a Hebrew name under a thousand
# marks; the nickname box takes no letter with more marks than
# that, nor one that no installed font draws, so that no such name reaches the lobby's name tags or a race's upload.
source "$(dirname "$0")/support/races.bash"
source "$(dirname "$0")/support/backend.bash"
rm -rf player server.log
start_backend BRISKLANE_RANKINGS_SECRET=rankings-key
play() { "$BRISKLANE_BIN/playtest" --data player --set "server=$server" --set signing.rankings=rankings-key "$@" -; }
marks=$(python3 -c 'print("\u0301" * 15, end="")')
two=$(python3 -c 'import unicodedata; print(unicodedata.normalize("NFC", "Z" + "\u0301" * 2), end="")')
undrawn=$'\ue000'
makasar=$'\U00011ee0\U00011ee1\U00011ee2'
dialog=$nickname_box

play --profile veteran <<SCRIPT
$to_nickname_box
tap $dialog/Name
type "Z$marks"
expect text.$dialog/Name/Text == ""
# Letters that no installed font draws, which would stand as boxes on every screen that shows the name: Makasar, a
# private-use letter, and emoji alone or in sequences, whose pictures come in colours alone.
type "$makasar"
type "$undrawn"
type "👍🏽"
type "👨‍👩‍👧"
type "🇩🇪"
expect text.$dialog/Name/Text == ""
expect texts.unfit == none
shot nickname.png
type Zed
key enter
tap $dialog/Done
until dialog == none within 3
tap PlayGame
until state == RaceConsumableSelectionState within 5
expect text.Canvas/Tags/Player/Name == "Zed"
tap Close
until state == HomeState within 10
SCRIPT

# No launch has asked for the rankings yet, so the backend knows no id of the player's: Zed's row is another's.
entries=$(python3 -c 'import json, sys
print(json.dumps([{"id": "p0", "n": "Mira_K", "cc": "GB", "ps": 3000, "wps": 900},
                  {"id": "p1", "n": "Tomasz88", "cc": "DE", "ps": 2500, "wps": 800},
                  {"id": "p2", "n": "Lulu", "cc": "FR", "ps": 2000, "wps": 750},
                  {"id": "p3", "n": "Z" + "\u0301" * 1000, "cc": "SA", "ps": 1500, "wps": 720},
                  {"id": "p4", "n": "مُحَمَّد" + "\u064b" * 1000, "cc": "SA", "ps": 1400, "wps": 710},
                  {"id": "p5", "n": "זֵאבּ" + "\u05bc\u05c1" * 500, "cc": "IL", "ps": 1300, "wps": 705},
                  {"id": "p6", "n": "Zed", "cc": "GB", "ps": 1000, "wps": 700}], ensure_ascii=False))')
post rankings "$entries"
for size in 540x960 1080x2400; do
    play --size $size <<SCRIPT
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
tap Global
expect rankings.rows == 7
seconds 1
shot rankings-$size.png
expect texts.unfit == none
expect texts.touching == none
expect texts.shown has "| $two |"
SCRIPT
done
