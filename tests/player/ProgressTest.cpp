/*
 * Drives the managers and stored records that hold a player's progress, and checks what remains
 * after a save, a launch, a new backend document or damage to the stored text. A test seeds either
 * the user entity or the raw text under a UserPrefs key, calls the class under test, then reads
 * back the entity, the text or the records. What happened on the way is seen through the fixture's
 * Reports and Events, and through PreSave handlers that count saves. Times are offsets from the
 * fixture's StartTime, so the tests of days move the engine's clock and zone instead of waiting.
 * Several tests call one manager repeatedly, and there the order of the calls is part of what is
 * tested.
 */
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "backend/url/UrlManager.h"
#include "data/shop/VaultConfig.h"
#include "engine/core/Application.h"
#include "meta/shop/AdjustmentManager.h"
#include "meta/shop/SaveMeManager.h"
#include "meta/shop/VaultManager.h"
#include "player/TutorialManager.h"
#include "player/UserDifficultyManager.h"
#include "player/record/LocalRepositories.h"
#include "services/BrskBackendHelper.h"
#include "support/BackendTest.h"
#include "support/DamagedFields.h"

#include <regex>

namespace Korvalen::Brisklane {
namespace {

using namespace testing;
using ProgressTest = BackendTest;

// Builds a tutorial word from bit positions: {0, 1, 3, 4} gives 1 + 2 + 8 + 16 = 27. The one that
// is shifted must be 64 bits wide, since positions such as 38 lie past the end of an int.
int64_t Bits(std::initializer_list<int> positions) {
    int64_t word = 0;
    for (const int position : positions) word |= int64_t{1} << position;
    return word;
}

// Wires a TutorialManager to real vault and save-me managers through plain pointers. Vaults and
// SaveMe are declared before Tutorials, so they are destroyed after it and its pointers hold for
// its whole life.
class TutorialTest : public BackendTest {
protected:
    TutorialTest() {
        Tutorials.PersistenceManager = &Persistence();
        Tutorials.VaultManager = &Vaults;
        Tutorials.SaveMeManager = &SaveMe;
        SaveMe.Preferences = &UserPrefs::Preferences();
    }

    VaultManager Vaults;
    SaveMeManager SaveMe;
    TutorialManager Tutorials;
};

TEST_F(TutorialTest, StartUpCompletesTheStepsThatOthersImply) {
    // Each pair is the stored word and the word after Init. Implied steps need not be an unbroken
    // run: bit 4 brings 0, 1 and 3 but leaves 2 unset, and bit 26 brings 11 and 12 but nothing
    // below them.
    const std::pair<int64_t, int64_t> cases[] = {
        {Bits({1}), Bits({0, 1})},
        {Bits({4}), Bits({0, 1, 3, 4})},
        {Bits({26}), Bits({11, 12, 26})},
        {Bits({12, 38}), Bits({11, 12, 38})},
    };
    for (const auto& [stored, expected] : cases) {
        // The whole word is overwritten, so no bit from the case before can help this one pass.
        Persistence().UserEntity()->TutorialState = stored;
        Tutorials.Init();
        EXPECT_EQ(Persistence().UserEntity()->TutorialState, expected);
    }
    // Answered from the state that the last case left: bits 11, 12 and 38.
    EXPECT_TRUE(Tutorials.IsObstacleArenaGoTutorialDone());
}

TEST_F(TutorialTest, OnlyAChangeSaves) {
    int saves = 0;
    const auto watch = Persistence().RegisterEntityEvents({.PreSave = [&](BrskUser&) { ++saves; }});
    for (int i = 0; i < 2; ++i) Tutorials.SetTutorialDone(TutorialSecondaryStage::FloorIsLavaTutorial);
    for (int i = 0; i < 2; ++i) Tutorials.UnsetTutorialDone(TutorialSecondaryStage::FloorIsLavaTutorial);
    // Four calls make two changes: the first set and the first unset. Each repeat finds the bit
    // already as asked and must not reach PreSave.
    EXPECT_EQ(saves, 2);

    Tutorials.SetTutorialsToDoneOnPurchase();
    // The floor-is-lava step was unset again above, so these eight bits come from the purchase
    // alone; 6 and 7 stay open.
    EXPECT_EQ(Persistence().UserEntity()->TutorialState, Bits({0, 1, 2, 3, 4, 5, 8, 9}));
}

// New missions imply their tutorial only from the next launch; a purchase in between must still be delivered.
TEST_F(TutorialTest, APurchaseAfterNewMissionsCompletesTheirStepsWithoutThrowing) {
    Tutorials.SetTutorialDone(TutorialSecondaryStage::FTUEMissionsShown);
    EXPECT_NO_THROW(Tutorials.SetTutorialsToDoneOnPurchase());
    // The eight steps of a purchase, plus bit 26 and the 11 and 12 that it implies.
    EXPECT_EQ(Persistence().UserEntity()->TutorialState, Bits({0, 1, 2, 3, 4, 5, 8, 9, 11, 12, 26}));
}

TEST_F(TutorialTest, TheFirstVaultIsRigged) {
    std::vector<int> amounts;
    // The manager remembers its place between calls: true starts the sequence at 20, each false
    // moves on to 10 and then 5, and the last true starts it again at 20.
    for (const bool isFirst : {true, false, false, true})
        amounts.push_back(Tutorials.GetRiggedVaultItemInSequence(isFirst).Amount);
    EXPECT_THAT(amounts, ElementsAre(20, 10, 5, 20));
}

TEST_F(ProgressTest, TheSecondLongestOfFiveRunsRanksThePlayerForGood) {
    UserDifficultyManager difficulty{&Persistence()};
    // Both ends of the middle rank belong to it: 30 and 75 are Medium, while 29.9 falls below and
    // 75.1 above.
    const std::pair<float, UserDifficulty> cases[] = {{29.9f, UserDifficulty::Easy},
                                                      {30, UserDifficulty::Medium},
                                                      {75, UserDifficulty::Medium},
                                                      {75.1f, UserDifficulty::Hard}};
    for (const auto& [secondLongest, expected] : cases) {
        // Replacing the whole structure also drops the ranking of the case before, which would
        // otherwise stand for good. The stored texts include an empty one and a word, which must
        // not stop the runs that follow from being counted.
        Persistence().UserEntity()->UserPersonalizationData = {.DifficultyRunTimes =
                                                                   std::vector<std::string>{"", "soon", R"( "5" )"}};
        for (const float seconds : {200.0f, 0.0f, 6.0f, secondLongest}) difficulty.CalculateUserDifficulty(seconds);
        EXPECT_EQ(difficulty.DifficultyRanking(), UserDifficulty::None);

        // The run of 7 seconds is the fifth that counts, and the second longest is then
        // secondLongest, behind 200. Were the run of 500 still weighed, the second longest would
        // become 200 and every case would end as Hard.
        for (const float seconds : {7.0f, 500.0f}) difficulty.CalculateUserDifficulty(seconds);
        EXPECT_EQ(UserDifficultyManager::StaticDifficultyRaking(), expected);
    }
    // One event for each case, although another run follows the one that settles the ranking.
    EXPECT_EQ(Events("ability").size(), std::size(cases));
}

TEST_F(ProgressTest, AFailingPackIsReportedAndTheBatchGoesOn) {
    // With no collaborators, every pack that the manager knows fails; one of a kind it does not know fails too.
    AdjustmentManager adjustments(Persistence());
    int saves = 0;
    const auto watch = Persistence().RegisterEntityEvents({.PreSave = [&](BrskUser&) { ++saves; }});

    // An empty batch adds no report: the three expected below all belong to the packs of the next
    // call.
    adjustments.ParseAdjustments({});
    adjustments.ParseAdjustments({{"UNLOCK", "nobody"}, {"GIFT", "x"}, {"CURRENCY", "bar-gold", 50}});

    EXPECT_THAT(Reports, ElementsAre(HasSubstr("nobody"),
                                     HasSubstr("Type=GIFT, Value=x, Amount=none, IsConsumable=False]: "
                                               "There is no such kind of pack"),
                                     HasSubstr("bar-gold")));
    // The two calls together save once, not once for each pack.
    EXPECT_EQ(saves, 1);
}

TEST_F(ProgressTest, BackendValuesOutliveADocumentThatLacksThem) {
    Server();
    BrskBackendHelper helper;
    helper.BackendConfigurationManager = &Configuration();
    helper.Init();
    EXPECT_EQ(helper.ServerBaseUrl(), Server().BaseUrl());

    Deliver(R"({"ext":{"gE":{"uILH":true,"vRRT":30}},"clientCountryCode":"NO"})");
    // This document has no "ext" and an empty country. Neither clears what the first one set, so
    // an empty country counts as a missing one.
    Deliver(R"({"clientCountryCode":""})");

    EXPECT_TRUE(helper.GetUserIsLootHaterFromGrid());
    EXPECT_EQ(helper.GetVaultItemsResetTimeFromGrid(), 30);
    EXPECT_EQ(helper.ClientCountryCode, "NO");
}

TEST_F(ProgressTest, TheLicenceOpensInTheBrowserOrOnAChineseBuildInTheApp) {
    std::vector<std::string> opened;
    // The native page and the URL opener write to the same list, so it shows both which way was
    // taken and in what order.
    Activity->Answer("showNativeHtml",
                     [&](const NativeArguments& call) { opened.push_back(call[0].As<std::string>()); });
    for (const char* store : {"googleplay", "chinageneral"}) {
        Activity->AnswerWith("getStoreGroup", store);
        Relaunch();
        // Set after Relaunch on each pass. The recorded URL is not empty, so the lambda returns
        // true and reports the URL as opened.
        Engine::Application::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
        UrlManager urls(Configuration(), "en", "brsk-rewards");
        BrskBackendHelper helper;
        helper.UrlManager = &urls;
        helper.OpenEula();
    }
    EXPECT_THAT(opened, ElementsAre("https://site.brand.test/eula/en", "eula"));
}

TEST_F(ProgressTest, ARepositoryKeepsItsRecordsInPlace) {
    // The stored text is an object where a list of records belongs; the repository must start out
    // empty instead of failing.
    UserPrefs::SetString("Repository.Yard", "{}");
    YardRepository yards;
    yards.MarkYardAsFakeDownloaded("farm");
    yards.IncreaseNumberOfAutomaticDownloads("Farm");
    // Returns 1, not 2, because ids are case-sensitive: the call before counted for "Farm", a
    // record of its own.
    EXPECT_EQ(yards.IncreaseNumberOfAutomaticDownloads("farm"), 1);

    EXPECT_THROW(yards.Add(*yards.GetById("farm")), EntityAlreadyExistsException);
    EXPECT_THROW(yards.Update(YardEntity()), EntityNotFoundException);
    // The refused Add and Update left no trace, and the records stand in the order in which they
    // were first made. Numbers and flags are stored as quoted text.
    EXPECT_EQ(UserPrefs::GetString("Repository.Yard"),
              R"([{"id":"farm","numberOfAutomaticDownloads":"1","isFakeDownloaded":"true"},)"
              R"({"id":"Farm","numberOfAutomaticDownloads":"1","isFakeDownloaded":"false"}])");
}

/// Each field of a stored record of `Repository` damaged alone, in each shape, beside a sound record: the damage costs
/// that field alone, told, and `check` says what the damaged record must still hold.
template <class Repository, class Entity>
void SweepEachField(const std::vector<std::string>& reports, const JsonFields& sample, const JsonFields& beside,
                    auto check) {
    Repository repository;
    const std::string key = repository.CollectionSaveKey();
    // Looks only at reports from index `from` on, so a caller notes the size before a read and
    // then asks about that read alone.
    const auto told = [&](std::size_t from) {
        return std::any_of(reports.begin() + from, reports.end(), [](const std::string& report) {
            return report.find("could not be used and was set back") != std::string::npos;
        });
    };
    UserPrefs::SetString(key, "[" + JsonObject(sample) + "," + JsonObject(beside) + "]");
    const std::size_t first = reports.size();
    const std::vector<Entity> sound = repository.GetAll();
    // A failed ASSERT leaves this function only; the calling test goes on to its next repository.
    ASSERT_EQ(sound.size(), 2u);
    ASSERT_FALSE(told(first)) << "the samples are sound";
    for (const DamagedField& field : EachFieldDamaged<Entity>(sample)) {
        SCOPED_TRACE(testing::PrintToString(field));
        const std::size_t before = reports.size();
        // Both records are written afresh for each field, so neither earlier damage nor its repair
        // carries over.
        UserPrefs::SetString(key, "[" + field.Text + "," + JsonObject(beside) + "]");
        const std::vector<Entity> read = repository.GetAll();
        ASSERT_EQ(read.size(), 2u) << "a record is never lost for one field";
        EXPECT_EQ(Json::Serialize(read[1]), Json::Serialize(sound[1])) << "the record beside it is kept whole";
        Entity expected = sound[0];
        if (field.Key == "id") {
            EXPECT_FALSE(read[0].Id.empty()) << "a record kept has an id";
            // The test does not fix which id replaces a damaged one, only that there is one, so
            // the expected record takes over whatever was read.
            expected.Id = read[0].Id;
        }
        const auto [got, others] = AllButField(read[0], expected, field.Key);
        EXPECT_EQ(got, others) << "the damage costs that field alone";
        // What reads as another value of its field is that value: an id as a record of that id, a use gone as none
        // made, as an offer not used is kept, a text as the contest day or the terms paid that the contest judges, and
        // a track's index as one that the contest sets back and tells of itself; the retries' counts gone, as an older
        // save keeps none, as none.
        const std::string& damage = field.Damage->Json.value_or("");
        // Longer than two characters because the quotes take two: `""` is no text, `"x"` is.
        const bool isText = damage.size() > 2 && damage.starts_with('"');
        // A whole number within its field's range, a count, an index, an enumerator or a date of the first days of
        // the calendar, reads as that value, except where no reading of the clock gives it.
        const bool aNumber = std::regex_match(damage, std::regex(R"("-?\d{1,10}")"));
        const bool readsAsAnother =
            (field.Key == "id" && isText) || field.Key == "playedDay" || field.Key == "entryPaid" ||
            (field.Key == "usedAt" && (damage.empty() || damage == "null" || damage == R"("")")) ||
            (damage.empty() && (field.Key == "retries" || field.Key == "videoRetries" || field.Key == "prizesHad")) ||
            (aNumber && field.Key != "usedAt" && field.Key != "watchedAt");
        // Damage that happens to read as the sound value changes nothing and need not be told.
        if (Json::Serialize(read[0]) != Json::Serialize(sound[0]) && !readsAsAnother)
            EXPECT_TRUE(told(before)) << "what was set back is told";
        check(field, read[0]);
        // The first read must have written its repair back, or this second read would find the
        // same damage and tell of it again.
        const std::size_t afterRead = reports.size();
        EXPECT_EQ(repository.GetAll().size(), 2u);
        EXPECT_FALSE(told(afterRead)) << "what was set back is stored, and told once";
    }
}

TEST_F(ProgressTest, EachFieldOfAStoredRecordDamagedAloneCostsItselfAndIsTold) {
    // The stored form of a date: its binary number as quoted text.
    const auto packed = [](DateTime date) { return fmt::format("\"{}\"", date.ToBinary()); };
    SweepEachField<AssetBundleRepository, AssetBundleEntity>(
        Reports, {{"id", R"("hub")"}, {"numberOfManualDownloads", R"("2")"}},
        {{"id", R"("farm")"}, {"numberOfManualDownloads", R"("1")"}},
        [](const DamagedField&, const AssetBundleEntity&) {});
    SweepEachField<YardRepository, YardEntity>(
        Reports, {{"id", R"("farm")"}, {"numberOfAutomaticDownloads", R"("2")"}, {"isFakeDownloaded", R"("true")"}},
        {{"id", R"("hub")"}, {"numberOfAutomaticDownloads", R"("1")"}, {"isFakeDownloaded", R"("false")"}},
        [](const DamagedField&, const YardEntity&) {});
    SweepEachField<DailyContestOfferRepository, DailyContestOfferEntity>(
        Reports,
        {{"id", R"("offer")"},
         {"trackIndex", R"("1")"},
         {"enableAt", packed(StartTime.AddHours(-3))},
         {"usedAt", packed(StartTime.AddHours(-2))},
         {"playedDay", R"("2026-01-01")"},
         {"dailyContestType", R"("1")"},
         {"entryPaid", R"("survival")"},
         {"retries", R"("2")"},
         {"videoRetries", R"("1")"},
         {"prizesHad", R"("1")"}},
        {{"id", R"("older")"},
         {"trackIndex", R"("0")"},
         {"enableAt", packed(StartTime.AddHours(-30))},
         {"usedAt", R"("")"},
         {"playedDay", R"("")"},
         {"dailyContestType", R"("0")"},
         {"entryPaid", R"("")"},
         {"retries", R"("0")"},
         {"videoRetries", R"("0")"},
         {"prizesHad", R"("0")"}},
        [](const DamagedField& field, const DailyContestOfferEntity& offer) {
            // A missing, null or empty use reads as an offer not yet used, so only the other
            // shapes must leave UsedAt set.
            if (field.Key == "usedAt" && field.Damage->Json && *field.Damage->Json != "null" &&
                *field.Damage->Json != R"("")")
                EXPECT_TRUE(offer.UsedAt) << "a use that cannot be read was made: the contest is not given again";
        });
    // A second repository beside the one inside the sweep; it sees the damaged records because
    // both read the same stored collection.
    VideoWatchRepository videos;
    const auto video = [&](const char* id, int minutesAgo, const char* type) {
        return JsonFields{{"id", fmt::format("\"{}\"", id)},
                          {"watchedAt", packed(StartTime.AddMinutes(-minutesAgo))},
                          {"videoType", fmt::format("\"{}\"", type)},
                          {"dayBefore", R"("false")"}};
    };
    SweepEachField<VideoWatchRepository, VideoWatchEntity>(
        Reports, video("a", 5, "2"), video("b", 9, "0"), [&](const DamagedField& field, const VideoWatchEntity&) {
            if (field.Key == "watchedAt")
                EXPECT_EQ(videos.GetVideosWatchedToday().size(), 2u) << "a video that cannot be placed counts today";
        });
}

TEST_F(ProgressTest, AnUnusedOfferStaysUnused) {
    DailyContestOfferRepository offers;
    DailyContestOfferEntity offer;
    offer.Id = "offer";
    offer.EnableAt = StartTime;
    offers.SetLastOffer(offer);
    EXPECT_EQ(offers.GetLastOffer()->UsedAt, std::nullopt);

    offer.UsedAt = StartTime.AddHours(1);
    offers.SetLastOffer(offer);
    // The same id is set twice, so the later offer replaces the earlier one.
    EXPECT_EQ(offers.GetLastOffer()->UsedAt, offer.UsedAt);
}

TEST_F(ProgressTest, VideosCountByTheLocalDay) {
    Engine::Clock::SetZone(TimeSpan::FromHours(10));
    VideoWatchRepository videos;
    // It is 22:00 local time.
    for (const int hoursAgo : {1, 23, 21}) {
        VideoWatchEntity video;
        video.Id = std::to_string(hoursAgo);
        // In local time these are 21:00 today, 23:00 yesterday and 01:00 today, so two of the
        // three count.
        video.WatchedAt = StartTime.AddHours(-hoursAgo);
        video.VideoType = VideoType::Yard;
        videos.Add(video);
    }

    EXPECT_EQ(videos.GetVideosWatchedToday().size(), 2);
    // "1" was added first but watched last: the time decides, not the order of adding.
    EXPECT_EQ(videos.GetLastVideoWatch(VideoType::Yard)->Id, "1");
    EXPECT_FALSE(videos.GetLastVideoWatch(VideoType::Vault));
    // The next video keeps the day of those before it, as the older history counted it, and leaves yesterday's.
    videos.CountToday();
    EXPECT_FALSE(videos.GetById("23"));
    EXPECT_EQ(videos.GetAll().size(), 2);

    // Six hours west, where it is four in the afternoon of the same date: the day counted is not over, not even at
    // the midnight of the zone where it began, but only at the new zone's.
    Engine::Clock::SetZone(TimeSpan::FromHours(4));
    // By the new zone's clock the video "21" was watched at 19:00 the day before, yet it still
    // counts, since its day was settled by CountToday.
    EXPECT_EQ(videos.GetVideosWatchedToday().size(), 2);
    Engine::Clock::Advance(TimeSpan::FromHours(7));
    // It is now 23:00 here and 05:00 of the next day in the zone left behind. One more hour brings
    // midnight here, and the count drops to 0.
    EXPECT_EQ(videos.GetVideosWatchedToday().size(), 2);
    Engine::Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(videos.GetVideosWatchedToday().size(), 0);
    // The new day keeps the day before's videos for their cooldowns, counted toward no cap, and the day after it lets
    // them go.
    videos.CountToday();
    EXPECT_TRUE(videos.GetVideosWatchedToday().empty());
    EXPECT_EQ(videos.GetVideosWatchedLately(VideoType::Yard).size(), 2);
    Engine::Clock::Advance(TimeSpan::FromDays(1));
    videos.CountToday();
    EXPECT_TRUE(videos.GetAll().empty());
}

} // namespace
} // namespace Korvalen::Brisklane
