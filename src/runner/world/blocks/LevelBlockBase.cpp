/*
 * Describes the fields of a level block, plays its sound on entry and weighs it for the current
 * run from the share of runs that fail in it and the runner's skill.
 */
#include "runner/world/blocks/LevelBlockBase.h"

#include "engine/assets/Describe.h"
#include "runner/GameController.h"
#include "runner/world/personalization/RunnerPersonalizationManager.h"

namespace Korvalen::Brisklane {

DESCRIBE(AbstractLevelBlockEntry, Engine::Asset) {}

DESCRIBE(LevelBlockBase, AbstractLevelBlockEntry) {
    FIELD(AudioEventOnEnter);
    FIELD(AnalyticsFailRate);
    FIELD(OnlyEnableForUnskilledUsers);
}

void LevelBlockBase::PlayAudioOnEnter() {
    if (AudioEventOnEnter.AudioEventData) AudioEventOnEnter.Play();
}

double LevelBlockBase::PersonalizedWeight(float lowestAnalyticsFailRate, int hardcodedWeight) const {
    if (!OnlyEnableForUnskilledUsers && AnalyticsFailRate < 0) return hardcodedWeight;

    const RunnerStateData& run = *GameController::Instance()->RunnerStateData;
    if (OnlyEnableForUnskilledUsers && run.RunSkill > run.SkillLevelMaxValueForOptionalLevelBlocks) return 0;
    const double failRate = OnlyEnableForUnskilledUsers ? run.ArtificialOptionalLevelBlocksFailRate : AnalyticsFailRate;
    if (failRate < 0) return hardcodedWeight;
    // Nobody gets through any of the blocks, so none is better than another.
    if (lowestAnalyticsFailRate >= 1) return 1;

    // With a fail rate of 0.4 against a lowest of 0.2, the relative pass rate is 0.6 / 0.8 = 0.75.
    // At a power of 2, skill 0 gives 0.5625 and skill 1 gives 1, whichever way is taken; at skill
    // 0.5 the first way gives about 0.77 and the second about 0.78.
    const double relativePassRate = (1 - failRate) / (1.0 - lowestAnalyticsFailRate);
    const double power = run.PersonalizationWeightPower;
    const double skill = Math::Clamp01(run.RunSkill);
    if (RunnerPersonalizationManager::Current().CurrentInterpolateBeforeApplyingWeightPower)
        return std::pow(std::lerp(relativePassRate, 1.0, skill), power);
    return std::lerp(std::pow(relativePassRate, power), 1.0, skill);
}

} // namespace Korvalen::Brisklane
