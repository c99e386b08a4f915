/*
 * Offers the event builder as two plain calls, with and without an elapsed time, for callers that
 * have all values at hand.
 */
#pragma once

#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Enterprise {

/// The event builder in one call.
class TrackingManager {
public:
    // An empty `elapsedTime` leaves out the key "res".
    void AddEvent(std::string_view groupId, std::string_view eventId, std::optional<int32_t> elapsedTime, BqText param1,
                  BqText param2, std::optional<int64_t> param3, std::optional<int64_t> param4, BqText param5,
                  BqText customData, bool forceActive = false);
    void AddEvent(std::string_view groupId, std::string_view eventId, BqText param1, BqText param2,
                  std::optional<int64_t> param3, std::optional<int64_t> param4, BqText param5, BqText customData,
                  bool forceActive = false);
};

} // namespace Korvalen::Enterprise
