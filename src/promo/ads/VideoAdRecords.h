#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise::Ads {

/// The platform's message that a rewarded video has closed.
struct VideoAdClosedData {
    Json::Text Result;
    bool Reward = false;
    Json::Text AdProvider;
    JSON_RECORD(VideoAdClosedData);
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
