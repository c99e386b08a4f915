# A filtered ./test builds only the programs that its tests start: for a script, those that it, the scripts that it
# runs or sources, and theirs in turn call, and no others.
# The listing reads a copy of the build's tests, since ctest writes a log of its own beside what it reads, and one
# written into the build would take the place of the log of the run that this test is part of.
mkdir -p listing
cp "$BRISKLANE_BIN/../CTestTestfile.cmake" listing/
programs_of() {
    ctest --test-dir listing --show-only=json-v1 --tests-regex "^$1\$" |
        python3 "$(dirname "$0")/../../tools/scripts/programs-of-tests" | tr '\n' ' '
}

failed=0
while read -r test wanted; do
    found=$(programs_of "$test")
    if [[ $found != "$wanted " ]]; then
        echo "$test builds \"$found\", not \"$wanted\"" >&2
        failed=1
    fi
done <<'CASES'
play/first-hour-phone playtest
play/driver-documented playtest
play/screens local_backend playtest
play/outside-names local_backend playtest
play/tour playtest
unit/engine/io unit_tests
CASES
exit "$failed"
