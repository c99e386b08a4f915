#pragma once

#include "backend/config/BackendRewardPack.h"
#include "foundation/json/JsonRecord.h"

#include <string>

namespace Korvalen::Enterprise {

/// The backend's answer to a coupon code.
struct Coupon {
    /// The outcome, which the backend sends in the body.
    std::optional<int> ResponseCode;
    Json::List<BackendRewardPack> Rewards;
    /// The code that was sent; not part of the JSON.
    std::string Code;

    JSON_RECORD(Coupon);

    /// Reads the backend's answer: a reward that cannot be used is refused alone, and reported. Throws a FormatError
    /// for an answer that is no document, or none at all.
    static Coupon Read(std::string_view text);
};

} // namespace Korvalen::Enterprise
