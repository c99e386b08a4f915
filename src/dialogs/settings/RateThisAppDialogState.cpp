/*
 * Runs the rating dialog from entry to exit. Entry counts the showing, then either leaves the
 * dialog up for an answer or opens the platform's review dialog and closes at once. An answer is
 * stored as an exit type before the state changes, because the exit code sends that value to
 * analytics.
 */
#include "dialogs/settings/RateThisAppDialogState.h"

#include "data/popups/MasterPopups.h"
#include "engine/core/Application.h"
#include "flow/dialogs/BaseDialogState.h"
#include "flow/dialogs/CommonDialogState.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/util/ActiveComponent.h"
#include "platform/native/plugins/DevicePlugins.h"
#include "services/RateThisAppManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/home/HomeUiController.h"

namespace Korvalen::Brisklane {

void RateThisAppDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    // Cleared so that an answer from an earlier showing is not reported again. The native path
    // sets none, so its exit event carries an empty value.
    AnalyticsExitType.reset();
    RateThisAppManager->IncreaseNumberOfShowed();
    TutorialHandHelper::SetDisabledHand(true);
    if (RateThisAppManager->RateThisAppDialogSystem != "native") return;
    RateThisAppPlugin::OpenSystemRateThisAppDialog();
    ChangeState(nullptr);
}

void RateThisAppDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::Close: AnalyticsExitType = data.As<bool>() ? "not-now" : "x"; break;
    case DialogAction::BackButton: AnalyticsExitType = "back"; break;
    case DialogAction::Confirm:
        // The payload tells the two answers apart: true gives "rate-it" and opens the URL, false
        // gives "dont-like" and opens nothing. Both mark the app as rated.
        AnalyticsExitType = data.As<bool>() ? "rate-it" : "dont-like";
        if (data.As<bool>()) Engine::Application::OpenUrl(RateThisAppManager->Url);
        RateThisAppManager->MarkAsRated();
        break;
    // Returns rather than breaks, so an action passed to the base class does not also reach the
    // state change below.
    default: return CommonDialogState::OnAction(action, data);
    }
    ChangeState(nullptr);
}

void RateThisAppDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    SharedEventsManager->AddEventScreenEnterExit("screen-rate-this-app", false, AnalyticsExitType);
    TutorialHandHelper::SetDisabledHand(false);
    BrskMasterPopupManager->TryCloseMasterPopup(BrskMasterPopupManager->MasterPopupStateConfig->RateThisApp);
}

std::string RateThisAppDialogState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                       MasterPopupResolution& resolution) {
    const auto home = ActiveComponentFactory::GetActiveComponent<HomeUiController>();
    // With no active home controller the argument is false, the same as for a hidden UI.
    const bool isReady = RateThisAppManager->IsRatingReady(home && !home->IsUiHidden());
    resolution = isReady ? MasterPopupResolution::CanOpen : MasterPopupResolution::GameCriteria;
    return isReady ? "" : "IsRatingReady = false";
}

} // namespace Korvalen::Brisklane
