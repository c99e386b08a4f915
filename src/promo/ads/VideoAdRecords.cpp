#include "promo/ads/VideoAdRecords.h"

#include "engine/core/Enum.h"
#include "foundation/json/JsonSerializer.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise::Ads {

DESCRIBE_ENUM(VideoAdStatus, NativeCancel, NoReward, TimeOut, Success);

JSON_KEYS(VideoAdClosedData) {
    keys.Add("result", &VideoAdClosedData::Result);
    keys.Add("reward", &VideoAdClosedData::Reward);
    keys.Add("adProvider", &VideoAdClosedData::AdProvider);
}

JSON_KEYS(VideoAdFailEventData) {
    keys.Add("providerId", &VideoAdFailEventData::ProviderId);
    keys.Add("failReason", &VideoAdFailEventData::FailReason);
}

JSON_KEYS(GlobalVideoConfiguration) {}

std::string VideoAdData::ToString() const {
    return fmt::format("[VideoAdData: Status={}, ProviderId={}]", Engine::EnumName(Status), ProviderId);
}

} // namespace Korvalen::Enterprise::Ads
