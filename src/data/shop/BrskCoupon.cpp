#include "data/shop/BrskCoupon.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane {

JSON_KEYS(BrskCouponReward) {
    keys.Add("v", &BrskCouponReward::CurrencyType);
    keys.Add("a", &BrskCouponReward::Amount);
}

JSON_KEYS(BrskCoupon) {
    keys.Add("pRs", &BrskCoupon::Rewards);
}

} // namespace Korvalen::Brisklane
