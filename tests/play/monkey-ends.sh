# The monkey goes on in a new launch of the save only after the end that it expects, the erase's, with status 0: a
# game that ends itself otherwise (a worker's crash report, with status 1) fails, and is not counted as played. The
# game here is a stand-in driver whose first launch of a save ends as ENDING says, and whose next plays to its end.
root=$(dirname "$0")/../..
rm -rf stand-in && mkdir stand-in
cat >stand-in/playtest <<'SH'
#!/bin/bash
while (($# > 1)); do
    [[ $1 == --data ]] && save=$2
    shift
done
echo launch >>"$save/launches"
if [[ $(wc -l <"$save/launches") -eq 1 ]]; then
    echo "FAILED at $1:3: the game ended"
    echo "  The game ended the process itself, with status $ENDING, before the script's last line."
    exit 1
fi
echo "frame=1"
SH
chmod +x stand-in/playtest
while read -r ending wanted played; do
    status=0
    ENDING=$ending BRISKLANE_BIN=$PWD/stand-in STORE_GROUPS=china SEEDS=1 JOBS=1 GAME_SECONDS=120 \
        bash "$root/tests/play/monkey.sh" >"monkey-$ending.txt" 2>&1 || status=$?
    if [[ $wanted == passes ]] && ((status != 0)) || [[ $wanted == fails ]] && ((status == 0)); then
        cat "monkey-$ending.txt" >&2
        echo "With a first launch that ends itself with status $ending, the monkey ends with $status." >&2
        exit 1
    fi
    grep -qx "$played of 2 games passed, each played to its end." "monkey-$ending.txt" ||
        { cat "monkey-$ending.txt" >&2 && echo "Not $played games played with status $ending" >&2 && exit 1; }
done <<'CASES'
0 passes 2
1 fails 0
CASES
grep -q "otherwise than by the erase" monkey-1.txt || { cat monkey-1.txt >&2 && exit 1; }
