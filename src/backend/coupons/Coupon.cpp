#include "backend/coupons/Coupon.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

JSON_KEYS(Coupon) {
    keys.Add("responseCode", &Coupon::ResponseCode);
    keys.Add("pRs", &Coupon::Rewards);
}

} // namespace Korvalen::Enterprise
