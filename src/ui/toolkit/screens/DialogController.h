#pragma once

#include "flow/dialogs/IDialogController.h"
#include "media/audio/AudioEventObject.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

/// Base of every dialog's view. It switches itself off when created, so the engine's per-frame hooks do not reach it:
/// its dialog state calls `OnUpdate`.
class DialogController : public Engine::Component, public IDialogController {
public:
    /// The view stays under the dialog root, and is shown and hidden instead of created and destroyed.
    bool IsDialogPreloaded = false;
    Ref<Engine::SceneObject> Content;
    Audio::AudioEventObject AudioEventOpen;
    /// Played before the dialog closes. In content it defaults to the object's own sequencer of the sequence "Exit".
    Ref<TweenSequencer> ExitSequence;

    bool IsPreloaded() const { return IsDialogPreloaded; }
    const Ref<Engine::SceneObject>& DialogContent() const { return Content; }
    /// The sound follows a frame later.
    void PlayAudioEventOpen();

    void OnUpdate() override {}
    void OnDialogStateEnter(BaseDialogState* previousState, const Payload& data) override { PlayAudioEventOpen(); }
    void OnDialogStatePreExit(BaseDialogState* nextState, const Payload& data) override {}
    void ShowDialog() override;
    void HideDialog(bool immediate) override;
    const Ref<TweenSequencer>& DialogExitSequence() const override { return ExitSequence; }
    void PlayDialogExitSequence(const Engine::Trackable* owner, std::function<void()> completion) override;

protected:
    void OnCreated() override { SetEnabled(false); }

private:
    Engine::Task<> HideContentNextFrame();
};

} // namespace Korvalen::Brisklane
