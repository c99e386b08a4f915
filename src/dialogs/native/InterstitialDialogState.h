#pragma once

#include "flow/dialogs/NativeDialogState.h"
#include "flow/popups/IMasterPopupState.h"

namespace Korvalen::Enterprise {
class AntiAddictionManager;
class InterstitialAdManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskAdManager;

/// A full-screen advert between two screens. Opened with a `BrskMasterPopupStateEnterData`.
class InterstitialDialogState : public NativeDialogState, public IMasterPopupState {
public:
    Dep<Enterprise::InterstitialAdManager> InterstitialAdManager;
    Dep<Enterprise::AntiAddictionManager> AntiAddictionManager;
    Dep<Brisklane::BrskAdManager> BrskAdManager;

    using NativeDialogState::NativeDialogState;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnUpdate() override;
    /// Over a run, leaving the advert ends the run, and the dialog closes with the run's state.
    bool ChangeState(Dep<BaseDialogState> newState, Payload data = {}) override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;
    bool CanEnqueueMasterPopup(const std::string& previousStateName, const std::string& currentStateName) override;

private:
    std::string _fromStateName;
    std::string _toStateName;
};

} // namespace Korvalen::Brisklane
