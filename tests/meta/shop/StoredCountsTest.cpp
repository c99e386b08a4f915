#include "backend/config/BackendSettings.h"
#include "backend/persistence/ExtendedEnginePreferences.h"
#include "backend/persistence/StoredJson.h"
#include "backend/persistence/UserPrefs.h"
#include "foundation/util/OutsideValues.h"
#include "meta/shop/CouponManager.h"
#include "support/BackendTest.h"
#include "support/DamagedCopies.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

using Enterprise::CouponManager;
namespace UserPrefs = Enterprise::UserPrefs;

/// Every shape in which a copy can be damaged, or gone.
const std::optional<std::string> DamagedShapes[] = {"-5", "2147483647", "plenty", "{}", R"(["other"])", std::nullopt};

std::string CopyOf(std::string_view key) {
    return "StoredKeys.Copy." + std::string(key);
}

void Put(const std::string& key, const std::optional<std::string>& shape) {
    if (shape)
        UserPrefs::SetString(key, *shape);
    else
        UserPrefs::Remove(key);
}

class StoredCountsTest : public BackendTest {
protected:
    StoredCountsTest() {
        Server().AddCoupon("WELCOME", R"([{"t": "CURRENCY", "v": "dynamite", "a": 10}])");
        Deliver(R"({"ext": {"cUL": 5, "rCE": true}})");
    }

    /// Redeems `code` on a coupon manager that reads the save afresh: "granted", "refused" or "cancelled".
    std::string Redeem(const std::string& code) {
        CouponManager coupons(Configuration(), UserPrefs::Preferences(), Enterprise::BackendSettings::ForCoupons());
        std::string answer = "none";
        Await(coupons.PostRedeemCoupon(
            code, [&](const Enterprise::Coupon&) { return (answer = "granted"), true; }, [&] { answer = "cancelled"; },
            [&] { answer = "refused"; }, [&] { answer = "no connection"; }, [&] { answer = "unanswered"; }));
        return answer;
    }

    int Count() {
        const CouponManager coupons(Configuration(), UserPrefs::Preferences(),
                                    Enterprise::BackendSettings::ForCoupons());
        return coupons.RedeemedCouponCount;
    }
};

// The coupons redeemed, their codes and their count, are kept twice: either copy damaged alone, in any shape or gone, a
// code redeemed here is refused again and the count stands, reported; both copies damaged, no code is granted at all,
// where a code damaged once was granted again and a count damaged read as none redeemed.
TEST_F(StoredCountsTest, ACouponRedeemedHereIsNotGrantedAgainWhileOneCopyOfWhatWasRedeemedIsWhole) {
    ASSERT_EQ(Redeem("WELCOME"), "granted");
    ASSERT_EQ(Redeem("WELCOME"), "refused");
    for (const char* key : {CouponManager::RedeemedCodesPrefKey, CouponManager::RedeemedCouponCountPrefKey}) {
        DamageEachCopyAlone(UserPrefs::Preferences(), key, DamagedShapes, [&](const std::string&, const auto& shape) {
            const size_t before = Reports.size();
            EXPECT_EQ(Count(), 1);
            EXPECT_EQ(Redeem("WELCOME"), "refused");
            EXPECT_EQ(Count(), 1) << "made whole from the other copy";
            // A list of other codes is whole, and only short of what its copy holds.
            const bool damaged = shape && !(key == CouponManager::RedeemedCodesPrefKey && *shape == R"(["other"])");
            EXPECT_EQ(Reports.size() > before, damaged);
        });
    }

    // Both copies of the codes damaged: any code may have been redeemed here, and none is redeemed on this device
    // again; the list is whole again, told once.
    Put(CouponManager::RedeemedCodesPrefKey, "plenty");
    Put(CopyOf(CouponManager::RedeemedCodesPrefKey), "{}");
    EXPECT_EQ(Redeem("WELCOME"), "refused");
    EXPECT_EQ(Count(), Enterprise::Outside::Cap);
    EXPECT_EQ(Redeem("OTHER"), "cancelled");
    EXPECT_EQ(UserPrefs::GetString(CopyOf(CouponManager::RedeemedCodesPrefKey)),
              UserPrefs::GetString(CouponManager::RedeemedCodesPrefKey));
    // Both copies of the count damaged: it reads as the cap, and nothing more is redeemed.
    Put(CouponManager::RedeemedCouponCountPrefKey, "-5");
    Put(CopyOf(CouponManager::RedeemedCouponCountPrefKey), "plenty");
    EXPECT_EQ(Count(), Enterprise::Outside::Cap);
    const size_t told = Reports.size();
    EXPECT_EQ(Count(), Enterprise::Outside::Cap);
    EXPECT_EQ(Redeem("OTHER"), "cancelled");
    EXPECT_EQ(Reports.size(), told) << "told once";
}

// A released game's save keeps the coupons as the versions before their second copies wrote them: the codes as a JSON
// list, the count as a whole number, alone, in the game's store or in the older store. Each reads as written, with no
// word of damage: what was redeemed is refused again, the count stands, a new code is granted, and both copies are kept
// from then on.
TEST_F(StoredCountsTest, TheCouponsOfAReleasedGamesSaveReadAsWritten) {
    const std::vector<std::string> codes = {"WELCOME", "\xC3\x89T\xC3\x89-2026", "with \"quotes\""};
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "in the older store" : "in the game's store");
        for (const char* key : {CouponManager::RedeemedCodesPrefKey, CouponManager::RedeemedCouponCountPrefKey}) {
            UserPrefs::Remove(key);
            UserPrefs::Remove(CopyOf(key));
        }
        if (older) {
            Enterprise::ExtendedEnginePreferences legacy;
            legacy.Set(CouponManager::RedeemedCodesPrefKey, Json::Serialize(codes));
            legacy.Set(CouponManager::RedeemedCouponCountPrefKey, 3);
        } else {
            Enterprise::StoredJson::Store(UserPrefs::Preferences(), CouponManager::RedeemedCodesPrefKey, codes);
            UserPrefs::Preferences().Set(CouponManager::RedeemedCouponCountPrefKey, 3);
        }
        Reports.clear();
        EXPECT_EQ(Count(), 3);
        EXPECT_EQ(Redeem("WELCOME"), "refused");
        EXPECT_EQ(Count(), 3);
        EXPECT_THAT(Reports, testing::IsEmpty());
        EXPECT_EQ(UserPrefs::GetString(CopyOf(CouponManager::RedeemedCodesPrefKey)),
                  UserPrefs::GetString(CouponManager::RedeemedCodesPrefKey));
        for (const std::string& code : codes)
            EXPECT_THAT(UserPrefs::GetString(CouponManager::RedeemedCodesPrefKey),
                        testing::HasSubstr(Json::Serialize(code)));
    }
    Server().AddCoupon("SPRING", R"([{"t": "CURRENCY", "v": "dynamite", "a": 10}])");
    EXPECT_EQ(Redeem("SPRING"), "granted");
    EXPECT_EQ(Count(), 4);
}

} // namespace
} // namespace Korvalen::Brisklane
