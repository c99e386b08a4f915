/*
 * Lets a developer menu choose a mission from the random pool, put it into a daily slot, and
 * complete, reset or renew the missions. The choice lives in `_missionIndex` and
 * `DbgMissionConfig`, which `ApplySelectedMission` reads. Actions that change the slots end by
 * rebuilding the label strings, which also selects a mission if none is selected yet.
 */
#include "modes/missions/MissionManager.h"

#include "flow/StateIdentity.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "player/TutorialManager.h"

namespace Korvalen::Brisklane {

bool MissionManager::DbgHasSelectableMission() const {
    return _missionListConfig && !_missionListConfig->RandomMissionsPool.empty();
}

int MissionManager::DbgMissionSelectionMaxIndex() const {
    return DbgHasSelectableMission() ? static_cast<int>(_missionListConfig->RandomMissionsPool.size()) - 1 : 0;
}

void MissionManager::DbgSelectMissionByIndex(int index) {
    // Stepping past either end stays there: with four missions, 4 becomes 3 and -1 becomes 0. An
    // empty pool gives 0.
    _missionIndex = Math::Clamp(index, 0, DbgMissionSelectionMaxIndex());
    DbgMissionConfig = DbgHasSelectableMission() ? _missionListConfig->RandomMissionsPool[_missionIndex] : nullptr;
    DbgSelectedMissionLabel = "Mission Config: " + (DbgMissionConfig ? DbgMissionConfig->Name : "unavailable");
}

void MissionManager::EnsureDebugMissionSelection() {
    if (!DbgHasSelectableMission() || !DbgMissionConfig) DbgSelectMissionByIndex(_missionIndex);
}

void MissionManager::UpdateMissionDebugLabels() {
    EnsureDebugMissionSelection();
    DbgEasyMission = GetMissionDebugLabel(EasyMissionWrapper.get());
    DbgHardMission = GetMissionDebugLabel(HardMissionWrapper.get());
    DbgMysteryMission = GetMissionDebugLabel(MysteryMissionWrapper.get());
}

std::string MissionManager::GetMissionDebugLabel(const MissionWrapper* slot) {
    return slot && slot->IsValid() ? slot->MissionController->MissionLongNameRanges() : "Unavailable";
}

void MissionManager::DbgSelectNextMission() {
    BaseDialogState* open = DialogStateManager->CurrentState();
    if (IsState(open, DialogStateManager->MissionDialogState)) {
        ShouldForceNextMissions = true;
        open->OnUpdate();
    } else {
        // Moves the end time to now, so the next call finds the missions due and deals new ones
        // instead of loading the saved ones.
        ForceMissionsTimeout();
        TryCreateNewOrLoadExistingMissions();
    }
    UpdateMissionDebugLabels();
}

void MissionManager::DbgCompleteAllMissions() {
    MarkCompleted({MissionDifficulty::Easy, MissionDifficulty::Hard, MissionDifficulty::Mystery});
}

void MissionManager::DbgResetMissions() {
    if (AreAllMissionsValid()) RestartMissions();
    UpdateMissionDebugLabels();
}

void MissionManager::SetMissionEndTimeIn15() {
    // While a day is counted, `OnUpdate` sets the end time from it again and would overwrite these
    // 15 seconds.
    ForgetMissionsDay();
    SetAndSaveMissionEndTime(Engine::Clock::UtcNow().AddSeconds(15));
}

void MissionManager::SkipFTUEMissionTutorial() {
    TutorialManager->SkipFTUEMissionTutorial();
}

void MissionManager::ApplySelectedMission(MissionDifficulty difficulty) {
    const auto hasSameKindElsewhere = [&](const MissionWrapper* slot) {
        return slot->MissionDifficulty != difficulty &&
               slot->MissionController->GetMissionConfig()->GetMissionType() == DbgMissionConfig->GetMissionType();
    };
    // The check on the left must come first, as the lambda dereferences `DbgMissionConfig`.
    if (CanApplySelectedMission() && std::ranges::none_of(Slots(), hasSameKindElsewhere)) {
        Slot(difficulty).CreateFTUEMissionController(MissionStatus::Unlocked, *DbgMissionConfig);
        SaveMissions();
        // Loading also registers the completion listeners anew, so the controller now in the slot
        // is heard.
        TryLoadMissions();
    }
    UpdateMissionDebugLabels();
}

void MissionManager::MarkCompleted(std::initializer_list<MissionDifficulty> difficulties) {
    if (AreAllMissionsValid()) {
        for (const MissionDifficulty difficulty : difficulties) {
            Slot(difficulty).MissionController->MissionStatus = MissionStatus::Completed;
        }
        // Called once after all statuses are set, because it checks every mission and saves them;
        // completing three raises the completed count by one.
        OnMissionCompleted(*difficulties.begin());
    }
    UpdateMissionDebugLabels();
}

} // namespace Korvalen::Brisklane
