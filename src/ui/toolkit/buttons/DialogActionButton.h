/*
 * Declares a button that holds one dialog action per trigger and a single payload for them,
 * inherited from the base class. The base handles the pointer and reaches the dialog side through
 * the protected overrides, while callers set actions with the Register methods. An action of None
 * means that its trigger does nothing.
 */
#pragma once

#include "ui/toolkit/buttons/AbstractActionButton.h"

namespace Korvalen::Brisklane {

/// Fires dialog actions, but never in its first half second. In content: `DialogActionButton: Close`.
class DialogActionButton : public AbstractActionButton {
public:
    DialogAction DownDialogAction = DialogAction::None;
    DialogAction CancelDialogAction = DialogAction::None;
    DialogAction ClickDialogAction = DialogAction::None;

    /// The forms with data always replace the button's data, also by none.
    void RegisterDown(DialogAction action) { DownDialogAction = action; }
    void RegisterDown(DialogAction action, Payload data);
    void RegisterCancel(DialogAction action) { CancelDialogAction = action; }
    void RegisterCancel(DialogAction action, Payload data);
    void RegisterClick(DialogAction action) { ClickDialogAction = action; }
    void RegisterClick(DialogAction action, Payload data);
    // Clears the action alone; the payload stays, since the other triggers may still send it.
    void UnregisterDown() { DownDialogAction = DialogAction::None; }
    void UnregisterCancel() { CancelDialogAction = DialogAction::None; }
    void UnregisterClick() { ClickDialogAction = DialogAction::None; }
    void UnregisterAll();

    bool DelayTouch() const override;
    std::string TapAction() const override;

protected:
    bool IsActionSet(Trigger trigger) const override { return ActionOf(trigger) != DialogAction::None; }
    bool FireAction(Trigger trigger) override;
    bool IsMachineReady(Trigger trigger) const override;
    std::string MissingActionMessage() const override;
    // Replaces the base's test of AcceptsInput, so here the sound depends on the button being
    // active and enabled.
    bool CanPlaySound() const override { return IsActiveAndEnabled(); }

    void OnCreated() override;

private:
    DialogAction ActionOf(Trigger trigger) const;

    // Set in OnCreated and compared by DelayTouch.
    int _awakeFrame = 0;
};

} // namespace Korvalen::Brisklane
