# On a phone the privacy notice covers none of home's buttons, nor the pills under them that tell how long an event
# runs or how many runs the arena wants: it rises from behind the bottom row to stand just over Go.
sed -e 's|"t": 1704067200000|"t": "day+13h"|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >banner.jsonc
grep -q '"t": "day+13h"' banner.jsonc
content=Home/Home/Screen/Canvas/Content
notice=$content/Notice/Banner
shown='until state == HomeState within 30
until events.notification-banner.show == 1 within 10
seconds 2'
box() { for side in left top right bottom; do echo "print $side.$1"; done; }
for screen in "540x960 de" "1080x2400 ru"; do
    read -r size language <<<"$screen"
    play() { "$BRISKLANE_BIN/playtest" --profile veteran --set configuration=banner.jsonc --size "$size" --language "$language" -; }
    # What can be tapped on home while the notice shows, but the notice itself and the yard behind everything.
    mapfile -t paths < <(play <<<"$shown
buttons" | awk -v notice="$notice" -v yard="$content/Swipe" '$2 ~ /^Home\// && index($2, notice) != 1 && $2 != yard { print $2 }')
    echo "${#paths[@]} buttons at $size"
    ((${#paths[@]} >= 12))
    output=$(play <<SCRIPT
$shown
shot notice-$size.png
$(box "$notice")
$(box "$notice/Close")
$(for path in "${paths[@]}"; do
        box "$path"
        for pill in Timer Unlocked Hint; do box "${path%/*}/$pill"; done
    done)
SCRIPT
    )
    python3 - "$output" <<'PYTHON'
import sys
boxes = {}
for line in sys.argv[1].splitlines():
    key, _, value = line.partition("=")
    side, _, path = key.partition(".")
    # A screenshot's own notes (panels.cut, lists.cut) come among the printed boxes.
    if side in ("left", "top", "right", "bottom") and value != "none":
        boxes.setdefault(path, {})[side] = int(value)
notice = [box for path, box in boxes.items() if path.endswith(("Notice/Banner", "Notice/Banner/Close"))]
assert len(notice) == 2, boxes
others = {path: box for path, box in boxes.items() if "Notice/Banner" not in path and len(box) == 4}
assert any(path.endswith("Arena/Hint") for path in others), others
covered = [path for path, box in others.items() if any(
    box["left"] < n["right"] and n["left"] < box["right"] and box["top"] < n["bottom"] and n["top"] < box["bottom"]
    for n in notice)]
print(f"{len(others)} buttons and pills; under the notice: {', '.join(covered) or 'none'}")
sys.exit(1 if covered else 0)
PYTHON
done
