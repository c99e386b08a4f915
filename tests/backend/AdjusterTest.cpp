#include "backend/persistence/Adjuster.h"

#include "backend/persistence/UserPrefs.h"
#include "support/BackendTest.h"

#include <gmock/gmock.h>

namespace Korvalen::Enterprise {
namespace {

using AdjusterTest = BackendTest;

Adjustment Named(const std::string& id) {
    return Json::Deserialize<Adjustment>(
        fmt::format(R"({{"aId": "{}", "pRs": [{{"t": "CURRENCY", "v": "dynamite", "a": 25}}]}})", id));
}

// The adjustments applied are kept twice: either copy damaged alone, in any shape or gone, one that the backend offers
// again is refused and its packs are not paid again; both damaged, none is taken, and the backend keeps offering it.
TEST_F(AdjusterTest, AnAdjustmentAppliedIsNotPaidAgainWhileOneCopyOfTheIdsIsWhole) {
    ASSERT_TRUE(Adjuster(UserPrefs::Preferences()).ApplyAdjustment(Named("a1")));
    const std::string key = Adjuster::AdjustmentIdsPrefKey;
    const std::string copy = "StoredKeys.Copy." + key;
    const std::string whole = UserPrefs::GetString(key);
    const std::optional<std::string> shapes[] = {"7", "plenty", "[]", "{}", R"(["other"])", std::nullopt};
    for (const std::string& damaged : {key, copy}) {
        for (const auto& shape : shapes) {
            SCOPED_TRACE(damaged + " = " + shape.value_or("(gone)"));
            if (shape)
                UserPrefs::SetString(damaged, *shape);
            else
                UserPrefs::Remove(damaged);
            Adjuster relaunched(UserPrefs::Preferences());
            EXPECT_FALSE(relaunched.ApplyAdjustment(Named("a1")));
            EXPECT_TRUE(relaunched.PendingAdjustments.empty()) << "nothing to pay again";
            EXPECT_THAT(UserPrefs::GetString(damaged), testing::HasSubstr(R"("a1")"))
                << "made whole from the other copy";
            EXPECT_TRUE(relaunched.ApplyAdjustment(Named("a2"))) << "a new one is paid";
            UserPrefs::SetString(key, whole);
            UserPrefs::SetString(copy, whole);
        }
    }
    UserPrefs::SetString(key, "7");
    UserPrefs::SetString(copy, "{}");
    Adjuster relaunched(UserPrefs::Preferences());
    EXPECT_FALSE(relaunched.ApplyAdjustment(Named("a3"))) << "both damaged";
    EXPECT_TRUE(relaunched.PendingAdjustments.empty());
}

} // namespace
} // namespace Korvalen::Enterprise
