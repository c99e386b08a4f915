#include "meta/shop/roulette/DoublerRouletteEventManager.h"

#include <regex>
#include <set>

#include "backend/persistence/UserPrefs.h"
#include "engine/core/time/SavedClock.h"
#include "foundation/threading/MainExecutor.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "player/ItemConfigEventManager.h"
#include "support/BackendTest.h"
#include "support/HostileDates.h"
#include "support/TableShapes.h"
#include "support/WiredPlayer.h"

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

class RouletteEventsTest : public BackendTest {
protected:
    RouletteEventsTest() {
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc));
        Doubler.BackendConfigurationManager = &Configuration();
        Doubler.ItemConfigEventManager = &ItemEvents;
        Doubler.PremiumRouletteEventManager = &Premium;
        Doubler.Init();
    }

    /// The faults reported of the doubler's entries: those before 1970 as having no start, the others as off the
    /// calendar.
    size_t Faults() {
        return std::ranges::count_if(Events("error"), [](const Enterprise::JSONNode& event) {
            return event["p1"].Value() == "doubler-roulette" &&
                   (event["p2"].Value() == "dates-outside-calendar" || event["p2"].Value() == "no-start-time");
        });
    }

    ItemConfigEventManager ItemEvents;
    PremiumRouletteEventManager Premium;
    DoublerRouletteEventManager Doubler;
};

TEST_F(RouletteEventsTest, AWindowThatLeavesTheCalendarIsRefusedAloneAndTheNextRuns) {
    const DateTime now = Clock::Now();
    const auto millis = [](DateTime date) { return date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds(); };
    const DateTime start = now - TimeSpan::FromHours(2);
    const std::string good =
        fmt::format(R"({{"sT": {}, "eT": {}}})", millis(start), millis(now + TimeSpan::FromDays(1)));
    size_t reports = 0;
    for (const HostileDates& hostile : HostileDateEntries(now)) {
        if (hostile.ByLead || hostile.ByDuration) continue; // it runs from its start to its end
        Deliver(
            fmt::format(R"({{"ext": {{"dREs": [{{"sT": {}, "eT": {}}}, {}]}}}})", hostile.Start, hostile.End, good));
        EXPECT_EQ(Doubler.StartTime, EventTime::OnLocalClock(millis(start))) << hostile.Name;
        EXPECT_GT(Faults(), reports) << hostile.Name;
        reports = Faults();
    }
}

// A server that adds a character which an older game lacks, or lists one twice, costs that section of the premium
// wheel alone, told of: the wheel turns with the others, where it once turned for nobody.
TEST_F(RouletteEventsTest, APremiumCharacterThatTheWheelCannotShowCostsItsSectionAlone) {
    WiredPlayer player{Persistence(), Timing()};
    CharacterManager characters;
    characters.CustomizationsManager = &player.Customizations;
    characters.PersistenceManager = &Persistence();
    const auto executor = Engine::SceneObject::Create("Main")->AddComponent<Enterprise::MainExecutor>();

    const auto millis = [](DateTime date) { return date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds(); };
    const auto character = [](const char* id, std::string_view probability = "300") {
        return fmt::format(R"({{"id": "{}", "p": {}, "iU": "https://content.brisklane.example/Roulette/{}.svg"}})", id,
                           probability, id);
    };
    const std::string sound = character("police_lumi") + ", " + character("gymnast_lumi");
    // A chance that is no whole number, or is written as a text, or lies past the wheel's thousand, is the
    // character's alone too, as is a hole in the list.
    for (const std::string& stranger :
         {character("no_such_runner"), character("police_lumi", "900"), character("gymnast_lumi", "0"),
          std::string(R"({"p": 300, "iU": "a"})"), character("police_bodo", "400.5"),
          character("police_bodo", R"("300")"), character("police_bodo", "1001"), character("police_bodo", "null"),
          std::string("null")}) {
        SCOPED_TRACE(stranger);
        // A manager of its own for each, so that none shows the wheel that the last document left.
        PremiumRouletteEventManager premium;
        premium.CharacterManager = &characters;
        premium.BackendConfigurationManager = &Configuration();
        premium.ItemConfigEventManager = &ItemEvents;
        premium.MainExecutor = executor.Get();
        premium.Init();
        Reports.clear();
        Deliver(fmt::format(R"({{"ext": {{"rEs": [{{"sT": {}, "eT": {}, "cs": [{}, {}], "fS": true}}]}}}})",
                            millis(Clock::Now() - TimeSpan::FromHours(1)), millis(Clock::Now() + TimeSpan::FromDays(1)),
                            sound, stranger));
        std::vector<std::string> shown;
        for (const auto& prize : premium.EventUnlockableCharacters()) shown.push_back(prize->CharacterId);
        EXPECT_EQ(shown, (std::vector<std::string>{"police_lumi", "gymnast_lumi"}));
        EXPECT_EQ(Reports.size(), 1u) << "told of once";
    }
}

// The premium wheel's characters in every shape that their record makes of the list: the wheel shows only characters
// that the server sent, each once, and whatever it sent that the wheel leaves out is told of.
TEST_F(RouletteEventsTest, ThePremiumWheelsCharactersInEveryShapeOfTheirListShowWhatTheServerSentOrSayWhyNot) {
    WiredPlayer player{Persistence(), Timing()};
    CharacterManager characters;
    characters.CustomizationsManager = &player.Customizations;
    characters.PersistenceManager = &Persistence();
    const auto executor = Engine::SceneObject::Create("Main")->AddComponent<Enterprise::MainExecutor>();
    const auto millis = [](DateTime date) { return date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds(); };
    const auto character = [](const char* id, int probability) {
        return fmt::format(R"({{"id": "{}", "p": {}, "iU": "https://content.brisklane.example/Roulette/{}.svg"}})", id,
                           probability, id);
    };
    const std::vector<std::string> sound = {character("police_lumi", 300), character("gymnast_lumi", 250),
                                            character("police_bodo", 400)};
    const std::vector<Config::ListShape> shapes = Config::ListShapes<Config::RouletteCharacter>(sound);
    // The shapes played here, for the playtest that spins them at the premium wheel.
    Config::PlayedShapes written;
    for (const Config::ListShape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}: {}", shape.Name, shape.Text));
        written.Write("cs", shape);
        PremiumRouletteEventManager premium;
        premium.CharacterManager = &characters;
        premium.BackendConfigurationManager = &Configuration();
        premium.ItemConfigEventManager = &ItemEvents;
        premium.MainExecutor = executor.Get();
        premium.Init();
        Reports.clear();
        ASSERT_NO_THROW(Deliver(fmt::format(R"({{"ext": {{"rEs": [{{"sT": {}, "eT": {}, "cs": {}, "fS": true}}]}}}})",
                                            millis(Clock::Now() - TimeSpan::FromHours(1)),
                                            millis(Clock::Now() + TimeSpan::FromDays(1)), shape.Text)));
        std::set<std::string> sent;
        const std::regex id(R"re("id":\s*"([^"]*)")re");
        for (auto at = std::sregex_iterator(shape.Text.begin(), shape.Text.end(), id); at != std::sregex_iterator();
             ++at)
            sent.insert((*at)[1].str());
        std::multiset<std::string> shown;
        for (const auto& prize : premium.EventUnlockableCharacters()) shown.insert(prize->CharacterId);
        for (const std::string& each : shown) {
            EXPECT_TRUE(sent.contains(each)) << each << " was not sent";
            EXPECT_EQ(shown.count(each), 1u) << each << " is shown twice";
        }
        const std::set<std::string> distinct(shown.begin(), shown.end());
        // A list of null is none sent.
        if (distinct != sent || (shape.Text != "null" && shape.Text.find("null") != std::string::npos))
            EXPECT_THAT(Reports, testing::Not(testing::IsEmpty()))
                << "what the wheel left out was left out without a word";
        EXPECT_EQ(premium.IsEnabled(), !shown.empty());
    }
    EXPECT_GT(shapes.size(), 50u);
    EXPECT_TRUE(written.Written()) << "the shapes could not be written";
}

TEST_F(RouletteEventsTest, AWindowMetStaysTheOneTakenAcrossAZoneMoveAndItsIntroIsNotArmedAgain) {
    // Two windows of a day each on the device's clock, the second met five minutes in, fourteen hours ahead of UTC.
    const DateTime turn(2031, 5, 12, 0, 0, 0);
    const auto millis = [](DateTime date) { return date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds(); };
    const std::string windows = fmt::format(
        R"({{"ext": {{"dREs": [{{"sT": {}, "eT": {}}}, {{"sT": {}, "eT": {}}}]}}}})",
        millis(turn - TimeSpan::FromDays(1)), millis(turn), millis(turn), millis(turn + TimeSpan::FromDays(1)));
    for (const int hours : {14, -11}) {
        UserPrefs::Preferences().Clear();
        Clock::SetZone(TimeSpan::FromHours(14));
        Clock::Set((turn + TimeSpan::FromMinutes(5) - TimeSpan::FromHours(14)).WithKind(DateTimeKind::Utc));
        DoublerRouletteEventManager met;
        met.BackendConfigurationManager = &Configuration();
        met.ItemConfigEventManager = &ItemEvents;
        met.PremiumRouletteEventManager = &Premium;
        met.Init();
        Deliver(windows);
        ASSERT_TRUE(met.IsActive()) << hours;
        ASSERT_TRUE(met.IntroEnabled()) << hours;
        met.SetIntroEnabled(false);

        Clock::SetZone(TimeSpan::FromHours(hours));
        Clock::Advance(TimeSpan::FromMinutes(5));
        DoublerRouletteEventManager relaunched;
        relaunched.BackendConfigurationManager = &Configuration();
        relaunched.ItemConfigEventManager = &ItemEvents;
        relaunched.PremiumRouletteEventManager = &Premium;
        relaunched.Init();
        Deliver(windows);
        EXPECT_TRUE(relaunched.IsActive()) << hours;
        EXPECT_FALSE(relaunched.IntroEnabled()) << hours << ": the window met is not taken for a new one";
        EXPECT_GT(relaunched.EventTimeLeft(), TimeSpan::FromHours(23)) << hours;
    }
}

// The hash that a window is known by, damaged into no whole number, cannot tell another window from the one met: the
// intro seen is not shown again for it. A whole number that is another window's hash arms it, as a new window does.
TEST_F(RouletteEventsTest, AWindowsHashDamagedIntoNoNumberShowsNoIntroAgain) {
    const DateTime now = Clock::Now();
    const auto millis = [](DateTime date) { return date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds(); };
    const std::string window = fmt::format(R"({{"ext": {{"dREs": [{{"sT": {}, "eT": {}}}]}}}})",
                                           millis(now - TimeSpan::FromHours(2)), millis(now + TimeSpan::FromDays(1)));
    Deliver(window);
    ASSERT_TRUE(Doubler.IsActive());
    ASSERT_TRUE(Doubler.IntroEnabled());
    Doubler.SetIntroEnabled(false);
    const std::string hash = UserPrefs::GetString("DoublerHashId");
    const std::pair<const char*, bool> shapes[] = {
        {"plenty", false}, {"[1]", false}, {"1.5", false}, {"", false}, {"9223372036854775808", false}, {"7", true}};
    for (const auto& [stored, armed] : shapes) {
        SCOPED_TRACE(stored);
        UserPrefs::SetString("DoublerHashId", stored);
        UserPrefs::SetBool("DoublerRouletteIntro", false);
        DoublerRouletteEventManager relaunched;
        relaunched.BackendConfigurationManager = &Configuration();
        relaunched.ItemConfigEventManager = &ItemEvents;
        relaunched.PremiumRouletteEventManager = &Premium;
        relaunched.Init();
        EXPECT_TRUE(relaunched.IsActive());
        EXPECT_EQ(relaunched.IntroEnabled(), armed);
        EXPECT_EQ(UserPrefs::GetString("DoublerHashId"), hash) << "the window's own hash is kept again";
    }
}

TEST_F(RouletteEventsTest, AWindowMetRunsToItsOwnEndWhereTheScheduleFurtherEastListsOnlyTheNextOne) {
    // The last window of a cycle, met two hours before its end in Pago Pago; the schedule that the device meets in
    // Kiritimati, 25 hours ahead, past the cycle's local end, lists the next cycle's window alone.
    const DateTime turn(2031, 5, 12, 0, 0, 0);
    const auto millis = [](DateTime date) { return date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds(); };
    // The windows of a day each from `from` on, `days` of them.
    const auto windows = [&](DateTime from, int days) {
        std::string entries;
        for (int day = 0; day < days; ++day) {
            const DateTime start = from + TimeSpan::FromDays(day);
            entries += fmt::format(R"({}{{"sT": {}, "eT": {}}})", entries.empty() ? "" : ",", millis(start),
                                   millis(start + TimeSpan::FromDays(1)));
        }
        return R"({"ext": {"dREs": [)" + entries + "]}}";
    };
    // A launch starts with no document, and the last launch's manager gone.
    std::unique_ptr<DoublerRouletteEventManager> manager;
    const auto launch = [&](const std::string& document) {
        manager.reset();
        Deliver("{}");
        manager = std::make_unique<DoublerRouletteEventManager>();
        manager->BackendConfigurationManager = &Configuration();
        manager->ItemConfigEventManager = &ItemEvents;
        manager->PremiumRouletteEventManager = &Premium;
        manager->Init();
        Deliver(document);
        return manager.get();
    };
    Clock::SetZone(TimeSpan::FromHours(-11));
    Clock::Set((turn - TimeSpan::FromHours(2) + TimeSpan::FromHours(11)).WithKind(DateTimeKind::Utc));
    auto* met = launch(windows(turn - TimeSpan::FromDays(1), 1));
    ASSERT_TRUE(met->IsActive());
    met->SetIntroEnabled(false);
    const DateTime ends = Clock::UtcNow() + met->EventTimeLeft();

    Clock::SetZone(TimeSpan::FromHours(14));
    Clock::Advance(TimeSpan::FromMinutes(5));
    auto* east = launch(windows(turn, 1));
    EXPECT_TRUE(east->IsActive()) << "the window met runs on";
    EXPECT_FALSE(east->IntroEnabled()) << "and is not taken for a new one";
    EXPECT_EQ(Clock::UtcNow() + east->EventTimeLeft(), ends) << "to its own end";

    // Once it is over, the next window opens at once.
    Clock::Advance(ends - Clock::UtcNow() + TimeSpan::FromMinutes(1));
    auto* after = launch(windows(turn, 2));
    EXPECT_TRUE(after->IsActive());
    EXPECT_TRUE(after->IntroEnabled()) << "the next window is a new one";
}

TEST_F(RouletteEventsTest, WindowsMetByAFarClockPutRightGiveNeitherTheIntroNorTheFreeSpinTwice) {
    WiredPlayer player{Persistence(), Timing()};
    CharacterManager characters;
    characters.CustomizationsManager = &player.Customizations;
    characters.PersistenceManager = &Persistence();
    const auto executor = Engine::SceneObject::Create("Main")->AddComponent<Enterprise::MainExecutor>();
    const auto millis = [](DateTime date) { return date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds(); };
    // Both wheels open for a week from an hour before now, the premium one with a free spin.
    const auto windows = [&] {
        const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
        const DateTime end = start + TimeSpan::FromDays(7);
        return fmt::format(
            R"({{"ext": {{"dREs": [{{"sT": {0}, "eT": {1}}}], "rEs": [{{"sT": {0}, "eT": {1}, "fS": true, "cs": [{2}]}}]}}}})",
            millis(start), millis(end),
            R"({"id": "police_lumi", "p": 300, "iU": "https://content.brisklane.example/Roulette/police_lumi.svg"})");
    };
    // A launch: the process ends, the next is handed what the save kept of the clock, and the schedule.
    std::unique_ptr<PremiumRouletteEventManager> premium;
    std::unique_ptr<DoublerRouletteEventManager> doubler;
    const auto launch = [&](const std::string& document) {
        premium.reset();
        doubler.reset();
        Deliver("{}");
        const DateTime latest = Clock::Latest();
        const auto jump = Engine::SavedClock::LastFarJump();
        const auto back = Engine::SavedClock::LastReturn();
        Clock::ForgetLatest();
        Engine::SavedClock::Restore(latest, jump, back);
        premium = std::make_unique<PremiumRouletteEventManager>();
        premium->CharacterManager = &characters;
        premium->BackendConfigurationManager = &Configuration();
        premium->ItemConfigEventManager = &ItemEvents;
        premium->MainExecutor = executor.Get();
        premium->Init();
        doubler = std::make_unique<DoublerRouletteEventManager>();
        doubler->BackendConfigurationManager = &Configuration();
        doubler->ItemConfigEventManager = &ItemEvents;
        doubler->PremiumRouletteEventManager = premium.get();
        doubler->Init();
        Deliver(document);
    };
    for (const int steps : {1, 60}) {
        SCOPED_TRACE(steps);
        UserPrefs::Preferences().Clear();
        const std::string before = windows();
        launch(before);
        ASSERT_TRUE(premium->IsEnabled());
        ASSERT_TRUE(premium->FreeSpin());
        const EventTime premiumEnd = premium->EndTime;
        const EventTime doublerEnd = doubler->EndTime;
        // Both intros seen and the free spin taken.
        premium->SetIntroEnabled(false);
        premium->SetFreeSpin(false);
        doubler->SetIntroEnabled(false);

        // Each turn of the far clock meets new windows, and takes what they give.
        for (int step = 0; step < steps; ++step) {
            Clock::Shift(TimeSpan::FromDays(420.0 / steps));
            Clock::UtcNow();
            launch(windows());
            EXPECT_TRUE(premium->FreeSpin()) << "a new window far ahead";
            premium->SetIntroEnabled(false);
            premium->SetFreeSpin(false);
            doubler->SetIntroEnabled(false);
            Clock::Advance(TimeSpan::FromMinutes(1));
        }

        Clock::Shift(-TimeSpan::FromDays(420));
        launch(before);
        EXPECT_TRUE(premium->IsEnabled());
        EXPECT_EQ(premium->EndTime, premiumEnd) << "the window before the lead runs on";
        EXPECT_EQ(doubler->EndTime, doublerEnd);
        EXPECT_FALSE(premium->FreeSpin()) << "the free spin is not given again";
        EXPECT_FALSE(premium->IntroEnabled());
        EXPECT_FALSE(doubler->IntroEnabled());
        // The next lead begins beyond the return's stamps.
        Clock::Advance(TimeSpan::FromDays(500));
        Clock::UtcNow();
    }
}

} // namespace
} // namespace Korvalen::Brisklane
