/*
 * Runs the native privacy form as a master pop-up. OnEnter starts a delay, OnUpdate asks the
 * manager to collect the preferences when that delay has run out, and the manager's callback marks
 * the dialog for closing. The pop-up is refused with NoData until the manager is ready.
 */
#include "dialogs/native/ComplianceDialogState.h"

#include "platform/native/ComplianceManager.h"

#include <utility>

namespace Korvalen::Brisklane {

void ComplianceDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    NativeDialogState::OnEnter(previousState, data);
    // The delegate is registered on the first visit only, as repeated visits would otherwise pile
    // up callbacks; the delay below is started anew each time.
    if (!std::exchange(_hasSubscribed, true)) {
        ComplianceManager->RegisterUserCompliancePreferencesCollectedDelegate(
            Engine::Guarded(this, [this] { OnUserCompliancePreferencesCollected(); }));
    }
    DelayOpening = OpeningDelayUpdates;
}

void ComplianceDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action != DialogAction::Close) NativeDialogState::OnAction(action, data);
}

void ComplianceDialogState::OnUpdate() {
    NativeDialogState::OnUpdate();
    if (CountDownToOpening()) ComplianceManager->CollectUserCompliancePreferences();
}

std::string ComplianceDialogState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                      MasterPopupResolution& resolution) {
    const bool isReady = ComplianceManager->PreferenceCollectionReady();
    resolution = isReady ? MasterPopupResolution::CanOpen : MasterPopupResolution::NoData;
    return isReady ? "" : "ComplianceManager.PreferenceCollectionReady = false";
}

} // namespace Korvalen::Brisklane
