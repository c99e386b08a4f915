/*
 * Runs the missions that ask the player to keep something up for a time. UpdateLogic adds the
 * frame time to CurrentAmount until it reaches Goal, then saves and completes the mission. A crash
 * or a forbidden action starts the time over, and so do the start and end of a run. The stay-alive
 * mission draws its goal and keeps it in Progress, while the other reads it from its
 * configuration.
 */
#include "modes/missions/TimerMissionControllers.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "engine/core/Enum.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Random.h"
#include "foundation/util/OutsideValues.h"
#include "runner/kinematics/MoveActions.h"

namespace Korvalen::Brisklane {

bool TimerMissionController::CheckIfMissionProgressIsCompleted() const {
    return Progress && CurrentAmount >= static_cast<float>(Goal());
}

void TimerMissionController::ResetProgress() {
    CurrentAmount = 0;
    // Taken before the progress is overwritten, since the stay-alive goal is that object's own
    // target.
    const int goal = Goal();
    if (!Progress) Progress = std::make_shared<ProgressData>();
    *Progress = {0, goal};
    Save();
}

void TimerMissionController::Save() {
    Preferences->Set(_goalKey, Goal());
}

void TimerMissionController::StartRun(GameController* gameController) {
    ResetProgress();
    BaseMissionController::StartRun(gameController);
}

void TimerMissionController::EndRun() {
    ResetProgress();
    BaseMissionController::EndRun();
}

void TimerMissionController::RefreshMissionTypeProgress() {
    // A stored goal of no time, which a damaged save may hold, would complete the mission at the run's first frame: it
    // is set back to the least that the mission draws, and the player told.
    const float stored = Preferences->GetFloat(_goalKey);
    // A stored 0.4 fails here, and so does a NaN, for which both comparisons are false.
    const bool sound = stored >= 1 && stored <= static_cast<float>(Outside::Cap);
    Progress = std::make_shared<ProgressData>(Math::RoundToInt(CurrentAmount), sound ? Math::RoundToInt(stored) : 0);
    if (sound) return;
    // The clamp matters when the least goal itself rounds to nothing: a lower limit of 4 seconds
    // gives 0 tens, and the target becomes 1.
    Progress->Target = std::clamp(LeastGoal(), 1, Outside::Cap);
    // A goal that was never stored is replaced without a report.
    if (Preferences->HasKey(_goalKey))
        Enterprise::SavedDataDamage::Report(_goalKey, fmt::format("{} lies outside 1 to {}", stored, Outside::Cap));
}

void TimerMissionController::UpdateLogic(float deltaTime) {
    if (MissionStatus != MissionStatus::Unlocked) return;
    // The test comes before the addition, so completion follows one tick after the goal is
    // reached: with a goal of 30 and ticks of 0.5, the 60th fills the time and the 61st completes
    // the mission.
    if (!CheckIfMissionProgressIsCompleted()) {
        CurrentAmount += deltaTime;
        return;
    }
    Progress->Current = Math::RoundToInt(CurrentAmount);
    Save();
    CompleteMission();
}

void StayAliveMissionController::ResetProperties() {
    const auto [min, max] = GetTargetPair();
    // Goals are rounded to whole tens: a draw of 34 becomes 30, and 38 becomes 40.
    const int tens = Math::RoundToInt(static_cast<float>(Engine::Random::Range(min, max)) / 10);
    Progress = std::make_shared<ProgressData>(0, tens * 10);
    MissionController::ResetProperties();
}

void StayAliveMissionController::OnCrash() {
    // Time already reached survives a crash that falls before the completing tick.
    if (!CheckIfMissionProgressIsCompleted()) ResetProgress();
}

// Rounded as in ResetProperties, so a lower limit of 26 gives 30.
int StayAliveMissionController::LeastGoal() const {
    return Math::RoundToInt(static_cast<float>(GetTargetPair().MinTimeLimit) / 10) * 10;
}

std::string StayAliveMissionController::MissionLongNameRanges() const {
    const auto [min, max] = GetTargetPair();
    return fmt::format("{}_{}-{}", MissionShortName(), min, max);
}

StayAliveMissionConfig::TimeLimitPair StayAliveMissionController::GetTargetPair() const {
    const auto hard = Config->HardDifficulty;
    // The hard limits count only when they are filled in: an upper limit of 0 falls back to the
    // easy ones.
    return IsHardMissionEligible() && hard.MinTimeLimit >= 0 && hard.MaxTimeLimit > 0 ? hard : Config->EasyDifficulty;
}

void DontMissionController::ResetTimer(bool pauseTimer) {
    ResetProgress();
    _timerPaused = pauseTimer;
}

void DontMissionController::StartRun(GameController* gameController) {
    _timerPaused = false;
    MissionController::StartRun(gameController);
}

void DontMissionController::ChangedOrrinDirection(MoveActions action) {
    if (action == MoveActions::Jump) Did(ForbiddenAction::Jump);
    if (action == MoveActions::Down) Did(ForbiddenAction::Duck);
}

void DontMissionController::ChangedLane(int currentLane) {
    _currentLane = currentLane;
    // Entering the forbidden lane, 0 for left or 2 for right, restarts the time and holds it;
    // moving out lets it run again.
    if (IsInForbiddenLane()) {
        ViolatedCondition(true);
    } else if (Config->Action == ForbiddenAction::LeftLane || Config->Action == ForbiddenAction::RightLane) {
        _timerPaused = false;
    }
}

std::string DontMissionController::MissionLongName() const {
    return fmt::format("{}_{}_{}", MissionShortName(), Engine::EnumName(Config->Action), Goal());
}

int DontMissionController::Goal() const {
    const float hard = Config->HardDifficultyTimerLength;
    return Math::RoundToInt(IsHardMissionEligible() && hard > 0 ? hard : Config->EasyDifficultyTimerLength);
}

void DontMissionController::UpdateLogic(float deltaTime) {
    // A paused timer still ticks, with no time added. The pause is then worked out anew from the
    // lane, so one set by a jump lasts a single tick, while one set by a lane lasts as long as the
    // runner stays there.
    MissionController::UpdateLogic(_timerPaused ? 0 : deltaTime);
    PauseTimerIfNeeded();
}

void DontMissionController::Did(ForbiddenAction action) {
    if (action == Config->Action) ViolatedCondition(true);
}

bool DontMissionController::IsInForbiddenLane() const {
    return (Config->Action == ForbiddenAction::LeftLane && _currentLane == 0) ||
           (Config->Action == ForbiddenAction::RightLane && _currentLane == 2);
}

} // namespace Korvalen::Brisklane
