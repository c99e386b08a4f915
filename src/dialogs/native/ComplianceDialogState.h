/*
 * Declares the privacy dialog, which ignores Close actions and waits for the manager's callback
 * instead.
 */
#pragma once

#include "flow/dialogs/NativeDialogState.h"
#include "flow/popups/IMasterPopupState.h"

namespace Korvalen::Enterprise {
class ComplianceManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

/// Collects the player's privacy preferences. Only an answer closes it.
class ComplianceDialogState : public NativeDialogState, public IMasterPopupState {
public:
    Dep<Enterprise::ComplianceManager> ComplianceManager;

    using NativeDialogState::NativeDialogState;

    std::string DialogTemplateName() const override { return "ComplianceDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;
    // Replaces the base class's handling with nothing, so returning to the app does not affect
    // this dialog.
    void OnAppResume() override {}
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;

private:
    // Only raises a flag; the callback does not change the state itself.
    void OnUserCompliancePreferencesCollected() { TriggerClose = true; }

    // Kept across visits and never cleared, because the registration is not undone on exit.
    bool _hasSubscribed = false;
};

} // namespace Korvalen::Brisklane
