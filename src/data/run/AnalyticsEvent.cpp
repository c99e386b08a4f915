/*
 * Builds analytics events and turns run records into the JSON that they carry as custom data.
 */
#include "data/run/AnalyticsEvent.h"

namespace Korvalen::Brisklane {

AnalyticsEvent::AnalyticsEvent(std::string groupId, std::string eventId, bool forceActive)
    : GroupId(std::move(groupId)), EventId(std::move(eventId)), ForceActive(forceActive) {}

// Keys are set apart from the field names: ObstaclesSpawned is written as "obstacles". Zero counts
// are written too.
JSONClass AnalyticsBossFightData::ToJson() const {
    JSONClass json;
    json["obstacles"] = ObstaclesSpawned;
    json["bombsSpawned"] = BombsSpawned;
    json["bombsShot"] = BombsShot;
    return json;
}

JSONClass AnalyticsMissionData::ToJson() const {
    JSONClass json;
    json["category"] = Category;
    json["type"] = Type;
    return json;
}

} // namespace Korvalen::Brisklane
