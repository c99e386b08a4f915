# Every word that stands in the 3-D world, in every language, beside English's: the shops, the summer-sports week's
# starting banner, the checkpoint, the goal, the loop, the subways' and special worlds' names, the recycling gate, the
# boss's gate, signs and billboards, the race yard's start, extraction's exit, the survival run's water station, the
# time trial's split gate and best time, the wild west's saloons, the skate park's sign, the hub's houses, home's chest
# and a token week's gift box. Each is there, in the language's own words (not English left, nor a text key), its
# letters drawn at least 0.75 of English's size, none of them cut, and neither they nor the marks over and under them
# past the board that carries them as the camera sees it (`texts.unfit`: the marks of "ĐỒ CHƠI" once stood above the
# toy shop's board), and Arabic shaped to be drawn from the right (`support/world-words.py`).
source "$(dirname "$0")/support/at-once.bash"
source "$(dirname "$0")/support/way-in.bash"
bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' "$bundled" >no-lava.jsonc
sed -e 's|  "ext": {|  "ext": {"aAPCs": [{"pId": "rewardChest", "lT": "ad"}],|' "$bundled" >chest-ad.jsonc
source "$(dirname "$0")/support/languages.bash"
languages="${all_languages[*]}"

# The main street in the summer-sports week, with each of its signs placed ahead in turn.
street() {
    "$BRISKLANE_BIN/playtest" --set configuration=no-lava.jsonc --profile veteran --set time=2027-06-29T12:00:00Z \
        --language "$1" - <<SCRIPT
until state == HomeState
tap PlayGame
until run.distance > 5
invulnerable
# The shops' boards as the run passes them, from afar to beside them.
until shown.Signs/Toys/Label == yes within 60
$(for _ in 1 2 3 4 5 6 7 8; do printf 'seconds 0.25\nprint world-words\nprint texts.unfit\n'; done)
until run.distance > 30
$(for sign in "Gate 1 12" "Checkpoint 1 22" "Goal 1 16" "FullPipe 1 30" "Subway 1 12" "SpecialEntrance 1 12" \
    "TrashGoal 1 16"; do printf 'place %s\nseconds 0.3\nprint world-words
print texts.unfit\n' "$sign"; done)
SCRIPT
}

boss() {
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" - <<'SCRIPT'
until state == HomeState
rare-world boss
tap PlayGame
until run.distance > 5
invulnerable
until track.block == Orrin1_ToBossFight within 90
print world-words
print texts.unfit
seconds 3
print world-words
print texts.unfit
SCRIPT
}

yard() {
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" --set configuration=chest-ad.jsonc - <<'SCRIPT'
until state == HomeState within 30
seconds 2
print world-words
print texts.unfit
tap OpenMultiplayerYard
seconds 3
print world-words
print texts.unfit
SCRIPT
}

hub() {
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" --set store-group=googleplay --set hub=bundled \
        --set installed-apps=com.korvalen.puddlepost - <<'SCRIPT'
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
tap Content/hub
until state == HubMapState within 10
until hub.input == open within 8
print world-words
print texts.unfit
SCRIPT
}

extraction() {
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" - <<SCRIPT
$(way_in extraction)
until extraction.stage == 1 within 10
invulnerable
autoplay 90 until top.ExitWord/Label < 190
print world-words
print texts.unfit
SCRIPT
}

# The daily contest's survival run, and once it is won, the next day's time trial.
contest() {
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" - <<SCRIPT
$(way_in survival)
invulnerable
autoplay 40 until text.WaterWord/Label != none
print world-words
print texts.unfit
autoplay 120 until race.finished == yes
until state == SurvivalGameOverState within 15
seconds 3
tap Collect
until state == HomeState within 10
seconds 2
clock +22h
seconds 3
tap DailyContest
until state == TimeTrialSelectionState
seconds 2
tap DailyContestSelection/Canvas/Content/TimeTrial/Easy/Buy
until state == RunnerState within 20
invulnerable
seconds 14.5
print world-words
print texts.unfit
SCRIPT
}

# A themed token week's scene, with its gift box marked as an advert.
token() {
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" --set configuration=no-lava.jsonc \
        --set time=2027-02-09T12:00:00Z - <<'SCRIPT'
until state == HomeState
seconds 2
if state == SevenDaysSignInState then tap Close
until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 3
print world-words
print texts.unfit
SCRIPT
}

# The wild west's saloons and the skate park's sign, down their ways in from the main street.
special() {
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" - <<SCRIPT
$(way_in wildwestworld)
autoplay 60 until text.Saloon/Label != none
print world-words
print texts.unfit
autoplay 70 until world == orrin1
lead-to skateworld
take-subway 90
until world == skateworld within 10
autoplay 60 until text.Skate/Label != none
print world-words
print texts.unfit
SCRIPT
}

for launch in street boss yard hub extraction contest special token; do
    # shellcheck disable=SC2086
    at_once "$launch" $languages
done
python3 "$(dirname "$0")/support/world-words.py" . $languages
