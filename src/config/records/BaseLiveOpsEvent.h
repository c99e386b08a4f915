#pragma once

#include "foundation/json/JsonRecord.h"

#include <cstdint>

namespace Korvalen::Brisklane::Config {

/// The window of a scheduled event, in Unix milliseconds; 0 means not set.
struct BaseLiveOpsEvent {
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;

    JSON_RECORD(BaseLiveOpsEvent);
};

} // namespace Korvalen::Brisklane::Config
