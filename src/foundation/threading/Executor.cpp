/*
 * Turns a delay in seconds into a time span and schedules the action on the bound looper.
 */
#include "foundation/threading/Executor.h"

#include "foundation/util/Assert.h"

namespace Korvalen::Enterprise {

Executor::Executor(bool attachLooper) {
    // Whoever passes false has to set `Looper` before the first post.
    if (!attachLooper) return;
    // Checked first, because `ThreadInstance` would quietly make a missing looper.
    Assert::State(Looper::DoesLooperExistForCurrentThread(), "Looper does not exist for current thread");
    Looper = Looper::ThreadInstance();
}

void Executor::Post(LooperAction action, double delay) {
    Schedule(std::move(action), TimeSpan::FromSeconds(delay));
}

void Executor::Schedule(LooperAction action, TimeSpan delay) {
    Need(Looper).Schedule(std::move(action), delay);
}

} // namespace Korvalen::Enterprise
