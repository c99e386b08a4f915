# The checks that read the sources as a whole and take seconds, each a script of tools/scripts/ that fails with what
# it found. A filtered ./test runs each as a step of its own; CI's layering step runs all of them. A new check is one
# more name here. Source it from the project's root.
source_checks=(check_layers.py check_enums.py check_text.py check_countdowns.py check_save.py check_outside.py
    check_ends.py
    check_bounds.py check_clock.py check_casts.py check_statuses.py check_languages.py check_zones.py
    check_schedule_dates.py check_dice.py check_figures.py check_signed.py check_names.py check_timers_swept.py
    check_stored_keys.py check_one_place.py check_records_swept.py)

# run_source_checks: runs every check, even after one has failed, side by side (as many at once as the tests may run),
# and shows what each said in the list's order; each that fails is added to failed_steps, and so is this list when a
# check of tools/scripts/ is missing from it, which nothing would run. With CHANGED, a list of the files that differ from
# main, each ended by a NUL, a check whose findings are each about one file reads those alone before its first pass
# (tools/scripts/kept_results.py); without it, every check reads the whole tree, as CI's do.
run_source_checks() {
    local check unlisted=() said changed=${1:-}
    for check in tools/scripts/check_*.py; do
        [[ " ${source_checks[*]} " == *" ${check##*/} "* ]] || unlisted+=("${check##*/}")
    done
    if ((${#unlisted[@]})); then
        echo "tools/scripts/source-checks.sh does not list ${unlisted[*]}, so nothing runs it: add it to source_checks." >&2
        failed_steps+=(source-checks.sh)
    fi
    said=$(mktemp -d)
    printf '%s\0' "${source_checks[@]}" | BRISKLANE_CHANGED_SOURCES=$changed xargs -0 -P "${BRISKLANE_TEST_JOBS:-$(nproc)}" -I '{}' \
        sh -c 'python3 "tools/scripts/$1" >"$2/$1.out" 2>"$2/$1.err"; echo $? >"$2/$1.status"' sh '{}' "$said"
    for check in "${source_checks[@]}"; do
        cat "$said/$check.out"
        cat "$said/$check.err" >&2
        [[ $(cat "$said/$check.status" 2>/dev/null) == 0 ]] || failed_steps+=("$check")
    done
    rm -rf "$said"
}

# The checks that read what the built objects call, which no alias, pasted name, macro or pointer hides from them.
object_checks=(check_outside.py check_bounds.py check_clock.py check_casts.py check_dice.py check_ends.py
    check_signed.py check_one_place.py)

# run_object_checks BUILD: runs each on the objects of BUILD built since they last passed there, side by side, and
# adds each that fails to failed_steps as "NAME --objects". An object that is not rebuilt is not read again, and a check
# that failed reads the same objects at its next run. Before their first pass in a checkout they read the objects that
# its change from main reaches (tools/scripts/objects-of-change), main's own having passed CI, and every object where
# there is no main to start from.
run_object_checks() {
    local build=$1 stamp=$1/objects-checked check said changed newer=() status=0 since=built
    said=$(mktemp -d)
    touch "$stamp.next"
    [[ -f $stamp ]] && newer=(-newer "$stamp")
    changed=$said/changed
    if [[ -f $stamp ]] || ! tools/scripts/objects-of-change "$build" >"$changed"; then
        find "$build/CMakeFiles" -name '*.o' "${newer[@]}" >"$changed"
    else
        since=reached
    fi
    if [[ -s $changed ]]; then
        if [[ $since == built ]]; then
            echo "Reading the $(wc -l <"$changed") objects built since the checks of the objects last passed."
        else
            echo "Reading the $(wc -l <"$changed") objects that the change from main reaches."
        fi
        printf '%s\0' "${object_checks[@]}" | BRISKLANE_CHANGED_OBJECTS=$changed \
            xargs -0 -P "${BRISKLANE_TEST_JOBS:-$(nproc)}" -I '{}' sh -c \
            'python3 "tools/scripts/$1" --objects "$3" >"$2/$1.out" 2>"$2/$1.err"; echo $? >"$2/$1.status"' \
            sh '{}' "$said" "$build"
        for check in "${object_checks[@]}"; do
            cat "$said/$check.out"
            cat "$said/$check.err" >&2
            [[ $(cat "$said/$check.status" 2>/dev/null) == 0 ]] || { failed_steps+=("$check --objects") && status=1; }
        done
    fi
    ((status)) || mv "$stamp.next" "$stamp"
    rm -rf "$said"
}
