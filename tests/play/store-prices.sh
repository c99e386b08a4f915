# A price is the store's text, drawn as letters on one line within its button wherever a price shows: a price written
# as red giant markup, one of "US$" and 300 nines and one of two lines show as written and cut to their buttons in the
# shop's packs, the arena's dialog and the lava pass; and a pack whose price shows nothing is not sold.
source "$(dirname "$0")/support/ways.bash"
nines="US\$$(printf '9%.0s' {1..300})"
prices=('<color=#ff0000><size=300>FREE</size></color>' "$nines" $'0,99 €\n\n\nFREE')
pack=Shop/Canvas/Content/Store/List/Content/Container/Packs/Pack0/Regular/Buy/Face/Label
dialog=Home/Home/Screen/Canvas/Dialogs/ObstacleArenaNoTicketsDialogState/Panel
for i in 0 1 2; do
    rm -rf save
    "$BRISKLANE_BIN/playtest" --data save --profile veteran --set zone=UTC --set time=2027-01-25T11:00:00Z \
        --set "price=${prices[i]}" - <<SCRIPT
$arrive
$greeted
tap Iap
seconds 3
expect lines.$pack lacks " / "
expect texts.shown lacks "0,99 € / FREE"
expect texts.unfit == none
shot shop-$i.png
tap Close
until state == HomeState within 10
$greeted
tap ObstacleArena
seconds 3
spend obstacle-arena-ticket 3
tap PlayGame
until dialog == ObstacleArenaNoTicketsDialogState within 3
seconds 1
expect lines.$dialog/Pack/Buy/Face/Label lacks " / "
expect texts.unfit == none
shot arena-$i.png
SCRIPT
done

# Floor is lava's pass, on its screen, with the giant markup.
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set zone=UTC --set time=2027-01-25T11:00:00Z \
    --set "price=${prices[0]}" - <<SCRIPT
$arrive
$greeted
expect lava-event == lava-escape
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
expect texts.shown has "<color=#ff0000>"
expect texts.unfit == none
shot lava-pass.png
SCRIPT

# A price of only a zero-width space would leave the buy button empty: the store's packs are not offered at all.
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set $'price=\u200b' - <<SCRIPT
$arrive
$greeted
tap Iap
seconds 3
expect shown.$pack != yes
shot shop-invisible.png
SCRIPT
