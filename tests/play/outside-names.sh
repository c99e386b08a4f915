# Names that come from outside are drawn as their writers wrote them. A nickname typed with a colour tag shows the tag
# as letters over the runner in the race lobby and on the podium after the race, not as red; the rankings, sent by the
# server with tags, an invisible colour and names in Arabic, show the tags as letters and the Arabic joined and read
# right to left, a long name cut on its left, in English and in Arabic; a nickname typed in Arabic reads so in the
# lobby in both languages; and so do the names of the game wall's apps.
source "$(dirname "$0")/support/races.bash"
rm -rf player player-en player-ar server.log
BRISKLANE_RANKINGS_SECRET=rankings-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}
signed=(--set "server=$server" --set signing.rankings=rankings-key)
named() { sed "s|^type Zed\$|type $1|" <<<"$to_race"; }

# As they stand on the screen, left to right: "زيد الحربي" and "زيد 42" joined, the first name on the right.
full_name=$'\uFEF2\uFE91\uFEAE\uFEA4\uFEDF\uFE8D \uFEAA\uFEF3\uFEAF'
with_number=$'42 \uFEAA\uFEF3\uFEAF'

"$BRISKLANE_BIN/playtest" --data player --profile veteran "${signed[@]}" - <<SCRIPT
$(named '<color=red>Admin')
until state == RaceConsumableSelectionState within 5
expect text.Canvas/Tags/Player/Name == "<color=red>Admin"
# In the lobby's first frame the opponents' tags still stand over the player's.
until texts.shown has "<color=red>Admin" within 2
seconds 6.5
shot lobby-tagged.png
until state == RunnerState within 8
autoplay 180 until race.finished == yes
until state == RaceGameOverState within 15
seconds 4
expect texts.shown has "<color=red>Admin"
shot podium-tagged.png
tap Close
until state == HomeState within 15
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
SCRIPT

uid=$(requested_uid)
entries=$(python3 -c 'import json, sys
print(json.dumps([{"id": "p0", "n": "<b>OFFICIAL</b>", "cc": "GB", "ps": 3000, "wps": 900},
                  {"id": "p1", "n": "<color=#ff000000>x", "cc": "DE", "ps": 2500, "wps": 800},
                  {"id": "p2", "n": "زيد الحربي", "cc": "SA", "ps": 2000, "wps": 750},
                  {"id": "p3", "n": "زيد 42", "cc": "SA", "ps": 1500, "wps": 720},
                  {"id": "p4", "n": "زيد الحربي " * 6, "cc": "SA", "ps": 1200, "wps": 710},
                  {"id": sys.argv[1], "n": "<color=red>Admin", "cc": "GB", "ps": 1000, "wps": 700}]))' "$uid")
post rankings "$entries"
for language in en ar; do
    "$BRISKLANE_BIN/playtest" --data player --language $language "${signed[@]}" - <<SCRIPT
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
tap Global
expect rankings.rows == 6
seconds 1
expect texts.shown has "<b>OFFICIAL</b>"
expect texts.shown has "<color=#ff000000>x"
expect texts.shown has "<color=red>Admin"
expect texts.shown has "$full_name"
expect texts.shown has "$with_number"
# A name too long for its row is cut where it is read to its end: on the left.
expect texts.shown has "| …"
shot rankings-$language.png
SCRIPT
done

for language in en ar; do
    "$BRISKLANE_BIN/playtest" --data player-$language --profile veteran --language $language - <<SCRIPT
$(named 'زيد الحربي')
until state == RaceConsumableSelectionState within 5
expect text.Canvas/Tags/Player/Name == "زيد الحربي"
until texts.shown has "$full_name" within 2
seconds 6.5
shot lobby-arabic-$language.png
SCRIPT
done

sed -e 's|"n": "Tumble Town"|"n": "<color=red>Tumble</color>"|' -e 's|"n": "Sky Ferry"|"n": "زيد الحربي"|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >wall.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set store-group=googleplay --set configuration=wall.jsonc - <<SCRIPT
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5
seconds 2
expect texts.shown has "<color=red>Tumbl…"
expect texts.shown has "$full_name"
shot wall.png
SCRIPT
