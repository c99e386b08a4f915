# The checks that read the sources as a whole and take seconds, each a script of tools/scripts/ that fails with what
# it found. A filtered ./test runs each as a step of its own; CI's layering step runs all of them. A new check is one
# more name here. Source it from the project's root.
source_checks=(check_layers.py check_enums.py check_text.py check_countdowns.py check_save.py check_outside.py
    check_bounds.py check_clock.py check_casts.py check_statuses.py check_languages.py check_zones.py
    check_schedule_dates.py)

# run_source_checks: runs every check, even after one has failed; each that fails is added to failed_steps, and so is
# this list when a check of tools/scripts/ is missing from it, which nothing would run.
run_source_checks() {
    local check unlisted=()
    for check in tools/scripts/check_*.py; do
        [[ " ${source_checks[*]} " == *" ${check##*/} "* ]] || unlisted+=("${check##*/}")
    done
    if ((${#unlisted[@]})); then
        echo "tools/scripts/source-checks.sh does not list ${unlisted[*]}, so nothing runs it: add it to source_checks." >&2
        failed_steps+=(source-checks.sh)
    fi
    for check in "${source_checks[@]}"; do
        python3 "tools/scripts/$check" || failed_steps+=("$check")
    done
}
