# A player's own settings file with lines that the game cannot use: the game starts all the same, with those settings
# at their defaults and the others taken, and a card tells of the lines passed over once the loading screen goes, in
# the player's language too. At two sizes.
cat >settings.conf <<'CONF'
# a comment
network=maybe
size=0x0
zone=Not/AZone
colour=blue
disk=full
CONF
printf 'language=\xC3\x28\n' >>settings.conf
for size in 540x960 1080x2400; do
    "$BRISKLANE_BIN/playtest" --profile veteran --settings settings.conf --size $size - <<SCRIPT
until texts.shown has "network=maybe" within 30
seconds 1
shot card-$size.png
expect texts.shown has "zone=Not/AZone"
expect texts.shown has "keep their defaults"
tap ListCard/Panel/Buttons/Accept
until state == HomeState
seconds 2
expect saves == waiting
SCRIPT
done
"$BRISKLANE_BIN/playtest" --profile veteran --settings settings.conf --language de - <<'SCRIPT'
until texts.shown has "Standardwert" within 30
shot card-de.png
tap ListCard/Panel/Buttons/Accept
until state == HomeState
SCRIPT
