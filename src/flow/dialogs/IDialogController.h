#pragma once

#include "engine/core/Payload.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string_view>

namespace Korvalen::Brisklane {

class BaseDialogState;
class TweenSequencer;

/// What the dialogs' bases ask of a dialog's view, which the UI's toolkit makes (`DialogController`).
class IDialogController {
public:
    virtual ~IDialogController() = default;

    /// Called by the dialog's state in each of its updates.
    virtual void OnUpdate() = 0;
    virtual void OnDialogStateEnter(BaseDialogState* previousState, const Payload& data) = 0;
    virtual void OnDialogStatePreExit(BaseDialogState* nextState, const Payload& data) = 0;
    /// These two do nothing unless the dialog is preloaded.
    virtual void ShowDialog() = 0;
    virtual void HideDialog(bool immediate) = 0;
    /// Played before the dialog closes; may be empty.
    virtual const Ref<TweenSequencer>& DialogExitSequence() const = 0;
    /// Plays `DialogExitSequence`, and then `completion` unless `owner` has died by then.
    virtual void PlayDialogExitSequence(const Engine::Trackable* owner, std::function<void()> completion) = 0;
};

/// What the touch blocker's state asks of its view (`TouchBlockingDialogController`).
class ITouchBlockingDialogController {
public:
    virtual ~ITouchBlockingDialogController() = default;

    virtual bool BlockTouches() const = 0;
    virtual void SetBlockTouches(bool block) = 0;
    virtual void SetName(std::string_view stateName) = 0;
    virtual void SetBackgroundVisibility(bool visible) = 0;
};

/// What the loading spinner's state asks of its view (`LoadingSpinnerDialogController`).
class ILoadingSpinnerDialogController {
public:
    virtual ~ILoadingSpinnerDialogController() = default;

    /// Fades the spinner in or out; while shown with `blockTouches`, its panel catches touches.
    virtual void Toggle(bool show, bool blockTouches) = 0;
};

} // namespace Korvalen::Brisklane
