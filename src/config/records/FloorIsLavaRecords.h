#pragma once

#include "config/records/BaseLiveOpsEvent.h"
#include "foundation/json/AmountOrName.h"
#include "foundation/json/JsonRecord.h"

#include <cstdint>

namespace Korvalen::Brisklane::Config {

/// A milestone; its first reward is free, its second needs the pass. Each reward is a kind ("free-vault", a
/// currency's id, "character") and a text beside it: a currency's amount, or the character's id.
struct FloorIsLavaMilestoneConfiguration {
    int TokensRequiredToUnlock = 0; // on top of the previous milestone
    Json::Text FirstRewardType;
    std::optional<Json::AmountOrName> FirstRewardAmount;
    Json::Text SecondRewardType;
    std::optional<Json::AmountOrName> SecondRewardAmount;

    JSON_RECORD(FloorIsLavaMilestoneConfiguration);
};

/// A scheduled floor-is-lava event.
struct LiveOpsFloorIsLavaBackendConfig : BaseLiveOpsEvent {
    Json::Text Id;
    int DurationInDays = 0;
    Json::Text IapId;
    int AmountOfFreeAttemptsPerCharacter = 0;
    bool ShouldShowX2Image = false;
    float FreeCharacterAttemptsCooldownHours = 0;
    Json::List<FloorIsLavaMilestoneConfiguration> FloorIsLavaMilestones;
    Json::Text Theme;
    int RequiredNumberOfRuns = 6;

    JSON_RECORD(LiveOpsFloorIsLavaBackendConfig);
};

/// A window, in Unix milliseconds, in which the main world has its football look.
struct MiniWorldFootballReskin {
    bool EnableMiniWorldFootballReskin = false;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;

    JSON_RECORD(MiniWorldFootballReskin);
};

/// Analytics data of a run's lava tokens.
struct FloorIsLavaBqEventGcData {
    Json::Text EventId;

    JSON_RECORD(FloorIsLavaBqEventGcData);
};

/// Analytics data of a milestone reached or claimed.
struct FloorIsLavaBqEventMilestoneData {
    int ScoreMultiplier = 0;
    int TotalLavaTokens = 0;
    Json::Text EventId;

    JSON_RECORD(FloorIsLavaBqEventMilestoneData);
};

/// Analytics data of a started floor-is-lava run.
struct FloorIsLavaBqEventRunData {
    int TotalRuns = 0;
    Json::Text TotalFinishedRuns;

    JSON_RECORD(FloorIsLavaBqEventRunData);
};

/// Analytics data of the event's video offers.
struct FloorIsLavaBqEventVideoOffersData {
    Json::Text ConfigurationName;

    JSON_RECORD(FloorIsLavaBqEventVideoOffersData);
};

} // namespace Korvalen::Brisklane::Config
