#pragma once

#include "app/popups/IDeepLinkState.h"
#include "app/popups/IMasterPopupState.h"
#include "app/states/BaseGameState.h"

namespace Korvalen::Brisklane {

/// Stands in as the base of a game state whose feature is not built yet. It never opens: a change to it leads home.
class UnbuiltState : public BaseGameState, public IMasterPopupState, public IDeepLinkState {
public:
    using BaseGameState::BaseGameState;

    std::optional<std::string> LoadLevelName() const override { return std::nullopt; }
    BaseGameState* OnPreEnter(BaseGameState* previousState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override { RejectAction(action); }

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   MasterPopupResolution& resolution) override;
    bool CanOpenDeepLink(const std::string&, const std::string&) override { return false; }
};

} // namespace Korvalen::Brisklane
