# The checks that read the sources as a whole and take seconds, each a script of tools/scripts/ that fails with what
# it found. A filtered ./test runs each as a step of its own; CI's layering step runs all of them. A new check is one
# more name here. Source it from the project's root.
source_checks=(check_layers.py check_enums.py check_text.py check_countdowns.py check_save.py check_outside.py
    check_ends.py
    check_bounds.py check_clock.py check_casts.py check_statuses.py check_languages.py check_zones.py
    check_schedule_dates.py)

# run_source_checks: runs every check, even after one has failed, side by side (as many at once as the tests may run),
# and shows what each said in the list's order; each that fails is added to failed_steps, and so is this list when a
# check of tools/scripts/ is missing from it, which nothing would run.
run_source_checks() {
    local check unlisted=() said
    for check in tools/scripts/check_*.py; do
        [[ " ${source_checks[*]} " == *" ${check##*/} "* ]] || unlisted+=("${check##*/}")
    done
    if ((${#unlisted[@]})); then
        echo "tools/scripts/source-checks.sh does not list ${unlisted[*]}, so nothing runs it: add it to source_checks." >&2
        failed_steps+=(source-checks.sh)
    fi
    said=$(mktemp -d)
    printf '%s\0' "${source_checks[@]}" | xargs -0 -P "${BRISKLANE_TEST_JOBS:-$(nproc)}" -I '{}' \
        sh -c 'python3 "tools/scripts/$1" >"$2/$1.out" 2>"$2/$1.err"; echo $? >"$2/$1.status"' sh '{}' "$said"
    for check in "${source_checks[@]}"; do
        cat "$said/$check.out"
        cat "$said/$check.err" >&2
        [[ $(cat "$said/$check.status" 2>/dev/null) == 0 ]] || failed_steps+=("$check")
    done
    rm -rf "$said"
}
