#include "flow/dialogs/CommonDialogState.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/util/ActiveComponent.h"
#include "ui/toolkit/screens/DialogController.h"
#include <utility>

namespace Korvalen::Brisklane {

void TemplateDialogState::LoadGui() {
    UnloadGuiOnExit = true;
    auto& original =
        Engine::Assets::Require<Engine::SceneObject>(std::string(DialogResourcePath) + DialogTemplateName());
    Dialog = Engine::Instantiate(&original, DialogRoot());
    Dialog->Name = Name();
    _controller = Dialog->GetComponent<Brisklane::DialogController>();
    ExitSequence = _controller ? _controller->ExitSequence : nullptr;
}

void TemplateDialogState::UnloadGui() {
    if (_controller) ActiveComponentFactory::UnregisterActiveComponent(*_controller);
    Engine::Destroy(Dialog);
    Dialog = nullptr;
    _controller = nullptr;
}

void TemplateDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    LoadGui();
    if (_controller) _controller->OnDialogStateEnter(previousState, data);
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
    if (IsExitSequenceFinished) ChangeState(NextState, Data);
}

bool TemplateDialogState::ChangeState(Dep<BaseDialogState> newState, Payload data) {
    // A closed dialog has no screen to animate, and must not block the actions of the next one.
    if (Dialog && ExitSequence && !IsExitSequenceFinished) {
        NextState = newState.Get();
        Data = std::move(data);
        DialogStateManager->BlockDialogActions = true;
        ExitSequence->Play(this, [this] { ExitSequenceFinished(); });
        return false;
    }
    if (!DialogStateManager->IsActive()) return false;
    NextState = nullptr;
    Data = {};
    return BaseDialogState::ChangeState(newState, std::move(data));
}

} // namespace Korvalen::Brisklane
