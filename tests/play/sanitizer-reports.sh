# A sanitizer's report fails the test that produced it, whatever way its process ends: a race in a game that ends
# itself at once with status 0 (as Application::EndProcess does), in one killed, and a heap fault in one whose status
# the script throws away. Planted in small programs built here with each sanitizer, and run as ctest runs every test
# (tools/scripts/sanitizer-reports), each fails with its report shown; a program without a fault passes however it
# ends, and a failing one keeps its own status. Every test that ctest runs goes through it.
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/play/support/listed-tests.bash"
rm -rf plants && mkdir plants

cat >plants/race.cpp <<'CPP'
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>
int Shared;
int main(int argc, char** argv) {
    std::thread other([] { Shared = 1; });
    Shared = argc;
    other.join();
    if (std::strcmp(argv[1], "kill") == 0) ::kill(::getpid(), SIGKILL);
    std::_Exit(0);
}
CPP
cat >plants/heap.cpp <<'CPP'
int main(int argc, char**) {
    int* numbers = new int[4];
    delete[] numbers;
    return numbers[argc];
}
CPP
cat >plants/sound.cpp <<'CPP'
#include <atomic>
#include <cstdlib>
#include <thread>
std::atomic<int> Shared;
int main(int argc, char**) {
    std::thread other([] { Shared = 1; });
    Shared = argc;
    other.join();
    std::_Exit(argc == 2 ? 3 : 0);
}
CPP
built=()
build() {
    clang++-19 -std=c++20 -g "-fsanitize=$1" "plants/$2.cpp" -o "plants/$2-$1" &
    built+=($!)
}
build thread race
build address heap
build thread sound
build address sound
for pid in "${built[@]}"; do wait "$pid"; done

status=0
# run NAME WANTED COMMAND...: the command as ctest runs a test, in a folder of its own, must end with status WANTED and
# show a report (with "report") or none.
run() {
    local name=$1 wanted=$2 shown=$3 got=0
    shift 3
    mkdir -p "runs/$name"
    (cd "runs/$name" && "$root/tools/scripts/sanitizer-reports" "$@") >"runs/$name.log" 2>&1 || got=$?
    local said=none
    grep -q 'A sanitizer reported a fault' "runs/$name.log" && said=report
    if ((got != wanted)) || [[ $said != "$shown" ]]; then
        cat "runs/$name.log" >&2
        echo "$name: status $got and $said shown, where it must be status $wanted and $shown." >&2
        status=1
    fi
}
plants=$PWD/plants
run race-ended-at-once 1 report "$plants/race-thread" end
run race-killed 137 report bash -c "\"$plants/race-thread\" kill"
run heap-status-thrown-away 1 report bash -c "\"$plants/heap-address\"; exit 0"
run sound-with-threads 0 none "$plants/sound-thread"
run sound-with-addresses 0 none "$plants/sound-address"
run sound-failing 3 none "$plants/sound-thread" fails
# What the report says is shown with the test's failure.
grep -q 'WARNING: ThreadSanitizer: data race' runs/race-ended-at-once.log ||
    { echo "The race's report is not shown with its test's failure." >&2 && status=1; }
grep -q 'ERROR: AddressSanitizer: heap-use-after-free' runs/heap-status-thrown-away.log ||
    { echo "The heap fault's report is not shown with its test's failure." >&2 && status=1; }

# Every test that ctest runs, in whichever preset, goes through the reader of the reports.
unread=$(listed_tests --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    if not test.get("command", [""])[0].endswith("/tools/scripts/sanitizer-reports"):
        print(test["name"])')
if [[ -n $unread ]]; then
    echo "These tests run without tools/scripts/sanitizer-reports, so a report in them that the way of ending hides" \
        "would pass: $(echo $unread)" >&2
    status=1
fi
exit "$status"
