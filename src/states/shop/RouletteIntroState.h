#pragma once

#include "flow/popups/IMasterPopupState.h"
#include "states/shop/RouletteState.h"

namespace Korvalen::Brisklane {

/// The roulette as the pop-up that announces a premium or a doubler event.
class RouletteIntroState : public RouletteState, public IMasterPopupState {
public:
    using RouletteState::RouletteState;

    void OnExit(BaseGameState* nextState, const Payload& data) override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;

protected:
    void StartFirstDraw(bool showPreviousProgression) override;
    bool OpensOnIntro() const override { return true; }
};

} // namespace Korvalen::Brisklane
