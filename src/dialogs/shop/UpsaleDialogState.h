#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Enterprise {
class StoreManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class PurchaseHelper;
class SharedEventsManager;
class UpsaleDialogController;

/// Suggests a larger pack beside the one that the player picked. Open it with a shared `PurchasePacks` of the two.
class UpsaleDialogState : public CommonDialogState<UpsaleDialogController> {
public:
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "UpsaleDialog"; }
    bool SupportsAdBanner() const override { return false; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
};

} // namespace Korvalen::Brisklane
