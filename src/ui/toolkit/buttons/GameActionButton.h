/*
 * Declares a button with one game action for each of down, cancel and click, which share the
 * payload of the base class. The base decides when a trigger counts and calls the protected
 * overrides to check and fire it. None marks a trigger as unset.
 */
#pragma once

#include "ui/toolkit/buttons/AbstractActionButton.h"

namespace Korvalen::Brisklane {

/// Fires game actions. In content: `GameActionButton: PlayGame`.
class GameActionButton : public AbstractActionButton {
public:
    GameAction DownGameAction = GameAction::None;
    GameAction CancelGameAction = GameAction::None;
    GameAction ClickGameAction = GameAction::None;

    /// The forms with data always replace the button's data, also by none.
    void RegisterDown(GameAction action) { DownGameAction = action; }
    void RegisterDown(GameAction action, Payload data);
    void RegisterCancel(GameAction action) { CancelGameAction = action; }
    void RegisterCancel(GameAction action, Payload data);
    void RegisterClick(GameAction action) { ClickGameAction = action; }
    void RegisterClick(GameAction action, Payload data);
    // Leaves the payload alone. To clear a cancel action, call RegisterCancel with None.
    void UnregisterDown() { DownGameAction = GameAction::None; }
    void UnregisterClick() { ClickGameAction = GameAction::None; }
    /// The cancel action stays.
    void UnregisterAll();

    std::string TapAction() const override;

protected:
    // Goes through ActionOf, so the check and the firing look at the same field.
    bool IsActionSet(Trigger trigger) const override { return ActionOf(trigger) != GameAction::None; }
    bool FireAction(Trigger trigger) override;
    bool IsMachineReady(Trigger trigger) const override;
    std::string MissingActionMessage() const override;

private:
    GameAction ActionOf(Trigger trigger) const;
};

} // namespace Korvalen::Brisklane
