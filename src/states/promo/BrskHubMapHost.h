#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "hubmap/core/IHubMapHost.h"

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class BrskGameStateManager;
class RemoveAdsManager;

/// What the hub map asks of the game: its texts, its remove-ads offer and the mixer group of the hub's sounds.
class BrskHubMapHost : public Enterprise::IHubMapHost,
                       public Enterprise::IHubMapEngineAudioHost,
                       public Engine::Trackable {
public:
    Dep<BrskGameStateManager> GameStateManager;

    BrskHubMapHost(RemoveAdsManager& removeAdsManager, BrskDialogStateManager& dialogStateManager);

    std::string Localize(const std::string& key) override;
    bool IsRemoveAdsAvailable() override;
    void OpenRemoveAdsPopup() override;
    std::optional<Engine::AudioMixerGroup> HubMapSfxOutput() override;

private:
    RemoveAdsManager& _removeAdsManager;
    BrskDialogStateManager& _dialogStateManager;
};

} // namespace Korvalen::Brisklane
