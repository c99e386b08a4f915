#include "promo/ads/VideoAdRecords.h"

#include "engine/core/Enum.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/JsonSerializer.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise::Ads {

DESCRIBE_ENUM(VideoAdStatus, NativeCancel, NoReward, TimeOut, Success);

std::optional<VideoAdResult> VideoAdClosedData::ResultOf(std::string_view written) {
    const std::string result = Engine::ToLower(written);
    if (result == "success") return VideoAdResult::Success;
    if (result == "timeout") return VideoAdResult::Timeout;
    if (result == "error") return VideoAdResult::Error;
    return std::nullopt;
}

JSON_KEYS(VideoAdClosedData) {
    keys.Add("result", &VideoAdClosedData::Result);
    keys.Add("reward", &VideoAdClosedData::Reward);
    keys.Add("adProvider", &VideoAdClosedData::AdProvider);
    // What the video's dialog does with the end depends on how it ended: an end that says nothing the game knows of
    // is no answer of the video's.
    keys.Needs("a result that the game knows",
               [](const VideoAdClosedData& end) { return ResultOf(Json::OrEmpty(end.Result)).has_value(); });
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
