#pragma once

#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Brisklane {

class DialogActionButton;
class MissionDialogController;
struct MissionDialogData;
enum class MissionDifficulty;

/// The pause: the missions with the two buttons below them, or a small panel when there are none to show.
class GamePausedDialogController : public DialogController {
public:
    Ref<DialogActionButton> ContinueButton;
    Ref<DialogActionButton> TapAnywhereButton;
    Ref<DialogActionButton> GiveUpButton;
    Ref<DialogActionButton> ExitButton;
    Ref<TweenSequencer> IntroSequence;
    Ref<Brisklane::MissionDialogController> MissionDialogController;
    Ref<Engine::SceneObject> ButtonPanels;
    Ref<Engine::SceneObject> NoMissionsDialog;

    void SetMissionDialogControllerData(const MissionDialogData& data, bool showMissions);
    void PlayIntroTween();
    void ClaimCellReward(MissionDifficulty difficulty);
    void OnUpdate() override;

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
