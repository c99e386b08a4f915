/*
 * Reports to the current mode when the runner passes a gate of a survival run or a time trial.
 * Each gate compares z positions on update and keeps a flag, cleared on spawn, so that it reports
 * once. The survival gate has a second flag from its base class, because its reward model is
 * hidden a little before the gate itself is reached.
 */
#include "runner/placeables/obstacles/ContestCheckpoints.h"

#include "data/modes/DailyContest.h"
#include "data/run/RunnerStateData.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(SurvivalCheckpoint, CheckpointWithReward) {}
DESCRIBE(TimeTrialCheckpoint, CheckpointBase) {}

void SurvivalCheckpoint::OnSpawn(TemplatePoolManager& pools) {
    CheckpointWithReward::OnSpawn(pools);
    CheckpointHit = false;
}

void SurvivalCheckpoint::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    CheckpointWithReward::OnUpdate(deltaTime, runner);
    if (CheckpointHit || runner.WorldSpacePosition.z <= Position().z) return;
    CheckpointHit = true;
    Game().ModeState().OnSurvivalCheckpointHit();
}

std::optional<CheckpointReward> SurvivalCheckpoint::GetCheckpointReward() {
    const RaceData& race = Run().RaceData;
    const auto* offer = Engine::CastTo<const SurvivalOfferData>(race.CurrentOfferData.get());
    if (!offer) throw Engine::InvalidOperationError("Survival offer not set");
    // The count is zero-based and read at spawn: 1 and 3 are the second and fourth checkpoints.
    // With 0 passed, the offer is asked for checkpoint 1.
    const int passed = race.NumberOfSurvivalCheckpointPassed;
    if (passed == 1 || passed == 3) return std::nullopt;
    const RewardList rewards = offer->GetRewardsByNumberOfCheckpointPassed(passed + 1);
    if (rewards.empty()) throw Engine::InvalidOperationError("Unable to get reward for checkpoint index: {}", passed);
    const std::shared_ptr<Brisklane::Reward>& candidate = rewards.back();
    // Shared pointers compare by address, so this finds the very same reward object, not one of
    // equal worth.
    if (std::ranges::find(offer->ObtainedRewards, candidate) != offer->ObtainedRewards.end()) return std::nullopt;
    return CheckpointReward{.Probability = 1, .Value = candidate->Amount, .Reward = candidate->CurrencyType()};
}

void TimeTrialCheckpoint::OnSpawn(TemplatePoolManager& pools) {
    CheckpointBase::OnSpawn(pools);
    Triggered = false;
}

void TimeTrialCheckpoint::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    CheckpointBase::OnUpdate(deltaTime, runner);
    if (Triggered || runner.WorldSpacePosition.z <= Position().z) return;
    Triggered = true;
    Game().ModeState().OnTimeTrialCheckpointHit(*this);
}

} // namespace Korvalen::Brisklane
