# The sound settings' rows and the game wall's tiles stand on panels as tall as they are, in the middle of the space
# between the header and the footer, from the tallest screens to 4:5, where they used to hang under the header over
# a wide empty band. With more tiles than the wall has room for, they scroll from the first row.
source "$(dirname "$0")/support/at-once.bash"
bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
# Nine more apps on the wall than it ships with.
python3 - "$bundled" <<'PYTHON' >many-tiles.jsonc
import re, sys
document = open(sys.argv[1]).read()
last = re.search(r'\{"id": 4, .*?\}', document, re.S)
more = "".join(",\n" + last.group(0).replace('"id": 4', f'"id": {n}').replace('lanternbay"', f'lanternbay{n}"', 1)
               for n in range(5, 14))
print(document[:last.end()] + more + document[last.end():].replace('"mPs": 3}', '"mPs": 12}', 1))
PYTHON

edges() { for part; do printf 'print top.%s\nprint bottom.%s\n' "$part" "$part"; done; }
header=Canvas/Content/Header/Bar
page=Canvas/Content/Page
wall=DP_GameWallState/Panel/Tiles/Portrait/List

fits() {
    local size=$1 width=${1%x*} height=${1#*x} scale sound fails=0
    scale=$(awk "BEGIN { print ($width / 960 < $height / 1440) ? $width / 960 : $height / 1440 }")
    sound=$(awk "BEGIN { printf \"%d\", 496 * $scale + 0.5 }")
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --set store-group=googleplay - >"fits-$size.out" <<SCRIPT || return 1
until state == HomeState within 30
seconds 2
tap Settings
until state == SettingsState
seconds 1.5
tap $((width / 2)) $sound
until state == GameSettingsState within 2
seconds 1.5
$(edges $header $page/List $page/List/Content $page/List/Content/Container)
tap Close
until state == SettingsState
tap Close
until state == HomeState within 5
seconds 1
tap GameWall
until state == GameWallState within 10
seconds 3
$(edges Content/Header/Bar $wall $wall/Content)
SCRIPT
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --set store-group=googleplay \
        --set configuration=many-tiles.jsonc - >"scrolls-$size.out" <<SCRIPT || return 1
until state == HomeState within 30
seconds 2
tap GameWall
until state == GameWallState within 10
seconds 3
$(edges $wall $wall/Content $wall/Content/reward)
SCRIPT
    local -a s w m
    read -r -a s < <(sed -n 's/^[a-z]*\.[^=]*=//p' "fits-$size.out" | head -8 | xargs)
    read -r -a w < <(sed -n 's/^[a-z]*\.[^=]*=//p' "fits-$size.out" | tail -6 | xargs)
    read -r -a m < <(sed -n 's/^[a-z]*\.[^=]*=//p' "scrolls-$size.out" | xargs)
    local band=$((height / 20))
    echo "$size: sound settings between ${s[2]} and ${s[3]}: panel ${s[4]}-${s[5]}, the first of its two rows ${s[6]}-${s[7]}"
    local row=$((${s[7]} - ${s[6]}))
    ((${s[5]} - ${s[4]} - 2 * row < band)) || { echo "  the rows leave the panel empty" && fails=1; }
    local above=$((${s[4]} - ${s[2]})) below=$((${s[3]} - ${s[5]}))
    ((above - below < band && below - above < band)) || { echo "  the panel is not in the middle" && fails=1; }
    echo "$size: game wall under the header at ${w[1]}: list ${w[2]}-${w[3]}, tiles ${w[4]}-${w[5]}"
    above=$((${w[4]} - ${w[2]})) below=$((${w[3]} - ${w[5]}))
    ((above >= 0 && below >= 0)) || { echo "  the tiles do not fit the list" && fails=1; }
    ((above - below < band && below - above < band)) || { echo "  the tiles are not in the middle" && fails=1; }
    echo "$size: many tiles: list ${m[0]}-${m[1]}, tiles ${m[2]}-${m[3]}, the first ${m[4]}-${m[5]}"
    if ((${m[3]} - ${m[2]} > ${m[1]} - ${m[0]})); then
        ((${m[2]} == ${m[0]})) || { echo "  the tiles do not start at the top" && fails=1; }
    else
        above=$((${m[2]} - ${m[0]})) below=$((${m[1]} - ${m[3]}))
        ((above - below < band && below - above < band)) || { echo "  the tiles are not in the middle" && fails=1; }
    fi
    return $fails
}
at_once fits 540x960 1080x2400 1080x2520 1200x1500
