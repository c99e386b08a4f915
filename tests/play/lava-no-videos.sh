# Floor is lava in a store group that sells by subscription, where no videos are offered: once the free runs are
# spent, another costs diamonds, and the pass is sold for dynamite instead of through the store.
play() { "$BRISKLANE_BIN/playtest" --data save --set store-group=subscriptiona "$@" -; }
rm -rf save
balances='print currency.bar-gold
print currency.diamond
print currency.dynamite
print currency.magnet
print currency.helmet
print currency.plane
print currency.doubler'
back='until run.crashed == yes within 120
until dialog == SaveMeDialogState within 20
seconds 1
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == FloorIsLavaProgressionState within 30
seconds 2
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 2'

(play --profile veteran <<SCRIPT
until state == HomeState
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 2
tap PlayGame
until state == RunnerState within 10
$back
tap PlayGame
until state == RunnerState within 10
$back
tap PlayGame
until state == RunnerState within 10
$back
expect lava-event.attempts == 0
expect shown.Bottom/Video != yes
expect shown.Bottom/Extra == yes
shot extra-run.png
expect currency.diamond == 500
tap Get
until state == RunnerState within 10
expect currency.diamond == 495
expect lava-event.attempts == 0
$back
tap Close
until state == FloorIsLavaProgressionState within 10
seconds 2
# The pass for dynamite: no store in between, and no pass prize is ever offered for a video.
expect lava-event.pass == no
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
shot pass-for-dynamite.png
$balances
tap Buy
until lava-event.pass == yes within 5
$balances
until dialog == FloorIsLavaPassUnlockedDialogState within 5
until dialog == none within 5
until state == FloorIsLavaProgressionState within 10
SCRIPT
) | tee prints.txt
# The pass costs its dynamite and nothing else changes hands: the rungs that it unlocks wait on the ladder.
mapfile -t before < <(grep '^currency\.' prints.txt | head -n 7)
mapfile -t after < <(grep '^currency\.' prints.txt | tail -n 7)
for i in "${!before[@]}"; do
    if [[ ${before[i]} == currency.dynamite=* ]]; then
        ((${before[i]#*=} - ${after[i]#*=} == 150))
    else
        [[ ${before[i]} == "${after[i]}" ]]
    fi
done
