# The result screen's buttons rise into place as it opens. A player who leaves the game in that moment and comes back
# finds them where they belong: the first frame back is a long one, which took the screen past the end of its opening
# without ever showing the buttons there, so that they stayed below the screen. A new player's first run, given up
# from the pause, then had nothing to tap but a builder that was not there.
# buttons FRAMES: the result screen's buttons once settled, after leaving the game FRAMES after it came (none: not).
buttons() {
    "$BRISKLANE_BIN/playtest" - <<SCRIPT | sed '\|/Skip |d'
until state == HomeState
tap PlayGame
until state == RunnerState
seconds 8
tap Pause
until dialog == GamePausedDialogState
tap Plain/GiveUp
until state == GameOverState
$([[ $1 == none ]] || printf 'frames %s\nbackground\nseconds 2\nforeground\n' "$1")
seconds 8
buttons
SCRIPT
}

settled=$(buttons none)
echo "Undisturbed: $settled"
[[ $settled == *"Build "* ]]
for frames in 0 4 8 10 12 16 20 30; do
    after=$(buttons "$frames")
    [[ $after == "$settled" ]] || { echo "Back $frames frames after the result came: $after" && exit 1; }
done
