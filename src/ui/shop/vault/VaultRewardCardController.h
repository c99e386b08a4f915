#pragma once

#include "data/shop/VaultConfig.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class CanvasGroup;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AnimatedCurrencyController;
class AtlasImage;
class CurrencyState;

/// One item out of a vault, with the new balance under it, or a hint that it pays for an upgrade.
class VaultRewardCardController : public Engine::Component {
public:
    Ref<Engine::Text> CurrencyLabel;
    Ref<AtlasImage> CurrencyImage;
    Ref<AnimatedCurrencyController> AnimatedCurrencyLabel;
    Ref<Engine::CanvasGroup> AnimatedCurrencyLabelCanvasGroup;
    Ref<AtlasImage> UpgradesCurrencyImage;
    Ref<Engine::SceneObject> UpgradesCurrencyPanel;

    /// What the card shows, or is about to.
    VaultItem PreviousVaultItem;
    bool WasCharacterOrYardUpgradeAvailableForCurrency = false;

    void PopulateWithVaultItem(const VaultItem& vaultItem, bool isUpgradeAvailable, bool animate,
                               const CurrencyState& currencyState);
};

} // namespace Korvalen::Brisklane
