#pragma once

#include "backend/coupons/Coupon.h"
#include "foundation/json/JsonRecord.h"

namespace Korvalen::Brisklane {

/// One currency reward of a coupon.
struct BrskCouponReward {
    Json::Text CurrencyType;
    int Amount = 0;

    JSON_RECORD(BrskCouponReward);
};

/// A coupon whose rewards are the game's currencies. Only those rewards are part of its JSON.
struct BrskCoupon : Enterprise::Coupon {
    Json::List<BrskCouponReward> Rewards;

    JSON_RECORD(BrskCoupon);
};

} // namespace Korvalen::Brisklane
