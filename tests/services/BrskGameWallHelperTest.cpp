#include "services/gamewall/BrskGameWallHelper.h"
#include "backend/net/IDownloadManager.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "platform/native/plugins/PromotionPlugins.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "support/BackendTest.h"
#include "support/DamagedStamps.h"

#include <functional>

namespace Korvalen::Brisklane {
namespace {

struct NoAds : Enterprise::ICrossPromoPlugin {
    void LoadGameWallIconAds() override {}
    void ShowGameWallIconAd(const std::string&) override {}
};

struct NoDownloads : Enterprise::IDownloadManager {
    bool IsFileCachedOnDisk(const std::string&) const override { return false; }
    std::optional<Engine::Bytes> CheckAndLoadFileFromDisk(const std::string&, size_t) override { return {}; }
    bool IsOwnFile(const std::string&) const override { return false; }
    Engine::Task<> DownloadFileWithoutRead(std::string, bool, Engine::Cancellation, size_t, TimeSpan) override {
        co_return;
    }
    void Forget(const std::string&) override {}
};

/// A wall whose reward tile pays every four hours.
class BrskGameWallHelperTest : public BackendTest {
protected:
    static constexpr const char* Key = BrskGameWallHelper::LastRewardedTimeKey;

    BrskGameWallHelperTest() {
        Wall.emplace(Plugin, Configuration(), Downloads);
        Deliver(R"({"pc": {"gWC": {"gWE": true, "rE": true, "rA": 50, "rIH": 4}}})");
    }

    /// A launch on the save as it stands: the time left until the wall's reward, zero or less when it is ready.
    TimeSpan Launch() {
        BrskGameWallHelper helper(Preferences(), Configuration(), *Wall);
        helper.Init();
        TimeSpan left;
        helper.IsRewardAvailable(left);
        return left;
    }

    static Enterprise::IPreferences& Preferences() { return UserPrefs::Preferences(); }

    NoAds Plugin;
    NoDownloads Downloads;
    std::optional<Enterprise::CrossPromoManager> Wall;
};

TEST_F(BrskGameWallHelperTest, ANewPlayerIsPaidAtOnceAndThenWaitsTheInterval) {
    ASSERT_LE(Launch(), TimeSpan::Zero());
    BrskGameWallHelper helper(Preferences(), Configuration(), *Wall);
    helper.Init();
    helper.ConsumeReward();
    Pass(TimeSpan::FromHours(1));
    EXPECT_EQ(Launch(), TimeSpan::FromHours(3));
    EXPECT_FALSE(Enterprise::SavedDataDamage::Any());
}

TEST_F(BrskGameWallHelperTest, AStampThatIsNoDateIsToldAndPaysNothingUntilAWholeIntervalHasPassed) {
    const std::vector<std::pair<const char*, std::function<void()>>> shapes = {
        {"a text", [] { Preferences().Set(Key, "plenty"); }},
        {"a flag", [] { Preferences().Set(Key, true); }},
        {"empty", [] { Preferences().Set(Key, ""); }},
        {"past any date", [] { Preferences().Set(Key, "9223372036854775807"); }},
        // Dates of no wall: each once read as a reward taken long ago, ready at once and paid again.
        {"zero", [] { Preferences().Set(Key, "0"); }},
        {"negative", [] { Preferences().Set(Key, "-5"); }},
        {"the largest of 32 bits", [] { Preferences().Set(Key, "2147483647"); }},
        {"a day before 1970", [] { Preferences().Set(Key, DateTime(1969, 12, 31, 0, 0, 0, DateTimeKind::Utc)); }},
    };
    for (const auto& [name, damage] : shapes) {
        SCOPED_TRACE(name);
        Preferences().Clear();
        Reports.clear();
        damage();
        Preferences().Save();

        EXPECT_EQ(Launch(), TimeSpan::FromHours(4));
        EXPECT_EQ(SetBacksOf(Reports, Key), 1u);
        // What was saved in its place is a date, which the next launch reads without a word.
        Reports.clear();
        Pass(TimeSpan::FromHours(1));
        EXPECT_EQ(Launch(), TimeSpan::FromHours(3));
        EXPECT_EQ(ReportsNaming(Reports, Key), 0u);
    }
}

} // namespace
} // namespace Korvalen::Brisklane
