#pragma once

#include "flow/dialogs/BaseDialogState.h"

namespace Korvalen::Engine {
class SceneObject;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class IDialogController;
class TweenSequencer;

/// The part of `CommonDialogState` that does not depend on the controller's class.
class TemplateDialogState : public BaseDialogState {
public:
    static constexpr std::string_view DialogResourcePath = "UI/Dialogs/";

    using BaseDialogState::BaseDialogState;

    virtual std::string DialogTemplateName() const = 0;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnPreExit(BaseDialogState* nextState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override { RejectAction(action); }
    void OnUpdate() override;
    /// A dialog with an exit animation answers false, and makes the change once that has played.
    bool ChangeState(Dep<BaseDialogState> newState, Payload data = {}) override;

protected:
    void LoadGui();
    void UnloadGui();
    void ExitSequenceFinished() { IsExitSequenceFinished = true; }

    /// Empty while the dialog is closed.
    Ref<Engine::SceneObject> Dialog;
    Ref<IDialogController> _controller;
    Ref<TweenSequencer> ExitSequence;
    bool IsExitSequenceFinished = false;
    bool UnloadGuiOnExit = false;
    /// The change that waits for the exit animation.
    BaseDialogState* NextState = nullptr;
    Payload Data;
};

/// A dialog whose screen is made from the template "UI/Dialogs/" + `DialogTemplateName` each time it opens. The
/// template's root carries a `DialogController` that is a `T`, which a header may leave forward-declared.
template <class T>
class CommonDialogState : public TemplateDialogState {
public:
    using TemplateDialogState::TemplateDialogState;

    /// Empty while the dialog is closed.
    Ref<T> DialogController() const { return _controller.template As<T>(); }
};

} // namespace Korvalen::Brisklane
