# A command that can fail a shell playtest is heard wherever it runs: the check of the playtests names each way that a
# script lets the driver's status go (a declaration, an argument, a pipe that stops early, a function as a condition,
# a background job never waited for, a forgiven failure, a test that passes on empty output, a script that turns -e
# or pipefail off, a runner of the playtests that lets a substitution's failure go), and the list of the places where
# a form is meant holds their counts exactly. The sound forms beside them pass.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_statuses.py" "$root"

rm -rf sample
mkdir -p sample/tests/play/support sample/tools/scripts
cat >sample/tools/scripts/meant-statuses.txt <<'LIST'
# A place, its form, its count and why.
tests/play/meant.sh forgiven 1 a launch that is meant to be refused
tests/play/gone.sh pipe 2 a place that has been mended
LIST
cat >sample/tests/play/support/launch.bash <<'BASH'
launch() {
    echo "launch $1"
    "$BRISKLANE_BIN/playtest" - <<<"$2"
}
script() { printf '%s\n' "until state == HomeState"; }
BASH
cat >sample/tests/play/forms.sh <<'SH'
source "$(dirname "$0")/support/launch.bash"
one() { "$BRISKLANE_BIN/playtest" - <<<"seconds 1"; }
local_output() {
    local output=$("$BRISKLANE_BIN/playtest" - <<<"print state")
    export seen=$(launch home "print state")
}
echo "$(launch home 'print state')"
[[ $(one) == *state=HomeState* ]]
grep -q HomeState <<<"$(python3 tools/reader.py)"
"$BRISKLANE_BIN/playtest" - <<<"print state" | grep -q HomeState
launch home "print state" | head -n 1
if launch home "print state"; then echo launched; fi
launch home "print state" && echo launched
"$BRISKLANE_BIN/playtest" - <<<"seconds 600" &
launch home "print state" || true
[[ $(sed -n 's/^state=//p' out.txt) != HomeState ]]
cat <<PLAY >day.play
$(launch home "print state")
PLAY
set +e
set +o pipefail
SH
cat >sample/tests/play/sound.sh <<'SH'
source "$(dirname "$0")/support/launch.bash"
one() { "$BRISKLANE_BIN/playtest" - <<<"seconds 1"; }
local_output() {
    local output
    output=$("$BRISKLANE_BIN/playtest" - <<<"print state")
}
output=$(launch home 'print state')
echo "$output $(script) $(dirname "$0")"
if one; then echo launched; fi
"$BRISKLANE_BIN/playtest" - <<<"print state" >out.txt
grep -q HomeState out.txt
"$BRISKLANE_BIN/playtest" - <<<"seconds 600" &
game=$!
wait "$game"
# A comment may say launch home || true, or $(launch home) in an argument.
if [[ $(sed -n 's/^state=//p' out.txt) != HomeState ]]; then exit 1; fi
cat <<'PLAY' >day.play
$(launch home "print state")
PLAY
SH
cat >sample/tests/play/meant.sh <<'SH'
"$BRISKLANE_BIN/playtest" --data missing - <<<"seconds 1" || true
SH
if python3 "$root/tools/scripts/check_statuses.py" sample 2>found.txt; then
    echo "The check misses a status let go." >&2
    exit 1
fi
for line in 4:declaration 5:declaration 7:argument 8:argument 9:argument 10:pipe 11:pipe 12:condition 13:condition \
    14:background 15:condition 15:forgiven 16:empty 17:argument 20:unset 21:unset; do
    grep -qF "tests/play/forms.sh:${line%%:*}: ${line#*:}" found.txt ||
        { cat found.txt >&2 && echo "Not found: line ${line%%:*}, ${line#*:}" >&2 && exit 1; }
done
grep -qF "meant-statuses.txt: tests/play/gone.sh holds 0 of the form pipe, not 2" found.txt ||
    { echo "Not found: a listed place that holds fewer" >&2 && exit 1; }
grep -qE "sound.sh|meant.sh" found.txt && { cat found.txt >&2 && echo "A sound or listed form is named." >&2 && exit 1; }
[[ $(wc -l <found.txt) == 17 ]] || { cat found.txt >&2 && echo "The check names more than the sample's forms." >&2 &&
    exit 1; }

# Nor does a runner of the playtests that lets a failure inside a substitution go.
mkdir -p sample/cmake
echo 'brisklane_add_test(${name} bash -euo pipefail ${PROJECT_SOURCE_DIR}/${script})' >sample/cmake/Tests.cmake
python3 "$root/tools/scripts/check_statuses.py" sample 2>found.txt && exit 1
grep -qF "cmake/Tests.cmake runs the shell playtests without bash -euo pipefail -O inherit_errexit" found.txt ||
    { cat found.txt >&2 && echo "Not found: a runner without inherit_errexit" >&2 && exit 1; }
echo 'brisklane_add_test(${name} bash -euo pipefail -O inherit_errexit ${PROJECT_SOURCE_DIR}/${script})' \
    >sample/cmake/Tests.cmake

# One more forgiven failure in a listed place, beyond its count, names every one there.
echo '"$BRISKLANE_BIN/playtest" --data missing - <<<"seconds 2" || :' >>sample/tests/play/meant.sh
python3 "$root/tools/scripts/check_statuses.py" sample 2>found.txt && exit 1
grep -qF "tests/play/meant.sh:2: forgiven, of which tools/scripts/meant-statuses.txt allows 1" found.txt ||
    { cat found.txt >&2 && echo "Not found: a listed place that holds more" >&2 && exit 1; }
exit 0
