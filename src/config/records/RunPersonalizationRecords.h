#pragma once

#include "foundation/json/JsonRecord.h"

#include <memory>

namespace Korvalen::Brisklane::Config {

/// The factor applied to a measured run duration before it is stored.
struct AdjustedRunDurationFunctionConfig {
    Json::Text SkillFunctionType;
    Json::List<double> SkillFunctionParameters;
    double Min = 0;
    double Max = 0;
    Json::Text Input;

    JSON_RECORD(AdjustedRunDurationFunctionConfig);
};

/// The most levels that a stage of one speed may last.
struct SpeedLevelAmountFunction {
    int Speed = 0;
    Json::Text Type;
    Json::List<double> Parameters;
    int Min = 0;
    int Max = 0;
    float IgnoreAfter = 0;  // negative: no limit
    float IgnoreBefore = 0; // negative: no limit
    Json::Text Input;

    JSON_RECORD(SpeedLevelAmountFunction);
};

/// How recent run durations become a skill between 0 and 1, and how that skill shapes the track.
struct RunPersonalizationConfig {
    Json::Text Id;
    Json::Text SkillFunctionType; // "logarithmic" or "polynomial"
    Json::List<double> SkillFunctionParameters;
    double NormalizationCeiling = 0;
    bool UseDravosShuffle = false;
    float InitialSkillLevel = 0;
    float WeightPower = 0;
    int NumberOfRunsToAverage = 0;
    float IgnoreAfterSkillValue = 0;
    float SkillLevelMaxValueForOptionalLevelBlocks = 0;
    float ArtificialOptionalLevelBlockFailRate = 0;
    Json::Text IncludeExitedRunsInAverageBehavior;
    bool CalculateSkillBasedOnMaxAverage = false;
    bool InterpolateBeforeApplyingWeightPower = false;
    std::shared_ptr<Config::AdjustedRunDurationFunctionConfig> AdjustedRunDurationFunctionConfig;
    Json::List<SpeedLevelAmountFunction> SpeedLevelAmountFunctions;

    JSON_RECORD(RunPersonalizationConfig);
};

/// Analytics data of a finished endless run.
struct SpeedPersonalizationBqEventCustomData {
    Json::Text Id;
    float ResAdjusted = 0;
    float Skill = 0;
    Json::Text WeightedResList;
    bool Canceled = false;
    bool UsedCancel = false;
    int RunSeqNum = 0;
    int RunFinNum = 0;
    float MaxAvgRunDur = 0;

    JSON_RECORD(SpeedPersonalizationBqEventCustomData);
};

} // namespace Korvalen::Brisklane::Config
