# A filtered ./test builds only the programs that its tests start: for a script, those that it, the scripts that it
# runs or sources, and theirs in turn call, and no others.
source "$(dirname "$0")/support/listed-tests.bash"
programs_of() {
    listed_tests --show-only=json-v1 --tests-regex "^$1\$" |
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

# A script that calls a program in braces or by a name with a dash, or through a helper that it sources, builds it;
# one that takes the programs' folder in another way builds them all.
mkdir -p planted/support
printf '"${BRISKLANE_BIN}/local_backend" &\nsource "$(dirname "$0")/support/helper.bash"\n' >planted/braces.sh
printf '"$BRISKLANE_BIN/policy-benchmark" --help\n' >planted/support/helper.bash
printf 'bin=$BRISKLANE_BIN\n"$bin/sheet"\n' >planted/aside.sh
while read -r script wanted; do
    found=$(printf '{"tests": [{"name": "play/%s", "command": ["bash", "%s"], "properties": [{"name": "ENVIRONMENT",
        "value": ["BRISKLANE_BIN=%s"]}]}]}' "$script" "$PWD/planted/$script" "$BRISKLANE_BIN" |
        python3 "$(dirname "$0")/../../tools/scripts/programs-of-tests" | tr '\n' ' ')
    if [[ $found != "$wanted " ]]; then
        echo "A script like $script builds \"$found\", not \"$wanted\"" >&2
        failed=1
    fi
done <<'CASES'
braces.sh local_backend policy-benchmark
aside.sh all
CASES
exit "$failed"
