#!/usr/bin/env bash
# Before a check of the sources first keeps anything in a checkout, a quick loop has it read only the files that differ
# from main, main's own having passed CI: a fault planted in a changed file is named at once, a file of main is read
# again once its text changes, and a check given no list (CI's) reads every file.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/tools/scripts/check_countdowns.py
rm -rf sample
mkdir -p sample/src/game
echo 'int Left(TimeSpan span) { return span.Days(); }' >sample/src/game/Left.cpp
echo 'int Shown(TimeSpan span) { return span.Hours(); }' >sample/src/game/Shown.cpp

# checks LIST FINDING...: the check, given the files of LIST as changed, fails naming each FINDING and nothing else.
checks() {
    local list=$1
    shift
    if BRISKLANE_CHANGED_SOURCES=$list python3 "$check" sample 2>found.txt; then
        echo "The check passes: $*" >&2
        exit 1
    fi
    for finding; do
        grep -q "^$finding" found.txt || { cat found.txt >&2 && echo "Not found: $finding" >&2 && exit 1; }
    done
    [[ $(wc -l <found.txt) -eq $# ]] || { cat found.txt >&2 && echo "Found more than $*" >&2 && exit 1; }
}

# Shown.cpp stands for a file of main with a fault that CI would have stopped; the change is Left.cpp's.
echo 'int Left(TimeSpan span) { return span.Hours() % 24; }' >sample/src/game/Left.cpp
printf 'src/game/Left.cpp\0' >changed.txt
checks changed.txt "src/game/Left.cpp:1:"

# What was trusted stays trusted while its text stands, and is read once it changes.
echo 'int Left(TimeSpan span) { return span.Days(); }' >sample/src/game/Left.cpp
BRISKLANE_CHANGED_SOURCES=changed.txt python3 "$check" sample
echo 'int Shown(TimeSpan span) { return span.Hours() + 0; }' >sample/src/game/Shown.cpp
checks changed.txt "src/game/Shown.cpp:1:"

# Without a list, as CI runs it, every file is read, kept results or none.
rm -rf sample/build
echo 'int Shown(TimeSpan span) { return span.Hours(); }' >sample/src/game/Shown.cpp
checks "" "src/game/Shown.cpp:1:"

# A check that counts what it saw somewhere, to know that it looked in the right place, counts what it trusted on the
# runs after its first as well: the second run of a loop that touched one file passes as the first did.
outside=$(dirname "$check")/check_outside.py
rm -rf sample
mkdir -p sample/src/game
echo 'int Plain() { return 1; }' >sample/src/game/Plain.cpp
echo 'int Other() { return 2; }' >sample/src/game/Other.cpp
printf 'src/game/Plain.cpp\0' >changed.txt
for run in first second; do
    BRISKLANE_CHANGED_SOURCES=changed.txt python3 "$outside" sample >said.txt 2>&1 ||
        { cat said.txt >&2 && echo "The $run run of the check fails on what it trusted" >&2 && exit 1; }
done
