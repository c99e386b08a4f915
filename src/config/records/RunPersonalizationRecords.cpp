/*
 * Maps the short document keys to the fields of the run personalization records and chooses the
 * form in which each number is read. The main config takes in the other two function records: one
 * adjustment of run duration, held by pointer, and a list of stage length functions by speed. Both
 * of those also state a rule between their two bounds, tested on the record's own fields. The
 * analytics record at the end stands apart from them.
 */
#include "config/records/RunPersonalizationRecords.h"
#include "foundation/json/OutsideForms.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(AdjustedRunDurationFunctionConfig) {
    keys.Add("t", &AdjustedRunDurationFunctionConfig::SkillFunctionType);
    keys.AddAs<Json::Finite>("p", &AdjustedRunDurationFunctionConfig::SkillFunctionParameters);
    keys.AddAs<Json::IfAbsent<0>::Finite>("min", &AdjustedRunDurationFunctionConfig::Min);
    keys.AddAs<Json::IfAbsent<0>::Finite>("max", &AdjustedRunDurationFunctionConfig::Max);
    keys.Add("i", &AdjustedRunDurationFunctionConfig::Input);
    // Equal bounds pass, so a record that leaves out both has 0 and 0 and is accepted. One that
    // sends a "min" of 5 without a "max" compares 5 with 0 and fails.
    keys.Needs("a least no more than its most", Json::NoMoreThan("min", "max"),
               [](const AdjustedRunDurationFunctionConfig& function) { return function.Min <= function.Max; });
}

JSON_KEYS(SpeedLevelAmountFunction) {
    keys.AddAs<Json::Signed>("s", &SpeedLevelAmountFunction::Speed);
    keys.Add("t", &SpeedLevelAmountFunction::Type);
    keys.AddAs<Json::Finite>("p", &SpeedLevelAmountFunction::Parameters);
    keys.AddAs<Json::Signed>("min", &SpeedLevelAmountFunction::Min);
    keys.AddAs<Json::Signed>("max", &SpeedLevelAmountFunction::Max);
    // Left out, this limit and the next are 0, which is not the same as no limit: only a negative
    // value means that, so a document that wants none has to send one.
    keys.AddAs<Json::IfAbsent<0>::Finite>("iA", &SpeedLevelAmountFunction::IgnoreAfter);
    keys.AddAs<Json::IfAbsent<0>::Finite>("iB", &SpeedLevelAmountFunction::IgnoreBefore);
    keys.Add("i", &SpeedLevelAmountFunction::Input);
    // Bounds of 3 and 3 pass and fix the stage at one length; 4 and 3 fail.
    keys.Needs("a least no more than its most", Json::NoMoreThan("min", "max"),
               [](const SpeedLevelAmountFunction& function) { return function.Min <= function.Max; });
}

JSON_KEYS(RunPersonalizationConfig) {
    keys.Add("id", &RunPersonalizationConfig::Id);
    keys.Add("sFT", &RunPersonalizationConfig::SkillFunctionType);
    keys.AddAs<Json::Finite>("sFP", &RunPersonalizationConfig::SkillFunctionParameters);
    keys.AddAs<Json::IfAbsent<0>::Finite>("nC", &RunPersonalizationConfig::NormalizationCeiling);
    keys.Add("uJS", &RunPersonalizationConfig::UseDravosShuffle);
    keys.AddAs<Json::IfAbsent<0>::Finite>("iSL", &RunPersonalizationConfig::InitialSkillLevel);
    keys.AddAs<Json::IfAbsent<0>::Finite>("wP", &RunPersonalizationConfig::WeightPower);
    keys.AddAs<Json::Amount>("nRTA", &RunPersonalizationConfig::NumberOfRunsToAverage);
    keys.AddAs<Json::IfAbsent<0>::Finite>("iASV", &RunPersonalizationConfig::IgnoreAfterSkillValue);
    keys.AddAs<Json::IfAbsent<0>::Finite>("sLMVOLB",
                                          &RunPersonalizationConfig::SkillLevelMaxValueForOptionalLevelBlocks);
    // A rate, so it is read as a share, unlike the plain finite numbers around it.
    keys.AddAs<Json::IfAbsent<0>::Share>("aOLBFR", &RunPersonalizationConfig::ArtificialOptionalLevelBlockFailRate);
    keys.Add("iERIAB", &RunPersonalizationConfig::IncludeExitedRunsInAverageBehavior);
    keys.Add("cSBOMA", &RunPersonalizationConfig::CalculateSkillBasedOnMaxAverage);
    keys.Add("iBAWP", &RunPersonalizationConfig::InterpolateBeforeApplyingWeightPower);
    // The pointer is null by default, so a user of the config has to tell a missing adjustment
    // from one whose bounds are both 0.
    keys.Add("aRDFC", &RunPersonalizationConfig::AdjustedRunDurationFunctionConfig);
    // A stage length that cannot be worked out costs its own speed alone.
    keys.AddAs<Json::Refusing>("sLAF", &RunPersonalizationConfig::SpeedLevelAmountFunctions);
}

JSON_KEYS(SpeedPersonalizationBqEventCustomData) {
    keys.Add("id", &SpeedPersonalizationBqEventCustomData::Id);
    keys.AddAs<Json::Finite>("resAdjusted", &SpeedPersonalizationBqEventCustomData::ResAdjusted);
    keys.AddAs<Json::Finite>("skill", &SpeedPersonalizationBqEventCustomData::Skill);
    // The list travels as one text, not as an array.
    keys.Add("weightedResList", &SpeedPersonalizationBqEventCustomData::WeightedResList);
    keys.Add("canceled", &SpeedPersonalizationBqEventCustomData::Canceled);
    keys.Add("usedCancel", &SpeedPersonalizationBqEventCustomData::UsedCancel);
    keys.AddAs<Json::Signed>("runSeqNum", &SpeedPersonalizationBqEventCustomData::RunSeqNum);
    keys.AddAs<Json::Signed>("runFinNum", &SpeedPersonalizationBqEventCustomData::RunFinNum);
    keys.AddAs<Json::Finite>("maxAvgRunDur", &SpeedPersonalizationBqEventCustomData::MaxAvgRunDur);
}

} // namespace Korvalen::Brisklane::Config
