/*
 * Holds the steps that the kinds of mission share: resetting, counting during a run and announcing
 * completion. StartRun opens the counting, ActionCompleted advances it, and CompleteMission raises
 * the event and closes it again. MissionStatus is not changed on completion here; listeners get
 * only the difficulty.
 */
#include "modes/missions/BaseMissionController.h"

#include "backend/persistence/IPreferences.h"
#include "engine/core/Enum.h"
#include "engine/core/math/Math.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(MissionStatus, Locked, Unlocked, Completed, Claimed);

int BaseMissionController::Round(int target) {
    // Small targets stay as drawn, since a step of 5 would turn 2 into 0.
    if (target <= 5) return target;
    // For example, 37 takes step 5 and becomes 35, while 263 takes step 50 and becomes 250.
    const int step = target <= 50 ? 5 : target <= 250 ? 10 : 50;
    return Math::RoundToInt(static_cast<float>(target) / static_cast<float>(step)) * step;
}

bool BaseMissionController::IsCompletedOrClaimed() const {
    return MissionStatus == MissionStatus::Completed || MissionStatus == MissionStatus::Claimed;
}

void BaseMissionController::Init(Brisklane::MissionStatus missionStatus, int) {
    ResetProperties();
    // Set after the reset, which puts its own Locked or Unlocked in the status.
    MissionStatus = missionStatus;
}

void BaseMissionController::ResetProperties() {
    ResetProgress();
    MissionStatus = MissionDifficulty == MissionDifficulty::Mystery ? MissionStatus::Locked : MissionStatus::Unlocked;
    Preferences->Save();
}

void BaseMissionController::StartRun(GameController*) {
    // A mission already at its target does not count again, so a new run does not announce it a
    // second time.
    IsUpdatingLogic = !CheckIfMissionProgressIsCompleted();
}

void BaseMissionController::OnUpdate(float deltaTime) {
    if (IsUpdatingLogic) UpdateLogic(deltaTime);
}

std::string BaseMissionController::MissionLongName() const {
    return Progress ? fmt::format("{}_{}", MissionShortName(), Progress->Target) : MissionShortName();
}

AnalyticsMissionData BaseMissionController::AnalyticsData() const {
    AnalyticsMissionData data;
    data.Category = Engine::EnumName(Need(GetMissionConfig()).GetMissionType());
    data.Type = Engine::EnumName(MissionDifficulty);
    return data;
}

void BaseMissionController::ActionCompleted(int amount) {
    if (!CanUpdateLogic()) return;
    Need(Progress).Current += amount;
    // Raised before the completion check, so listeners see the last step before the mission
    // completes.
    OnActionCompleted.Raise(this);
    CompleteMissionIfReached();
}

void BaseMissionController::CompleteMission() {
    OnMissionComplete.Raise(MissionDifficulty);
    IsUpdatingLogic = false;
}

void BaseMissionController::CompleteMissionIfReached() {
    if (CheckIfMissionProgressIsCompleted()) CompleteMission();
}

} // namespace Korvalen::Brisklane
