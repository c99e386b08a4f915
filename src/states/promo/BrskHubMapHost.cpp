/*
 * Passes the hub map's requests on to the game's own managers and keeps no state besides its
 * references to them. The two managers given to the constructor are held by reference and must
 * outlive this host.
 */
#include "states/promo/BrskHubMapHost.h"

#include "dialogs/shop/RemoveAdsOfferDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/localization/L10n.h"
#include "meta/shop/RemoveAdsManager.h"
#include "states/promo/HubMapState.h"

namespace Korvalen::Brisklane {

BrskHubMapHost::BrskHubMapHost(RemoveAdsManager& removeAdsManager, BrskDialogStateManager& dialogStateManager)
    : _removeAdsManager(removeAdsManager), _dialogStateManager(dialogStateManager) {}

std::string BrskHubMapHost::Localize(const std::string& key) {
    return Enterprise::L10n::GetText(key, true);
}

bool BrskHubMapHost::IsRemoveAdsAvailable() {
    return _removeAdsManager.CanShowRemoveAds();
}

void BrskHubMapHost::OpenRemoveAdsPopup() {
    _dialogStateManager.OpenDialog(_dialogStateManager.RemoveAdsOfferDialogState);
}

std::optional<Engine::AudioMixerGroup> BrskHubMapHost::HubMapSfxOutput() {
    // The mixer group lives in HubMapState's screen, so the answer stays empty until the manager
    // and that state exist, and also while the state has no screen.
    if (!GameStateManager || !GameStateManager->HubMapState) return std::nullopt;
    return GameStateManager->HubMapState->HubMapSfxOutput();
}

} // namespace Korvalen::Brisklane
