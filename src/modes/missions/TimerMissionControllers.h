#pragma once

#include "modes/missions/BaseMissionController.h"

namespace Korvalen::Brisklane {

/// A mission to keep something up for a number of seconds within one run. The HUD's mission panel ticks it.
class TimerMissionController : public BaseMissionController {
public:
    /// Seconds since the timer last started over.
    float CurrentAmount = 0;

    bool IsTimerMission() const override { return true; }
    int GetMissionStringCondition() const override { return Goal(); }
    bool CheckIfMissionProgressIsCompleted() const override;
    void ResetProgress() override;
    void Save() override;
    void StartRun(GameController* gameController = nullptr) override;
    void EndRun() override;

protected:
    explicit TimerMissionController(std::string goalKey) : _goalKey(std::move(goalKey)) {}

    /// Whole seconds.
    virtual int Goal() const = 0;
    /// What a damaged stored goal is set back to: the least that the mission draws.
    virtual int LeastGoal() const { return Goal(); }
    void RefreshMissionTypeProgress() override;
    void UpdateLogic(float deltaTime) override;

private:
    const std::string _goalKey;
};

/// Run without crashing, not even with a helmet.
class StayAliveMissionController : public MissionController<StayAliveMissionConfig, TimerMissionController> {
public:
    StayAliveMissionController() : MissionController("StayAliveMissionData.StayAliveMissionTargetAmount") {}

    void ResetProperties() override;
    void OnCrash() override;
    void CrashedWithHelmet() override { OnCrash(); }
    std::string MissionShortName() const override { return "StayAlive"; }
    std::string MissionLongNameRanges() const override;

protected:
    int Goal() const override { return Progress ? Progress->Target : 0; }
    int LeastGoal() const override;

private:
    StayAliveMissionConfig::TimeLimitPair GetTargetPair() const;
};

/// Run without doing one forbidden thing.
class DontMissionController : public MissionController<DontMissionConfig, TimerMissionController> {
public:
    DontMissionController() : MissionController("DontMissionData.DontMissionTargetAmount") {}

    void ResetTimer(bool pauseTimer);
    void ViolatedCondition(bool pauseTimer) { ResetTimer(pauseTimer); }

    void StartRun(GameController* gameController = nullptr) override;
    void ChangedOrrinDirection(MoveActions action) override;
    void PickedUpBoost(PickupBoostType) override { Did(ForbiddenAction::Boosts); }
    void PickedUpGoldBar(int, bool, bool) override { Did(ForbiddenAction::Coins); }
    void ClippedSomething(bool) override { Did(ForbiddenAction::Bump); }
    void ChangedLane(int currentLane) override;
    std::string MissionShortName() const override { return "Dont"; }
    std::string MissionLongName() const override;

protected:
    int Goal() const override;
    void UpdateLogic(float deltaTime) override;

private:
    using ForbiddenAction = DontMissionConfig::ForbiddenAction;

    void Did(ForbiddenAction action);
    bool IsInForbiddenLane() const;
    void PauseTimerIfNeeded() { _timerPaused = IsInForbiddenLane(); }

    bool _timerPaused = false;
    int _currentLane = 1;
};

} // namespace Korvalen::Brisklane
