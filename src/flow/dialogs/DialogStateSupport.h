#pragma once

#include "engine/scene/SceneObject.h"
#include "flow/dialogs/BaseDialogState.h"

namespace Korvalen::Brisklane {

class IDialogController;

/// A dialog whose controller is part of a screen, instead of being made when the dialog opens.
class DialogStateSupport : public BaseDialogState {
public:
    using BaseDialogState::BaseDialogState;

    void OnAction(DialogAction action, const Payload& data) override { RejectAction(action); }
    void OnUpdate() override;

protected:
    Engine::SceneObject& DialogRootObject() const;
    /// Throws when there is none.
    void ShowController(const Ref<IDialogController>& controller);
    void HideController();

    Ref<IDialogController> _controller;
};

/// Shows, and hides again, the first active `T` under the dialog root.
template <class T>
class ActiveDialogStateSupport : public DialogStateSupport {
public:
    using DialogStateSupport::DialogStateSupport;

    /// Empty while the dialog is closed.
    Ref<T> DialogController() const { return _controller.template As<T>(); }

    void OnEnter(BaseDialogState*, const Payload&) override {
        ShowController(DialogRootObject().template GetComponentInChildren<T>());
    }
    void OnExit(BaseDialogState*, const Payload&) override { HideController(); }
};

} // namespace Korvalen::Brisklane
