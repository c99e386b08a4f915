# The words on signs in the 3-D world are in the player's language: the race yard's start gate in Russian, the main
# street's shops in Japanese as a run passes them, the boss fight's gate, billboards and signposts in Arabic, the mark
# on home's chest when the configuration calls its video an advert in German, a run's checkpoint, goal and loop in
# Russian, the extraction point's exit in Arabic, and the survival run's water station in Japanese.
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
"$BRISKLANE_BIN/playtest" --profile veteran --language de --set configuration=chest-ad.jsonc - <<'SCRIPT'
until state == HomeState within 30
seconds 2
expect text.AdLabel/Word/Label == WERBUNG
expect shown.AdLabel/Word/Label == yes
SCRIPT

"$BRISKLANE_BIN/playtest" --profile veteran --language ru - <<'SCRIPT'
until state == HomeState
tap PlayGame
until run.distance > 30
invulnerable
place Checkpoint 1 22
seconds 0.3
expect text.CheckpointWord/Label == ЧЕКПОИНТ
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

rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --language ar - <<'SCRIPT'
until state == HomeState within 30
seconds 2
tap OpenExtractionMode
until state == ExtractionModeState
seconds 3
if dialog != none then tap Close
until dialog == none
tap PlayGame
until state == RunnerState
until extraction.stage == 1 within 10
invulnerable
autoplay 90 until top.ExitWord/Label < 190
expect text.ExitWord/Label == "ﺝﺮﺨﻣ"
SCRIPT

rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --language ja - <<'SCRIPT'
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState
seconds 1
tap Buy
until state == RunnerState within 25
invulnerable
autoplay 40 until text.WaterWord/Label == みず
expect text.WaterWord/Label == みず
SCRIPT
