/*
 * Binds a coupon's reward list, and the currency and amount of each reward, to the short keys used
 * in its JSON. The keys must stay as the sender writes them, whatever the members are called.
 */
#include "data/shop/BrskCoupon.h"
#include "foundation/json/OutsideForms.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane {

JSON_KEYS(BrskCouponReward) {
    keys.Add("v", &BrskCouponReward::CurrencyType);
    keys.AddAs<Json::Amount>("a", &BrskCouponReward::Amount);
}

JSON_KEYS(BrskCoupon) {
    keys.Add("pRs", &BrskCoupon::Rewards);
}

} // namespace Korvalen::Brisklane
