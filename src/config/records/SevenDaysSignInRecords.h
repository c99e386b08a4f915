#pragma once

#include "config/records/BaseLiveOpsEvent.h"
#include "foundation/json/JsonRecord.h"

namespace Korvalen::Brisklane::Config {

/// One day's reward: a "CURRENCY" or an "ADDON". Only a currency's says how much it pays: an add-on counts one.
struct SevenDaysSignInBackendConfigReward {
    Json::Text Type;
    Json::Text Value;
    std::optional<int> Amount;

    JSON_RECORD(SevenDaysSignInBackendConfigReward);
};

/// A scheduled sign-in calendar, which needs exactly seven rewards.
struct SevenDaysSignInBackendConfig : BaseLiveOpsEvent {
    Json::Text EventId;
    Json::Text BackgroundUrl;
    int AutoOpenCooldownInMinutes = 0; // -1: never
    Json::Text HeaderUrl;
    Json::List<SevenDaysSignInBackendConfigReward> Rewards;

    JSON_RECORD(SevenDaysSignInBackendConfig);
};

} // namespace Korvalen::Brisklane::Config
