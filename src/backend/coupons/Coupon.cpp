#include "backend/coupons/Coupon.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

JSON_KEYS(Coupon) {
    // None sent, or one of another form (refused, reported), tells nothing of the code: the answer counts as none.
    keys.AddAs<Json::SignedOrNone>("responseCode", &Coupon::ResponseCode);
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
