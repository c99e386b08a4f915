#pragma once

#include "data/modes/MissionConfig.h"
#include "data/run/AnalyticsEvent.h"
#include "data/run/PickupBoostType.h"
#include "engine/core/Cast.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "modes/missions/ProgressData.h"

namespace Korvalen::Enterprise {
class IPreferences;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class GameController;
enum class MissionModifier;
enum class MoveActions;

/// Stored with the player's missions, so the numbers never change.
enum class MissionStatus { Locked, Unlocked, Completed, Claimed };

/// The live state of one kind of mission, and the rules by which the game's events advance it. There is one controller
/// for each kind; a slot binds it to a configuration. Its progress reaches the preferences when it is saved.
class BaseMissionController : public Engine::Trackable {
public:
    // Set by the slot
    Dep<Enterprise::IPreferences> Preferences;
    Brisklane::MissionStatus MissionStatus = Brisklane::MissionStatus::Locked;
    Brisklane::MissionDifficulty MissionDifficulty = Brisklane::MissionDifficulty::Easy;
    MissionConfig::Rewards MissionRewards;

    std::shared_ptr<ProgressData> Progress;
    /// True during a run, until the mission is complete.
    bool IsUpdatingLogic = false;

    /// Once, when the target is reached.
    Event<Brisklane::MissionDifficulty> OnMissionComplete;
    /// After each step that the HUD should show.
    Event<BaseMissionController*> OnActionCompleted;

    /// Makes a drawn target a round number: the larger it is, the rounder.
    static int Round(int target);

    bool IsCompletedOrClaimed() const;
    bool IsHardMissionEligible() const { return MissionDifficulty != Brisklane::MissionDifficulty::Easy; }
    bool IsLocked() const { return MissionStatus == Brisklane::MissionStatus::Locked; }
    bool CanUpdateLogic() const { return !IsLocked() && IsUpdatingLogic; }

    virtual bool IsTimerMission() const { return false; }
    virtual void SetMissionConfig(MissionConfig* config) = 0;
    virtual MissionConfig* GetMissionConfig() const = 0;
    /// The number in the mission's description.
    virtual int GetMissionStringCondition() const { return Progress ? Progress->Target : 0; }
    virtual bool CheckIfMissionProgressIsCompleted() const { return Progress && Progress->IsCompleted(); }

    /// Prepares a new mission. No goal depends on the player's score multiplier yet.
    void Init(Brisklane::MissionStatus missionStatus, int multiplier);
    virtual void ResetProperties();
    virtual void ResetProgress() = 0;
    virtual void Save() = 0;
    void Load() { RefreshMissionTypeProgress(); }
    /// Rebuilds `Progress` from the preferences.
    void RefreshBaseMissionData() { RefreshMissionTypeProgress(); }
    virtual void ClearPrefs() {}

    virtual void StartRun(GameController* gameController = nullptr);
    void OnUpdate(float deltaTime);
    virtual void EndRun() { IsUpdatingLogic = false; }

    // What happens in a run
    virtual void ChangedOrrinDirection(MoveActions action) {}
    virtual void PickedUpBoost(PickupBoostType boostType) {}
    /// `currentBalance` is the run's gold so far.
    virtual void PickedUpGoldBar(int currentBalance, bool magnetActive, bool planeActive) {}
    virtual void ScoreIncreased(int64_t currentScore, int64_t highScore, int64_t multiplier) {}
    virtual void NewSegmentRan(bool mainWorld) {}
    virtual void CrashedWithHelmet() {}
    virtual void ClippedSomething(bool sideHit) {}
    /// 0 is the left lane.
    virtual void ChangedLane(int currentLane) {}
    virtual void SuccessfulDuck() {}
    virtual void JumpedOver(MissionModifier modifier) {}
    virtual void ClimbedARamp() {}
    virtual void ReachedCheckpoint() {}
    virtual void EnteredTunnel() {}
    virtual void OnCrash() {}
    /// The one event from outside runs.
    virtual void OpenedVault() {}

    // For analytics
    virtual std::string MissionShortName() const = 0;
    virtual std::string MissionLongName() const;
    virtual std::string MissionLongNameRanges() const { return MissionLongName(); }
    /// The mission's kind and difficulty.
    AnalyticsMissionData AnalyticsData() const;

protected:
    virtual void RefreshMissionTypeProgress() = 0;
    virtual void UpdateLogic(float deltaTime) {}

    /// Counts a step, if the mission is counting, and shows it.
    void ActionCompleted(int amount = 1);
    void CompleteMission();
    void CompleteMissionIfReached();
};

/// A controller whose configuration is a `T`.
template <class T, class Base = BaseMissionController>
class MissionController : public Base {
public:
    T* Config = nullptr;

    void SetMissionConfig(MissionConfig* config) override { Config = Engine::CastTo<T>(config); }
    MissionConfig* GetMissionConfig() const override { return Config; }

protected:
    template <class... Keys>
    explicit MissionController(Keys... keys) : Base(keys...) {}
};

/// Stands in an empty slot, and never completes.
class NullMissionController : public MissionController<NullMissionConfig> {
public:
    int GetMissionStringCondition() const override { return -1; }
    void ResetProgress() override { Progress.reset(); }
    void Save() override {}
    std::string MissionShortName() const override { return "null"; }
    std::string MissionLongName() const override { return "null"; }

protected:
    void RefreshMissionTypeProgress() override { Progress.reset(); }
};

} // namespace Korvalen::Brisklane
