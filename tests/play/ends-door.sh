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

# Built, the ends are held by what the objects call, and from which file and line, as the quick loop reads the objects
# that it has just built: an alias of an end, a pointer to one, a name pasted together or an end that a handler holds
# is named where it is written, which the text misses, and so is every other end of the C library, of POSIX and of
# the system (a report of an error that exits, the end of the calling thread, an alarm, another program in the game's
# place, a system call by its number, a trap); the library's own guards, the compiler's end of a function that may
# throw nothing, a process asked whether it lives, and the way out itself pass.
python3 "$root/tools/scripts/check_ends.py" --objects "$BRISKLANE_BIN/.." "$root"
rm -rf sample sample-build
mkdir -p sample/src/engine/core sample/src/engine/io sample/src/desktop
cat >sample/src/engine/core/Application.cpp <<'CPP'
#include <cstdlib>
#include <thread>

void EndProcess(int exitCode) { std::_Exit(exitCode); }

void Joined() {
    std::thread worker([] {});
    worker.join();
}
CPP
cat >sample/src/engine/io/Files.cpp <<'CPP'
#include <csignal>
#include <sys/types.h>

bool IsGone(pid_t process) { return ::kill(process, 0) != 0; }
CPP
cat >sample/src/desktop/Erase.cpp <<'CPP'
#include <cassert>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#define JOINED(a, b) a##b

void EndProcess(int exitCode);

using Ending = void (*)(int);
struct Erase {
    Ending End = &std::exit; // way
    std::function<void(int)> Quick = std::quick_exit; // way
    void exit(int) {}
};

Erase Kept;

void CutShort(Erase& erase) {
    erase.End(0);
    erase.Quick(0);
    erase.exit(0);
}

void Pasted() {
    JOINED(ab, ort)(); // way
}

void Signalled() {
    const pid_t self = getpid();
    kill(self, SIGKILL); // way
    auto* stop = &raise; // way
    stop(SIGABRT);
}

void Told(bool sound) {
    assert(sound); // way
}

void Ended() {
    void (*end)() = std::terminate; // way
    end();
}

void Said() {
    using std::exit;
    exit(1); // seen
}

std::string Never(const std::string& text) noexcept {
    return text + "!";
}

void Sound() {
    std::thread worker([] {});
    worker.join();
    EndProcess(1);
}
CPP
cat >sample/src/desktop/Ends.cpp <<'CPP'
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <err.h>
#include <error.h>
#include <exception>
#include <functional>
#include <pthread.h>
#include <sys/syscall.h>
#include <threads.h>
#include <unistd.h>

// The other ends of the C library, of POSIX and of the system, each reached in a way of its own: called, through a
// pointer, a std::function, a lambda, a template's argument, a virtual call and a handler.
void Reported() { err(EXIT_FAILURE, "the save"); } // way
void Said() { errx(EXIT_FAILURE, "the save"); } // way
void Listed(va_list arguments) { verr(EXIT_FAILURE, "%s", arguments); } // way
void Unlisted(va_list arguments) { verrx(EXIT_FAILURE, "%s", arguments); } // way
void Told() { error(EXIT_FAILURE, ENOENT, "the save"); } // way
void Placed() { error_at_line(EXIT_FAILURE, 0, __FILE__, __LINE__, "the save"); } // way

struct Worker {
    virtual ~Worker() = default;
    virtual void Stop() = 0;
};
struct Thread final : Worker {
    void Stop() override { pthread_exit(nullptr); } // way
};
Worker* MakeWorker() { return new Thread; }

template <class End>
void Later(End end) {
    end();
}
void Handed() { Later([] { thrd_exit(0); }); } // way
void Cancelled() { Later([] { pthread_cancel(pthread_self()); }); } // way

template <long (*Call)(long, ...)>
long Numbered(long number) {
    return Call(number, 0); // way
}
long ByNumber() { return Numbered<&syscall>(SYS_exit_group); }

void Sent() { std::function<int(int)>{gsignal}(SIGABRT); } // way
void Grouped() { killpg(getpgrp(), SIGKILL); } // way
void Queued() { pthread_sigqueue(pthread_self(), SIGKILL, {}); } // way
void Alarmed() { std::signal(SIGALRM, SIG_DFL), alarm(1); } // way
void Soon() { ualarm(1, 0); } // way
void Handled() { std::set_terminate([] { std::get_terminate()(); }); } // way
void Replaced(char* const* arguments) { execv("/bin/true", arguments); } // way
void Pointed(char* const* arguments) { int (*replace)(const char*, char* const*) = &execvp; replace("true", arguments); } // way
void Trapped() { __builtin_trap(); } // way
void Built() { __builtin_abort(); } // way
CPP
# The same ends, built optimised as the engine is, where a call through a pointer or a std::function is made direct.
mkdir -p sample/src/engine/hostile
cp sample/src/desktop/Ends.cpp sample/src/engine/hostile/Ends.cpp
for source in src/engine/core/Application.cpp src/engine/io/Files.cpp src/desktop/Erase.cpp src/desktop/Ends.cpp \
    src/engine/hostile/Ends.cpp; do
    optimised=-O0
    [[ $source == src/engine/* ]] && optimised=-O1
    mkdir -p "sample-build/CMakeFiles/game.dir/$(dirname "$source")"
    (cd sample && clang++-19 -std=c++20 $optimised -gline-tables-only -c "$source" \
        -o "../sample-build/CMakeFiles/game.dir/$source.o") || exit 1
done
# The build's list of commands says which objects are optimised, as the development build's does.
cat >sample-build/compile_commands.json <<'JSON'
[{"command": "clang++-19 -O1 -c x -o CMakeFiles/game.dir/src/engine/core/Application.cpp.o"},
 {"command": "clang++-19 -O1 -c x -o CMakeFiles/game.dir/src/engine/io/Files.cpp.o"},
 {"command": "clang++-19 -O1 -c x -o CMakeFiles/game.dir/src/engine/hostile/Ends.cpp.o"},
 {"command": "clang++-19 -c x -o CMakeFiles/game.dir/src/desktop/Ends.cpp.o"},
 {"command": "clang++-19 -c x -o CMakeFiles/game.dir/src/desktop/Erase.cpp.o"}]
JSON
find sample-build -name '*.o' >built.txt
status=0
BRISKLANE_CHANGED_OBJECTS=$PWD/built.txt python3 "$root/tools/scripts/check_ends.py" --objects sample-build sample \
    2>found.txt || status=$?
((status == 1)) ||
    { cat found.txt >&2 && echo "The check of the objects misses ends that the text hides." >&2 && exit 1; }
status=0
python3 "$root/tools/scripts/check_ends.py" sample 2>text.txt || status=$?
((status == 1)) || { cat text.txt >&2 && exit 1; }
planted=0
for file in src/desktop/Erase.cpp src/desktop/Ends.cpp src/engine/hostile/Ends.cpp; do
    lines=$(grep -n '// \(way\|seen\)$' "sample/$file" | cut -d: -f1)
    for line in $lines; do
        grep -q "^$file:$line: .* ends the process past" found.txt ||
            { cat found.txt >&2 && echo "Not found: $file:$line $(sed -n "${line}p" "sample/$file")" >&2 && exit 1; }
    done
    for line in $(grep -n '// way$' "sample/$file" | cut -d: -f1); do
        ! grep -q "^$file:$line:" text.txt ||
            { echo "The text alone finds $file:$line: make the way harder" >&2 && exit 1; }
    done
    planted=$((planted + $(wc -w <<<"$lines")))
done
[[ $(wc -l <found.txt) -eq $planted ]] ||
    { cat found.txt >&2 && echo "The check of the objects names more than the ends planted." >&2 && exit 1; }
# Without the way out among the objects of a whole build, the check says that it looks in the wrong place.
rm sample-build/CMakeFiles/game.dir/src/engine/core/Application.cpp.o
if python3 "$root/tools/scripts/check_ends.py" --objects sample-build sample 2>found.txt; then
    echo "The check of the objects passes a build without the way out." >&2
    exit 1
fi
grep -qF "the check looks in the wrong place" found.txt
