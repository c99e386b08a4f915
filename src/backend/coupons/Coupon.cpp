#include "backend/coupons/Coupon.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

JSON_KEYS(Coupon) {
    keys.AddAs<Json::Signed>("responseCode", &Coupon::ResponseCode);
    keys.AddAs<Json::Refusing>("pRs", &Coupon::Rewards);
}

Coupon Coupon::Read(std::string_view text) {
    auto coupon = Json::ReadOutside<std::optional<Coupon>>(text, "The coupon's answer");
    if (!coupon) {
        const Engine::FormatError none("The answer is null");
        Outside::Refuse("The coupon's answer", none);
        throw none;
    }
    return std::move(*coupon);
}

} // namespace Korvalen::Enterprise
