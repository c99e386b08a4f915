# A change that reaches threads or memory lands only once the sanitizers' whole runs pass on it: .ci/run adds them for
# a source that takes a lock, a worker or a raw copy, and for the instrumentation's own files, and not for one that
# does neither. .ci/run runs here on a repository of its own, whose ./test and other steps are stand-ins that say how
# they were called.
root=$(dirname "$0")/../..
rm -rf sample
mkdir -p sample/.ci sample/tools/scripts sample/src sample/cmake sample/build/release/bin
cp "$root/.ci/run" sample/.ci/
printf 'run_source_checks() { :; }\n' >sample/tools/scripts/source-checks.sh
printf '#!/bin/bash\necho "./test $*" >>calls\n' >sample/test
printf '#!/bin/bash\n' | tee sample/run sample/build/release/bin/playtest >/dev/null
chmod +x sample/test sample/run sample/build/release/bin/playtest
printf 'void Draw();\n' >sample/src/Painter.cpp
printf '# none\n' >sample/cmake/sanitizer-threads.txt
printf 'calls\nbuild/\n' >sample/.gitignore
cd sample
git init -q -b main && git -c user.name=t -c user.email=t@t add -A && git -c user.name=t -c user.email=t@t commit -qm start
git checkout -q -b change

status=0
# Runs .ci/run on the tree as it stands, and says whether it took the two whole runs.
takes_instruments() {
    rm -f calls
    .ci/run >/dev/null 2>&1 || true
    grep -qxs './test --sanitize' calls && grep -qxs './test --threads' calls
}
expect_instruments() {
    if takes_instruments; then
        [[ $1 == yes ]] || { echo "$2: .ci/run took the sanitizers' whole runs" && status=1; }
    else
        [[ $1 == no ]] || { echo "$2: .ci/run left out the sanitizers' whole runs" && status=1; }
    fi
}

expect_instruments no "no change"
printf 'void Draw() { int x = 1; }\n' >src/Painter.cpp
expect_instruments no "a change that reaches neither"
printf '#include <mutex>\nstd::mutex Lock;\n' >src/Worker.cpp
expect_instruments yes "a new source that takes a lock"
git -c user.name=t -c user.email=t@t add -A && git -c user.name=t -c user.email=t@t commit -qm lock
expect_instruments yes "a committed one"
git checkout -q main
printf 'void Copy(char* to, const char* from) { std::memcpy(to, from, 4); }\n' >src/Painter.cpp
expect_instruments yes "a raw copy, on main itself"
git checkout -q -- src/Painter.cpp
printf 'race:other.so\n' >cmake/sanitizer-threads.txt
expect_instruments yes "the instrumentation's own file"
git checkout -q -- cmake/sanitizer-threads.txt
# Asked for by name, they run alone.
rm -f calls
.ci/run sanitize threads >/dev/null 2>&1 || true
ran=$(cat calls 2>/dev/null || true)
[[ $ran == $'./test --sanitize\n./test --threads' ]] || { echo ".ci/run sanitize threads ran: $ran" && status=1; }
exit $status
