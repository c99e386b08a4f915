#include "backend/config/BackendSettings.h"
#include "backend/persistence/UserPrefs.h"
#include "meta/shop/CouponManager.h"
#include "support/BackendTest.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

using StoredCountsTest = BackendTest;

// The coupons redeemed, damaged in the save: read back as none, saved so, and reported, where a negative or
// impossible count stood.
TEST_F(StoredCountsTest, ARedeemedCouponCountOutsideItsRangeIsSetBackAndReported) {
    const std::string key = Enterprise::CouponManager::RedeemedCouponCountPrefKey;
    const auto read = [&] {
        const Enterprise::CouponManager coupons(Configuration(), Enterprise::UserPrefs::Preferences(),
                                                Enterprise::BackendSettings::ForCoupons());
        return coupons.RedeemedCouponCount;
    };
    for (const char* stored : {"-5", "2147483647", "plenty"}) {
        Enterprise::UserPrefs::SetString(key, stored);
        const size_t before = Reports.size();
        EXPECT_EQ(read(), 0) << stored;
        EXPECT_EQ(Reports.size(), before + 1) << stored;
        EXPECT_EQ(Enterprise::UserPrefs::GetInt(key, -1), 0) << stored << ": what is saved now";
    }
    Enterprise::UserPrefs::SetInt(key, 4);
    EXPECT_EQ(read(), 4);
}

} // namespace
} // namespace Korvalen::Brisklane
