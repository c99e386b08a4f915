/*
 * Checks how coroutine tasks start, wait and end, and where their errors go. The tests start
 * coroutines, step the loop with Frames, and then read counters, order strings, task results and
 * the errors taken from the log. A coroutine runs at once up to its first wait, so whatever a test
 * expects before the first Frames call comes from that first stretch.
 */
#include "engine/core/Task.h"

#include "engine/core/Loop.h"
#include "engine/core/time/Time.h"
#include "support/EngineTest.h"

namespace Korvalen::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = EngineTest;

// Its coroutines are members, which ties them to the component: they end when its owner is
// destroyed, whether or not anyone holds the task.
struct Counter : Component {
    // Counts resumptions: the first stretch stops at the wait and adds nothing, so two frames give
    // 2.
    Task<> Count(int& count) {
        for (;; ++count) co_await NextFrame();
    }
    Task<> CountNested(int& count) { co_await Count(count); }
    // Destroys its own owner while running. The code up to the next wait still runs, so steps
    // becomes 1, and that wait never returns.
    Task<> DestroySelf(int& steps) {
        co_await NextFrame();
        DestroyNow(&Owner());
        ++steps;
        co_await NextFrame();
        ++steps;
    }
    // The parameter lives in the coroutine's frame, so the pointer's use count shows when the
    // frame is freed.
    Task<> Hold(std::shared_ptr<int> held, Task<> gate) { co_await gate; }
    Task<> Await(Task<> work) { co_await work; }
};

Ref<Counter> MakeCounter() {
    return SceneObject::Create("Counter")->AddComponent<Counter>();
}

Task<int> FailAfterAFrame() {
    co_await NextFrame();
    throw ArgumentError("broken");
}

Task<> Await(Wait wait) {
    co_await wait;
}

TEST_F(TaskTest, ACoroutineEndsWithItsOwner) {
    int count = 0, steps = 0;
    const auto counter = MakeCounter();
    const CompletionSource<> never;
    const auto held = std::make_shared<int>();
    counter->Count(count);
    counter->Hold(held, never.GetTask());
    Frames(2);
    counter->DestroySelf(steps);
    Frames(5);

    // Two frames give 2. In the third, Count resumes before DestroySelf, which was started later,
    // and so reaches 3 before the owner goes.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskTest, ARoutineRunsWhileDisabledAndEndsWithItsSubtaskOnDeactivation) {
    int routine = 0, plain = 0;
    const auto counter = MakeCounter();
    counter->StartRoutine(counter->CountNested(routine));
    counter->Count(plain);
    // Disabling stops neither coroutine. Deactivating the owner ends the routine together with the
    // Count that it awaits, while the plain coroutine goes on, hence 2 against 4.
    counter->SetEnabled(false);
    Frames(2);
    counter->Owner().SetActive(false);
    counter->Owner().SetActive(true);
    Frames(2);

    EXPECT_EQ(routine, 2);
    EXPECT_EQ(plain, 4);
}

TEST_F(TaskTest, AnErrorGoesToWhoeverAwaitsItOrElseToTheLog) {
    const Task<int> watched = FailAfterAFrame();
    // Nobody keeps this task, so its error goes to the log. The error of the one above waits for
    // Result and is not logged, which is why a single entry is expected.
    FailAfterAFrame();
    Frames();

    EXPECT_THROW(watched.Result(), ArgumentError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

Task<> FailInAFrame() {
    co_await NextFrame();
    throw ArgumentError("broken routine");
}

// Awaiting Ended returns however the task ends, so the letter is added after a cancellation or an
// error as well.
Task<> Watch(Task<> watched, std::string& ends, char name) {
    co_await watched.Ended();
    ends += name;
}

TEST_F(TaskTest, EndedWaitsForAnyEndAndThrowsNothing) {
    std::string ends;
    const CompletionSource<> stopped, failed, succeeded;
    const std::vector<Task<>> watchers = {Watch(stopped.GetTask(), ends, 's'), Watch(failed.GetTask(), ends, 'f'),
                                          Watch(succeeded.GetTask(), ends, 'o'), Watch(Task<>(), ends, 'e')};
    // An empty task counts as ended, so its watcher is through before any frame or result.
    EXPECT_EQ(ends, "e");
    stopped.Cancel();
    failed.SetError(std::make_exception_ptr(ArgumentError("broken")));
    succeeded.SetResult();

    EXPECT_EQ(ends, "esfo");
    for (const Task<>& watcher : watchers) EXPECT_TRUE(watcher.IsDone() && !watcher.HasFailed());
    EXPECT_THROW(failed.GetTask().Result(), ArgumentError);
}

TEST_F(TaskTest, AComponentsRoutineLogsItsErrorOnceAndEndsQuietlyWhenStopped) {
    int count = 0;
    const auto counter = MakeCounter();
    counter->StartRoutine(FailInAFrame());
    // Stopping is no error for the log: it shows only as CancelledError to whoever reads the
    // result.
    const Task<> stopped = counter->StartRoutine(counter->Count(count));
    Frames(2);
    counter->Owner().SetActive(false);
    Frames();

    EXPECT_THROW(stopped.Result(), CancelledError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken routine")));
}

TEST_F(TaskTest, WaitsFollowTheirClocksAndCanBeCancelled) {
    Time::SetScale(0.5f);
    const Cancellation cancellation;
    const Task<> scaled = Await(Seconds(1)), real = Await(RealSeconds(1));
    const Task<> cancelled = Await(Seconds(100).Unless(cancellation));
    // At half speed one scaled second takes two real ones. The real wait is still running after 59
    // frames and done after 60; the scaled one is done by frame 120.
    Frames(59);
    EXPECT_TRUE(real.IsRunning());
    cancellation.Cancel();
    Frames();
    EXPECT_TRUE(real.IsDone());
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_THROW(cancelled.Result(), CancelledError);
    Frames(60);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, ASemaphorePassesOverAWaiterThatWasStopped) {
    Semaphore semaphore;
    std::string order;
    // Takes everything as parameters, since a coroutine's frame keeps its parameters but not the
    // captures of its lambda.
    const auto visit = [](Semaphore& gate, std::string& log, char name) -> Task<> {
        // The permit is held until the coroutine ends, a frame later, and then frees the place.
        const auto permit = co_await gate.Enter();
        log += name;
        co_await NextFrame();
    };
    visit(semaphore, order, 'a');
    // Stopped while it waits in line. When a leaves, the place must go to c; handed to the stopped
    // b, it would be lost and FreePlaces would not come back to 1.
    visit(semaphore, order, 'b').Stop();
    visit(semaphore, order, 'c');
    EXPECT_EQ(order, "a");
    Frames(2);
    EXPECT_EQ(order, "ac");
    EXPECT_EQ(semaphore.FreePlaces(), 1);
}

TEST_F(TaskTest, AWorkerCanSendToTheMainThreadAndShutdownDoesNotWaitForOne) {
    const auto askMainThread = [] {
        bool wasMain = false;
        // The local variable is captured by reference and read straight after, which works only
        // because Send returns once the main thread has run the function.
        MainThread::Send([&] { wasMain = MainThread::IsCurrent(); });
        return wasMain && !MainThread::IsCurrent();
    };
    const Task<bool> answered = RunOnWorker(askMainThread);
    Frames(2);
    EXPECT_TRUE(answered.Result());

    // No Frames call comes between this question and the restart, so the worker gets no answer and
    // the task is never completed.
    const Task<bool> abandoned = RunOnWorker(askMainThread);
    Workers::WaitUntilIdle();
    Restart();
    EXPECT_TRUE(abandoned.IsRunning());
}

// A worker's failure that reaches its waiter only after the waiter was stopped, by its owner's end or by the shutdown,
// had nobody who could take it: that is worth a line in the log, and never a crash report.
TEST_F(TaskTest, AFailureThatNoWaiterCouldTakeIsLoggedAsAWarningOnly) {
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](const LogEntry& entry) {
        if (entry.Level == LogLevel::Warning) warnings.push_back(entry.Message);
    });
    const auto failingWrite = [] { return RunOnWorker([] { throw IoError("No space left on device"); }); };

    auto gone = MakeCounter();
    gone->Await(failingWrite());
    // The waiter goes before any frame could bring it the worker's failure, which then arrives
    // with nobody to take it.
    DestroyNow(&gone->Owner());
    Workers::WaitUntilIdle();
    Frames(2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "after its owner ended";

    MakeCounter()->Await(failingWrite());
    Workers::WaitUntilIdle();
    Restart();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "after the shutdown";

    Log::RemoveListener(listener);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("No space left"), HasSubstr("No space left")));

    // One that somebody could have taken and nobody did is still an error.
    failingWrite();
    Workers::WaitUntilIdle();
    Frames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
}

} // namespace
} // namespace Korvalen::Engine
