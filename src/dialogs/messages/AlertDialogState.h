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
    /// Once read, the next launch no longer tells of it.
    void OnAction(DialogAction action, const Payload& data) override;
};

/// Tells the player that part of the save was damaged and set back, and that the rest is kept.
class PartlyDamagedSaveDialogState : public AlertDialogState {
public:
    using AlertDialogState::AlertDialogState;
    std::string DialogTemplateName() const override { return "PartlyDamagedSaveDialog"; }
    /// Once read, the next launch no longer tells of it.
    void OnAction(DialogAction action, const Payload& data) override;
};

/// Tells the player that the save was gone from its folder, deleted or moved away, so that a new game has begun, and
/// that no copy of it was kept.
class MissingSaveDialogState : public AlertDialogState {
public:
    using AlertDialogState::AlertDialogState;
    std::string DialogTemplateName() const override { return "MissingSaveDialog"; }
    /// Once read, the next launch no longer tells of it.
    void OnAction(DialogAction action, const Payload& data) override;
};

/// Tells the player that something beside the save, which held nothing of it, was damaged and was set aside and made
/// again, and that nothing of the game was lost.
class SetAsideDialogState : public AlertDialogState {
public:
    using AlertDialogState::AlertDialogState;
    std::string DialogTemplateName() const override { return "SetAsideDialog"; }
};

/// Tells the player that the device has no space left, so that progress cannot be saved until there is some: what is
/// earned meanwhile is kept and saved as soon as the disk takes it.
class NoSpaceDialogState : public AlertDialogState {
public:
    using AlertDialogState::AlertDialogState;
    std::string DialogTemplateName() const override { return "NoSpaceDialog"; }
    void OnAction(DialogAction action, const Payload& data) override;

    /// Once a launch is enough: the player who has closed it knows to make room. A screen that opens by itself over
    /// it before then takes it away unread, and it comes again.
    bool IsRead() const { return _isRead; }

private:
    bool _isRead = false;
};

} // namespace Korvalen::Brisklane
