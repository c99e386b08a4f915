/*
 * Declares the state that asks for a rating, both as a dialog with its own enter, action and exit
 * steps and as a pop-up that can be asked whether it may open now.
 */
#pragma once

#include "flow/dialogs/CommonDialogState.h"
#include "flow/popups/IMasterPopupState.h"
#include "ui/toolkit/screens/CommonDialogControllers.h"

namespace Korvalen::Brisklane {

class BrskMasterPopupManager;
class RateThisAppManager;
class SharedEventsManager;

/// Asks for a rating, or hands over to the platform's own review dialog.
class RateThisAppDialogState : public CommonDialogState<RateThisAppDialogController>, public IMasterPopupState {
public:
    Dep<Brisklane::RateThisAppManager> RateThisAppManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::BrskMasterPopupManager> BrskMasterPopupManager;

    using CommonDialogState::CommonDialogState;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   MasterPopupResolution& resolution) override;

private:
    std::string DialogTemplateName() const override { return "RateThisAppDialog"; }

    // How the dialog was left, as the value for analytics. It is empty until an answer is handled,
    // and still empty at exit when the platform's own dialog took over.
    std::optional<std::string> AnalyticsExitType;
};

} // namespace Korvalen::Brisklane
