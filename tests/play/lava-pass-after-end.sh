# Floor is lava's pass bought in the store while the event runs, which the store completes only at the next launch,
# once the event has ended: the pass's own character is the buyer's all the same, and it stays his after a relaunch.
source "$(dirname "$0")/support/ways.bash"
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
rm -rf save

play --profile veteran --set time=2027-01-25T11:55:00Z --set store=pend <<SCRIPT
$arrive
$greeted
until state == HomeState
expect lava-event == lava-escape
expect owned.magma_ferro == no
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
tap Buy
seconds 1
tap Accept
seconds 3
expect lava-event.pass == no
SCRIPT

for _ in delivered relaunched; do
    play --set time=2027-01-25T12:30:00Z <<'SCRIPT'
until state == HomeState within 20
seconds 5
expect lava-event == held
expect lava-event.pass == yes
expect delivered == 1
expect owned.magma_ferro == yes
SCRIPT
done
