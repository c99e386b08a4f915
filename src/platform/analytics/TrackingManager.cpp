/*
 * Passes a whole event through the builder in one expression, from Create to Add, and keeps no
 * state of its own.
 */
#include "platform/analytics/TrackingManager.h"

namespace Korvalen::Enterprise {

void TrackingManager::AddEvent(std::string_view groupId, std::string_view eventId, std::optional<int32_t> elapsedTime,
                               BqText param1, BqText param2, std::optional<int64_t> param3,
                               std::optional<int64_t> param4, BqText param5, BqText customData, bool forceActive) {
    // `forceActive` becomes the builder's `notOnDemand`: true skips the group check and sends
    // "oDE" as false.
    BigQueryEventBuilder::Create(groupId, eventId, forceActive)
        .SetElapsedTime(elapsedTime)
        .SetP1(std::move(param1))
        .SetP2(std::move(param2))
        .SetP3(param3)
        .SetP4(param4)
        .SetP5(std::move(param5))
        .SetCustomData(std::move(customData))
        .Add();
}

void TrackingManager::AddEvent(std::string_view groupId, std::string_view eventId, BqText param1, BqText param2,
                               std::optional<int64_t> param3, std::optional<int64_t> param4, BqText param5,
                               BqText customData, bool forceActive) {
    // Ten arguments fit only the overload with an elapsed time, as this one takes nine at most, so
    // the call cannot come back here.
    AddEvent(groupId, eventId, std::nullopt, std::move(param1), std::move(param2), param3, param4, std::move(param5),
             std::move(customData), forceActive);
}

} // namespace Korvalen::Enterprise
