#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {

/// The payload of a push message.
struct SocialPushData {
    bool Social = false;

    JSON_RECORD(SocialPushData);
};

} // namespace Korvalen::Enterprise
