#pragma once

#include "media/audio/AudioEventObject.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

class BaseDialogState;

/// Base of every dialog's view. It switches itself off when created, so the engine's per-frame hooks do not reach it:
/// its dialog state calls `OnUpdate`.
class DialogController : public Engine::Component {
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

    virtual void OnUpdate() {}
    virtual void OnDialogStateEnter(BaseDialogState* previousState, const Payload& data) { PlayAudioEventOpen(); }
    virtual void OnDialogStatePreExit(BaseDialogState* nextState, const Payload& data) {}
    /// These two do nothing unless the dialog is preloaded.
    virtual void ShowDialog();
    virtual void HideDialog(bool immediate);

protected:
    void OnCreated() override { SetEnabled(false); }

private:
    Engine::Task<> HideContentNextFrame();
};

} // namespace Korvalen::Brisklane
