# What the tests of memory follow, from the output of a playtest whose script prints `sanitizers`: the resident size
# of each `stats` line, or in an instrumented build the heap that the program holds. There freed memory waits in the
# sanitizer's quarantine, so the resident size grows where the program keeps nothing; the heap it counts truly, and
# what leaks its leak checker finds when the game ends.
memory_figures() {
    local key=rss_mb
    grep -q '^sanitizers=' <<<"$1" || { echo "The playtest did not print sanitizers." >&2 && return 1; }
    grep -qx 'sanitizers=none' <<<"$1" || key=heap_mb
    sed -En "s/.*\"$key\":([0-9.]+).*/\1/p" <<<"$1"
}
