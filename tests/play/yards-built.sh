# Every yard built from its ruin to its end, each unlocking the next with its character, and all of it found again after
# a restart. Each yard leaves a screenshot ruined and finished, and a run from each side world's yard gets through its van.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
rm -rf save
yards=(yard_orrin yard_lumi yard_bodo yard_pip yard_ferro yard_orrin2 yard_nell yard_bodo2 yard_pip2)
characters=(lumi bodo pip ferro orrin2 nell hawaiian_bodo farmer_pip)

# A new player's first yard, before the tutorial has built anything but the house.
"$BRISKLANE_BIN/playtest" - <<'SCRIPT'
until state == HomeState
seconds 3
shot new-player.png
SCRIPT

# Builds the yard at index $1, from the level its house already has ($2 steps left).
build() {
    local index=$1 steps=$2 id=${yards[$1]}
    echo "expect yard.id == $id"
    echo "shot $id-ruin.png"
    echo "tap Build"
    echo "until state == YardUpgradeState"
    for ((step = 0; step < steps; step++)); do
        echo "tap Upgrade"
        echo "seconds 5"
    done
    echo "expect yard.levels.$index == \"5 5 5 5\""
}

{
    echo "until state == HomeState"
    echo "grant bar-gold 9000000"
    echo "grant diamond 4500"
    echo "seconds 2"
    for index in "${!yards[@]}"; do
        build "$index" $((index ? 20 : 19))
        if ((index + 1 < ${#yards[@]})); then
            echo "until dialog == YardUnlockedDialogState"
            echo "expect yard.id == ${yards[index + 1]}"
            echo "seconds 1"
            echo "tap Close"
            echo "until dialog == none"
            echo "tap Left"
            echo "seconds 3"
            echo "shot ${yards[index]}-finished.png"
            echo "tap Right"
            echo "seconds 3"
        else
            echo "seconds 3"
            echo "shot ${yards[index]}-finished.png"
        fi
    done
} | play --profile veteran

# After a restart the last yard is shown, every yard is finished, and their characters are owned.
{
    echo "until state == HomeState"
    echo "expect yard.id == yard_pip2"
    for index in "${!yards[@]}"; do echo "expect yard.levels.$index == \"5 5 5 5\""; done
    echo "seconds 3"
    echo "shot restarted.png"
} | play

# A run from each side world's yard starts in that world, with its van, which the autoplayer gets through.
worlds=(orrin1 lumi1 bodo1 pip1 ferro1 orrin2 nell1 bodo2 pip2)
prefixes=(Orrin1 Lumi1 Bodo1 Pip1 Ferro1 Orrin2 Nell1 Bodo2 Pip2)
{
    echo "until state == HomeState"
    for ((index = ${#yards[@]} - 1; index > 0; index--)); do
        echo "expect yard.id == ${yards[index]}"
        echo "tour ${worlds[index]} ${prefixes[index]}_Van"
        echo "tap PlayGame"
        echo "until state == RunnerState"
        echo "autoplay 30 until track.untried == 0"
        echo "expect world == ${worlds[index]}"
        echo "tap Pause"
        echo "until dialog == GamePausedDialogState"
        echo "tap Buttons/GiveUp"
        echo "until state == GameOverState"
        echo "tap Close"
        echo "until state != GameOverState within 20"
        echo "seconds 2"
        echo "if dialog == MissionDialogState then tap Confirm"
        echo "until dialog == none within 20"
        # Past its first minute, the seven-day calendar opens by itself on the way home, and past the first quarter
        # hour the extraction event's screen; the player closes them.
        echo "if state == SevenDaysSignInState then tap Close"
        # So does the arena's introduction, once, a quarter of an hour after the installation.
        echo "if state == ObstacleArenaIntroState then tap Close"
        echo "if state == ExtractionModeState then tap Close"
        echo "until state == HomeState"
        echo "seconds 2"
        echo "tap Left"
        echo "seconds 3"
    done
} | play
python3 - "${characters[@]}" <<'PYTHON'
import json, sqlite3, sys
record = json.loads(sqlite3.connect("save/stores.db").execute("select value from entries where key = '0'").fetchone()[0])
owned = record["cS"]["cs"]["u"]
missing = [character for character in sys.argv[1:] if character not in owned]
sys.exit(f"not owned after the restart: {missing}" if missing else 0)
PYTHON
