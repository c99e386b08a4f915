#pragma once

#include "dialogs/bases/CommonDialogState.h"

namespace Korvalen::Brisklane {

class AlertDialogController;

/// A fixed message. Dismissing it brings back the dialog that it replaced.
class AlertDialogState : public CommonDialogState<AlertDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    bool SupportsAdBanner() const override { return false; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    BaseDialogState* _previousState = nullptr;
};

class NoInternetConnectionDialogState : public AlertDialogState {
public:
    using AlertDialogState::AlertDialogState;
    std::string DialogTemplateName() const override { return "NoInternetConnectionDialog"; }
};

class FreeVaultNoInternetConnectionDialogState : public AlertDialogState {
public:
    using AlertDialogState::AlertDialogState;
    std::string DialogTemplateName() const override { return "FreeVaultNoInternetConnectionDialog"; }
};

class NoVideoFillDialogState : public AlertDialogState {
public:
    using AlertDialogState::AlertDialogState;
    std::string DialogTemplateName() const override { return "NoVideoFillDialog"; }
};

} // namespace Korvalen::Brisklane
