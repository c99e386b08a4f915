# The figures that the game writes itself read as each language writes them: the shop's balances shortened in the
# language's own units (Japanese, Korean and Traditional Chinese count in ten thousands), the count of each survival
# prize with the language's sign in its place, a pack's price cut with its percent sign where the language puts it and
# on one line ("-%50" in Turkish), and the lava pass's doubled prizes.
source "$(dirname "$0")/support/at-once.bash"

bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
sed 's|"com.korvalen.brisklane.dynamite_xs"|"com.korvalen.brisklane.dynamite_s_discounted_50"|' "$bundled" >sale.jsonc

# LANGUAGE GOLD DIAMONDS PRIZE CUT DOUBLE: what the balances, the survival run's first prize, the cut and the lava
# pass's doubled prizes must read.
figures() {
    "$BRISKLANE_BIN/playtest" --set configuration=sale.jsonc --profile veteran --language "$1" - <<SCRIPT
until state == HomeState
# 100,000 bars and 500 diamonds to begin with.
grant bar-gold 1034567
grant diamond 12000
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 3
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
expect texts.shown has " | $6 | "
expect texts.unfit == none
key escape
until state == FloorIsLavaProgressionState within 10
seconds 1
tap Close
until state == HomeState within 10
tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState
seconds 2
print texts.shown
expect texts.shown has " | $4 | "
expect texts.unfit == none
tap Close
until state == HomeState
tap Iap
until state == ShopState
seconds 2
print texts.shown
expect texts.shown has "$2 | "
expect texts.shown has " | $3 | "
expect texts.shown has " | $5 | "
expect texts.unfit == none
shot shop-$1.png
SCRIPT
}
at_once figures "en 1.1M 12.5K 500x -50% x2" "ja 113万 1.2万 ×500 -50% ×2" "ko 113만 1.2만 ×500 -50% ×2" \
    "zh-hant 113萬 1.2萬 ×500 -50% ×2" "zh 1.1百万 12.5千 ×500 -50% ×2" "ru 1,1М 12,5К ×500 -50% ×2" "tr 1,1M 12,5K x500 -%50 x2" \
    "fr 1,1 M 12,5 k x500 -50 % x2"
