/*
 * Exercises the main thread's executor, the routine executor built on it and the worker threads,
 * with delays measured on a clock that the tests move by hand. Most tasks add letters to one
 * shared string, so that a single comparison tells both which of them ran and in what order. Work
 * for the main thread and for routines proceeds as a test pumps frames, while a worker runs on its
 * own thread, so its tests count in atomics and wait with RunUntil or WaitForPosted before they
 * look.
 */
#include "foundation/threading/MainExecutor.h"
#include "foundation/threading/RoutineExecutor.h"
#include "foundation/threading/TaskFeedback.h"
#include "foundation/threading/ThreadExecutor.h"
#include "foundation/threading/ThreadingSchema.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

class ExecutorsTest : public EngineTest {
protected:
    ExecutorsTest() { Engine::Clock::Set(DateTime(2031, 1, 1, 0, 0, 0, DateTimeKind::Utc)); }

    // The task holds the fixture by pointer and writes to Ran without a lock, so it must run on
    // the main thread and before the fixture is gone.
    auto Note(char letter) {
        return [this, letter] { Ran += letter; };
    }

    Ref<MainExecutor> Main = Engine::SceneObject::Create("Main")->AddComponent<MainExecutor>();
    std::string Ran;
};

TEST_F(ExecutorsTest, DueTasksRunInPostingOrderAndNewOnesWaitForTheNextPass) {
    // Among the tasks that are due, posting order decides and not the due time: 'b' is due at once
    // and 'a' only after 0.2 s, yet at 0.3 s the result is "ab".
    Main->Post(Note('a'), 0.2);
    Main->Post(Note('z'), 5);
    Main->Post([this] {
        Ran += 'b';
        // Posted from within a running pass, so it is held over: 'c' is still absent after the
        // first Frames().
        Main->Post(Note('c'));
    });
    Engine::Clock::Advance(TimeSpan::FromSeconds(0.3));
    Frames();
    EXPECT_EQ(Ran, "ab");
    Frames(2);
    EXPECT_EQ(Ran, "abc");
}

TEST_F(ExecutorsTest, TheLooperSurvivesAFailedTask) {
    Main->Post([this] {
        // Posted before the failure below, so it stays queued although the task that posted it
        // fails. It runs on a later pass, after 'a', which was already waiting.
        Main->Post(Note('b'));
        // Looping from inside a task re-enters the running pass, which throws; the looper reports
        // the error and goes on to the next task.
        Main->Looper->LoopOnce();
    });
    Main->Post(Note('a'));
    Frames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Concurrent call is not allowed")));
    EXPECT_EQ(Ran, "ab");
}

// A delay is a span: the device's clock turned back while a task waits does not hold it up until the device catches
// up, and turned forward it does not bring the task on. Each looper is held to it: the main thread's, a worker's and
// the routines'.
TEST_F(ExecutorsTest, ADelayIsASpanThatTurningTheDevicesClockNeitherHoldsUpNorBringsOn) {
    using namespace std::chrono_literals;
    RoutineExecutor routines(Main);
    ThreadExecutor worker("worker");
    worker.SetSleepMillis(1);
    std::atomic<int> workerRan = 0;
    for (const double hours : {-5.0, 5.0}) {
        SCOPED_TRACE(fmt::format("the clock turned by {} h", hours));
        Ran.clear();
        // The worker's count runs on through both rounds, unlike Ran, so each round compares with
        // its own start.
        const int workerBefore = workerRan;
        Main->Post(Note('m'), 2);
        routines.Post(
            [this] {
                Ran += 'r';
                // False ends a routine, so this one takes a single step.
                return false;
            },
            2);
        worker.Post([&] { ++workerRan; }, 2);
        Engine::Clock::Shift(TimeSpan::FromHours(hours));

        // The delay is 2 s: at 1.9 s nothing may run, at 2.1 s everything must. Were the delay
        // tied to the time of day, the turn by -5 h would hold the tasks up for hours and the one
        // by +5 h would release them here.
        Engine::Clock::Advance(TimeSpan::FromSeconds(1.9));
        Frames(3);
        // Gives the worker time to run whatever it takes to be due, so that an unchanged count
        // means a task held back and not just a slow thread.
        ThreadExecutor::WaitForPosted(1s);
        EXPECT_EQ(Ran, "");
        EXPECT_EQ(workerRan, workerBefore);

        Engine::Clock::Advance(TimeSpan::FromSeconds(0.2));
        // Only the number of letters is checked, as the order of 'm' and 'r' is not part of the
        // rule.
        EXPECT_TRUE(RunUntil([&] { return Ran.size() == 2 && workerRan == workerBefore + 1; }))
            << Ran << " " << workerRan - workerBefore;
    }
}

// Ticks points to a number outside the object, so that the test can still read it once the owner
// is destroyed.
struct Counter : Engine::Trackable {
    void Tick() { ++*Ticks; }
    int* Ticks = nullptr;
};

TEST_F(ExecutorsTest, AMethodCanBeUnscheduledAndEndsWithItsOwner) {
    int ticks = 0;
    auto counter = std::make_unique<Counter>();
    counter->Ticks = &ticks;
    for (int post = 0; post < 3; ++post) Main->Post({counter.get(), &Counter::Tick});
    // A task made of an object and a method is matched by that pair, so one freshly built pair
    // removes all three posts.
    EXPECT_EQ(Main->RemoveAllSchedules({counter.get(), &Counter::Tick}), 3);

    Main->Post({counter.get(), &Counter::Tick});
    // The owner goes while its task is queued. The task must be dropped, since running it would
    // call a method of a freed object.
    counter.reset();
    Frames();
    EXPECT_EQ(ticks, 0);
}

TEST_F(ExecutorsTest, FeedbackFromAThreadComesBackToTheMainThreadInOrder) {
    const auto onFinish = [this](int result) { Ran += fmt::format("{} {}", result, Main->IsMainThread()); };
    const TaskFeedback<int> feedback = ExecutorTaskFeedbackWrapper<int>({Note('s'), nullptr, onFinish, nullptr});

    ThreadExecutor worker("worker");
    worker.Post([feedback] {
        EXPECT_FALSE(Engine::MainThread::IsCurrent());
        feedback.OnStart();
        // The cancel callback was given as null, so this call passes without a trace between 's'
        // and '7'.
        feedback.OnCancel();
        feedback.OnFinish(7);
    });
    EXPECT_TRUE(RunUntil([this] { return Ran == "s7 true"; })) << Ran;
}

TEST_F(ExecutorsTest, ADriverCanWaitForWhatWorkersHaveDueButNotForWhatIsLater) {
    using namespace std::chrono_literals;
    ThreadExecutor worker("worker");
    worker.SetSleepMillis(200);
    std::atomic<int> ran = 0;
    const auto waited = [](std::chrono::milliseconds limit) {
        const auto start = std::chrono::steady_clock::now();
        ThreadExecutor::WaitForPosted(limit);
        return std::chrono::steady_clock::now() - start;
    };
    // Due in 60 s, so the wait returns long before its limit of 5 s instead of holding out for it.
    worker.Post([&] { ++ran; }, 60);
    EXPECT_LT(waited(5s), 1s);

    // Each task is taken on a later pass, after the worker's pause, and the wait outlasts both.
    worker.Post([&] {
        std::this_thread::sleep_for(50ms);
        ++ran;
    });
    worker.Post([&] { ++ran; });
    waited(5s);
    EXPECT_EQ(ran, 2);

    // A pass that is running counts, up to the limit.
    worker.Post([&] {
        std::this_thread::sleep_for(600ms);
        ++ran;
    });
    const auto first = waited(100ms);
    EXPECT_GE(first, 100ms);
    EXPECT_LT(first, 500ms);
    // The first wait gave up after about 100 ms of a task that sleeps for 600 ms, so this one
    // still has most of the sleep to sit out; 300 ms leaves room for slow scheduling.
    EXPECT_GE(waited(5s), 300ms);
    EXPECT_EQ(ran, 3);
}

TEST_F(ExecutorsTest, AFailureIsReportedAndEndsItsThread) {
    struct Logger : CommonThreadingLogger {
        void Exception(const std::exception& error, std::string_view where) override {
            Seen = fmt::format("{}: {}", where, error.what());
        }
        std::string Seen;
    };
    const auto logger = std::make_shared<Logger>();
    ThreadingSchema::SetLogger(logger);

    ThreadExecutor worker("rest");
    worker.Post([] { throw Engine::Error("broken"); });
    // Seen has no lock, so it is read only once the worker has quit.
    ASSERT_TRUE(RunUntil([&] { return worker.IsQuit(); }));
    EXPECT_EQ(logger->Seen, "Inside ThreadExecutor named 'rest': broken");
}

TEST_F(ExecutorsTest, RoutinesTakeOneStepAFrameAndNeverInterleave) {
    const auto steps = [this](char letter, int count) {
        // Each routine owns its copy of count, and asks for another step as long as some are left:
        // a count of 3 gives three letters.
        return [=, this]() mutable {
            Ran += letter;
            return --count > 0;
        };
    };
    RoutineExecutor executor(Main);
    executor.Post(steps('a', 3));
    executor.Post([]() -> bool { throw Engine::Error("broken"); });
    executor.Post(steps('c', 1));
    Frames(2);
    EXPECT_LE(Ran.size(), 2);

    // The delay of -1 puts 'b' ahead of 'c', which was posted earlier but has not begun. It does
    // not break into 'a', which is already under way, hence "aaabbc".
    executor.Post(steps('b', 2), -1);
    Frames(10);
    EXPECT_EQ(Ran, "aaabbc");
    EXPECT_EQ(TakeErrors().size(), 1);

    // A queue that has run empty must start again when something new is posted.
    executor.Post(steps('d', 1));
    Frames(2);
    EXPECT_EQ(Ran, "aaabbcd");
}

} // namespace
} // namespace Korvalen
