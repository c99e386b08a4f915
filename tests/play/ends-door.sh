# The game ends the process itself only through Engine::Application::EndProcess, which the playtest driver hears of
# first. The check names every other end under src/, passing over comments, texts, members and other namespaces' calls
# of the same name, and the places that it lists with their reasons.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_ends.py" "$root"

rm -rf sample
mkdir -p sample/src/engine/core sample/src/engine/io sample/src/desktop sample/tools/playtest
cat >sample/src/engine/core/Application.cpp <<'CPP'
void Application::EndProcess(int exitCode) { std::_Exit(exitCode); }
CPP
cat >sample/src/engine/io/StoreCommits.cpp <<'CPP'
void StoreCommits::BeforeCommit() { ::kill(::getpid(), SIGKILL); }
CPP
cat >sample/src/desktop/Crash.cpp <<'CPP'
// std::exit(1) in a comment ends nothing, nor "abort()" in a text.
std::exit(EXIT_FAILURE);
::_exit(1);
if (broken) quick_exit(2);
std::abort();
std::terminate();
_Exit (3);
kill( getpid (), SIGKILL);
std::raise(SIGABRT);
request.abort(); transfer->exit(); Tasks::terminate(); std::set_terminate(&OnTerminate); ::kill(child, SIGTERM);
Engine::Application::EndProcess(EXIT_FAILURE);
CPP
cat >sample/tools/playtest/Session.cpp <<'CPP'
void Session::Kill(int exitCode) { std::_Exit(exitCode); }
CPP
if python3 "$root/tools/scripts/check_ends.py" sample 2>found.txt; then
    echo "The check misses an end of the process past EndProcess." >&2
    exit 1
fi
for line in 2:std::exit 3:::_exit 4:quick_exit 5:std::abort 6:std::terminate 7:_Exit 8:kill\(getpid\(\) 9:std::raise; do
    grep -qF "src/desktop/Crash.cpp:${line%%:*}: ${line#*:} " found.txt || { echo "Not found: $line" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 8 ]] || { cat found.txt >&2 && echo "The check finds more than the sample's." >&2 && exit 1; }

# A listed place that no longer ends the process is taken off the list, and without the way out itself the check would
# pass over nothing: it says that it looks in the wrong place.
rm sample/src/desktop/Crash.cpp
echo 'void StoreCommits::BeforeCommit() {}' >sample/src/engine/io/StoreCommits.cpp
if python3 "$root/tools/scripts/check_ends.py" sample 2>found.txt; then
    echo "The check passes a listed place that ends nothing." >&2
    exit 1
fi
grep -qF "src/engine/io/StoreCommits.cpp is listed in check_ends.py but ends the process nowhere" found.txt
rm sample/src/engine/core/Application.cpp
if python3 "$root/tools/scripts/check_ends.py" sample 2>found.txt; then
    echo "The check passes a tree without the way out." >&2
    exit 1
fi
grep -qF "the check looks in the wrong place" found.txt
