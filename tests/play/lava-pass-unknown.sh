# Floor is lava's pass named by a product that this game lacks (a newer pass's): the event runs with its ladder, the
# pass's screen says that it is not on sale, and the launch tells why once, where it said nothing.
source "$(dirname "$0")/support/ways.bash"
sed 's|"iAPID": "com.korvalen.brisklane.lava_pass"|"iAPID": "com.korvalen.brisklane.lava_pass_2030"|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >unknown-pass.jsonc
grep -q '"iAPID": "com.korvalen.brisklane.lava_pass_2030"' unknown-pass.jsonc
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set time=2027-01-25T11:55:00Z \
    --set configuration=unknown-pass.jsonc - <<SCRIPT
$arrive
$greeted
until state == HomeState
expect lava-event == lava-escape
expect reports.lava_pass_2030 == 1
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 1
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 1
expect texts.shown has "Not on sale"
shot unknown-pass.png
expect reports.lava_pass_2030 == 1
SCRIPT
