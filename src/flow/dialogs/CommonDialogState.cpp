/*
 * Builds a dialog's screen from its template on entry, destroys it on exit, and lets an exit
 * animation run before the change. The first `ChangeState` stores the target and starts the
 * animation, whose end sets `IsExitSequenceFinished`. The next `OnUpdate` sees the flag and
 * repeats the call, which now goes through to the base.
 */
#include "flow/dialogs/CommonDialogState.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/IDialogController.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/util/ActiveComponent.h"
#include <utility>

namespace Korvalen::Brisklane {

void TemplateDialogState::LoadGui() {
    UnloadGuiOnExit = true;
    auto& original =
        Engine::Assets::Require<Engine::SceneObject>(std::string(DialogResourcePath) + DialogTemplateName());
    Dialog = Engine::Instantiate(&original, DialogRoot());
    Dialog->Name = Name();
    _controller = Dialog->GetComponent<IDialogController>();
    // Comes only from a controller, so a set sequence implies there was one. `UnloadGui` leaves it
    // in place, which is why `ChangeState` tests `Dialog` as well.
    ExitSequence = _controller ? _controller->DialogExitSequence() : nullptr;
}

void TemplateDialogState::UnloadGui() {
    if (const auto view = _controller.As<Engine::Component>()) ActiveComponentFactory::UnregisterActiveComponent(*view);
    Engine::Destroy(Dialog);
    Dialog = nullptr;
    _controller = nullptr;
}

void TemplateDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    LoadGui();
    if (_controller) _controller->OnDialogStateEnter(previousState, data);
    // Left true from the last closing, it would make `OnUpdate` change state at once and skip the
    // animation.
    IsExitSequenceFinished = false;
    TutorialHandHelper::HideHand();
}

void TemplateDialogState::OnPreExit(BaseDialogState* nextState, const Payload& data) {
    if (_controller) _controller->OnDialogStatePreExit(nextState, data);
}

void TemplateDialogState::OnExit(BaseDialogState*, const Payload&) {
    if (std::exchange(UnloadGuiOnExit, false)) UnloadGui();
}

void TemplateDialogState::OnUpdate() {
    BaseDialogState::OnUpdate();
    if (_controller) _controller->OnUpdate();
    // Passed by value, so `ChangeState` can clear both members before it hands the arguments on.
    if (IsExitSequenceFinished) ChangeState(NextState, Data);
}

bool TemplateDialogState::ChangeState(Dep<BaseDialogState> newState, Payload data) {
    // A closed dialog has no screen to animate, and must not block the actions of the next one.
    if (Dialog && ExitSequence && !IsExitSequenceFinished) {
        NextState = newState.Get();
        Data = std::move(data);
        DialogStateManager->BlockDialogActions = true;
        _controller->PlayDialogExitSequence(this, [this] { ExitSequenceFinished(); });
        return false;
    }
    if (!DialogStateManager->IsActive()) return false;
    NextState = nullptr;
    Data = {};
    return BaseDialogState::ChangeState(newState, std::move(data));
}

} // namespace Korvalen::Brisklane
