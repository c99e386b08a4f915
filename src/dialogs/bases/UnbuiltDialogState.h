#pragma once

#include "app/popups/IMasterPopupState.h"
#include "dialogs/bases/BaseDialogState.h"

namespace Korvalen::Brisklane {

/// Stands in as the base of a dialog whose feature is not built yet. It never opens.
class UnbuiltDialogState : public BaseDialogState, public IMasterPopupState {
public:
    using BaseDialogState::BaseDialogState;

    bool CanOpen() override { return false; }
    bool CanEnqueueMasterPopup(const std::string&, const std::string&) override { return false; }
    std::string CanOpenMasterPopup(const std::string&, const std::string&,
                                   Enterprise::MasterPopupResolution& resolution) override {
        resolution = Enterprise::MasterPopupResolution::GameCriteria;
        return "The feature is off";
    }

    void OnEnter(BaseDialogState*, const Payload&) override {}
    void OnExit(BaseDialogState*, const Payload&) override {}
    void OnAction(DialogAction, const Payload&) override {}
    /// A change that is forced on it is undone at once.
    void OnUpdate() override { ChangeState(nullptr); }
};

} // namespace Korvalen::Brisklane
