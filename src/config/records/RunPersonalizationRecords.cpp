#include "config/records/RunPersonalizationRecords.h"
#include "foundation/json/OutsideForms.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(AdjustedRunDurationFunctionConfig) {
    keys.Add("t", &AdjustedRunDurationFunctionConfig::SkillFunctionType);
    keys.Add("p", &AdjustedRunDurationFunctionConfig::SkillFunctionParameters);
    keys.Add("min", &AdjustedRunDurationFunctionConfig::Min);
    keys.Add("max", &AdjustedRunDurationFunctionConfig::Max);
    keys.Add("i", &AdjustedRunDurationFunctionConfig::Input);
}

JSON_KEYS(SpeedLevelAmountFunction) {
    keys.AddAs<Json::Whole>("s", &SpeedLevelAmountFunction::Speed);
    keys.Add("t", &SpeedLevelAmountFunction::Type);
    keys.Add("p", &SpeedLevelAmountFunction::Parameters);
    keys.AddAs<Json::Whole>("min", &SpeedLevelAmountFunction::Min);
    keys.AddAs<Json::Whole>("max", &SpeedLevelAmountFunction::Max);
    keys.Add("iA", &SpeedLevelAmountFunction::IgnoreAfter);
    keys.Add("iB", &SpeedLevelAmountFunction::IgnoreBefore);
    keys.Add("i", &SpeedLevelAmountFunction::Input);
}

JSON_KEYS(RunPersonalizationConfig) {
    keys.Add("id", &RunPersonalizationConfig::Id);
    keys.Add("sFT", &RunPersonalizationConfig::SkillFunctionType);
    keys.Add("sFP", &RunPersonalizationConfig::SkillFunctionParameters);
    keys.Add("nC", &RunPersonalizationConfig::NormalizationCeiling);
    keys.Add("uJS", &RunPersonalizationConfig::UseDravosShuffle);
    keys.Add("iSL", &RunPersonalizationConfig::InitialSkillLevel);
    keys.Add("wP", &RunPersonalizationConfig::WeightPower);
    keys.AddAs<Json::Amount>("nRTA", &RunPersonalizationConfig::NumberOfRunsToAverage);
    keys.Add("iASV", &RunPersonalizationConfig::IgnoreAfterSkillValue);
    keys.Add("sLMVOLB", &RunPersonalizationConfig::SkillLevelMaxValueForOptionalLevelBlocks);
    keys.Add("aOLBFR", &RunPersonalizationConfig::ArtificialOptionalLevelBlockFailRate);
    keys.Add("iERIAB", &RunPersonalizationConfig::IncludeExitedRunsInAverageBehavior);
    keys.Add("cSBOMA", &RunPersonalizationConfig::CalculateSkillBasedOnMaxAverage);
    keys.Add("iBAWP", &RunPersonalizationConfig::InterpolateBeforeApplyingWeightPower);
    keys.Add("aRDFC", &RunPersonalizationConfig::AdjustedRunDurationFunctionConfig);
    keys.Add("sLAF", &RunPersonalizationConfig::SpeedLevelAmountFunctions);
}

JSON_KEYS(SpeedPersonalizationBqEventCustomData) {
    keys.Add("id", &SpeedPersonalizationBqEventCustomData::Id);
    keys.Add("resAdjusted", &SpeedPersonalizationBqEventCustomData::ResAdjusted);
    keys.Add("skill", &SpeedPersonalizationBqEventCustomData::Skill);
    keys.Add("weightedResList", &SpeedPersonalizationBqEventCustomData::WeightedResList);
    keys.Add("canceled", &SpeedPersonalizationBqEventCustomData::Canceled);
    keys.Add("usedCancel", &SpeedPersonalizationBqEventCustomData::UsedCancel);
    keys.AddAs<Json::Whole>("runSeqNum", &SpeedPersonalizationBqEventCustomData::RunSeqNum);
    keys.AddAs<Json::Whole>("runFinNum", &SpeedPersonalizationBqEventCustomData::RunFinNum);
    keys.Add("maxAvgRunDur", &SpeedPersonalizationBqEventCustomData::MaxAvgRunDur);
}

} // namespace Korvalen::Brisklane::Config
