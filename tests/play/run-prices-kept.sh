# The prices that a run takes, the head start's bars and the save-me's dynamite, are taken once at a hasty double tap
# and saved as they are paid: a game killed in the run that went on finds them taken at the next launch, once.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
relaunched() {
    play <<<$'until state == HomeState\nseconds 3\n'"$1"
}

rm -rf save
play --profile veteran <<'SCRIPT'
until state == HomeState
tap PlayGame
until run.distance > 2
double-tap HeadStart
seconds 2
expect wallet.bar-gold == 99750
expect currency.bar-gold == 99750
seconds 3
kill
SCRIPT
relaunched 'expect currency.bar-gold == 99750'

rm -rf save
play --profile veteran <<'SCRIPT'
until state == HomeState
tap PlayGame
until state == RunnerState
frames 2
until dialog == SaveMeDialogState within 90
seconds 1
expect text.Buy/Face/Price/Label == 2
double-tap SaveMeWithDynamites
until dialog == none
expect wallet.dynamite == 998
expect currency.dynamite == 998
seconds 3
kill
SCRIPT
relaunched 'expect currency.dynamite == 998'
