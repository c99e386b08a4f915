# Every include that names a file of src/ is held to the layers, whatever its brackets or spelling, and an include of
# a file outside the project is left to the rule on SDL and GL; the whole tree holds.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_layers.py"

rm -rf sample
mkdir -p sample/docs sample/tools/scripts
cp "$root/docs/architecture.md" sample/docs/
for header in states/home/HomeState.h runner/GameController.h desktop/Launch.h ui/Panel.h engine/core/Event.h; do
    mkdir -p "sample/src/$(dirname "$header")" && touch "sample/src/$header"
done
plant() { mkdir -p "sample/src/$(dirname "$1")" && printf '%b\n' "$2" >"sample/src/$1"; }

# Each planted source, the include that it writes, and what the check must say of it: a reason, or "holds".
while IFS='|' read -r source include said; do
    plant "$source" "$include"
    found=$(python3 "$root/tools/scripts/check_layers.py" sample | grep -F "src/$source:" || true)
    if [[ $said == holds && -n $found ]] || [[ $said != holds && $found != *"$said"* ]]; then
        echo "src/$source with $include: the check says \"${found:-nothing}\", not \"$said\"" >&2
        exit 1
    fi
    rm "sample/src/$source"
done <<'CASES'
player/A.h|#include <states/home/HomeState.h>|player/ is below states/
player/B.h|#include "states/home/HomeState.h"|player/ is below states/
engine/C.cpp|#include <runner/GameController.h>|the engine includes nothing above it
engine/D.cpp|#include <desktop/Launch.h>|nothing may include desktop
foundation/E.cpp|#  include /* the panel */ <ui/Panel.h>|foundation may not include the game
player/F.h|#define SHOWN <states/home/HomeState.h>\n#include SHOWN|player/ is below states/
player/G.h|#include \\\n    <states/home/HomeState.h>|player/ is below states/
player/H.h|#include_next <states/home/HomeState.h>|player/ is below states/
player/I.h|#include <player/../states/home/HomeState.h>|includes are rooted at src/
player/J.h|#include "../states/home/HomeState.h"|includes are rooted at src/
states/home/K.cpp|#include "HomeState.h"|includes are rooted at src/
player/L.h|#include <SDL2/SDL.h>|only engine and desktop may include SDL or GL
player/M.h|#include "Nowhere.h"|includes are rooted at src/
engine/N.cpp|#include <SDL2/SDL.h>\n#include <vector>\n#include <engine/core/Event.h>\n#include FT_FREETYPE_H|holds
player/O.h|// #include <states/home/HomeState.h>\n/*\n#include <states/home/HomeState.h>\n*/|holds
CASES
