/*
 * Shows, hides and voices the view of a dialog whose objects can stay loaded between uses. Showing
 * enables the component before its content. Hiding disables the component first, and lets the
 * content go either at once or a frame later. The enabled flag is therefore what a pending hide
 * consults before it acts.
 */
#include "ui/toolkit/screens/DialogController.h"

#include "engine/assets/Describe.h"
#include "ui/toolkit/buttons/KvSelectable.h"

namespace Korvalen::Brisklane {

namespace {

/// What a dialog that is made from the kit's frame gets without saying so.
void TakeDefaultsFromFrame(DialogController& dialog, const Engine::Node& node, Engine::LoadContext& context) {
    // What the node sets itself wins over both defaults, and the sound is defaulted only where a
    // sequencer named "Exit" exists.
    for (const Ref<TweenSequencer>& sequencer : context.Holder->GetComponents<TweenSequencer>()) {
        if (sequencer->Sequence != "Exit") continue;
        if (!node.Has("ExitSequence")) dialog.ExitSequence = sequencer;
        if (!node.Has("AudioEventOpen"))
            dialog.AudioEventOpen = Engine::Read<Audio::AudioEventObject>(node.MakeScalar("Audio/Ui/Open"), context);
    }
}

} // namespace

DESCRIBE(DialogController, Engine::Component) {
    FIELD(IsDialogPreloaded);
    FIELD(Content);
    FIELD(AudioEventOpen);
    FIELD(ExitSequence);
    type.AfterRead(&TakeDefaultsFromFrame);
}

void DialogController::PlayAudioEventOpen() {
    PlayNextFrame(AudioEventOpen);
}

void DialogController::PlayDialogExitSequence(const Engine::Trackable* owner, std::function<void()> completion) {
    ExitSequence->Play(owner, std::move(completion));
}

void DialogController::ShowDialog() {
    if (!IsDialogPreloaded) return;
    SetEnabled(true);
    if (Content) Content->SetActive(true);
}

void DialogController::HideDialog(bool immediate) {
    if (!IsDialogPreloaded) return;
    SetEnabled(false);
    if (!Content || !Content->IsActiveInHierarchy()) return;
    if (immediate)
        Content->SetActive(false);
    else
        HideContentNextFrame();
}

Engine::Task<> DialogController::HideContentNextFrame() {
    co_await Engine::NextFrame();
    // A ShowDialog during the awaited frame enables the component again, and the content then
    // stays on.
    if (Content && !IsEnabled()) Content->SetActive(false);
}

} // namespace Korvalen::Brisklane
