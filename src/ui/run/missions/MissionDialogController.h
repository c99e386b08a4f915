#pragma once

#include "engine/core/time/DateTime.h"
#include "ui/run/missions/MissionCellController.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Brisklane {

class MissionPanelController;
struct MissionDialogData;

/// The list of the three missions, with the time until they are replaced. The pause dialog has one too.
class MissionDialogController : public DialogController {
public:
    /// These three are optional.
    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> TouchAnywhereButton;
    Ref<TweenSequencer> EntrySequence;

    Ref<Engine::Transform> TimeLeftLabel;
    Ref<Engine::Text> MissionTimeLeft;
    Brisklane::MissionRewardImages MissionRewardImages;
    Ref<MissionCellController> EasyMissionCellController;
    Ref<MissionCellController> HardMissionCellController;
    Ref<Brisklane::MysteryMissionCellController> MysteryMissionCellController;
    Audio::AudioEventObject AudioRewardClaimed;

    /// UTC.
    DateTime MissionEndTime;

    void SetData(const MissionDialogData& data, bool isOnPauseScreen);
    void OnUpdate() override { UpdateTimer(); }
    void PlayEntrySequence();
    /// A locked mystery mission costs a video online, and dynamite otherwise.
    void SetLockedMissionPanel(bool isOnline);
    void SetMysteryMissionForPauseState(bool isMysteryMissionUnlocked);
    void PlayUnlockMysteryMissionAnimation() { MysteryMissionCellController->OnUnlockMissionClicked(); }
    void HandleClaimRewardAnimation(MissionDifficulty difficulty);
    void UnblockClicks();

protected:
    void OnCreated() override;

private:
    /// By difficulty.
    std::array<MissionCellController*, 3> Cells() const;
    void UpdateTimer();
};

class MissionCompleteDialogController : public DialogController {
public:
    Ref<Brisklane::MissionPanelController> MissionPanelController;

    void ShowMissionCompleted(const BaseMissionController& mission);
};

} // namespace Korvalen::Brisklane
