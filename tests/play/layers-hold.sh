# Every include that names a file of src/ is held to the layers, whatever its brackets, spelling, macro or link, and so
# is what a __has_include asks for; one that only another program's include folder finds, or that names a file of src/
# that is not there, fails; an include of a file outside the project is left to the rule on SDL and GL; the build hands
# the compiler no folder and compiles no source that the check does not read; the whole tree holds.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_layers.py"

rm -rf sample
mkdir -p sample/docs sample/tools/scripts
mkdir -p sample/docs/architecture && cp "$root/docs/architecture/layers.md" sample/docs/architecture/
for header in states/home/HomeState.h runner/GameController.h desktop/Launch.h ui/Panel.h engine/core/Event.h; do
    mkdir -p "sample/src/$(dirname "$header")" && touch "sample/src/$header"
done
mkdir -p sample/tools/playtest sample/tests/support
touch sample/tools/playtest/Driver.h sample/tests/support/HostileForms.h
plant() { mkdir -p "sample/src/$(dirname "$1")" && printf '%b\n' "$2" >"sample/src/$1"; }

# says FILE WHAT SAID: what the check says of FILE (from the sample's root), which holds WHAT, is SAID or "holds".
says() {
    local found status=0
    python3 "$root/tools/scripts/check_layers.py" sample >found.txt || status=$?
    # The check fails with 1 on what it finds; anything else is the check itself gone wrong.
    ((status == 0 || status == 1)) || { cat found.txt >&2 && exit 1; }
    found=$(grep -F "$1:" found.txt) || found=
    if [[ $3 == holds && -n $found ]] || [[ $3 != holds && $found != *"$3"* ]]; then
        echo "$1 with $2: the check says \"${found:-nothing}\", not \"$3\"" >&2
        exit 1
    fi
}

# Each planted source, the include that it writes, and what the check must say of it: a reason, or "holds".
while IFS='|' read -r source include said; do
    plant "$source" "$include"
    says "src/$source" "$include" "$said"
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
player/P.h|#define HOME HOME_HEADER\n#define HOME_HEADER <states/home/HomeState.h>\n#include HOME|player/ is below states/
player/Q.h|#define OPENED <states\n#include OPENED/home/HomeState.h>|player/ is below states/
player/R.h|#define STATE(name) <states/home/name.h>\n#include STATE(HomeState)|cannot follow
player/S.h|#include HEADER_FROM_THE_BUILD|cannot follow
player/T.h|%:include <states/home/HomeState.h>|player/ is below states/
player/U.inl|#include <states/home/HomeState.h>|player/ is below states/
engine/V.cpp|#include <../tools/playtest/Extensions.h>|includes are rooted at src/
engine/W.cpp|#include </elsewhere/src/states/home/HomeState.h>|includes are rooted at src/
player/BOM.h|\xef\xbb\xbf#include <states/home/HomeState.h>|player/ is below states/
player/record/AA.h|#include "../../states/home/HomeState.h"|includes are rooted at src/
player/AB.h|#if __has_include(<states/home/HomeState.h>)\n#endif|player/ is below states/
player/AC.h|#if defined(X) && __has_include( "runner/GameController.h" )\n#endif|player/ is below runner/
player/AD.h|#include <playtest/Driver.h>|through the include folder of another program
engine/AE.cpp|#include <support/HostileForms.h>|through the include folder of another program
engine/AF.cpp|#include "support/HostileForms.h"|through the include folder of another program
engine/AG.cpp|#include <engine/core/Generated.h>|names no file of src/
CASES

# A link in src/ is read by the compiler as the file that it points to, whatever folder it stands in.
ln -s ../states/home/HomeState.h sample/src/player/Home.h
plant player/X.h '#include <player/Home.h>'
says src/player/X.h "a link to states/" "player/ is below states/"
says src/player/Home.h "a link" "is a symbolic link"
rm sample/src/player/Home.h sample/src/player/X.h
ln -s ../states sample/src/player/states
plant player/Y.h '#include <player/states/home/HomeState.h>'
says src/player/Y.h "a linked folder" "player/ is below states/"
rm -r sample/src/player/states sample/src/player/Y.h

# Every source is given the headers of cmake/ as well, the engine's among them.
mkdir -p sample/cmake
printf '#include <states/home/HomeState.h>\n' >sample/cmake/Shared.h
plant engine/Z.cpp '#include <Shared.h>'
says cmake/Shared.h "an include of states/" "the engine includes nothing above it"
mkdir -p sample/cmake/shared
printf '#include <states/home/HomeState.h>\n' >sample/cmake/shared/Deeper.h
says cmake/shared/Deeper.h "an include of states/ a folder down" "the engine includes nothing above it"

# What the build compiles, and the folders that it hands the compiler, are read by the check as well.
printf 'project(Sample)\n' >sample/CMakeLists.txt
while IFS='|' read -r line said; do
    printf '%s\n' "$line" >sample/cmake/Sample.cmake
    says cmake/Sample.cmake "$line" "$said"
done <<'CASES'
target_include_directories(dependencies INTERFACE src cmake ${Curl_INCLUDE_DIRS})|holds
target_include_directories(game PRIVATE lib)|hands the compiler lib/, which the layer check does not know
include_directories(${BRISKLANE_GENERATED_DIR})|a folder that the layer check cannot read
target_include_directories(game PRIVATE "${PROJECT_BINARY_DIR}/generated")|a folder that the layer check cannot read
brisklane_glob(extra_sources lib/*.cpp)|the build compiles lib/*.cpp, outside src/
target_sources(game PRIVATE ${PROJECT_SOURCE_DIR}/extras/Thing.cpp)|the build compiles
list(FILTER sources EXCLUDE REGEX "^src/desktop/main\\.cpp$")|holds
target_precompile_headers(game PRIVATE <Precompiled.h> <gtest/gtest.h>)|holds
target_precompile_headers(game PRIVATE <states/home/HomeState.h>)|puts states/home/HomeState.h before every source
target_compile_options(game PRIVATE -include runner/GameController.h)|puts runner/GameController.h before every source
add_compile_options("-includeruner/GameController.h" "-include" "ui/Panel.h")|puts ui/Panel.h before every source
add_compile_options(-imacros states/home/HomeState.h)|puts states/home/HomeState.h before every source
CASES

# The list of upward includes may only shrink: a line that a branch adds to it lets no include through.
rm -rf sample/src/engine/Z.cpp sample/cmake sample/CMakeLists.txt
printf '# The upward includes.\n' >sample/tools/scripts/upward-includes.txt
commit() { git -C sample -c user.name=Tester -c user.email=tester@example.com commit -qam "$1"; }
git -C sample init -q -b main && git -C sample add -A && commit "The tree as main has it."
git -C sample checkout -q -b feature
plant player/Grown.h '#include "states/home/HomeState.h"'
echo "src/player/Grown.h: states/home/HomeState.h" >>sample/tools/scripts/upward-includes.txt
git -C sample add -A && commit "An upward include, listed."
says src/player/Grown.h "an include of states/ that the branch lists" "player/ is below states/"
says "tools/scripts/upward-includes.txt has gained src/player/Grown.h" "a line that the branch adds" "may only shrink"
