# Launches played side by side keep their own statuses: once this shell has forgotten its children (as it does on a
# loaded machine, where the system hands a child's number to another before it is waited for), the one that passed
# still passes, the one that failed still fails and shows its log, and a function that fails stops where it fails.
source "$(dirname "$0")/support/side-by-side.bash"
stops() {
    echo "begun"
    false
    echo "went on"
}
alongside passed bash -c 'sleep 0.3; exit 0'
alongside failed bash -c 'echo "the failed launch"; sleep 0.3; exit 3'
alongside stopped stops
alongside read bash -c 'read -r line; [[ $line == given ]]' <<<given
sleep 1
disown -a
status=0
together 2>said.txt || status=$?
faults=()
((status == 1)) || faults+=("together ended with $status")
grep -qx "failed failed:" said.txt || faults+=("the failed launch is not named")
grep -qx "the failed launch" said.txt || faults+=("the failed launch's log is not shown")
grep -qx "stopped failed:" said.txt || faults+=("the function that failed is not named")
! grep -q "went on" said.txt || faults+=("the function went on past its failure")
! grep -qE "^(passed|read) failed:|not a child" said.txt || faults+=("a launch that passed is taken to have failed")
if ((${#faults[@]})); then
    cat said.txt >&2
    printf '%s\n' "${faults[@]}" >&2
    exit 1
fi
