/*
 * Declares a dialog state that leaves the pack and the purchase to RemoveAdsManager and keeps no
 * data of its own.
 */
#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class RemoveAdsManager;
class RemoveAdsOfferDialogController;
class SharedEventsManager;

/// Offers to remove the ads, when the player has asked.
class RemoveAdsOfferDialogState : public CommonDialogState<RemoveAdsOfferDialogController> {
public:
    Dep<Brisklane::RemoveAdsManager> RemoveAdsManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "RemoveAdsOfferDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

    // Takes no parameters, so that the same exit can serve as the purchase callback and as the
    // answer to Back, Close or a missing pack.
    void ExitState() { ChangeState(nullptr); }
};

} // namespace Korvalen::Brisklane
