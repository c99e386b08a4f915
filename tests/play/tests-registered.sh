# Every playtest script is one that ctest runs, and every other file of tests/play/ is a helper that a test names: a
# script with another suffix, or a helper that nothing takes, would pass every run without ever being run itself.
tests=$(cd "$(dirname "$0")/.." && pwd)
registered=$(ctest --test-dir "$BRISKLANE_BIN/.." --show-only=json-v1 |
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
if ((${#faults[@]})); then
    printf '%s\n' "${faults[@]}" >&2
    exit 1
fi
