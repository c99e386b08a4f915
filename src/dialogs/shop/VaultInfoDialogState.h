#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class VaultInfoDialogController;
struct VaultInfoDialogData;

/// Shows what a vault holds, and offers to buy or claim it. Open it with a `VaultInfoDialogData`.
class VaultInfoDialogState : public CommonDialogState<VaultInfoDialogController> {
public:
    Dep<BrskGameStateManager> GameStateManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "VaultInfoDialog"; }
    bool SupportsAdBanner() const override { return false; }
    bool BlockOtherDialogs(BaseDialogState* other) override { return false; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    std::shared_ptr<VaultInfoDialogData> _currentData;
};

} // namespace Korvalen::Brisklane
