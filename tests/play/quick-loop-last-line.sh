# However ./test ends, its last line names each step that failed, and it fails: ./test runs here on a tree of its own,
# whose build, checks, ctest, compilers and tests are stand-ins that fail where FAIL names them.
root=$(dirname "$0")/../..
rm -rf sample
mkdir -p sample/tools/scripts sample/src sample/tests sample/cmake sample/bin sample/build/dev/bin
cp "$root/test" sample/
cp "$root/tools/scripts/test-names.sh" "$root/tools/scripts/tests_reach.py" sample/tools/scripts/
printf '// BRISKLANE_DEVELOPMENT\n' >sample/src/Developer.cpp
printf 'packages.txt\n' >sample/packages.txt

cat >sample/tools/scripts/build.sh <<'EOF'
fails() { [[ " $FAIL " == *" $1 "* ]]; }
install_missing_packages() { ! fails packages; }
configure() { ! fails "configure-$1"; }
build() { configure "$1" && ! fails build && echo "Built: $*"; }
EOF
cat >sample/tools/scripts/source-checks.sh <<'EOF'
run_source_checks() { fails layers && failed_steps+=(check_layers.py) || true; }
run_object_checks() { fails objects && failed_steps+=("check_outside.py --objects") || true; }
EOF
cat >sample/tools/scripts/programs-of-tests <<'EOF'
import os, sys
sys.exit(1) if "programs" in os.environ["FAIL"].split() else print("playtest")
EOF
stand_in() { printf '#!/bin/bash\nfails() { [[ " $FAIL " == *" $1 "* ]]; }\n%s\n' "$2" >"sample/$1" && chmod +x "sample/$1"; }
stand_in bin/ctest 'if [[ $* == *--show-only* ]]; then fails no-tests && echo "Total Tests: 0" || echo "Total Tests: 1"
else ! fails tests; fi'
stand_in bin/clang-format-19 '! fails formatting'
stand_in bin/ninja 'fails targets && exit 1; [[ $* == *targets* ]] && echo "CMakeFiles/game.dir/src/Developer.cpp.o: CXX"
true'
stand_in bin/cmake '! fails release'
stand_in build/dev/bin/unit_tests '[[ $* == *list* ]] && { fails no-match || printf "Suite.\n  Case\n"; } && exit
! fails unit'

# What FAIL names, the filter (- for none), and the step that the last line must name.
while IFS='|' read -r fail filter step; do
    rm -f sample/build/dev/*-passed sample/build/dev/*-compiled
    status=0
    output=$(cd sample && FAIL=$fail PATH="$PWD/bin:$PATH" ./test ${filter#-} 2>&1) || status=$?
    last=${output##*$'\n'}
    if ((status == 0)) || [[ $last != "Failed steps: "*"$step"* ]]; then
        printf 'With %s failing, ./test %s ends with status %s and "%s", which does not name %s:\n%s\n' \
            "$fail" "$filter" "$status" "$last" "$step" "$output" >&2
        exit 1
    fi
done <<'CASES'
layers|Home|check_layers.py
formatting|Home|formatting
tests|Home|tests
release|Home|release-compiles
configure-release|Home|release-compiles
targets|Home|release-compiles
configure-dev|Home|configure
build|Home|build
packages|Home|packages
programs|Home|choosing-tests
no-tests unit|Home|unit-tests
layers no-tests no-match|Home|check_layers.py choosing-tests
objects|Home|check_outside.py --objects
objects no-tests|Home|check_outside.py --objects
build|-|build
tests|-|tests
CASES

# A run in which nothing fails ends as its tests do.
(cd sample && FAIL= PATH="$PWD/bin:$PATH" ./test Home >/dev/null 2>&1)

# A source moved into the tree with an older time of its own, once a run has passed, still has its formatting checked.
printf '// Moved.\n' >Moved.cpp && touch -d 2000-01-01 Moved.cpp && mv Moved.cpp sample/src/
stand_in bin/clang-format-19 '[[ $* != *src/Moved.cpp* ]]'
if (cd sample && FAIL= PATH="$PWD/bin:$PATH" ./test Home >/dev/null 2>&1); then
    echo "./test leaves out of its formatting check a source moved in with an older time." >&2
    exit 1
fi

# A change to the rules of the formatting, once a run has passed, checks every source's formatting again.
stand_in bin/clang-format-19 'true'
(cd sample && FAIL= PATH="$PWD/bin:$PATH" ./test Home >/dev/null 2>&1)
touch -d '+1 minute' sample/.clang-format
stand_in bin/clang-format-19 '[[ $* != *src/Moved.cpp* ]]'
if (cd sample && FAIL= PATH="$PWD/bin:$PATH" ./test Home >/dev/null 2>&1); then
    echo "./test checks the formatting of no source again after a change to .clang-format." >&2
    exit 1
fi

# A header that tells the builds apart is compiled as the release compiles it, in each source that includes it.
rm -f sample/build/dev/*-compiled
printf '#include "Developer.h"\n' >sample/src/User.cpp
printf '// BRISKLANE_DEVELOPMENT\n' >sample/src/Developer.h
stand_in bin/clang-format-19 'true'
stand_in bin/ninja '[[ $* == *targets* ]] && printf "%s.o: CXX\n" CMakeFiles/game.dir/src/Developer.cpp CMakeFiles/game.dir/src/User.cpp
true'
# The release fails to compile the source that includes the header, as it would where the header breaks it.
stand_in bin/cmake '[[ $* != *src/User.cpp.o* ]]'
if (cd sample && FAIL= PATH="$PWD/bin:$PATH" ./test Home >/dev/null 2>&1); then
    echo "./test compiles as the release does no source that includes a changed header that tells the builds apart." >&2
    exit 1
fi

# A path of the repository given from a folder below the root reaches the choice of tests as its path from the root,
# and a program that the choice names beside its tests is built with theirs, where the choice says nothing else.
stand_in bin/cmake 'true'
mkdir -p sample/docs && touch sample/docs/page.md
printf 'import sys\nprint("^(play/page)$\\t\\twav" if sys.argv[1] == "docs/page.md" else "")\n' \
    >sample/tools/scripts/tests-of-sources
output=$(cd sample/docs && FAIL= PATH="$PWD/../bin:$PATH" ../test page.md 2>&1) ||
    { echo "./test page.md from docs/ fails:" >&2 && echo "$output" >&2 && exit 1; }
[[ $output == *"Built: dev playtest wav"* ]] ||
    { echo "./test page.md from docs/ builds no program that its choice names:" >&2 && echo "$output" >&2 && exit 1; }
