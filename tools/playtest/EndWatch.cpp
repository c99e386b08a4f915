#include "playtest/EndWatch.h"

#include "playtest/Extensions.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Korvalen::Playtest {
namespace {

/// What the game's process tells its watcher, in memory that both share; read once the game has ended.
struct Shared {
    std::atomic<bool> OnPurpose = false;
    std::atomic<bool> Reported = false;
    std::atomic<bool> EndExpected = false;
    char Place[4096] = "start-up";
};

Shared* Told = nullptr;
pid_t Game = 0;

/// The signals by which a caller stops a launch (a time limit, a key pressed in the terminal), passed on to the game.
constexpr int Passed[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2};

void PassOn(int signal) {
    if (Game > 0) ::kill(Game, signal);
}

void WriteToStandardError(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0 && errno != EINTR) return;
        if (written > 0) text.remove_prefix(static_cast<size_t>(written));
    }
}

/// The watcher holds no thread, no file and no part of the game: it only waits, and then ends as the game did.
[[noreturn]] void Watch() {
    for (const int signal : Passed) {
        struct sigaction action = {};
        action.sa_handler = &PassOn;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
    int status = 0;
    while (::waitpid(Game, &status, 0) < 0) {
        if (errno != EINTR) ::_exit(EXIT_FAILURE);
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        std::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
        std::raise(signal);
        ::_exit(128 + signal);
    }
    const int code = WEXITSTATUS(status);
    if (Told->OnPurpose || Told->EndExpected) ::_exit(code);
    if (Told->Reported) ::_exit(code == EXIT_SUCCESS ? EXIT_FAILURE : code);
    WriteToStandardError(fmt::format("FAILED at {}\n  The game ended the process itself, with status {}, before the "
                                     "script's last line; a script that expects that says so with expect-end.\n",
                                     Told->Place, code));
    ::_exit(EXIT_FAILURE);
}

/// A thread of the driver's or a library's would be missing from the game's process after the split.
bool HasOtherThreads() {
    std::error_code error;
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task", error);
    return error || std::distance(tasks, std::filesystem::directory_iterator()) != 1;
}

void RunExpectingEnd(Session& session, Arguments& arguments) {
    Arguments command(arguments.Rest());
    if (command.IsEmpty()) throw Failure("The command is missing; it is: expect-end COMMAND");
    EndWatch::SetEndExpected(true);
    Command::RunWords(session, command);
    EndWatch::SetEndExpected(false);
    throw Failure("The game still runs after the command, where the script expects it to end the process.");
}

const Command ExpectEnd("expect-end", "COMMAND", &RunExpectingEnd);

} // namespace

void EndWatch::Start() {
    if (Told || HasOtherThreads()) return;
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return;
    Told = new (memory) Shared();
    std::fflush(nullptr);
    const pid_t watcher = ::getpid();
    Game = ::fork();
    if (Game < 0) {
        Game = 0;
        return;
    }
    if (Game > 0) Watch();
    // A watcher killed outright takes the game with it, as a kill of the launch did before it was split.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != watcher) ::_exit(EXIT_FAILURE);
}

void EndWatch::SetPlace(std::string_view place) {
    if (!Told) return;
    const size_t length = std::min(place.size(), sizeof(Told->Place) - 1);
    std::copy_n(place.data(), length, Told->Place);
    Told->Place[length] = '\0';
}

void EndWatch::EndingOnPurpose() {
    if (Told) Told->OnPurpose = true;
}

void EndWatch::FailureReported() {
    if (Told) Told->Reported = true;
}

void EndWatch::SetEndExpected(bool expected) {
    if (Told) Told->EndExpected = expected;
}

} // namespace Korvalen::Playtest
