#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {
/// How a rewarded video ended, as the platform says.
enum class VideoAdResult { Success, Timeout, Error };
} // namespace Korvalen::Enterprise

namespace Korvalen::Enterprise::Ads {

/// The platform's message that a rewarded video has closed: how it ended, whether it pays, and the ad network that
/// served it.
struct VideoAdClosedData {
    /// "success", "timeout" or "error", in any case.
    Json::Text Result;
    bool Reward = false;
    Json::Text AdProvider;
    JSON_RECORD(VideoAdClosedData);

    /// How a video ended, from the message's `Result`; none for a result that the game does not know.
    static std::optional<VideoAdResult> ResultOf(std::string_view written);
};

/// The custom data of an event about a video that failed.
struct VideoAdFailEventData {
    Json::Text ProviderId;
    Json::Text FailReason;
    JSON_RECORD(VideoAdFailEventData);
};

struct GlobalVideoConfiguration {
    JSON_RECORD(GlobalVideoConfiguration);
};

enum class VideoAdStatus { NativeCancel, NoReward, TimeOut, Success };

struct VideoAdData {
    std::string ProviderId;
    VideoAdStatus Status{};

    std::string ToString() const;
};

} // namespace Korvalen::Enterprise::Ads
