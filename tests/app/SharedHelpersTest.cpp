/*
 * Checks how a currency and an amount choose a picture's name, how cached pictures are cleaned up
 * on disk, and how the notch is measured from the display's obstructions. The clean-up is a task,
 * so its tests wait for it with RunUntil before they look at the files. The obstructions travel as
 * JSON from a plugin through their manager to the notch manager, whose answers are static and can
 * be asked for only after it has calculated.
 */
#include "data/common/TextureNames.h"
#include "data/common/WebImageHelper.h"
#include "engine/core/time/Calendar.h"
#include "engine/io/Files.h"
#include "foundation/json/JsonSerializer.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "services/device/NotchManager.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {

namespace {

using SharedHelpersTest = EngineTest;

TEST_F(SharedHelpersTest, APileGrowsWithTheAmountAndACallerMayReplaceIt) {
    // This entry has no thresholds, only a name, so the amount 1 gives "tokens"; "medal" is in no
    // table and gives no name at all.
    const TextureNames::ThresholdsByCurrency tokens{{"token", {{}, "tokens"}}};
    const auto pile = [&](const char* id, int amount) {
        return TextureNames::GetSpriteNameForCurrencyRewardAndAmount(id, amount, tokens);
    };
    // Each threshold belongs to the larger pile: 499 is still small, 500 is already medium and
    // 1000 is big.
    EXPECT_EQ(pile("bar-gold", 499), "img_GoldSmallPile_UI_TEX");
    EXPECT_EQ(pile("bar-gold", 500), "img_GoldMediumPile_UI_TEX");
    EXPECT_EQ(pile("bar-gold", 1000), "img_GoldBigPile_UI_TEX");
    EXPECT_EQ(pile("token", 1), "tokens");
    EXPECT_EQ(pile("medal", 1), std::nullopt);
    // A currency without piles shows its one picture of a reward, and a token without a picture of its own none.
    const auto bare = [](const char* id) { return TextureNames::GetSpriteNameForCurrencyRewardAndAmount(id, 2); };
    EXPECT_EQ(bare("obstacle-arena-ticket"), "obstacleArena_icn_currency_UI_TEX");
    EXPECT_EQ(bare("vault"), "icn_vault_UI_TEX");
    EXPECT_EQ(bare("magnet"), "icn_MagnetReward_UI_TEX");
    EXPECT_EQ(bare("token"), std::nullopt);
    EXPECT_EQ(TextureNames::GetSpriteNameForCurrencyType("dynamite", TextureNames::CurrencyImageType::Icon),
              std::nullopt);
}

TEST_F(SharedHelpersTest, StartUpRemovesExpiredPicturesAndTheOldFolders) {
    const auto write = [](const std::string& file, int daysAgo) {
        Engine::Files::WriteText(file, "picture");
        // The file must exist before its time can be moved back, hence the write first. Ages of 19
        // and 21 days stand on either side of the limit.
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::days(daysAgo));
        return file;
    };
    const std::string fresh = write(WebImageHelper::GetCachePath() + "fresh", 19);
    const std::string expired = write(WebImageHelper::GetCachePath() + "expired", 21);
    // This picture is new, so its folder can go only because of its name, not its age.
    write(WebImageHelper::GetCachePath("FloorIsLava") + "old", 0);

    const auto cleanUp = WebImageHelper::DeleteOldCachedFiles();
    ASSERT_TRUE(RunUntil([&] { return cleanUp.IsDone(); }));
    EXPECT_TRUE(Engine::Files::Exists(fresh));
    EXPECT_FALSE(Engine::Files::Exists(expired));
    EXPECT_FALSE(Engine::Files::Exists(WebImageHelper::GetCachePath("FloorIsLava")));
}

// The limit is reckoned in the calendar's years; a count of nanoseconds wrapped at either end, which kept every picture
// under a clock at the calendar's last day.
TEST_F(SharedHelpersTest, PicturesExpireByTheClockEvenAtTheEndsOfTheCalendar) {
    const std::string picture = WebImageHelper::GetCachePath() + "picture";
    // Under the earliest clock the picture's write time lies in the future, so it has not expired;
    // under the latest it is long past.
    for (const auto& [clock, kept] :
         {std::pair{Engine::Calendar::EarliestClock(), true}, std::pair{Engine::Calendar::LatestClock(), false}}) {
        Engine::Files::WriteText(picture, "picture");
        Engine::Clock::Set(clock);
        const auto cleanUp = WebImageHelper::DeleteOldCachedFiles();
        ASSERT_TRUE(RunUntil([&] { return cleanUp.IsDone(); }));
        EXPECT_EQ(Engine::Files::Exists(picture), kept) << clock.ToString("o");
    }
}

TEST_F(SharedHelpersTest, TheNotchIsTheTallestObstructionAtEachEnd) {
    struct Display : IDisplayObstructionsPlugin {
        std::string LoadInfo() override {
            DisplayObstructionsInfo info;
            // Two obstructions lie near the top: the answer is the taller, 90, not their sum of
            // 140 nor the lower one's 50. The one at 2200 alone gives the other end its 60.
            info.Obstructions = {{.Y = 0, .Height = 90}, {.Y = 100, .Height = 50}, {.Y = 2200, .Height = 60}};
            return Json::Serialize(info);
        }
    } display;
    DisplayObstructionsManager obstructions(display);
    NotchManager notch;
    notch.DisplayObstructionsManager = &obstructions;
    EXPECT_THROW(NotchManager::HasNotch(), Engine::Error);

    notch.TryRecalculateNotchSize();
    EXPECT_TRUE(NotchManager::HasNotch());
    EXPECT_EQ(NotchManager::AndroidStatusBar(), 90);
    EXPECT_EQ(NotchManager::AndroidHomeIndicator(), 60);
}

} // namespace

} // namespace Korvalen::Brisklane
