/*
 * Keeps one process-wide tally of commits behind static functions and kills the process inside
 * `BeforeCommit` when the tally reaches the chosen number. The numbers are atomic, so only the
 * last words need the lock.
 */
#include "engine/io/StoreCommits.h"

#include "engine/core/Static.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace Korvalen::Engine {
namespace {

struct CommitCount {
    std::atomic<int> Counted = 0;
    std::atomic<int> StopBefore = 0;
    std::atomic<bool> IsMarked = true;
    std::mutex Mutex;
    std::function<void()> LastWords;
};

CommitCount& Count() {
    return Static<CommitCount>();
}

} // namespace

void StoreCommits::Mark() {
    Count().Counted = 0;
    Count().IsMarked = true;
}

void StoreCommits::WaitForMark() {
    Count().IsMarked = false;
}

int StoreCommits::Counted() {
    return Count().Counted;
}

void StoreCommits::StopBefore(int commit) {
    Count().StopBefore = commit;
}

void StoreCommits::SetLastWords(std::function<void()> lastWords) {
    const std::scoped_lock lock(Count().Mutex);
    Count().LastWords = std::move(lastWords);
}

void StoreCommits::BeforeCommit() {
    CommitCount& count = Count();
    const int commit = ++count.Counted;
    // The tally runs on while a stop is held back, but `Mark` returns it to 0: after
    // `StopBefore(2)` and `Mark`, the first commit passes and the second kills.
    if (!count.IsMarked || count.StopBefore <= 0 || commit != count.StopBefore) return;
    std::fflush(nullptr);
    {
        const std::scoped_lock lock(count.Mutex);
        // The kill comes whatever these do.
        try {
            if (count.LastWords) count.LastWords();
        } catch (...) {
        }
    }
    std::fflush(nullptr);
    ::kill(::getpid(), SIGKILL);
}

} // namespace Korvalen::Engine
