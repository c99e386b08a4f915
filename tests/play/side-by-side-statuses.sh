# Launches played side by side are told apart by their own statuses, even where the shell no longer knows a child that
# has ended, as happens once a later child of its own takes the same process id (on a busy machine, whose ids wrap):
# here each launch's id is swapped for that of a process that the shell never started, and `together` still fails
# for the launch that failed alone.
source "$(dirname "$0")/support/side-by-side.bash"
set -u
alongside passed true
alongside failed false
alongside passed-too sh -c 'sleep 1'
wait "${apart_pids[@]}" || true
for at in "${!apart_pids[@]}"; do
    apart_pids[at]=$(sh -c 'echo $$')
done
if together 2>said.txt; then
    echo "together passes where a launch failed" >&2 && exit 1
fi
grep -q '^failed failed:' said.txt || { cat said.txt >&2 && echo "together does not name the launch that failed" >&2 && exit 1; }
if grep -q '^passed' said.txt; then
    cat said.txt >&2 && echo "together names a launch that passed as failed" >&2 && exit 1
fi
alongside passed-again true
together || { echo "together fails where every launch passed" >&2 && exit 1; }
