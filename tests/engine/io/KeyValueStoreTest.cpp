#include "engine/io/KeyValueStore.h"

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/SavedClock.h"
#include "engine/io/Disk.h"
#include "engine/io/Files.h"
#include "engine/io/SetAside.h"
#include "engine/io/StoreCommits.h"
#include "engine/io/StoreReserve.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include <csignal>
#include <functional>
#include <thread>

namespace Korvalen::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class KeyValueStoreTest : public EngineTest {
protected:
    /// Closes `ready` once the first purchase is saved.
    [[noreturn]] void BuyUntilKilled(int purchases, int ready) {
        for (int count = purchases + 1;; ++count) {
            Wallet.Set("spent", std::to_string(count));
            Items.Set("padding", std::string(50'000, static_cast<char>('a' + count % 26)));
            Items.Set("bought", std::to_string(count));
            KeyValueStore::Save();
            if (count == purchases + 1) close(ready);
        }
    }

    /// Launches the game again, on a full disk where `isFull`: what the player sees of `store`'s key there, and then a
    /// clean close, which tries to commit what waits.
    static std::optional<std::string> Relaunched(const KeyValueStore& store, const char* key, bool isFull) {
        KeyValueStore::Abandon();
        Disk::SetFull(isFull);
        const std::optional<std::string> shown = store.Get(key);
        Frames();
        KeyValueStore::SaveBeforeExit();
        KeyValueStore::Abandon();
        Disk::SetFull(false);
        return shown;
    }

    /// Ends the process and launches it again, which reads the save and hands the clock what it keeps.
    void Relaunch() {
        KeyValueStore::Abandon();
        Wallet.Get("start");
    }

    /// A first launch at TRUTH on an empty save, whose first commit carries the clock.
    void FirstLaunchAt(DateTime truth) {
        Clock::Set(truth);
        KeyValueStore::EraseAllBut("");
        Relaunch();
        Clock::UtcNow();
        Wallet.Set("start", "1");
        Frames();
    }

    KeyValueStore Wallet{"wallet"};
    KeyValueStore Items{"items"};
};

/// Makes every write to a file fail, as a full disk does.
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _limit{};
};

TEST_F(KeyValueStoreTest, AFramesWritesAreKeptTogetherOrNotAtAll) {
    const std::string binary("a\0\xFF", 3);
    Wallet.Set("gold", "100");
    Items.Set("old", binary);
    Items.Set("empty", "");
    Frames();

    Wallet.Set("gold", "40");
    Items.Clear();
    KeyValueStore::Abandon();
    EXPECT_EQ(Wallet.Get("gold"), "100");
    EXPECT_EQ(Items.All(), (KeyValueStore::Entries{{"old", binary}, {"empty", ""}}));

    Wallet.Set("gold", "40");
    EXPECT_TRUE(Items.Remove("old"));
    KeyValueStore::Save();
    KeyValueStore::Abandon();
    EXPECT_EQ(Wallet.Get("gold"), "40");
    EXPECT_FALSE(Items.Has("old"));
}

TEST_F(KeyValueStoreTest, EachCommitKeepsTheClocksLatestMomentForTheNextLaunch) {
    const DateTime start(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc);
    Clock::Set(start);
    Wallet.Set("stamp", Clock::UtcNow().ToString("o"));
    Frames();
    // Turned back while the game is closed: the relaunch reads on from where the stamp was made.
    Clock::Shift(TimeSpan::FromHours(-5));
    KeyValueStore::Abandon();
    EXPECT_EQ(Wallet.Get("stamp"), start.ToString("o"));
    EXPECT_EQ(Clock::UtcNow(), start);

    // A moment that no commit carried is gone with the process, and so is every stamp that it could have made.
    Clock::Shift(TimeSpan::FromHours(6));
    EXPECT_EQ(Clock::UtcNow(), start + TimeSpan::FromHours(1));
    StoreCommits::Mark();
    Frames();
    EXPECT_EQ(StoreCommits::Counted(), 0) << "the clock alone makes no commit";
    Clock::Shift(TimeSpan::FromHours(-3));
    KeyValueStore::Abandon();
    EXPECT_EQ(Wallet.Get("stamp"), start.ToString("o"));
    EXPECT_EQ(Clock::UtcNow(), start);
}

TEST_F(KeyValueStoreTest, AClockTurnedBackGivesNoTimeBackAtAnyDistanceAndOneSetFarAheadIsPutRight) {
    // The device's clock is set off by `Away` while the game is closed; a launch there makes a stamp a day ahead of the
    // game's time and plays a minute; the clock is put back to the truth for the next launch. The game's time at each
    // launch, and where the stamp then stands.
    struct Case {
        const char* Name;
        TimeSpan Away;
        TimeSpan GameAway;
        TimeSpan GameBack;
        TimeSpan Stamp;
    };
    const DateTime truth(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc);
    const auto days = [](int count) { return TimeSpan::FromDays(count); };
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    const TimeSpan factoryDate = DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc) - truth;
    const TimeSpan calendarsEnd = DateTime(9998, 1, 1, 0, 0, 0, DateTimeKind::Utc) - truth;
    const Case cases[] = {
        {"turned back 399 days", days(-399), {}, minute, days(1)},
        {"turned back 401 days", days(-401), {}, minute, days(1)},
        {"turned back to a factory date", factoryDate, {}, minute, days(1)},
        // Set ahead within the bound, the game's time waits for the device's clock as after any clock turned back.
        {"set ahead 399 days", days(399), days(399), days(399) + minute, days(400)},
        {"set ahead 401 days", days(401), days(401), minute, days(1)},
        {"set ahead to the calendar's last year", calendarsEnd, calendarsEnd, minute, days(1)},
    };
    for (const Case& item : cases) {
        FirstLaunchAt(truth);

        Clock::Shift(item.Away);
        Relaunch();
        EXPECT_EQ(Clock::UtcNow(), truth + item.GameAway) << item.Name;
        const DateTime stamp = Clock::UtcNow() + days(1);
        Wallet.Set("stamp", std::to_string(stamp.Ticks()));
        Clock::Advance(minute);
        Clock::UtcNow();
        Frames();
        Clock::Shift(-item.Away);
        Relaunch();
        EXPECT_EQ(Clock::UtcNow(), truth + item.GameBack) << item.Name << ", at the truth";
        EXPECT_EQ(SavedClock::BroughtBack(stamp), truth + item.Stamp) << item.Name << ", at the truth";

        // The next launch brings the stamp back too, and a clock turned far back after all that is held.
        const DateTime game = Clock::UtcNow();
        Wallet.Set("played", "1");
        Frames();
        Clock::Shift(days(-401));
        Relaunch();
        EXPECT_EQ(Clock::UtcNow(), game) << item.Name << ", turned far back afterwards";
        EXPECT_EQ(SavedClock::BroughtBack(stamp), truth + item.Stamp) << item.Name << ", turned far back afterwards";
    }
}

TEST_F(KeyValueStoreTest, AClockSetFarAheadInStepsIsPutRightAsOneSetThereInOneJump) {
    // The device's clock is turned ahead by each step in turn, a minute's play after each, in one launch or a launch a
    // step; a stamp a day ahead is made after the first step and after the last, and the clock is then put back to the
    // truth for the next launch. A lead that the steps took further than 400 days is put right, with both stamps.
    struct Case {
        const char* Name;
        std::vector<int> Steps;
        bool IsLaunchAStep;
        bool IsPutRight;
    };
    const DateTime truth(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc);
    const auto days = [](int count) { return TimeSpan::FromDays(count); };
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    const Case cases[] = {
        {"two steps of 300 days", {300, 300}, false, true},
        {"three of 150 days", {150, 150, 150}, false, true},
        {"a day, then 400 days", {1, 400}, false, true},
        {"sixty of 7 days", std::vector(60, 7), false, true},
        {"steps turned back between, 300 days ahead and back four times over",
         {300, -300, 300, -300, 300, 300},
         false,
         true},
        {"two steps of 300 days in two launches", {300, 300}, true, true},
        // A lead within the bound waits, as after any clock turned back, and so does one turned back between.
        {"two steps of 199 days", {199, 199}, false, false},
        {"300 days ahead, back and ahead again", {300, -300, 300}, false, false},
    };
    for (const Case& item : cases) {
        FirstLaunchAt(truth);

        TimeSpan away;
        std::vector<DateTime> stamps;
        for (const int step : item.Steps) {
            Clock::Shift(days(step));
            away += days(step);
            Clock::UtcNow();
            if (stamps.empty() || &step == &item.Steps.back()) stamps.push_back(Clock::UtcNow() + days(1));
            Wallet.Set("stamp" + std::to_string(stamps.size()), std::to_string(stamps.back().Ticks()));
            // Each step's play commits, and the commit carries the game's time.
            Wallet.Set("played", std::to_string(away.Ticks()));
            Clock::Advance(minute);
            Clock::UtcNow();
            Frames();
            if (item.IsLaunchAStep) Relaunch();
        }
        const DateTime far = Clock::UtcNow();
        Clock::Shift(-away);
        Relaunch();
        const DateTime device = Clock::DeviceUtcNow();
        EXPECT_EQ(Clock::UtcNow().ToString("o"), (item.IsPutRight ? device : far).ToString("o")) << item.Name;
        for (const DateTime stamp : stamps) {
            // The stamp keeps its distance from the game's time, never earlier than the moment it was put right to.
            const DateTime expected = item.IsPutRight ? std::max(device, device + (stamp - far)) : stamp;
            EXPECT_EQ(SavedClock::BroughtBack(stamp).ToString("o"), expected.ToString("o"))
                << item.Name << ", " << stamp.ToString("o");
        }
    }
}

TEST_F(KeyValueStoreTest, StampsMadeAfterAFarLeadIsPutRightAreThePlayersAndStandWhileTheFarClocksComeBack) {
    // A lead of 420 days, in one jump or in steps of 7 days, a minute's play after each, leaves a stamp a day ahead at
    // its end; the clock is then put right. Days later the player stamps the moment, half an hour and a day ahead,
    // as an event met, a vault's cracking and tomorrow's contest do, and launches again.
    const DateTime truth(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc);
    const auto days = [](int count) { return TimeSpan::FromDays(count); };
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    for (const std::vector<int>& steps : {std::vector{420}, std::vector(60, 7)}) {
        for (const int later : {1, 8, 30, 160}) {
            const std::string name = fmt::format("{} steps, {} days after", steps.size(), later);
            FirstLaunchAt(truth);
            TimeSpan away;
            for (const int step : steps) {
                Clock::Shift(days(step));
                away += days(step);
                Clock::UtcNow();
                Wallet.Set("played", std::to_string(away.Ticks()));
                Clock::Advance(minute);
                Clock::UtcNow();
                Frames();
            }
            const DateTime far = Clock::UtcNow() + days(1);
            Wallet.Set("far", std::to_string(far.Ticks()));
            Frames();
            Clock::Shift(-away);
            Relaunch();
            const DateTime putRight = Clock::UtcNow();
            ASSERT_LT(putRight, truth + days(1)) << name << ": the lead is put right";
            ASSERT_EQ(SavedClock::BroughtBack(far), putRight + days(1)) << name;

            Clock::Advance(days(later));
            const DateTime now = Clock::UtcNow();
            const DateTime own[] = {now, now + TimeSpan::FromMinutes(30), now + days(1)};
            Wallet.Set("own", std::to_string(now.Ticks()));
            Frames();
            Clock::Advance(minute);
            Relaunch();
            for (const DateTime stamp : own)
                EXPECT_EQ(SavedClock::BroughtBack(stamp).ToString("o"), stamp.ToString("o"))
                    << name << ", the player's " << stamp.ToString("o");
            EXPECT_EQ(SavedClock::BroughtBack(far).ToString("o"), (putRight + days(1)).ToString("o"))
                << name << ": the far clock's stamp still comes back";
        }
    }
}

TEST_F(KeyValueStoreTest, AStepsSavesReachTheDiskTogetherWhenTheLastStepEnds) {
    {
        const KeyValueStore::Step step;
        Wallet.Set("gold", "40");
        KeyValueStore::Save();
        // A kill half way through the step keeps none of it.
        KeyValueStore::Abandon();
        EXPECT_FALSE(Wallet.Has("gold"));
    }
    {
        const KeyValueStore::Step step;
        Wallet.Set("gold", "40");
        KeyValueStore::Save();
        {
            const KeyValueStore::Step inner;
            Items.Set("bought", "sword");
            KeyValueStore::Save();
        }
        Items.Set("count", "1");
    }
    KeyValueStore::Abandon();
    EXPECT_EQ(Wallet.Get("gold"), "40");
    EXPECT_EQ(Items.All(), (KeyValueStore::Entries{{"bought", "sword"}, {"count", "1"}}));
}

TEST_F(KeyValueStoreTest, ASaveWithinAFrameWaitsForTheFramesEnd) {
    // Each row saves a mark at once and then writes its payment; a kill before the frame ends keeps neither.
    const std::vector<std::pair<const char*, std::function<void()>>> marks{
        {"a plain save", [] { KeyValueStore::Save(); }},
        {"a step's end",
         [this] {
             const KeyValueStore::Step step;
             Items.Set("claimed", "2");
             KeyValueStore::Save();
         }},
    };
    for (const auto& [how, mark] : marks) {
        SCOPED_TRACE(how);
        InOneFrame([&] {
            Items.Set("claimed", "1");
            mark();
            Wallet.Set("gold", "10");
            KeyValueStore::Abandon();
            EXPECT_FALSE(Items.Has("claimed"));
            EXPECT_FALSE(Wallet.Has("gold"));
        });
        InOneFrame([&] {
            Items.Set("claimed", "1");
            mark();
            Wallet.Set("gold", "10");
        });
        KeyValueStore::Abandon();
        EXPECT_TRUE(Items.Has("claimed"));
        EXPECT_EQ(Wallet.Get("gold"), "10");
        Items.Clear();
        Wallet.Clear();
        Frames();
    }
}

TEST_F(KeyValueStoreTest, APauseBetweenFramesIsOneStep) {
    const Trackable listener;
    bool killed = false;
    Application::PauseChanged().Add(&listener, [this](bool paused) {
        if (!paused) return;
        Items.Set("claimed", "1");
        KeyValueStore::Save();
    });
    Application::PauseChanged().Add(&listener, [&](bool paused) {
        if (!paused || std::exchange(killed, true)) return;
        KeyValueStore::Abandon();
        EXPECT_FALSE(Items.Has("claimed"));
    });
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetPaused(true);
    KeyValueStore::Abandon();
    EXPECT_TRUE(Items.Has("claimed"));
    Application::SetPaused(false);
}

TEST_F(KeyValueStoreTest, ASaveBeforeExitCommitsWithinAFrame) {
    InOneFrame([this] {
        Wallet.Set("gold", "10");
        EXPECT_TRUE(KeyValueStore::SaveBeforeExit());
        KeyValueStore::Abandon();
        EXPECT_EQ(Wallet.Get("gold"), "10");
    });
}

TEST_F(KeyValueStoreTest, WhoWaitsForASaveHearsOnlyOnceItIsOnTheDisk) {
    std::vector<std::string> told;
    InOneFrame([&] {
        Items.Set("delivered", "1");
        KeyValueStore::Save();
        KeyValueStore::WhenSaved([&] { told.push_back(Items.Get("delivered").value_or("lost")); });
        EXPECT_THAT(told, ElementsAre());
        KeyValueStore::Abandon();
    });
    EXPECT_THAT(told, ElementsAre());

    InOneFrame([&] {
        Items.Set("delivered", "2");
        KeyValueStore::WhenSaved([&] {
            KeyValueStore::Abandon();
            told.push_back(Items.Get("delivered").value_or("lost"));
        });
        EXPECT_THAT(told, ElementsAre());
    });
    Items.Set("delivered", "3");
    KeyValueStore::WhenSaved([&] {
        KeyValueStore::Abandon();
        told.push_back(Items.Get("delivered").value_or("lost"));
    });
    EXPECT_THAT(told, ElementsAre("2", "3"));
}

TEST_F(KeyValueStoreTest, AKillMidWriteNeverSeparatesADebitFromItsGrant) {
    int purchases = 0;
    for (int round = 1; round <= 5; ++round) {
        KeyValueStore::Abandon();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t buyer = fork();
        if (buyer == 0) BuyUntilKilled(purchases, ready[1]);
        close(ready[1]);
        char nothing;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        EXPECT_EQ(Wallet.Get("spent"), Items.Get("bought"));
        EXPECT_GT(ParseInt(Items.Get("bought").value()), purchases);
        purchases = ParseInt(Items.Get("bought").value());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(KeyValueStoreTest, AStopBeforeTheNthCommitKillsTheProcessThereAndCountsFromTheMark) {
    Wallet.Set("gold", "10");
    KeyValueStore::Save();
    StoreCommits::Mark();
    KeyValueStore::Save();
    EXPECT_EQ(StoreCommits::Counted(), 0) << "nothing to write is no commit";
    Wallet.Set("gold", "20");
    Frames();
    EXPECT_EQ(StoreCommits::Counted(), 1);

    const pid_t game = fork();
    if (game == 0) {
        StoreCommits::WaitForMark();
        StoreCommits::StopBefore(1);
        Wallet.Set("gold", "30");
        KeyValueStore::Save();
        StoreCommits::Mark();
        Wallet.Set("gold", "40");
        KeyValueStore::Save();
        Items.Set("bought", "sword");
        KeyValueStore::Save();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    KeyValueStore::Abandon();
    EXPECT_EQ(Wallet.Get("gold"), "30") << "the commit before the mark is not counted; the first after it is stopped";
    EXPECT_FALSE(Items.Has("bought"));
}

TEST_F(KeyValueStoreTest, AFullDiskIsReportedOnceAndLosesNothing) {
    Wallet.Set("gold", "100");
    Frames();
    bool savedUnchanged = false;
    bool savedChanged = true;
    {
        const FullDisk full;
        Wallet.Set("gold", "100");
        savedUnchanged = KeyValueStore::Save();
        Items.Set("hat", "red");
        savedChanged = KeyValueStore::Save();
        RunFor(5);
    }
    EXPECT_TRUE(savedUnchanged);
    EXPECT_FALSE(savedChanged);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not save")));

    RunFor(3);
    KeyValueStore::Abandon();
    EXPECT_EQ(Wallet.Get("gold"), "100");
    EXPECT_EQ(Items.Get("hat"), "red");
}

/// Leaves the stand-in disk with no space for as long as it lives.
struct NoSpace {
    NoSpace() { Disk::SetFull(true); }
    ~NoSpace() { Disk::SetFull(false); }
};

// A run's gold and a grant that the disk refuses stay shown and waiting, and reach the disk together once it has space.
// A quit or a kill before then keeps them too, in room that the save set aside while the disk had some; only a first
// launch on a full disk has none, and keeps what it had. A launch on a full disk reads what it can and plays on.
TEST_F(KeyValueStoreTest, WhatAFullDiskRefusesWaitsUntilThereIsSpace) {
    struct Case {
        const char* Name;
        bool HasSave;
        bool IsFullAtLaunch;
        bool IsKilledWhileFull;
    };
    const Case cases[] = {
        {"full at launch, then space", true, true, false},
        {"full at launch, killed while full", true, true, true},
        {"full at a commit, then space", true, false, false},
        {"full at a commit, killed while full", true, false, true},
        {"a first launch on a full disk, then space", false, true, false},
        {"a first launch on a full disk, killed while full", false, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        for (const char* name : {"stores.db", "stores.db-wal", "stores.db-shm", "stores.reserve"})
            std::filesystem::remove(DataFolder() / name);
        KeyValueStore::Abandon();
        if (test.HasSave) {
            Wallet.Set("gold", "100");
            Frames();
            KeyValueStore::Abandon();
        }
        const std::optional<std::string> saved = test.HasSave ? std::optional<std::string>("100") : std::nullopt;
        if (!test.IsFullAtLaunch) EXPECT_EQ(Wallet.Get("gold"), saved);
        {
            const NoSpace full;
            EXPECT_EQ(KeyValueStore::CannotSave(), test.IsFullAtLaunch);
            EXPECT_EQ(Wallet.Get("gold"), saved);

            Wallet.Set("gold", "208");
            Items.Set("grant", "helmet");
            EXPECT_FALSE(KeyValueStore::Save());
            RunFor(5);
            EXPECT_TRUE(KeyValueStore::CannotSave());
            EXPECT_EQ(Wallet.Get("gold"), "208");
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not")));
            if (test.IsKilledWhileFull) KeyValueStore::Abandon();
        }
        if (test.IsKilledWhileFull) {
            {
                const NoSpace full;
                EXPECT_EQ(Wallet.Get("gold"), test.HasSave ? "208" : saved);
                EXPECT_EQ(Items.Has("grant"), test.HasSave);
                EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("for writing")));
                KeyValueStore::Abandon();
            }
            EXPECT_EQ(Wallet.Get("gold"), test.HasSave ? "208" : saved);
            RunFor(1);
            KeyValueStore::Abandon();
            EXPECT_EQ(Wallet.Get("gold"), test.HasSave ? "208" : saved);
            EXPECT_EQ(Items.Has("grant"), test.HasSave);
            continue;
        }
        RunFor(3);
        EXPECT_FALSE(KeyValueStore::CannotSave());
        KeyValueStore::Abandon();
        EXPECT_EQ(Wallet.Get("gold"), "208");
        EXPECT_EQ(Items.Get("grant"), "helmet");
    }
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

// Writes that a full disk refused, set aside for the next launch, never come back over an erase: one that the disk
// refuses leaves the save as it was with them, and one that it takes commits them first.
TEST_F(KeyValueStoreTest, AnEraseLeavesNoWritesSetAsideToComeBackOverIt) {
    Wallet.Set("gold", "100");
    Items.Set("hat", "red");
    Frames();
    {
        const NoSpace full;
        Items.Set("hat", "blue");
        EXPECT_FALSE(KeyValueStore::Save());
        EXPECT_FALSE(KeyValueStore::EraseAllBut("wallet"));
        KeyValueStore::Abandon();
    }
    EXPECT_EQ(Items.Get("hat"), "blue");
    EXPECT_EQ(Wallet.Get("gold"), "100");

    {
        const NoSpace full;
        Items.Set("hat", "green");
        EXPECT_FALSE(KeyValueStore::Save());
    }
    EXPECT_TRUE(KeyValueStore::EraseAllBut("wallet"));
    KeyValueStore::Abandon();
    EXPECT_FALSE(Items.Has("hat"));
    EXPECT_EQ(Wallet.Get("gold"), "100");

    // An erase that the disk refuses with nothing set aside waits in memory alone, however many frames go by.
    Items.Set("hat", "red");
    Frames();
    {
        const NoSpace full;
        EXPECT_FALSE(KeyValueStore::EraseAllBut("wallet"));
        Frames(5);
        Wallet.Set("gold", "120");
        Frames(5);
        KeyValueStore::Abandon();
    }
    EXPECT_EQ(Items.Get("hat"), "red");
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Could not")));
}

// Two runs on a full disk, each set aside and shown to the player, with a document between them larger than half the
// room that the save set aside, and a clean close after each: the player's progress is there at every launch that
// follows, full or with room. A document from outside waits and is fetched again; one of the player's own too large
// for the room leaves the room with what it held before.
TEST_F(KeyValueStoreTest, ABigDocumentOnAFullDiskNeverTakesThePlayersProgressFromAnyLaunchAfter) {
    KeyValueStore::MarkRefetchable("hub-document");
    struct Case {
        const char* Name;
        const char* Key;
        std::string Kept;
        bool IsDocumentKept;
    };
    const Case cases[] = {
        {"a hub's document of 603 KiB", "hub-document", "250", false},
        {"a note of the player's own of 603 KiB", "note", "150", false},
    };
    KeyValueStore hub("hub");
    const std::string document(603 << 10, 'd');
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        for (const char* name : {"stores.db", "stores.db-wal", "stores.db-shm", "stores.reserve"})
            std::filesystem::remove(DataFolder() / name);
        KeyValueStore::Abandon();
        Wallet.Set("gold", "100");
        Frames();
        {
            const NoSpace full;
            Wallet.Set("gold", "150");
            EXPECT_FALSE(KeyValueStore::Save());
            EXPECT_FALSE(KeyValueStore::SaveBeforeExit());
            KeyValueStore::Abandon();
            EXPECT_EQ(Wallet.Get("gold"), "150");
            hub.Set(test.Key, document);
            Frames();
            Wallet.Set("gold", "250");
            Frames(3);
            EXPECT_FALSE(KeyValueStore::SaveBeforeExit());
        }
        for (const bool isFull : {true, true, false, true, false}) {
            SCOPED_TRACE(isFull ? "a launch on a full disk" : "a launch with room");
            EXPECT_EQ(Relaunched(Wallet, "gold", isFull), test.Kept);
            EXPECT_EQ(hub.Get(test.Key) == document, test.IsDocumentKept);
        }
    }
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Could not")));
}

// The player told that nothing was erased keeps it all: the stores read as before, what waited to be saved still
// waits, and no later commit, once the disk has room, erases anything.
TEST_F(KeyValueStoreTest, AnEraseThatTheDiskRefusesIsUndoneInMemory) {
    Wallet.Set("gold", "100");
    Items.Set("hat", "red");
    Frames();
    {
        const NoSpace full;
        // Waiting, and not yet set aside, which an erase would first bring to the database.
        Items.Set("scarf", "green");
        EXPECT_FALSE(KeyValueStore::EraseAllBut("wallet"));
        EXPECT_EQ(Items.Get("hat"), "red");
        EXPECT_EQ(Items.Get("scarf"), "green");
        Frames(5);
    }
    RunFor(3);
    EXPECT_FALSE(KeyValueStore::CannotSave());
    KeyValueStore::Abandon();
    EXPECT_EQ(Items.Get("hat"), "red");
    EXPECT_EQ(Items.Get("scarf"), "green");
    EXPECT_EQ(Wallet.Get("gold"), "100");
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Could not")));
}

// The writes that a full disk refuses, with a document from outside larger than half the room set aside for them (a
// hub's document), reach the database once it has room. A kill at each write of the way, to that room or to the
// database, leaves the save as some frame left it, and never older than what was set aside and shown to the player:
// not at the launch after the kill, nor at any later one.
TEST_F(KeyValueStoreTest, AKillAtEachWriteOfAFullDisksWaitingWritesLeavesTheSaveAsAFrameLeftIt) {
    KeyValueStore::MarkRefetchable("document");
    KeyValueStore hub("hub");
    const std::string document(603 << 10, 'd');
    using Kept = std::pair<std::optional<std::string>, bool>;
    const auto held = [&] { return Kept(Wallet.Get("gold"), hub.Get("document") == document); };
    const auto gold = [](const std::optional<std::string>& text) { return text ? ParseInt(*text) : 0; };
    bool isWhole = false;
    int kills = 0;
    for (int stop = 1; !isWhole && stop < 50; ++stop) {
        SCOPED_TRACE(fmt::format("killed before write {}", stop));
        for (const char* name : {"stores.db", "stores.db-wal", "stores.db-shm", "stores.reserve"})
            std::filesystem::remove(DataFolder() / name);
        KeyValueStore::Abandon();
        Wallet.Set("gold", "100");
        Frames();
        int shown[2];
        ASSERT_EQ(pipe(shown), 0);
        const pid_t game = fork();
        if (game == 0) {
            close(shown[0]);
            // What the player has been shown as kept: the gold of the last frame that ended, or of the launch.
            const auto show = [&] {
                const std::string line = Wallet.Get("gold").value_or("none") + "\n";
                (void)!write(shown[1], line.data(), line.size());
            };
            StoreCommits::Mark();
            StoreCommits::StopBefore(stop);
            {
                const NoSpace full;
                Wallet.Set("gold", "150");
                Frames();
                show();
                hub.Set("document", document);
                Wallet.Set("gold", "250");
                Frames(3);
                show();
                // Closed cleanly, and launched again while the disk is still full.
                KeyValueStore::SaveBeforeExit();
                KeyValueStore::Abandon();
                show();
                Frames();
            }
            RunFor(3);
            Wallet.Set("gold", "300");
            Frames();
            show();
            std::_Exit(0);
        }
        close(shown[1]);
        std::string told;
        char buffer[64];
        for (ssize_t count; (count = read(shown[0], buffer, sizeof buffer)) > 0;) told.append(buffer, count);
        close(shown[0]);
        int status = 0;
        waitpid(game, &status, 0);
        isWhole = WIFEXITED(status);
        kills += WIFSIGNALED(status) ? 1 : 0;
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = told.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(told.substr(at, end - at));
        const int least = lines.empty() ? 100 : gold(lines.back());
        for (size_t line = 1; line < lines.size(); ++line)
            EXPECT_GE(gold(lines[line]), gold(lines[line - 1])) << "shown to the player: " << told;
        KeyValueStore::Abandon();
        EXPECT_THAT(held(), testing::AnyOf(Kept("100", false), Kept("150", false), Kept("250", false),
                                           Kept("250", true), Kept("300", false), Kept("300", true)));
        EXPECT_GE(gold(Wallet.Get("gold")), least) << "shown to the player: " << told;
        for (const bool isFull : {true, false, true}) {
            const std::optional<std::string> later = Relaunched(Wallet, "gold", isFull);
            EXPECT_GE(gold(later), least) << (isFull ? "a later launch on a full disk" : "a later launch with room");
        }
    }
    EXPECT_TRUE(isWhole);
    EXPECT_GE(kills, 4) << "the room's writes, the commits and the clearing are each a moment to be killed at";
    TakeErrors();
}

// A commit that the disk takes supersedes what the room set aside before it, in the same transaction: a kill before
// the room is emptied lays none of its older writes over the commit, at the next launch or any later one.
TEST_F(KeyValueStoreTest, AKillBeforeTheRoomIsEmptiedLaysNothingOlderOverTheCommitBeforeIt) {
    Wallet.Set("gold", "100");
    Frames();
    const pid_t game = fork();
    if (game == 0) {
        {
            const NoSpace full;
            Wallet.Set("gold", "150");
            Frames();
        }
        Wallet.Set("gold", "300");
        StoreCommits::Mark();
        StoreCommits::StopBefore(2);
        KeyValueStore::Save();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "killed as the room is emptied, after the commit";
    for (const bool isFull : {false, true, false}) EXPECT_EQ(Relaunched(Wallet, "gold", isFull), "300");
    TakeErrors();
}

// What stands in the place of the room set aside for a full disk without being a file of its own is set aside as a
// damaged save is, and the room is made again: the save loads, and what a full disk refuses next is kept through a
// kill.
TEST_F(KeyValueStoreTest, AReserveInTheWrongShapeIsSetAsideAndMadeAgain) {
    const Files::Path reserve = DataFolder() / "stores.reserve";
    const std::pair<const char*, std::function<void()>> shapes[] = {
        {"a folder", [&] { std::filesystem::create_directory(reserve); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(reserve.c_str(), 0600), 0); }},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", reserve); }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(DataFolder() / "nowhere", reserve); }},
    };
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        Wallet.Set("gold", "100");
        Frames();
        KeyValueStore::Abandon();
        std::filesystem::remove(reserve);
        shape();
        EXPECT_EQ(Wallet.Get("gold"), "100");
        const std::optional<std::string> aside = KeyValueStore::DamagedReserve();
        ASSERT_TRUE(aside);
        EXPECT_TRUE(std::filesystem::symlink_status(*aside).type() != std::filesystem::file_type::not_found);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(reserve)));
        {
            const NoSpace full;
            Wallet.Set("gold", "208");
            EXPECT_FALSE(KeyValueStore::Save());
            KeyValueStore::Abandon();
        }
        EXPECT_EQ(Wallet.Get("gold"), "208");
        EXPECT_FALSE(KeyValueStore::DamagedReserve());
        std::filesystem::remove_all(*aside);
    }
    TakeErrors();
}

// The room for a full disk taken away while the game runs, by another program or a cleaner: the next commit that the
// disk takes makes it again, so that what a full disk then refuses is still kept through a kill.
TEST_F(KeyValueStoreTest, AReserveTakenAwayWhileTheGameRunsIsMadeAgainBeforeTheDiskFills) {
    const Files::Path reserve = DataFolder() / "stores.reserve";
    const std::pair<const char*, std::function<void()>> shapes[] = {
        {"emptied", [&] { std::filesystem::resize_file(reserve, 0); }},
        {"cut short", [&] { std::filesystem::resize_file(reserve, StoreReserve::HalfBytes); }},
        {"removed", [&] { std::filesystem::remove(reserve); }},
        {"a folder", [&] { std::filesystem::remove(reserve), std::filesystem::create_directory(reserve); }},
        {"a pipe", [&] { std::filesystem::remove(reserve), mkfifo(reserve.c_str(), 0600); }},
        {"a link to nothing",
         [&] { std::filesystem::remove(reserve), std::filesystem::create_symlink(DataFolder() / "nowhere", reserve); }},
    };
    int gold = 0;
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        Wallet.Set("gold", std::to_string(++gold));
        Frames();
        shape();
        Wallet.Set("gold", std::to_string(++gold));
        Frames();
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(reserve)));
        EXPECT_EQ(std::filesystem::file_size(reserve), 2 * StoreReserve::HalfBytes);
        {
            const NoSpace full;
            Wallet.Set("gold", std::to_string(++gold));
            EXPECT_FALSE(KeyValueStore::Save());
            KeyValueStore::Abandon();
        }
        EXPECT_EQ(Wallet.Get("gold"), std::to_string(gold)) << "after a kill on the full disk";
        if (const std::optional<std::string> aside = KeyValueStore::DamagedReserve())
            std::filesystem::remove_all(*aside);
    }
    TakeErrors();
}

// A phone may kill the game while its last commit lies only in the log beside the database; a launch on a full disk,
// which cannot give the log its index in a shared file, still reads that commit.
TEST_F(KeyValueStoreTest, ALaunchOnAFullDiskReadsACommitThatAKillLeftInTheLog) {
    KeyValueStore::Abandon();
    const pid_t player = fork();
    if (player == 0) {
        Wallet.Set("gold", "100");
        KeyValueStore::Save();
        Wallet.Set("gold", "208");
        KeyValueStore::Save();
        raise(SIGKILL);
    }
    waitpid(player, nullptr, 0);
    ASSERT_TRUE(Files::Exists(DataFolder() / "stores.db-wal"));

    const NoSpace full;
    EXPECT_EQ(Wallet.Get("gold"), "208");
    EXPECT_TRUE(KeyValueStore::CannotSave());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("for writing")));
}

TEST_F(KeyValueStoreTest, AnEraseKeepsOneStoreInOneCommitAndLeavesNothingErasedInTheFile) {
    const std::string secret = "the-players-own-" + std::string(4000, 's');
    Items.Set("note", secret);
    Wallet.Set("paid", "");
    KeyValueStore::Save();
    Items.Set("waiting", "1");

    StoreCommits::Mark();
    ASSERT_TRUE(KeyValueStore::EraseAllBut("wallet"));
    EXPECT_EQ(StoreCommits::Counted(), 1);
    for (const char* suffix : {"", "-wal"}) {
        const auto text = Files::ReadText(DataFolder() / fmt::format("stores.db{}", suffix), Files::AnySize);
        EXPECT_THAT(text.value_or(""), testing::Not(HasSubstr("the-players-own-"))) << suffix;
    }
    KeyValueStore::Abandon();
    EXPECT_TRUE(Items.All().empty());
    EXPECT_TRUE(Wallet.Has("paid"));
}

TEST_F(KeyValueStoreTest, ADamagedDatabaseIsSetAsideAndReplaced) {
    const std::string garbage(5000, 'x');
    Files::WriteText(DataFolder() / "stores.db", garbage);
    EXPECT_FALSE(Wallet.Has("gold"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));

    Wallet.Set("gold", "1");
    Restart();
    EXPECT_EQ(Wallet.Get("gold"), "1");
    EXPECT_THAT(Files::List(DataFolder()),
                testing::Contains(testing::ResultOf(
                    [](const Files::Path& file) { return Files::ReadText(file, Files::AnySize); }, garbage)));
}

// The player is told of a damaged database at every launch until the game says that it told them: a kill just after it
// was set aside, before the new game's first commit, or after that commit, leaves the copy to be told of all the same.
TEST_F(KeyValueStoreTest, ADamagedDatabaseIsToldOfUntilThePlayerHasReadOfItWhateverKillCameFirst) {
    EXPECT_EQ(KeyValueStore::DamagedCopy(), std::nullopt) << "a new game beside no copy says nothing";
    KeyValueStore::Abandon();
    for (const char* name : {"stores.db", "stores.db-wal", "stores.db-shm"})
        std::filesystem::remove(DataFolder() / name);
    Files::WriteText(DataFolder() / "stores.db", std::string(5000, 'x'));
    const std::optional<std::string> copy = KeyValueStore::DamagedCopy();
    ASSERT_TRUE(copy);
    KeyValueStore::Abandon();
    EXPECT_EQ(KeyValueStore::DamagedCopy(), copy) << "after a kill before the first commit";
    Wallet.Set("gold", "1");
    Frames();
    KeyValueStore::Abandon();
    EXPECT_EQ(KeyValueStore::DamagedCopy(), copy) << "after a kill after the first commit";
    EXPECT_EQ(Wallet.Get("gold"), "1");
    KeyValueStore::DamageTold();
    Frames();
    KeyValueStore::Abandon();
    EXPECT_EQ(KeyValueStore::DamagedCopy(), std::nullopt) << "once told";
    EXPECT_EQ(Wallet.Get("gold"), "1");
    TakeErrors();
}

// An emptied database lost the save that it held: the player is told as of a damaged one. An empty one that no launch
// got past, as a first launch stopped while it made it leaves, holds nothing that was saved, and is no damage.
TEST_F(KeyValueStoreTest, AnEmptiedDatabaseIsToldOfAsDamagedAndAFirstLaunchsEmptyOneIsNot) {
    const auto empty = [&](bool withReserve) {
        KeyValueStore::Abandon();
        for (const char* name : {"stores.db-wal", "stores.db-shm"}) std::filesystem::remove(DataFolder() / name);
        if (!withReserve) std::filesystem::remove(DataFolder() / "stores.reserve");
        std::filesystem::resize_file(DataFolder() / "stores.db", 0);
    };
    Wallet.Set("gold", "7");
    Frames();
    ASSERT_TRUE(Files::Exists(DataFolder() / "stores.reserve"));
    EXPECT_EQ(KeyValueStore::WhyUnwritable(DataFolder() / "stores.db"), std::nullopt);

    empty(false);
    EXPECT_EQ(KeyValueStore::DamagedCopy(), std::nullopt) << "an empty file that no launch got past";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // Gone with its reserve, beside what a launch wrote once it was past the database's header.
    Wallet.Set("gold", "7");
    Frames();
    Files::CreateFolder(DataFolder() / "documents");
    Files::WriteText(DataFolder() / "documents" / "fetched", "written after the save");
    empty(false);
    const std::optional<std::string> alone = KeyValueStore::DamagedCopy();
    EXPECT_TRUE(alone) << "an emptied save with no reserve beside it is told of";
    EXPECT_FALSE(Wallet.Has("gold"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty")));
    ASSERT_TRUE(alone && Files::Exists(*alone)) << "the emptied copy is kept";
    Frames();
    KeyValueStore::Abandon();
    EXPECT_EQ(KeyValueStore::DamagedCopy(), alone) << "until the player has read of it";
    KeyValueStore::DamageTold();
    Frames();
    Files::Delete(DataFolder() / "documents");

    Wallet.Set("gold", "7");
    Frames();
    empty(true);
    EXPECT_EQ(KeyValueStore::WhyUnwritable(DataFolder() / "stores.db"), std::nullopt);
    EXPECT_EQ(std::filesystem::file_size(DataFolder() / "stores.db"), 0u) << "the launch's check opens no emptied file";
    const std::optional<std::string> copy = KeyValueStore::DamagedCopy();
    EXPECT_TRUE(copy) << "an emptied save is told of";
    EXPECT_FALSE(Wallet.Has("gold"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty")));
    Wallet.Set("gold", "1");
    Frames();
    KeyValueStore::Abandon();
    EXPECT_EQ(KeyValueStore::DamagedCopy(), copy) << "until the player has read of it";
    EXPECT_EQ(Wallet.Get("gold"), "1");
}

// A database taken away, deleted or moved, while the folder shows that a save stood there: the player is told that it
// is lost, at every launch until told, even after a kill before the new game's first commit, and whatever it left
// beside it is kept out of the new database's way. A first launch, or one stopped before its first save, is told
// nothing.
TEST_F(KeyValueStoreTest, ADatabaseTakenAwayIsToldOfAsLostAndAFirstLaunchIsNot) {
    const std::filesystem::path file = DataFolder() / "stores.db";
    const auto takeAway = [&](const std::function<void()>& rest) {
        Wallet.Set("gold", "7");
        Frames();
        KeyValueStore::Abandon();
        std::filesystem::rename(file, DataFolder() / "moved.db");
        rest();
    };
    const auto remove = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) std::filesystem::remove(DataFolder() / name);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> signs{
        {"the room beside it", [&] { remove({"moved.db", "stores.db-wal", "stores.db-shm"}); }},
        {"its log alone",
         [&] {
             remove({"stores.reserve", "stores.db-shm", "moved.db"});
             Files::WriteText(DataFolder() / "stores.db-wal", "an old log");
         }},
        {"a file that the game wrote after it", [&] { remove({"stores.reserve", "stores.db-wal", "stores.db-shm"}); }},
    };
    EXPECT_FALSE(KeyValueStore::SaveMissing()) << "a first launch on an empty folder";
    for (const auto& [name, rest] : signs) {
        SCOPED_TRACE(name);
        takeAway(rest);
        EXPECT_TRUE(KeyValueStore::SaveMissing());
        EXPECT_FALSE(Wallet.Has("gold"));
        EXPECT_EQ(KeyValueStore::DamagedCopy(), std::nullopt) << "no copy was kept to promise";
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("gone")));
        if (name == "its log alone") {
            EXPECT_NE(Files::ReadText(DataFolder() / "stores.db-wal", Files::AnySize), "an old log")
                << "the new database reads no old log as its own";
            EXPECT_THAT(Files::List(DataFolder()),
                        testing::Contains(testing::ResultOf(
                            [](const Files::Path& kept) { return Files::ReadText(kept, Files::AnySize); },
                            std::optional<std::string>("an old log"))))
                << "what it left is kept";
        }
        KeyValueStore::Abandon();
        EXPECT_TRUE(KeyValueStore::SaveMissing()) << "after a kill before the new game's first commit";
        EXPECT_EQ(KeyValueStore::DamagedCopy(), std::nullopt);
        Wallet.Set("gold", "1");
        Frames();
        KeyValueStore::Abandon();
        EXPECT_TRUE(KeyValueStore::SaveMissing()) << "until the player is told";
        KeyValueStore::DamageTold();
        Frames();
        KeyValueStore::Abandon();
        EXPECT_FALSE(KeyValueStore::SaveMissing()) << "once told";
        EXPECT_EQ(KeyValueStore::DamagedCopy(), std::nullopt);
        EXPECT_EQ(Wallet.Get("gold"), "1") << "the new game plays on";
        TakeErrors();
        remove({"moved.db"});
    }
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) std::filesystem::remove_all(entry);
    Files::WriteText(DataFolder() / "brisklane.lock", "");
    KeyValueStore::Abandon();
    EXPECT_FALSE(KeyValueStore::SaveMissing()) << "a folder that a first launch left before the database";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The database damaged or put out of its place while the game runs: the game holds the whole save, so its next commit
// sets aside what stands there and writes all of it afresh, and the player loses nothing and need not be told.
TEST_F(KeyValueStoreTest, ADatabaseDamagedWhileTheGameRunsIsWrittenAgainWhole) {
    const std::filesystem::path file = DataFolder() / "stores.db";
    const std::filesystem::path movedFolder = DataFolder().string() + ".moved";
    struct RemovedAfter {
        std::filesystem::path Folder;
        ~RemovedAfter() { std::filesystem::remove_all(Folder); }
    } removedAfter{movedFolder};
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"emptied", [&] { std::filesystem::resize_file(file, 0); }},
        {"cut short", [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
        {"written over", [&] { Files::WriteInPlace(file, 0, std::vector<uint8_t>(4096, 'x')); }},
        {"removed", [&] { std::filesystem::remove(file); }},
        {"a folder", [&] { std::filesystem::remove(file), std::filesystem::create_directory(file); }},
        {"a link",
         [&] { std::filesystem::remove(file), std::filesystem::create_symlink(DataFolder() / "nowhere", file); }},
        {"another file", [&] { std::filesystem::remove(file), Files::WriteText(file, "not the game's"); }},
        // The whole data folder, with the room and the log beside the database: no full disk.
        {"moved away with its folder", [&] { std::filesystem::rename(DataFolder(), movedFolder); }},
    };
    int gold = 0;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Items.Set("bought", name);
        Wallet.Set("gold", std::to_string(++gold));
        Frames();
        const std::optional<std::string> copyBefore = SetAside::Newest(file);
        damage();
        Wallet.Set("gold", std::to_string(++gold));
        Frames();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"))) << "the commit after the damage finds it";
        if (name == "moved away with its folder")
            EXPECT_TRUE(std::filesystem::exists(movedFolder / "stores.db")) << "the folder moved away is left as it is";
        else if (name != "removed")
            EXPECT_NE(SetAside::Newest(file), copyBefore) << "what stood in its place is kept";
        EXPECT_FALSE(KeyValueStore::CannotSave());
        KeyValueStore::Abandon();
        EXPECT_EQ(Wallet.Get("gold"), std::to_string(gold)) << "the launch after";
        EXPECT_EQ(Items.Get("bought"), name);
        EXPECT_EQ(KeyValueStore::DamagedCopy(), std::nullopt) << "nothing was lost to tell of";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(KeyValueStoreTest, AFailedFileWriteLeavesTheOldFile) {
    const Files::Path file = DataFolder() / "deep" / "note.txt";
    Files::WriteText(file, "old");
    EXPECT_THROW((FullDisk(), Files::WriteText(file, "new")), IoError);
    EXPECT_EQ(Files::ReadText(file, Files::AnySize), "old");
    EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file));
}

/// Holds a write that goes past a limit on a file's size until the process is killed, as one is in the middle of it.
[[noreturn]] void WriteUntilKilled(const Files::Path& file, size_t size, size_t limit) {
    std::signal(SIGXFSZ, [](int) {
        for (;;) pause();
    });
    const rlimit bound{limit, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &bound);
    Files::WriteText(file, std::string(size, 'r'));
    std::_Exit(0);
}

// A kill while a file is written through its draft leaves the draft; a launch removes those, and keeps what a process
// that still runs, this one among them, is writing.
TEST_F(KeyValueStoreTest, ALaunchRemovesTheDraftsThatKillsLeftAndNoOthers) {
    const Files::Path reserve = DataFolder() / "stores.reserve";
    const Files::Path cached = DataFolder() / "cache" / "configuration.json";
    Files::WriteText(cached, "kept");
    std::vector<Files::Path> stale;
    for (const Files::Path& file : {reserve, reserve, cached}) {
        const pid_t writer = fork();
        if (writer == 0) WriteUntilKilled(file, 2'600'000, 1 << 20);
        // The writer's draft, once it holds all that the limit lets it hold.
        const auto draft = [&]() -> std::optional<Files::Path> {
            const std::string prefix = fmt::format("{}.{}-", file.filename().string(), writer);
            for (const Files::Path& found : Files::List(file.parent_path()))
                if (found.filename().string().starts_with(prefix) && std::filesystem::file_size(found) == 1 << 20)
                    return found;
            return std::nullopt;
        };
        for (int wait = 0; wait < 2000 && !draft(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::optional<Files::Path> left = draft();
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(left) << "killed in the middle of its draft of " << file;
        stale.push_back(*left);
    }
    const std::vector<Files::Path> live = {
        fmt::format("{}.{}-3.tmp", reserve.string(), getpid() + 1),
        fmt::format("{}.{}-7.tmp", cached.string(), getpid()),
    };
    const std::vector<Files::Path> others = {DataFolder() / "notes.tmp", DataFolder() / "notes.12.tmp",
                                             DataFolder() / "notes.12-x.tmp", DataFolder() / ".12-1.tmp"};
    for (const auto& file : live) Files::WriteText(file, "being written");
    for (const auto& file : others) Files::WriteText(file, "not a draft");
    // A writer holds its draft for as long as it writes: one in another process, one in this.
    const pid_t running = fork();
    if (running == 0) {
        const int held = open(live[0].c_str(), O_RDONLY);
        if (held < 0 || flock(held, LOCK_EX) != 0) std::_Exit(1);
        for (;;) pause();
    }
    const int own = open(live[1].c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(own, LOCK_EX | LOCK_NB), 0);
    const auto isHeldElsewhere = [&] {
        const int probe = open(live[0].c_str(), O_RDONLY | O_CLOEXEC);
        const bool held = flock(probe, LOCK_EX | LOCK_NB) != 0;
        close(probe);
        return held;
    };
    for (int wait = 0; wait < 2000 && !isHeldElsewhere(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Files::RemoveStaleDrafts(DataFolder());
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    close(own);
    for (const auto& draft : stale) EXPECT_FALSE(Files::Exists(draft)) << draft;
    for (const auto& file : live) EXPECT_TRUE(Files::Exists(file)) << file;
    for (const auto& file : others) EXPECT_TRUE(Files::Exists(file)) << file;
    EXPECT_EQ(Files::ReadText(cached, 10), "kept");
}

// A reader's bound holds however large the file is: an endless one is read no further than one byte past it.
TEST_F(KeyValueStoreTest, AFileIsReadWithinItsReadersBound) {
    const Files::Path file = DataFolder() / "document";
    Files::WriteText(file, std::string(100'000, 'x'));
    EXPECT_EQ(Files::ReadText(file, 100'000)->size(), 100'000);
    EXPECT_THROW(Files::ReadText(file, 99'999), TooLargeError);
    EXPECT_THROW(Files::ReadBytes(file, 0), TooLargeError);
    EXPECT_EQ(Files::ReadText(DataFolder() / "none", 10), std::nullopt);
}

// What stands in a file's place without being one is refused at once: a pipe would hold the reader until something
// wrote to it, and a device could give without end. A link to a file reads as the file.
TEST_F(KeyValueStoreTest, AFolderPipeOrDeviceInAFilesPlaceIsRefusedAtOnce) {
    const Files::Path file = DataFolder() / "document";
    Files::WriteText(file, "kept");
    std::filesystem::create_directory(DataFolder() / "folder");
    ASSERT_EQ(mkfifo((DataFolder() / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", DataFolder() / "endless");
    std::filesystem::create_symlink(file, DataFolder() / "link");
    for (const char* other : {"folder", "pipe", "endless"})
        EXPECT_THROW(Files::ReadText(DataFolder() / other, 1 << 20), IoError) << other;
    EXPECT_THROW(Files::ReadText("/dev/zero", 1 << 20), IoError);
    EXPECT_EQ(Files::ReadText(DataFolder() / "link", 10), "kept");
}

TEST(FilesTest, ANameFromOutsideCannotLeaveItsFolder) {
    EXPECT_EQ(Files::Inside("/cache", "a/../b.png"), "/cache/b.png");
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "a/..", "/etc/passwd"})
        EXPECT_THROW(Files::Inside("/cache", name), ArgumentError) << name;
}

} // namespace
} // namespace Korvalen::Engine
