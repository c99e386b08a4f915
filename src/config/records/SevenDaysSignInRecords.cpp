#include "config/records/SevenDaysSignInRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(SevenDaysSignInBackendConfigReward) {
    keys.Add("t", &SevenDaysSignInBackendConfigReward::Type);
    keys.Add("v", &SevenDaysSignInBackendConfigReward::Value);
    keys.AddAs<Json::AmountIfSent>("a", &SevenDaysSignInBackendConfigReward::Amount);
}

JSON_KEYS(SevenDaysSignInBackendConfig) {
    // The progress is kept under the calendar's id: one without an id would share it with every other.
    keys.AddAs<Json::Id>("eId", &SevenDaysSignInBackendConfig::EventId);
    keys.Add("bI", &SevenDaysSignInBackendConfig::BackgroundUrl);
    keys.AddAs<Json::Signed>("pUC", &SevenDaysSignInBackendConfig::AutoOpenCooldownInMinutes);
    keys.Add("hTU", &SevenDaysSignInBackendConfig::HeaderUrl);
    keys.Add("rS", &SevenDaysSignInBackendConfig::Rewards);
    keys.Inherit<BaseLiveOpsEvent>();
    keys.Needs(AnEndAfterItsStart, Json::Before("sT", "eT"), &EndsAfterItStarts);
}

} // namespace Korvalen::Brisklane::Config
