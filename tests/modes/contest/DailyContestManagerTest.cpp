#include "modes/contest/DailyContestManager.h"
#include "backend/persistence/StoredKeys.h"
#include "backend/persistence/UserPrefs.h"
#include "data/common/DefaultGridConfig.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/time/SavedClock.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/LocalRepositories.h"
#include "support/BackendTest.h"
#include "support/DocumentShapes.h"

#include <cstdlib>
#include <fmt/format.h>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

/// The contest under the editor's terms and a document that opens offers at noon, two hours east of UTC.
class DailyContestManagerTest : public BackendTest {
protected:
    DailyContestManagerTest() {
        Clock::SetZone(TimeSpan::FromHours(2));
        SetLocal(5, 9, 0);
        Grid.Stored = Document(12);
        Launch();
    }

    static std::string Document(int hour, const std::string& more = {}) {
        return fmt::format(R"({{"ext": {{"pR": {{"hOOS": {}}}{}}}}})", hour, more);
    }
    /// A local time on the fifth of May 2031 or a day after.
    static void SetLocal(int day, int hour, int minute) {
        Clock::Set(DateTime(2031, 5, day, hour, minute, 0, DateTimeKind::Local).ToUniversalTime());
    }
    static DateTime Local(int day, int hour) {
        return DateTime(2031, 5, day, hour, 0, 0, DateTimeKind::Local).ToUniversalTime();
    }

    /// A fresh manager on the stored offer, as after a relaunch.
    void Launch() {
        Manager.reset();
        Manager.emplace(Defaults.DailyContestConfig.get());
        Manager->BackendConfigurationManager = &Configuration();
        Manager->Init();
    }
    /// The player starts the ready offer and comes home.
    void PlayAndReturn(DailyContestDifficulty difficulty = DailyContestDifficulty::Easy) {
        DailyContestConfiguration& terms = *Manager->Configuration();
        Manager->UseCurrentOffer(Manager->ReadyOffer()->RunnerMode == RunnerMode::Survival
                                     ? std::shared_ptr<DailyContestOfferData>(terms.SurvivalDifficulty)
                                     : terms.EasyDifficulty);
        Manager->ActivateNextOffer();
    }

    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
    std::optional<DailyContestManager> Manager;
};

TEST_F(DailyContestManagerTest, TheFirstOfferIsASurvivalRunOnTheFirstTrackOpenAtOnce) {
    const auto offer = Manager->ReadyOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->RunnerMode, RunnerMode::Survival);
    EXPECT_EQ(offer->TrackIndex, 0);
    EXPECT_TRUE(offer->Enabled());
    EXPECT_EQ(offer->EnableAt, Local(4, 12)) << "yesterday's noon";
    EXPECT_EQ(Manager->GetLastOffer()->EnableAt, offer->EnableAt);
}

TEST_F(DailyContestManagerTest, TheNextOfferOpensAtTheNextNoonAfterThePlayAndAlternatesModeAndTrack) {
    const struct {
        int Hour;
        DateTime Opens;
    } cases[] = {{10, Local(5, 12)}, {13, Local(6, 12)}};
    for (const auto& played : cases) {
        UserPrefs::Clear();
        SetLocal(5, played.Hour, 0);
        Launch();
        PlayAndReturn();
        EXPECT_EQ(Manager->ReadyOffer()->EnableAt, played.Opens) << played.Hour;
        EXPECT_FALSE(Manager->ReadyOffer()->Enabled());
    }

    std::vector<std::pair<RunnerMode, int>> offers;
    for (int day = 0; day < 4; ++day) {
        offers.emplace_back(Manager->ReadyOffer()->RunnerMode, Manager->ReadyOffer()->TrackIndex);
        Clock::Advance(TimeSpan::FromDays(1));
        PlayAndReturn();
    }
    EXPECT_EQ(offers, (std::vector<std::pair<RunnerMode, int>>{{RunnerMode::TimeTrial, 1},
                                                               {RunnerMode::Survival, 2},
                                                               {RunnerMode::TimeTrial, 0},
                                                               {RunnerMode::Survival, 1}}));
}

TEST_F(DailyContestManagerTest, AnOfferOutlivesARestartAndANewHourReplacesAnUnplayedOneAtTheNextStart) {
    PlayAndReturn();
    const DateTime opens = Manager->ReadyOffer()->EnableAt;
    Launch();
    EXPECT_EQ(Manager->ReadyOffer()->EnableAt, opens);
    EXPECT_EQ(Manager->ReadyOffer()->RunnerMode, RunnerMode::TimeTrial);

    Deliver(Document(15));
    EXPECT_EQ(Manager->ReadyOffer()->EnableAt, opens) << "an offer in memory stays";
    Launch();
    EXPECT_EQ(Manager->ReadyOffer()->EnableAt, Local(5, 15));
    EXPECT_EQ(Manager->ReadyOffer()->TrackIndex, 2) << "the replaced offer counts as the last one";
}

// The kept offer, deleted outright, or its copy, comes back from the other: the contest played today is not offered
// again at once, as it would be to a new player, and the next offer keeps its turn.
TEST_F(DailyContestManagerTest, AKeptOfferDeletedComesBackFromItsCopySoThatTheDayPlayedIsNotOfferedAgain) {
    PlayAndReturn();
    const DailyContestOffer next = *Manager->ReadyOffer();
    ASSERT_FALSE(next.Enabled());
    const std::string key = DailyContestOfferRepository().CollectionSaveKey();
    for (const std::string& deleted : {key, std::string(Enterprise::StoredKeys::CopyPrefix()) + key}) {
        UserPrefs::Remove(deleted);
        UserPrefs::Save();
        Launch();
        const auto offer = Manager->ReadyOffer();
        ASSERT_NE(offer, nullptr) << deleted;
        EXPECT_FALSE(offer->Enabled()) << deleted;
        EXPECT_EQ(offer->EnableAt, next.EnableAt) << deleted;
        EXPECT_EQ(offer->RunnerMode, next.RunnerMode) << deleted;
        EXPECT_EQ(offer->TrackIndex, next.TrackIndex) << deleted;
        EXPECT_TRUE(UserPrefs::HasKey(deleted)) << deleted << " made whole again";
    }
}

// A relaunch in another zone deals the next offer with the contest day after the one played: west, not on the date
// already played; east, not before that day has ended where it was played.
TEST_F(DailyContestManagerTest, AContestDayIsPlayedOnceWhateverTheZone) {
    const auto utc = [](int day, int hour, int minute) {
        return DateTime(2031, 5, day, hour, minute, 0, DateTimeKind::Utc);
    };
    const struct {
        const char* Trip;
        int From, To;
        DateTime Played, Relaunched, Opens;
    } cases[] = {
        // Five past noon on the fifth in UTC+14; five to noon on the fifth in UTC+12; noon of the sixth there.
        {"west", 14, 12, utc(4, 22, 5), utc(4, 23, 55), utc(6, 0, 0)},
        // Five past noon on the fifth in UTC+2; that evening in UTC+9; noon of the sixth in UTC+2.
        {"east", 2, 9, utc(5, 10, 5), utc(5, 12, 0), utc(6, 10, 0)},
        {"control", 2, 2, utc(5, 10, 5), utc(5, 12, 0), utc(6, 10, 0)},
    };
    for (const auto& c : cases) {
        UserPrefs::Clear();
        Clock::SetZone(TimeSpan::FromHours(c.From));
        Clock::Set(c.Played);
        Launch();
        ASSERT_TRUE(Manager->ReadyOffer()->Enabled()) << c.Trip;
        PlayAndReturn();
        Clock::SetZone(TimeSpan::FromHours(c.To));
        Clock::Set(c.Relaunched);
        Launch();
        EXPECT_EQ(Manager->ReadyOffer()->EnableAt, c.Opens) << c.Trip;
        Clock::Set(c.Opens - TimeSpan::FromMinutes(1));
        EXPECT_FALSE(Manager->ReadyOffer()->Enabled()) << c.Trip;
        Clock::Set(c.Opens + TimeSpan::FromMinutes(1));
        EXPECT_TRUE(Manager->ReadyOffer()->Enabled()) << c.Trip;
    }
}

TEST_F(DailyContestManagerTest, ASavedOfferOfNoKnownContestOrTrackKeepsTheRestAndIsReported) {
    const DailyContestOfferEntity sound = *Manager->OfferRepository.GetLastOffer();
    struct Case {
        int Type;
        int Track;
        RunnerMode Mode;
        int ExpectedTrack;
    };
    for (const Case& c : {Case{7, 0, RunnerMode::TimeTrial, 0}, Case{-1, 2, RunnerMode::TimeTrial, 2},
                          Case{1, -2, RunnerMode::Survival, 0}, Case{0, 3, RunnerMode::TimeTrial, 0}}) {
        DailyContestOfferEntity damaged = sound;
        damaged.DailyContestType = static_cast<DailyContestType>(c.Type);
        damaged.TrackIndex = c.Track;
        Manager->OfferRepository.SetLastOffer(damaged);
        const size_t before = Reports.size();
        ASSERT_NO_THROW(Launch()) << c.Type << "/" << c.Track;
        ASSERT_NE(Manager->ReadyOffer(), nullptr);
        EXPECT_EQ(Manager->ReadyOffer()->RunnerMode, c.Mode) << c.Type << "/" << c.Track;
        EXPECT_EQ(Manager->ReadyOffer()->TrackIndex, c.ExpectedTrack) << c.Type << "/" << c.Track;
        EXPECT_EQ(Manager->ReadyOffer()->EnableAt, sound.EnableAt.WithKind(DateTimeKind::Utc)) << "the rest is kept";
        EXPECT_EQ(Reports.size(), before + 1) << c.Type << "/" << c.Track;
        Launch();
        EXPECT_EQ(Reports.size(), before + 1) << "the offer was saved as it now stands";
    }
}

// An entry or a retry paid and not yet run is kept in the offer: a relaunch before the run starts takes it up on the
// terms bought, with the retries and a survival run's prizes already had, until the run starts; then the day is played.
TEST_F(DailyContestManagerTest, ARunPaidForIsOwedAcrossARelaunchUntilItStarts) {
    DailyContestConfiguration& terms = *Manager->Configuration();
    ASSERT_EQ(Manager->ReadyOffer()->RunnerMode, RunnerMode::Survival);
    Manager->UseCurrentOffer(terms.SurvivalDifficulty);
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        ASSERT_TRUE(Manager->OwesRun()) << launch;
        EXPECT_EQ(Manager->CurrentOfferData(), terms.SurvivalDifficulty) << launch;
        EXPECT_TRUE(Manager->ReadyOffer()->Used()) << "the day stays played";
    }
    Manager->StartPaidRun();
    Launch();
    EXPECT_EQ(Manager->CurrentOffer(), nullptr) << "a run started has been played";
    EXPECT_FALSE(Manager->ReadyOffer()->Enabled());

    // The next day's time trial: a retry for a video after a run that took the first prize, and one for dynamite.
    Clock::Advance(TimeSpan::FromDays(1));
    Launch();
    ASSERT_EQ(Manager->ReadyOffer()->RunnerMode, RunnerMode::TimeTrial);
    Manager->UseCurrentOffer(terms.MediumDifficulty);
    Launch();
    ASSERT_TRUE(Manager->OwesRun());
    EXPECT_EQ(Manager->CurrentOfferData(), terms.MediumDifficulty);
    Manager->StartPaidRun();
    Manager->BuyRetry(true);
    Launch();
    Manager->BuyRetry(false);
    Launch();
    ASSERT_TRUE(Manager->OwesRun());
    EXPECT_EQ(Manager->CurrentOfferData(), terms.MediumDifficulty);
    EXPECT_EQ(Manager->CurrentOffer()->NumberTotalRetries, 2);
    EXPECT_EQ(Manager->CurrentOffer()->NumberVideoRetries, 1);

    // A survival retry owed goes on from the prizes that its runs had.
    UserPrefs::Clear();
    Launch();
    Manager->UseCurrentOffer(terms.SurvivalDifficulty);
    Manager->StartPaidRun();
    terms.SurvivalDifficulty->ObtainedRewards = {terms.SurvivalDifficulty->RewardsList.at(0)};
    Manager->BuyRetry(false);
    terms.SurvivalDifficulty->ObtainedRewards.clear();
    Launch();
    ASSERT_TRUE(Manager->OwesRun());
    EXPECT_EQ(Manager->CurrentOfferData(), terms.SurvivalDifficulty);
    EXPECT_EQ(terms.SurvivalDifficulty->ObtainedRewards, (RewardList{terms.SurvivalDifficulty->RewardsList.at(0)}));
}

// Terms kept that no difficulty has, or of the other mode, are told, and owe nothing: the day stays played.
TEST_F(DailyContestManagerTest, ARunPaidOnTermsThatCannotBePlayedIsReportedAndTheDayStaysPlayed) {
    Manager->UseCurrentOffer(Manager->Configuration()->SurvivalDifficulty);
    const DailyContestOfferEntity sound = *Manager->OfferRepository.GetLastOffer();
    for (const char* terms : {"nightmare", "easy"}) {
        DailyContestOfferEntity damaged = sound;
        damaged.EntryPaid = terms;
        Manager->OfferRepository.SetLastOffer(damaged);
        const size_t before = Reports.size();
        ASSERT_NO_THROW(Launch()) << terms;
        EXPECT_FALSE(Manager->OwesRun()) << terms;
        EXPECT_FALSE(Manager->ReadyOffer()->Enabled()) << terms;
        EXPECT_EQ(Reports.size(), before + 1) << terms;
    }
}

TEST_F(DailyContestManagerTest, AnOpeningHourThatIsNoHourOfTheDayIsReportedAndTheEditorsKept) {
    const int editors = Defaults.DailyContestConfig->OfferEnableAtHour;
    UserPrefs::Clear();
    Deliver(Document(editors));
    Launch();
    const DateTime opens = Manager->ReadyOffer()->EnableAt;
    for (const int hour : {24, -1, 2147483647, -2147483647}) {
        UserPrefs::Clear();
        const size_t before = Events("error").size();
        Deliver(Document(hour));
        ASSERT_NO_THROW(Launch()) << hour;
        EXPECT_EQ(Manager->Configuration()->OfferEnableAtHour, editors) << hour;
        EXPECT_EQ(Manager->ReadyOffer()->EnableAt, opens) << hour;
        EXPECT_GT(Events("error").size(), before) << hour;
    }
}

TEST_F(DailyContestManagerTest, WithoutItsSectionTheContestIsOffAndItsOfferForgotten) {
    ASSERT_NE(Manager->GetLastOffer(), nullptr);
    Deliver(R"({"ext": {}})");
    EXPECT_FALSE(Manager->IsDailyContestEnabled());
    EXPECT_EQ(Manager->ReadyOffer(), nullptr);
    EXPECT_EQ(Manager->GetLastOffer(), nullptr);
    EXPECT_THROW(Manager->GetNewOffer(), Engine::InvalidOperationError);
}

TEST_F(DailyContestManagerTest, TheDocumentEditsTheTermsInPlaceSoThatAnOfferInPlayKeepsItsDifficulty) {
    const auto easy = Manager->Configuration()->EasyDifficulty;
    const float stage2 = Manager->Configuration()->SurvivalHealthDepletionStage2;
    Manager->ActivateNextOffer();
    Manager->UseCurrentOffer(Manager->Configuration()->MediumDifficulty);
    EXPECT_EQ(Manager->CurrentOffer(), Manager->ReadyOffer()) << "one record";

    Deliver(R"({"ext": {"gE": {"sHD": {"stage1": 4, "stage2": 0}}, "pR": {"hOOS": 12, "dSs": {"easy": {
        "tTBs": [50, 51, 52], "pIDs": 9, "rs": [{"a": 1, "cT": "bar-gold"}], "pRs": [{"a": 7, "v": "diamond"}]}}}}})");
    const DailyContestConfiguration& terms = *Manager->Configuration();
    EXPECT_EQ(terms.EasyDifficulty, easy);
    EXPECT_EQ(easy->Times, (std::vector<float>{50, 51, 52}));
    EXPECT_EQ(easy->PriceAmount, 9);
    ASSERT_EQ(easy->RewardsList.size(), 1);
    EXPECT_EQ(easy->RewardsList[0]->CurrencyId, "diamond") << "the newer list wins";
    EXPECT_EQ(terms.SurvivalHealthDepletionStage1, 4);
    EXPECT_EQ(terms.SurvivalHealthDepletionStage2, stage2) << "0 keeps the value";
    EXPECT_EQ(Manager->GetCurrentDifficultyAnalyticsId(), "medium");
    EXPECT_NE(Defaults.DailyContestConfig->EasyDifficulty->PriceAmount, 9) << "the editor's terms stay";
}

TEST_F(DailyContestManagerTest, PrizesThatPayNothingAreReportedAndTheContestKeepsItsOwn) {
    const auto survival = Manager->Configuration()->SurvivalDifficulty;
    ASSERT_NE(survival, nullptr);
    std::vector<int> own;
    for (const auto& prize : survival->RewardsList) own.push_back(prize->Amount);
    ASSERT_FALSE(own.empty());
    for (const char* prizes :
         {R"("pRs": [{"a": 0, "v": "bar-gold"}, {"a": 0, "v": "bar-gold"}, {"a": 0, "v": "bar-gold"}])",
          R"("pRs": [{"a": 300, "v": "bar-gold"}, {"a": 0, "v": "bar-gold"}])",
          R"("rs": [{"a": 0, "cT": "diamond"}, {"a": 1, "cT": "diamond"}])"}) {
        Reports.clear();
        Deliver(
            fmt::format(R"({{"ext": {{"pR": {{"hOOS": 12, "dSs": {{"survivor": {{"pIDs": 5, {}}}}}}}}}}})", prizes));
        std::vector<int> shown;
        for (const auto& prize : survival->RewardsList) shown.push_back(prize->Amount);
        EXPECT_EQ(shown, own) << prizes;
        EXPECT_EQ(survival->PriceAmount, 5) << prizes;
        EXPECT_THAT(Reports, testing::ElementsAre(testing::HasSubstr("The daily contest's prizes"))) << prizes;
    }
    Deliver(R"({"ext": {"pR": {"hOOS": 12, "dSs": {"survivor": {"pIDs": 5, "pRs": [{"a": 9, "v": "diamond"},
        {"a": 4, "v": "dynamite"}]}}}}})");
    ASSERT_EQ(survival->RewardsList.size(), 2);
    EXPECT_EQ(survival->RewardsList[0]->Amount, 9);
}

// A difficulty that its contest cannot play (a time trial without a time for each track that the days take in turn, a
// price of nothing, no prize, a prize in no currency) keeps the contest's own terms, reported, and the other
// difficulties keep the server's.
TEST_F(DailyContestManagerTest, ADifficultyThatCannotBePlayedKeepsItsOwnTermsAndTheOthersTheServers) {
    const DailyContestConfiguration& own = *Defaults.DailyContestConfig;
    const std::vector<float> ownTimes = own.EasyDifficulty->Times;
    ASSERT_EQ(ownTimes.size(), DailyContestManager::NumberOfTracks);
    const char* const hard = R"("hard": {"tTBs": [40, 41, 42], "pIDs": 8, "pRs": [{"a": 3, "v": "diamond"}]})";
    const char* const unplayable[] = {
        R"({"tTBs": [70], "pIDs": 2})",
        R"({"tTBs": [], "pIDs": 2})",
        R"({"tTBs": null, "pIDs": 2})",
        R"({"pIDs": 2})",
        R"({"tTBs": [70, 66], "pIDs": 2})",
        R"({"tTBs": [70, null, 62], "pIDs": 2})",
        R"({"tTBs": [70, 66, "62"], "pIDs": 2})",
        R"({"tTBs": [70, 66, 62], "pIDs": 0})",
        R"({"tTBs": [70, 66, 62], "pIDs": 2, "pRs": []})",
        R"(null)",
        R"([])",
    };
    for (const char* easy : unplayable) {
        UserPrefs::Clear();
        Reports.clear();
        Deliver(fmt::format(R"({{"ext": {{"pR": {{"hOOS": 12, "dSs": {{"easy": {}, {}}}}}}}}})", easy, hard));
        ASSERT_NO_THROW(Launch()) << easy;
        const DailyContestConfiguration& terms = *Manager->Configuration();
        ASSERT_NE(terms.EasyDifficulty, nullptr) << easy;
        EXPECT_EQ(terms.EasyDifficulty->Times, ownTimes) << easy;
        EXPECT_EQ(terms.EasyDifficulty->PriceAmount, own.EasyDifficulty->PriceAmount) << easy;
        EXPECT_EQ(terms.EasyDifficulty->RewardsList.size(), own.EasyDifficulty->RewardsList.size()) << easy;
        for (int track = 0; track < DailyContestManager::NumberOfTracks; ++track)
            EXPECT_NO_THROW(terms.EasyDifficulty->GetTimeForTrack(track)) << easy;
        EXPECT_EQ(terms.HardDifficulty->Times, (std::vector<float>{40, 41, 42})) << easy;
        EXPECT_EQ(terms.HardDifficulty->PriceAmount, 8) << easy;
        // null is no difficulty sent, which keeps the contest's own without a word.
        if (std::string_view(easy) != "null") EXPECT_FALSE(Reports.empty()) << easy << " taken without a word";
    }
    // Prizes that name no currency are refused alone: the difficulty keeps its own prizes and the server's times.
    for (const char* prizes : {R"([{"a": 5, "v": "ruby"}])", R"([{"a": 5}])", R"([{"a": 5, "v": ""}])"}) {
        Reports.clear();
        Deliver(fmt::format(
            R"({{"ext": {{"pR": {{"hOOS": 12, "dSs": {{"easy": {{"tTBs": [70, 66, 62], "pIDs": 2, "pRs": {}}}}}}}}}}})",
            prizes));
        const TimeTrialOfferData& easy = *Manager->Configuration()->EasyDifficulty;
        EXPECT_EQ(easy.Times, (std::vector<float>{70, 66, 62})) << prizes;
        ASSERT_EQ(easy.RewardsList.size(), own.EasyDifficulty->RewardsList.size()) << prizes;
        for (std::size_t place = 0; place < easy.RewardsList.size(); ++place)
            EXPECT_EQ(easy.RewardsList[place]->CurrencyId, own.EasyDifficulty->RewardsList[place]->CurrencyId);
        EXPECT_THAT(Reports, testing::ElementsAre(testing::HasSubstr("which is no currency"))) << prizes;
    }
}

TEST_F(DailyContestManagerTest, ASurvivalRunWithoutAPrizeForEachOfItsFirstStagesKeepsItsOwn) {
    const auto survival = Manager->Configuration()->SurvivalDifficulty;
    const std::size_t own = survival->RewardsList.size();
    ASSERT_GE(own, 2u);
    for (const char* prizes :
         {R"("pRs": [])", R"("pRs": [{"a": 9, "v": "diamond"}])", R"("rs": [{"a": 9, "cT": "diamond"}])"}) {
        Reports.clear();
        Deliver(
            fmt::format(R"({{"ext": {{"pR": {{"hOOS": 12, "dSs": {{"survivor": {{"pIDs": 5, {}}}}}}}}}}})", prizes));
        ASSERT_EQ(survival->RewardsList.size(), own) << prizes;
        // The third checkpoint pays the first two prizes.
        EXPECT_EQ(survival->GetRewardsByNumberOfCheckpointPassed(3).size(), 2u) << prizes;
        EXPECT_FALSE(Reports.empty()) << prizes;
    }
}

// The device's clock set 420 days ahead, where the player plays the far day's contest, and put right at the next
// launch: the offer of today comes back as it stood, unplayed or played, and the far day's is gone with its clock.
TEST_F(DailyContestManagerTest, AFarClockPutRightGivesBackTodaysOfferAndKeepsTheDayPlayedBeforeIt) {
    // The process ends, and the next launch is handed what the save kept of the clock.
    const auto relaunch = [&] {
        const DateTime latest = Clock::Latest();
        const auto jump = Engine::SavedClock::LastFarJump();
        const auto back = Engine::SavedClock::LastReturn();
        Clock::ForgetLatest();
        Engine::SavedClock::Restore(latest, jump, back);
        Launch();
    };
    const auto shown = [&] {
        const DailyContestOffer& offer = *Manager->ReadyOffer();
        return fmt::format("{}/{} opens {} open {} used {}", Engine::EnumName(offer.RunnerMode), offer.TrackIndex,
                           offer.EnableAt.ToString(), offer.Enabled(), offer.Used());
    };
    const struct {
        bool PlayedBefore;
        std::string Shown;
    } cases[] = {
        {false, "Survival/0 opens 05/05/2031 10:00:00 open true used false"},
        {true, "TimeTrial/1 opens 05/06/2031 10:00:00 open false used false"},
    };
    for (const auto& c : cases) {
        UserPrefs::Clear();
        SetLocal(5, 13, 0);
        Launch();
        if (c.PlayedBefore) PlayAndReturn();
        const std::string before = shown();
        EXPECT_EQ(before, c.Shown);

        Clock::UtcNow();
        Clock::Shift(TimeSpan::FromDays(420));
        relaunch();
        ASSERT_TRUE(Manager->ReadyOffer()->Enabled()) << "the far day's contest is open";
        PlayAndReturn();
        EXPECT_NE(shown(), before);

        Clock::Shift(-TimeSpan::FromDays(420));
        relaunch();
        EXPECT_EQ(shown(), before) << c.PlayedBefore;
        relaunch();
        EXPECT_EQ(shown(), before) << "for good";
    }
}

// Played at one o'clock, then a move an hour or eight hours west, before the next offer opens or after: the next offer
// in turn opens at the new zone's noon of the day after the one played, and is not passed over for the one after it,
// with the game open as after the launch there.
TEST_F(DailyContestManagerTest, AMoveWestKeepsTheNextOfferInTurnAndOpensItAtTheNewZonesHour) {
    const auto shown = [&] {
        const DailyContestOffer& offer = *Manager->ReadyOffer();
        return fmt::format("{}/{} open {} in {}", Engine::EnumName(offer.RunnerMode), offer.TrackIndex, offer.Enabled(),
                           offer.TimeUntilEnabled().ToString());
    };
    // Each at nine or two o'clock on the sixth where the contest was played, two hours east of UTC; noon an hour east
    // of UTC is 11:00 UTC, and six hours west of it 18:00.
    const struct {
        int Zone;
        int LocalHour;
        std::string Shown;
    } cases[] = {
        {1, 9, "TimeTrial/1 open false in 04:00:00"},
        {-6, 9, "TimeTrial/1 open false in 11:00:00"},
        {1, 14, "TimeTrial/1 open true in 00:00:00"},
        {-6, 14, "TimeTrial/1 open false in 06:00:00"},
    };
    for (const auto& c : cases) {
        UserPrefs::Clear();
        Clock::SetZone(TimeSpan::FromHours(2));
        SetLocal(5, 13, 0);
        Launch();
        PlayAndReturn();
        SetLocal(6, c.LocalHour, 0);
        Clock::SetZone(TimeSpan::FromHours(c.Zone));
        EXPECT_EQ(shown(), c.Shown) << c.Zone << " h, at " << c.LocalHour << ", with the game open";
        Launch();
        EXPECT_EQ(shown(), c.Shown) << c.Zone << " h, at " << c.LocalHour;
        Launch();
        EXPECT_EQ(shown(), c.Shown) << "at the launch after";
    }
}

// A player who has never played keeps the first offer through a move of zone, whichever way and however far: it
// stays open, with its mode and track, as for a player who stays put.
TEST_F(DailyContestManagerTest, AMoveKeepsTheFirstOfferOfAPlayerWhoHasNeverPlayed) {
    const auto shown = [&] {
        const DailyContestOffer& offer = *Manager->ReadyOffer();
        return fmt::format("{}/{} open {} in {}", Engine::EnumName(offer.RunnerMode), offer.TrackIndex, offer.Enabled(),
                           offer.TimeUntilEnabled().ToString());
    };
    const struct {
        int From, To;
    } trips[] = {{2, 3}, {2, 1}, {2, 10}, {2, -6}, {-11, 14}, {14, -11}};
    for (const auto& trip : trips) {
        for (const int hour : {11, 14}) {
            std::string control;
            for (const int to : {trip.From, trip.To}) {
                UserPrefs::Clear();
                Clock::SetZone(TimeSpan::FromHours(trip.From));
                SetLocal(5, 9, 0);
                const DateTime left = Clock::UtcNow();
                Launch();
                // The first morning or afternoon at the journey's end, in the new zone; a player who stays put
                // relaunches at the same moment.
                Clock::SetZone(TimeSpan::FromHours(trip.To));
                SetLocal(5, hour, 0);
                if (Clock::UtcNow() < left) Clock::Advance(TimeSpan::FromDays(1));
                Clock::SetZone(TimeSpan::FromHours(to));
                Launch();
                const std::string now = shown();
                Launch();
                EXPECT_EQ(shown(), now) << trip.From << " to " << to << " h at " << hour << ", the launch after";
                if (to == trip.From) {
                    control = now;
                    EXPECT_EQ(control, "Survival/0 open true in 00:00:00") << trip.From << " h, staying put";
                } else {
                    EXPECT_EQ(now, control) << trip.From << " to " << to << " h, relaunched at " << hour;
                }
            }
        }
    }
}

// The server's contest, every term one more than the game's own, and a survival run whose prizes come under the older
// keys.
constexpr const char* ServedContest = R"({"hOOS": 12, "dSs": {
    "easy": {"tTBs": [71, 67, 63], "pIDs": 3, "pRs": [{"v": "bar-gold", "a": 401}, {"v": "diamond", "a": 2}]},
    "medium": {"tTBs": [65, 61, 58], "pIDs": 5, "pRs": [{"v": "bar-gold", "a": 801}, {"v": "diamond", "a": 4}]},
    "hard": {"tTBs": [61, 57, 54], "pIDs": 7, "pRs": [{"v": "bar-gold", "a": 1501}, {"v": "diamond", "a": 7}]},
    "survivor": {"pIDs": 6, "rs": [{"cT": "bar-gold", "a": 501}, {"cT": "diamond", "a": 4}, {"cT": "dynamite", "a": 11}]}}})";

/// What a difficulty's card shows and pays: its times on the three tracks, its price and its prizes.
std::string Card(const DailyContestOfferData* terms) {
    if (!terms) return "none";
    std::string card;
    if (const auto* trial = Engine::CastTo<const TimeTrialOfferData>(terms))
        for (int track = 0; track < DailyContestManager::NumberOfTracks; ++track)
            card += fmt::format("{}s ", trial->GetTimeForTrack(track));
    card += fmt::format("for {} {}:", terms->PriceAmount, terms->PriceCurrencyId);
    for (const auto& prize : terms->RewardsList) card += fmt::format(" {} {}", prize->Amount, prize->CurrencyId);
    return card;
}

std::vector<const DailyContestOfferData*> Cards(const DailyContestConfiguration& terms) {
    return {terms.EasyDifficulty.get(), terms.MediumDifficulty.get(), terms.HardDifficulty.get(),
            terms.SurvivalDifficulty.get()};
}

// Every shape of the contest's section: each track of each time trial is entered, each card paid for and its prizes
// counted at every checkpoint, and nothing ends the game. A card shows the server's terms or the game's own; where it
// falls back to its own for a term that the server sent, that is reported; it costs at least one dynamite, and pays
// a prize in a currency that exists, for each place it pays.
TEST_F(DailyContestManagerTest, EveryShapeOfTheServersContestPlaysEachTrackAtItsPriceOrKeepsTheGamesOwnTold) {
    std::vector<std::string> own, served;
    for (const auto* card : Cards(*Defaults.DailyContestConfig)) own.push_back(Card(card));
    Deliver(fmt::format(R"({{"ext": {{"pR": {}}}}})", ServedContest));
    Launch();
    for (const auto* card : Cards(*Manager->Configuration())) served.push_back(Card(card));
    for (std::size_t card = 0; card < own.size(); ++card) ASSERT_NE(served[card], own[card]) << "a served term is own";

    // The shapes played here, for the playtest that serves them to the contest's screens (a line each: the section,
    // the shape's name and its text, apart by tabs).
    Config::PlayedShapes written;
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(ServedContest)) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        written.Write("pR", shape);
        UserPrefs::Clear();
        Reports.clear();
        const std::size_t errors = Events("error").size();
        ASSERT_NO_THROW(Deliver(fmt::format(R"({{"ext": {{"pR": {}}}}})", shape.Text)));
        ASSERT_NO_THROW(Launch());
        const bool told = !Reports.empty() || Events("error").size() > errors;
        const bool unsent = shape.Name.ends_with(": null") || shape.Name.ends_with(": left out");
        if (!Manager->IsDailyContestEnabled()) {
            EXPECT_EQ(shape.Name, "the document: null") << "the contest is gone";
            continue;
        }
        const std::vector<const DailyContestOfferData*> cards = Cards(*Manager->Configuration());
        for (std::size_t each = 0; each < cards.size(); ++each) {
            const DailyContestOfferData* terms = cards[each];
            ASSERT_NE(terms, nullptr) << each;
            std::string card;
            ASSERT_NO_THROW(card = Card(terms)) << "a track without its time";
            EXPECT_GE(terms->PriceAmount, 1) << card << ": entered for nothing";
            EXPECT_EQ(terms->PriceCurrencyId, BrskCurrencyManager::DynamiteCurrencyId) << card;
            const bool survival = each == 3;
            EXPECT_GE(terms->RewardsList.size(), survival ? 2u : 1u) << card;
            for (const auto& prize : terms->RewardsList) {
                EXPECT_TRUE(BrskCurrencyManager::IsValidCurrency(prize->CurrencyId)) << card;
                EXPECT_GE(prize->Amount, 1) << card << ": a prize of nothing";
            }
            // A survival run pays its prizes checkpoint by checkpoint; a time trial all at once.
            for (int checkpoints = 0; survival && checkpoints <= 6; ++checkpoints)
                EXPECT_NO_THROW(terms->GetRewardsByNumberOfCheckpointPassed(checkpoints)) << card;
            if (survival) EXPECT_EQ(terms->GetRewardsByNumberOfCheckpointPassed(3).size(), 2u) << card;
            if (card == own[each] && !unsent) EXPECT_TRUE(told) << card << ": the game's own, without a word";
        }
        // The ready offer is entered on its track at the card's price.
        const auto offer = Manager->ReadyOffer();
        ASSERT_NE(offer, nullptr);
        ASSERT_GE(offer->TrackIndex, 0);
        ASSERT_LT(offer->TrackIndex, DailyContestManager::NumberOfTracks);
        DailyContestConfiguration& terms = *Manager->Configuration();
        ASSERT_NO_THROW(Manager->UseCurrentOffer(offer->RunnerMode == RunnerMode::Survival
                                                     ? std::shared_ptr<DailyContestOfferData>(terms.SurvivalDifficulty)
                                                     : terms.HardDifficulty));
        ASSERT_NO_THROW(Manager->ActivateNextOffer());
    }
    EXPECT_GT(shapes, 150);
}

} // namespace
} // namespace Korvalen::Brisklane
