#include "config/records/DiggingEventRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(LiveOpsDiggingEventBackendConfig) {
    keys.Add("t", &LiveOpsDiggingEventBackendConfig::Id);
    // A player who has met the event runs it to its window's end without it: their tokens are never stranded.
    keys.AddAs<Json::Within<1, LongestEventDays>::CountOrNone>("dID",
                                                               &LiveOpsDiggingEventBackendConfig::DurationInDays);
    keys.Inherit<BaseLiveOpsEvent>();
    keys.Needs(AnEndAfterItsStart, Json::Before("sT", "eT"), &EndsAfterItStarts);
}

JSON_KEYS(DiggingEventLevelConfiguration) {
    keys.AddAs<Json::Signed>("w", &DiggingEventLevelConfiguration::Width);
    keys.AddAs<Json::Signed>("h", &DiggingEventLevelConfiguration::Height);
    keys.Add("d", &DiggingEventLevelConfiguration::Data);
}

JSON_KEYS(DiggingEventConfiguration) {
    keys.Add("ls", &DiggingEventConfiguration::Levels);
}

JSON_KEYS(DiggingEventLocalizedHeaderUrl) {
    keys.Add("k", &DiggingEventLocalizedHeaderUrl::Key);
    keys.Add("u", &DiggingEventLocalizedHeaderUrl::Url);
}

} // namespace Korvalen::Brisklane::Config
