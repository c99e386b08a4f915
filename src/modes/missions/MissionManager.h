#pragma once

#include "engine/core/time/CountedDay.h"
#include "engine/core/time/DateTime.h"
#include "meta/EventSources.h"
#include "modes/missions/MissionWrapper.h"
#include "player/TutorialMissions.h"
#include "services/ServiceSources.h"

#include <span>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane::Config {
struct GameBackendConfiguration;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class AchievementManager;
class BrskDialogStateManager;
class BrskGameStateManager;
class MysteryMissionReveal;
class TutorialManager;
enum class TutorialState;

/// Keeps the player's three daily missions: makes them, loads them, renews them after local midnight and counts those
/// that are completed. Progress itself is the work of the slots' controllers.
class MissionManager : public Engine::Trackable, public TutorialMissions, public MetaMissions, public ServiceMissions {
public:
    static constexpr int DefaultNumberOfRunsToShowMissions = 7;

    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<Brisklane::MysteryMissionReveal> MysteryMissionReveal;
    Dep<Brisklane::AchievementManager> AchievementManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<BrskPersistenceManager> PersistenceManager;

    /// Made by `Init`.
    std::unique_ptr<MissionWrapper> EasyMissionWrapper;
    std::unique_ptr<MissionWrapper> HardMissionWrapper;
    std::unique_ptr<MissionWrapper> MysteryMissionWrapper;

    /// When new missions are due, in UTC: the next day on the zone of the launch; the greatest date while there are
    /// none.
    DateTime MissionEndTime = DateTime::MaxValue();
    int SuccessfullyCompletedMissionCount = 0;
    int CompletedMissionCount() const override { return SuccessfullyCompletedMissionCount; }
    bool AutoOpenMissionsPanel = false;
    /// The mark on the home screen's missions button.
    bool ShouldShowMissionNotification = false;

    /// Stands in every empty slot, and for the missions of runs that have none.
    static const std::shared_ptr<BaseMissionController>& CachedNullMissionController();

    void Init(const MissionListConfig& missionListConfig);
    void OnUpdate();
    void OnAppPause();

    /// Easy, hard and mystery.
    std::array<MissionWrapper*, 3> Slots() const;
    std::array<std::shared_ptr<BaseMissionController>, 3> CurrentMissions() const;
    void OpenedVault() override;
    /// Throws for anything but the three difficulties.
    MissionWrapper& Slot(MissionDifficulty difficulty) const;
    bool AreAllMissionsValid() const;
    int NumberOfRunsToShowMissions() const override { return _numberOfRunsToShowMissions; }

    bool TryCreateNewOrLoadExistingMissions() override;
    void CreateNewMissions();
    bool TryLoadMissions();
    /// Takes the mark off the button once all three missions are complete.
    void CheckAndSetIfFreshMissionsReady();
    void SaveMissions();
    void RefreshMissionsData();
    void RestartMissions();
    void ForceMissionsTimeout() { MissionEndTime = Engine::Clock::UtcNow(); }
    void UnlockMysteryMission();
    bool TryClaimMissionByDifficulty(MissionDifficulty difficulty);

    void SetShouldShowMissionNotification(bool show);
    void ClearMissionNotificationFlag() { SetShouldShowMissionNotification(false); }
    void SetAndSaveAutoOpenMissionsPanel(bool autoOpen);
    void SetAndSaveMissionEndTime(DateTime endTime);
    /// Lets the missions end at `MissionEndTime` alone, as the developer menu sets it.
    void ForgetMissionsDay();
    void SaveMissionCompletedCount(int count);
    void ClearPrefs();
    /// Starts afresh, after the player's record has been replaced.
    void Restore();
    void SendBqEventMissionsTutorialStep(TutorialState tutorialState, int stepId);

    // For the developer menu (MissionManager.Debug.cpp)
    bool ShouldForceNextMissions = false;
    MissionConfig* DbgMissionConfig = nullptr;
    std::string DbgSelectedMissionLabel;
    std::string DbgEasyMission;
    std::string DbgHardMission;
    std::string DbgMysteryMission;

    /// Reading clears it.
    bool ForceNextMissions() { return std::exchange(ShouldForceNextMissions, false); }
    void InitDebug() { UpdateMissionDebugLabels(); }
    bool DbgHasSelectableMission() const;
    int DbgSelectedMissionIndex() const { return _missionIndex; }
    int DbgMissionSelectionMaxIndex() const;
    void DbgSelectMissionByIndex(int index);
    void PreviousMission() { DbgSelectMissionByIndex(_missionIndex - 1); }
    void NextMission() { DbgSelectMissionByIndex(_missionIndex + 1); }
    void EnsureDebugMissionSelection();
    void UpdateMissionDebugLabels();
    static std::string GetMissionDebugLabel(const MissionWrapper* slot);
    bool CanApplySelectedMission() const { return AreAllMissionsValid() && DbgMissionConfig; }
    /// These three put the selected mission into a slot, unless another slot has one of its kind.
    void SetEasyMission() { ApplySelectedMission(MissionDifficulty::Easy); }
    void HardEasyMission() { ApplySelectedMission(MissionDifficulty::Hard); }
    void SetMysteryMission() { ApplySelectedMission(MissionDifficulty::Mystery); }
    void DbgSelectNextMission();
    void DbgCompleteEasyMission() { MarkCompleted({MissionDifficulty::Easy}); }
    void DbgCompleteHardMission() { MarkCompleted({MissionDifficulty::Hard}); }
    void DbgCompleteMysteryMission() { MarkCompleted({MissionDifficulty::Mystery}); }
    void DbgCompleteAllMissions();
    void DbgResetMissions();
    void SetMissionEndTimeIn15();
    void SkipFTUEMissionTutorial();

private:
    void RefreshProperties();
    /// Draws a first mission for each of `slots`.
    void FillSlots(std::span<MissionWrapper* const> slots);
    bool CanRenewMissionsNow() const;
    void ListenToCompletions();
    void StopListeningToCompletions();
    void OnMissionCompleted(MissionDifficulty difficulty);
    void RefreshCompletedTimerMissions();
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void ApplySelectedMission(MissionDifficulty difficulty);
    void MarkCompleted(std::initializer_list<MissionDifficulty> difficulties);

    const MissionListConfig* _missionListConfig = nullptr;
    MissionWrapper::Controllers _missionControllers;
    int _numberOfRunsToShowMissions = DefaultNumberOfRunsToShowMissions;
    /// The day on which the missions were dealt; none while there are none.
    Engine::CountedDay _missionsDay;
    int _missionIndex = 0;
};

} // namespace Korvalen::Brisklane
