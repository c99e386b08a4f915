# Every playtest script is one that ctest runs, and every other file of tests/play/ is a helper that a test names: a
# script with another suffix, or a helper that nothing takes, would pass every run without ever being run itself. So
# too every check of the sources is one that the quick loop and CI run.
tests=$(cd "$(dirname "$0")/.." && pwd)
source "$tests/play/support/listed-tests.bash"
registered=$(listed_tests --show-only=json-v1 |
    python3 -c 'import json, sys; print("\n".join(" ".join(test["command"]) for test in json.load(sys.stdin)["tests"]))')
faults=()
while IFS= read -r -d '' file; do
    name=${file#"$tests/"}
    if [[ $name == play/support/* ]]; then
        grep -rlqF --exclude="$(basename "$name")" "$(basename "$name")" "$tests" ||
            faults+=("$name is a helper that no file of tests/ names")
    elif [[ $name != *.play && $name != *.sh ]]; then
        faults+=("$name is neither a playtest (.play) nor a script of several launches (.sh), so ctest never runs it")
    elif [[ $registered != *"$file"* ]]; then
        faults+=("$name is a playtest that ctest does not run")
    fi
done < <(find "$tests/play" -type f -print0)
# Each folder of the fuzzers' seeds is replayed by the fuzzer of its name.
for seeds in "$tests"/fuzz/seeds/*/; do
    name=$(basename "$seeds")
    [[ -f $tests/fuzz/$name.cpp ]] || faults+=("fuzz/seeds/$name/ names no fuzzer (fuzz/$name.cpp), so nothing replays it")
done
# A playtest lists the build's tests through listed_tests, as a ctest of its own in the build would take the place of
# the log of the run that it is part of, and CI would count none of that run's tests.
while IFS= read -r -d '' file; do
    [[ $file == */support/listed-tests.bash ]] && continue
    if grep -qE '(^|[^-_/[:alnum:]])ctest[[:space:]]+-' "$file"; then
        faults+=("${file#"$tests/"} runs ctest itself; list the tests with listed_tests")
    fi
done < <(find "$tests/play" -type f \( -name '*.sh' -o -name '*.bash' -o -name '*.play' \) -print0)
if ((${#faults[@]})); then
    printf '%s\n' "${faults[@]}" >&2
    exit 1
fi

# A check of tools/scripts/ that tools/scripts/source-checks.sh does not list fails the checks' run, which names it.
rm -rf checks && mkdir -p checks/tools/scripts
cp "$tests/../tools/scripts/source-checks.sh" checks/tools/scripts/
for check in $(source checks/tools/scripts/source-checks.sh && echo "${source_checks[@]}") check_planted.py; do
    printf 'pass\n' >"checks/tools/scripts/$check"
done
found=$(cd checks && source tools/scripts/source-checks.sh && failed_steps=() && run_source_checks 2>&1 &&
    echo "failed: ${failed_steps[*]}")
if [[ $found != *"does not list check_planted.py"*"failed: source-checks.sh" ]]; then
    echo "A check that source-checks.sh does not list passes unrun: $found" >&2
    exit 1
fi
