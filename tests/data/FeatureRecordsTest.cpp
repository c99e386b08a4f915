/*
 * Each test here builds one kind of game record in memory or from JSON text and checks what it
 * answers about currency, time, price, order or rating. The tests share no records, only the Noon
 * constant and the static Clock, so each one that depends on time sets the zone and the instant
 * before it asks anything. The JSON tests compare the written text exactly, which makes key names,
 * member order and number form part of what is checked.
 */
#include "data/collection/CharacterUpgradeConfig.h"
#include "data/collection/TransportData.h"
#include "data/common/CachedSprite.h"
#include "data/common/CpuScoreData.h"
#include "data/events/EventWindow.h"
#include "data/events/FloorIsLavaConfig.h"
#include "data/events/TokenEventConfig.h"
#include "data/modes/MissionConfig.h"
#include "data/modes/ObstacleArenaTournament.h"
#include "data/shop/ShopConfiguration.h"
#include "data/shop/VaultConfig.h"
#include "foundation/json/JsonSerializer.h"
#include "modes/race/WeeklyRacingConfig.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;
using FeatureRecordsTest = EngineTest;

// A fixed UTC instant, so a test's zone alone decides the local time: 08:00 at an offset of -4
// hours, 18:00 at +6.
const DateTime Noon(2031, 5, 17, 12, 0, 0, DateTimeKind::Utc);

TEST_F(FeatureRecordsTest, ARewardKnowsItsCurrencyOnlyWhenItIsOne) {
    EXPECT_EQ(Reward("dynamite", 5).CurrencyType(), CurrencyType::Dynamite);
    // A reward of a character is no currency, so the answer is None rather than an error. Building
    // a reward from None, two lines down, does throw.
    EXPECT_EQ(Reward("lumi", 1, RewardType::Character).CurrencyType(), CurrencyType::None);
    EXPECT_EQ(Reward(CurrencyType::GoldBar, 100).CurrencyId, "bar-gold");
    EXPECT_ANY_THROW(Reward(CurrencyType::None, 1));
    // The last constructor argument, true, is what the text shows as "Locked".
    EXPECT_EQ(FloorIsLavaReward("token", 10, RewardType::Currency, true).ToString(),
              "Pass Reward: Currency, token, 10, Locked");
}

TEST_F(FeatureRecordsTest, AnEventRunsFromItsStartUntilItsEndOnceItsPicturesAreThere) {
    Clock::SetZone(TimeSpan::Zero());
    Clock::Set(Noon);
    FloorIsLavaConfig event;
    event.Id = "lava";
    event.StartTime = EventTime::FromUtc(Noon);
    event.EndTime = EventTime::FromUtc(Noon.AddHours(1));
    // Only the end of the window is given. WindowEnabled is false below even though the clock
    // stands an hour before that end and StartTime has been reached.
    event.SetWindow({.End = event.EndTime});
    EXPECT_EQ(event.ToString(), "FloorIsLavaConfig (Id=lava, Enabled=True)");
    EXPECT_FALSE(event.WindowEnabled());

    // The picture's path names nothing that can be loaded. Active looks past that and stays true,
    // while Enabled is false; the text checked above, with Enabled=True, was made before this
    // milestone was added.
    const auto reward = std::make_shared<FloorIsLavaReward>("lumi", 1, RewardType::Character);
    reward->CachedSprite = std::make_shared<CachedSprite>("No/Such/Picture");
    event.FloorIsLavaMilestones.push_back(
        std::make_shared<FloorIsLavaMilestone>(FloorIsLavaMilestone{.SecondReward = reward}));
    EXPECT_TRUE(event.Active());
    EXPECT_FALSE(event.Enabled());

    // The clock now reads 13:00, exactly EndTime, so this pins the end as exclusive: the event is
    // over at that instant, not after it.
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(event.Active());
}

TEST_F(FeatureRecordsTest, AnEntrysWindowIsMeasuredOnTheDevicesClockWhicheverWayItWasRead) {
    // Four hours behind UTC, an hour after the window of moments opened: its local times are 07:00 to 09:00.
    Clock::SetZone(TimeSpan::FromHours(-4));
    Clock::Set(Noon);
    // Both cases read these same two numbers, 11:00 and 13:00 UTC. Taken as local readings at -4
    // hours they mean 15:00 to 17:00 UTC, so at noon UTC that window has yet to open.
    const int64_t start = Noon.AddHours(-1).ToUnixMilliseconds(), end = Noon.AddHours(1).ToUnixMilliseconds();
    struct Case {
        const char* Name;
        std::optional<EventWindow> Window;
        bool Enabled;
    };
    const Case cases[] = {
        {"moments of UTC", EventWindow::Read(start, end), true},
        // 11:00 to 13:00 on the device's clock, which shows 08:00.
        {"readings of the local clock", EventWindow::ReadOnLocalClock(start, end), false},
    };
    for (const Case& each : cases) {
        FloorIsLavaConfig event;
        // Stops the test when a window could not be read, since the next line dereferences the
        // optional.
        ASSERT_TRUE(each.Window) << each.Name;
        event.SetWindow(*each.Window);
        EXPECT_EQ(event.WindowEnabled(), each.Enabled) << each.Name;
    }
}

TEST_F(FeatureRecordsTest, DoubleUpHoursRecurByTheLocalClock) {
    Clock::SetZone(TimeSpan::FromHours(6));
    Clock::Set(Noon);
    TokenEventConfig event;
    // Noon UTC is 18:00 at +6 hours, the very start of the span. A start without an end enables
    // nothing; once the end is set, the start itself counts as inside.
    event.DoubleUpStartTime = TimeSpan::FromHours(18);
    EXPECT_FALSE(event.DoubleUpEnabled());
    event.DoubleUpEndTime = TimeSpan::FromHours(20);
    EXPECT_TRUE(event.DoubleUpEnabled());
    // Two hours on it is 20:00 local, and the end is outside the span. Another 22 hours lead to
    // 18:00 the next day, where the same times of day apply again.
    Clock::Advance(TimeSpan::FromHours(2));
    EXPECT_FALSE(event.DoubleUpEnabled());
    Clock::Advance(TimeSpan::FromHours(22));
    EXPECT_TRUE(event.DoubleUpEnabled());
}

TEST_F(FeatureRecordsTest, AnOfferExpiresAtItsInstantInEveryTimeZone) {
    ShopProduct product;
    // A product without an expiry time does not expire.
    EXPECT_FALSE(product.DidExpire());
    product.ExpireTime = Noon;
    for (const int zone : {-8, 0, 9}) {
        Clock::SetZone(TimeSpan::FromHours(zone));
        // The clock is set anew in each zone, a minute before the expiry and then a second after
        // it. The remaining minute must come out the same at -8, 0 and +9 hours, so no local
        // offset may enter the subtraction.
        Clock::Set(Noon.AddMinutes(-1));
        EXPECT_EQ(product.TimeUntilExpired(), TimeSpan::FromMinutes(1));
        Clock::Set(Noon.AddSeconds(1));
        EXPECT_TRUE(product.DidExpire());
    }
}

TEST_F(FeatureRecordsTest, TransportsHaveOneStrictOrderEvenWhenOnlySomeAreOrdered) {
    // Listed in the expected order. The type decides first, as Skate with order -1 follows Bicycle
    // with order 1; then Order, with -1 ahead of 0; then CustomizationIndex, which puts 1 before 9
    // only between equal orders.
    const TransportMetaCollectionTransportConfig sorted[] = {
        {.Order = -1, .TransportType = TransportType::Bicycle, .CustomizationIndex = 1},
        {.Order = -1, .TransportType = TransportType::Bicycle, .CustomizationIndex = 9},
        {.Order = 0, .TransportType = TransportType::Bicycle, .CustomizationIndex = 5},
        {.Order = 1, .TransportType = TransportType::Bicycle, .CustomizationIndex = 0},
        {.Order = -1, .TransportType = TransportType::Skate, .CustomizationIndex = 2},
    };
    for (int a = 0; a < std::ssize(sorted); ++a) {
        // Every pair is compared both ways and each entry with itself. The sign of the index
        // difference is the expected answer: 0 against 4 gives -4, clamped to -1.
        for (int b = 0; b < std::ssize(sorted); ++b)
            EXPECT_EQ(sorted[a].CompareTo(sorted[b]), std::clamp(a - b, -1, 1));
    }
}

TEST_F(FeatureRecordsTest, BannedVaultItemsLeaveTheRunningSum) {
    PremiumVaultRewardConfig table;
    table.AddVaultItem(CurrencyType::Diamond, 50, 5);
    table.AddVaultItem(CurrencyType::GoldBar, 100, 3);
    table.AddVaultItem(CurrencyType::Diamond, 10, 2);
    // With nothing banned the running sums are 5, 8 and 10, and the last is the total.
    table.Reset({});
    EXPECT_EQ(table.GetProbabilitySum(), 10);
    table.Reset({CurrencyType::GoldBar});
    // The banned gold bars' own entry reads 8, but its share of 3 is not carried on, so the
    // diamonds after it stand at 5 + 2 = 7.
    EXPECT_EQ(table.GetVaultItem(1).AbsoluteProbability, 8);
    EXPECT_EQ(table.GetVaultItem(2).AbsoluteProbability, 7);

    table.Init();
    // The smallest and largest amounts of a currency, whatever order its items were added in: 50
    // came before 10.
    EXPECT_EQ(table.PremiumMinMaxes.at("diamond"), std::pair(10, 50));
}

TEST_F(FeatureRecordsTest, UpgradePricesAreBuiltRowByRow) {
    CharacterUpgradeConfig config;
    // Asking about a character with no tracks throws, so the tracks are set before the prices.
    EXPECT_THROW(config.ContainsCurrency("pip", CurrencyType::Magnet), Engine::OutOfRangeError);
    config.SetUpgradeTracksById("pip", {});
    config.SetUpgradeTrackPricesById("pip", CurrencyType::Magnet, {});
    // A level of -1 appends, so the prices land at levels 0, 1 and 2. PresetLevel is then 2, the
    // number of free levels ahead of the first paid one.
    for (const int price : {0, 0, 50}) config.SetUpgradeTrackLevelPriceById("pip", CurrencyType::Magnet, price, -1);

    EXPECT_EQ(config.GetUpgradeTracksById("pip").at(0).PresetLevel(), 2);
    EXPECT_EQ(config.GetUpgradeTrackLevelPriceById("pip", CurrencyType::Magnet, 2), 50);
    // A level past the last row and a currency without prices both read as 0, the same as a free
    // level.
    EXPECT_EQ(config.GetUpgradeTrackLevelPriceById("pip", CurrencyType::Magnet, 3), 0);
    EXPECT_EQ(config.GetUpgradeTrackLevelPriceById("pip", CurrencyType::Plane, 0), 0);
    // Three rows end at level 2, so writing to level 3 throws instead of growing the list.
    EXPECT_THROW(config.SetUpgradeTrackLevelPriceById("pip", CurrencyType::Magnet, 1, 3), Engine::Error);
}

TEST_F(FeatureRecordsTest, MissionsAreDrawnWithoutRepeats) {
    GoldBarsMissionConfig gold, moreGold;
    ScoreMissionConfig score;
    // The draw is random, so it is repeated. The two gold missions are of one kind and only one
    // may come back, after the score mission although gold was passed first.
    for (int draw = 0; draw < 30; ++draw) {
        EXPECT_THAT(MissionListConfig::GetUniqueRandomConfigs({&gold, &score, &moreGold}),
                    testing::ElementsAre(&score, testing::AnyOf(&gold, &moreGold)));
        const auto rewards = MissionConfig::PickRewardData(MissionDifficulty::Mystery);
        ASSERT_EQ(rewards.size(), 2);
        EXPECT_NE(rewards[0].Id, rewards[1].Id);
    }
}

TEST_F(FeatureRecordsTest, WeeklyRacingReadsBothFormsAndWritesTheNewer) {
    // As an older game kept it: its prizes in the older form, every number in quotes.
    const auto claim =
        WeeklyRacingRewardClaim::ReadKept(R"({"tId":"w1","t":"2","tP":"25","rs":{"c":"dynamite","a":"5"}})", "A claim");
    ASSERT_TRUE(claim);
    // The single prize under "rs" becomes a list under "pRs", its "c" becomes "v", the quoted
    // numbers lose their quotes, and the absent "pB" is written as an empty list.
    EXPECT_EQ(claim->Write(), R"({"tId":"w1","t":2,"tP":25,"pRs":[{"v":"dynamite","a":5}],"pB":[]})");
    EXPECT_FALSE(claim->RefusedPrizes);
    // A prize that names no currency is no prize of any: none is paid in its place.
    const auto noCurrency = WeeklyRacingRewardClaim::ReadKept(R"({"tId":"w1","t":2,"tP":25,"rs":{"a":5}})", "A claim");
    EXPECT_TRUE(noCurrency->Rewards.empty());
    EXPECT_TRUE(noCurrency->RefusedPrizes);
    // The weeks paid before a claim, damaged, cost the claim nothing: its prize is still paid.
    for (const char* paidBefore : {R"(7)", R"("plenty")", R"({})", R"([7, null, "w0"])"}) {
        const auto kept = WeeklyRacingRewardClaim::ReadKept(
            fmt::format(R"({{"tId":"w1","t":2,"tP":25,"pRs":[{{"v":"dynamite","a":5}}],"pB":{}}})", paidBefore),
            "A claim");
        ASSERT_TRUE(kept) << paidBefore;
        EXPECT_EQ(kept->Rewards.size(), 1u) << paidBefore;
    }

    // The end time does not fit in 32 bits, so a narrower integer on the way through would change
    // the text.
    const std::string stored =
        R"({"id":"w1","sD":0,"eD":1900000000123,"rGs":[{"t":0,"tCP":1,"rs":[{"c":"bar-gold","a":500}]}]})";
    EXPECT_EQ(WeeklyRacingConfig::ReadKept(stored, "A tournament")->Write(), stored);
    const std::string quoted =
        R"({"id":"w1","sD":"0","eD":"1900000000123","rGs":[{"t":"0","tCP":"1","rs":[{"c":"bar-gold","a":"500"}]}]})";
    EXPECT_EQ(WeeklyRacingConfig::ReadKept(quoted, "A tournament")->Write(), stored);
    EXPECT_TRUE(WeeklyRacingConfig::ReadKept(R"({"id":"w2"})", "A tournament")->RewardTiers.empty());
}

TEST_F(FeatureRecordsTest, ATournamentsRewardsKeepTheirStoredForm) {
    const std::string text =
        R"({"StageRewards":[{"Stage":1,"Collected":true,"Rewards":[]}],)"
        R"("FinalReward":{"CurrencyId":"lumi","Amount":1,"Type":4,"Collected":false},"Reached":2})";
    const auto session = Json::Deserialize<ObstacleArenaTournamentRewardSession>(text);
    EXPECT_EQ(session.FinalReward->ToReward()->Type, RewardType::Character);
    // Stored stages count from zero here: 2 is Stage3.
    EXPECT_EQ(session.Reached, ObstacleArenaStage::Stage3);
    EXPECT_EQ(Json::Serialize(session), text);
    // As the versions before the stage reached was kept in it wrote it.
    const std::string older = R"({"StageRewards":[],"FinalReward":null})";
    // A missing stage stays empty instead of turning into the first one.
    EXPECT_EQ(Json::Deserialize<ObstacleArenaTournamentRewardSession>(older).Reached, std::nullopt);
}

TEST_F(FeatureRecordsTest, ProcessorsAreRatedByTheirBestCores) {
    using enum CpuScoreData::CpuQuality;
    // Unknown is left out of the table below. One such core beside six slow ones rates Medium, two
    // beside two slow ones rate High.
    constexpr int Slow = 1, Fair = 2, Unknown = 3;
    CpuScoreData table;
    table.Entries = {{Slow, Low}, {Fair, Medium}};
    const std::pair<std::vector<CpuScoreData::Cluster>, CpuScoreData::CpuQuality> cases[] = {
        {{}, Low},
        {{{Slow, 8}}, Low},
        {{{Slow, 4}, {Fair, 2}}, Medium},
        {{{Slow, 6}, {Unknown, 1}}, Medium},
        {{{Slow, 2}, {Unknown, 2}}, High},
        {{{CpuScoreData::KryoArch, 4}}, Medium},
        {{{CpuScoreData::KryoArch, 8}}, High},
    };
    // The counters are not set back between cases, so each rating must hold whatever an earlier
    // call left in them.
    int bad = 0, mid = 0, good = 0;
    for (const auto& [clusters, quality] : cases) EXPECT_EQ(table.GetScore(clusters, bad, mid, good), quality);
}

} // namespace
} // namespace Korvalen::Brisklane
