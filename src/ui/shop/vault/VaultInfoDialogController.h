#pragma once

#include "data/shop/VaultConfig.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class Image;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class DialogActionButton;

/// One item of a vault's preview.
class VaultInfoDialogRewardCellController : public Engine::Component {
public:
    Ref<AtlasImage> Image;
    Ref<Engine::Text> AmountText;

    void Init(CurrencyType currencyType, int currentRewardAmount);
};

/// What a vault holds, with a button that buys or claims it.
class VaultInfoDialogController : public DialogController {
public:
    Ref<Engine::SceneObject> PanelTime;
    Ref<Engine::Text> CountdownText;
    Ref<Engine::Image> VaultImage;
    Engine::Sprite* MetalVaultSprite = nullptr;
    Engine::Sprite* DiamondVaultSprite = nullptr;
    std::vector<Ref<VaultInfoDialogRewardCellController>> RewardCells;
    Ref<DialogActionButton> BackgroundButton;
    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> BuyButton;
    /// The price's icon is one of these two, which share a holder.
    Ref<AtlasImage> BuyButtonImage;
    Ref<Engine::Image> BuyButtonTokenImage;
    Ref<Engine::Text> BuyButtonText;

    void SetData(const VaultInfoDialogData& data);
    void UpdateCountdownText(TimeSpan unlockTime);

protected:
    void OnCreated() override;

private:
    void RegisterBuyAction(const VaultInfoDialogData& data);
    void ShowPrice(const VaultInfoDialogData& data);
};

} // namespace Korvalen::Brisklane
