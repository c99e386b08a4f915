#pragma once

#include "flow/dialogs/CommonDialogState.h"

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

/// Tells the player that the save was damaged and a new game has begun, and that the damaged copy is kept.
class DamagedSaveDialogState : public AlertDialogState {
public:
    using AlertDialogState::AlertDialogState;
    std::string DialogTemplateName() const override { return "DamagedSaveDialog"; }
};

/// Tells the player that part of the save was damaged and set back, and that the rest is kept.
class PartlyDamagedSaveDialogState : public AlertDialogState {
public:
    using AlertDialogState::AlertDialogState;
    std::string DialogTemplateName() const override { return "PartlyDamagedSaveDialog"; }
};

} // namespace Korvalen::Brisklane
