# The words on signs in the 3-D world are in the player's language: the race yard's start gate in Russian, the main
# street's shops in Japanese as a run passes them, the boss fight's gate, billboards and signposts in Arabic, the mark
# on home's chest when the configuration calls its video an advert in German, a run's checkpoint, goal and loop in
# Russian, the extraction point's exit in Arabic, the survival run's water station and water tower in Japanese, the
# subways' signs, the special worlds' marks and the recycling gate in Russian, the bus stop in German, the summer-sports
# week's starting banner in Arabic, and the hub's houses in Japanese. A sign that shows one world of several shows only
# that world's name.
source "$(dirname "$0")/support/way-in.bash"
"$BRISKLANE_BIN/playtest" --profile veteran --language ru - <<'SCRIPT'
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
expect text.Scenery/Start/Label == СТАРТ
expect shown.Scenery/Start/Label == yes
SCRIPT

"$BRISKLANE_BIN/playtest" --profile veteran --language ja - <<'SCRIPT'
until state == HomeState
tap PlayGame
until run.distance > 5
invulnerable
until text.Signs/Cafe/Label == カフェ within 20
until text.Signs/Toys/Label == おもちゃ within 40
until text.Signs/Cinema/Label == えいがかん within 40
SCRIPT

"$BRISKLANE_BIN/playtest" --profile veteran --language ar - <<'SCRIPT'
until state == HomeState
rare-world boss
tap PlayGame
until run.distance > 5
invulnerable
until track.block == Orrin1_ToBossFight within 90
# The shaped letters, in the order in which they are drawn from the left.
expect text.Model/Word/Label == "!ﻢﻴﻋﺰﻟﺍ"
seconds 3
expect text.Wanted/Label == "ﺏﻮﻠﻄﻣ"
expect text.Safe/Label == "ﻦﻣﺁ"
SCRIPT

bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
sed -e 's|  "ext": {|  "ext": {"aAPCs": [{"pId": "rewardChest", "lT": "ad"}],|' "$bundled" >chest-ad.jsonc
# The chest's plate grows with a long word: German's is more than twice as wide as English's.
plate() {
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" --set configuration=chest-ad.jsonc - <<SCRIPT |
until state == HomeState within 30
seconds 2
expect text.AdLabel/Word/Plate/Label == $2
expect shown.AdLabel/Word/Plate/Label == yes
print left.AdLabel/Word/Plate
print right.AdLabel/Word/Plate
SCRIPT
        sed -n 's/^\(left\|right\)\.AdLabel\/Word\/Plate=//p' | paste -sd' ' | awk '{print $2 - $1}'
}
english=$(plate en AD)
german=$(plate de WERBUNG)
((german > 2 * english)) || { echo "the chest's plate is $english pixels wide in English and $german in German" >&2; exit 1; }

"$BRISKLANE_BIN/playtest" --profile veteran --language ru - <<'SCRIPT'
until state == HomeState
tap PlayGame
until run.distance > 30
invulnerable
place Checkpoint 1 22
seconds 0.3
expect text.CheckpointWord/Label == "КОНТРОЛЬНАЯ ТОЧКА"
expect shown.CheckpointWord/Label == yes
place Goal 1 16
seconds 0.3
expect text.GoalWord/Label == ГОЛ
expect shown.GoalWord/Label == yes
place FullPipe 1 30
seconds 0.3
expect text.LoopWord/Label == ПЕТЛЯ
expect shown.LoopWord/Label == yes
SCRIPT

# Of a subway's ten signs one shows, and only its name with it; so does one name on the special entrance's mark.
readings=$("$BRISKLANE_BIN/playtest" --profile veteran --language ru - <<SCRIPT
until state == HomeState
tap PlayGame
until run.distance > 30
invulnerable
place Subway 1 12
seconds 0.3
expect text.Sign3/Name/Label == "НА ДЕРЕВЬЯХ"
expect text.Sign5/Name/Label == ГАВАНЬ
$(for sign in {0..9}; do echo "print shown.Sign$sign/Name/Label"; done)
place SpecialEntrance 1 12
seconds 0.3
expect text.Mark/WildWest/Name/Label == ЗАПАД
expect text.Mark/Space/Name/Label == КОСМОС
$(for mark in Skate Surf WildWest Sky Deep Space; do echo "print shown.Mark/$mark/Name/Label"; done)
place TrashGoal 1 16
seconds 0.3
expect text.Sign/Word/Label == ПЕРЕРАБОТКА
expect shown.Sign/Word/Label == yes
SCRIPT
)
for kind in 'Sign[0-9]' 'Mark/[A-Za-z]*'; do
    names=$(grep -c "^shown\.$kind/Name/Label=yes$" <<<"$readings" || true)
    [[ $names == 1 ]] || { echo "$names names of $kind show at once" >&2; exit 1; }
done

"$BRISKLANE_BIN/playtest" --profile veteran --language de - <<'SCRIPT'
until state == HomeState
tap PlayGame
until run.distance > 5
invulnerable
until text.Signs/Bus/Label == BUS within 60
expect text.Signs/Cinema/Label == KINO
SCRIPT

sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' "$bundled" >no-lava.jsonc
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --set configuration=no-lava.jsonc --profile veteran --set time=2027-06-29T12:00:00Z \
    --language ar - <<'SCRIPT'
until state == HomeState
tap PlayGame
until run.distance > 30
invulnerable
expect reskin == SummerSports
place Gate 1 12
seconds 0.3
expect text.Model/Word/Label == "!ﺎﻴﻫ"
expect shown.Model/Word/Label == yes
SCRIPT

"$BRISKLANE_BIN/playtest" --profile veteran --language ja --set store-group=googleplay --set hub=bundled \
    --set installed-apps=com.korvalen.puddlepost - <<'SCRIPT'
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
tap Content/hub
until state == HubMapState within 10
until hub.input == open within 8
expect text.Cabinet/Word/Label == あそぼう
expect text.Brisklane/Bounce/Built/Word/Label == ゴー
expect hub.built.PuddlePost == built
expect text.PuddlePost/Bounce/Built/Word/Label == ゆうびん
SCRIPT

rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --language ar - <<SCRIPT
$(way_in extraction)
until extraction.stage == 1 within 10
invulnerable
autoplay 90 until top.ExitWord/Label < 190
expect text.ExitWord/Label == "ﺝﺮﺨﻣ"
SCRIPT

rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --language ja - <<SCRIPT
$(way_in survival)
invulnerable
autoplay 40 until text.WaterWord/Label == みず
expect text.WaterWord/Label == みず
autoplay 60 until text.Signs/Water/Label == みず
SCRIPT
