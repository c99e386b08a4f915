#pragma once

#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class OutsideText;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AtlasImage;
class AtlasList;
class DialogActionButton;
struct UpsaleData;

/// Sells one pack, whose price may arrive after the dialog has opened.
class BuyOfferDialogController : public DialogController {
public:
    Ref<TweenSequencer> NormalEntry;
    Ref<Engine::Text> PriceButtonText;

    bool PriceTextSetup = false;

    void PlayNormalEntrySequenceWithoutDelay();
    /// Does nothing until there is a pack with a price.
    void SetPurchasePrice(const std::shared_ptr<Enterprise::PurchasePack>& pack);
};

/// The two versions of a no-ads offer's icon and text.
struct NoAdsLook {
    Ref<Engine::SceneObject> NoAdsIcon;
    Ref<Engine::SceneObject> NoAdsIconCN;
    /// The texts for China and for the rest of the world; optional.
    Ref<Engine::SceneObject> ChinaPanel;
    Ref<Engine::SceneObject> RowPanel;

    /// In Chinese, and in the Chinese Android store's build.
    static bool IsChineseWanted();
    void Show(bool chinese) const;
};

class BuyOfferRemoveAdsDialogController : public BuyOfferDialogController {
public:
    NoAdsLook Look;

    void SetupIconAndTextBasedOnLanguage(bool isChineseLocale) { Look.Show(isChineseLocale); }
};

/// The no-ads offer that the player asked to see.
class RemoveAdsOfferDialogController : public DialogController {
public:
    Ref<Engine::Text> ButtonPriceText;
    NoAdsLook Look;

    void SetPrice(const Engine::OutsideText& price);

protected:
    void OnCreated() override;
};

/// One side of the upsale dialog.
struct UpsaleOffer {
    Ref<AtlasImage> Icon;
    Ref<Engine::Text> AmountText;
    Ref<Engine::Text> PriceText;
    Ref<Engine::SceneObject> NoAdsLabel;
    Ref<DialogActionButton> BuyButton;
};

/// The pack that the player picked, beside a larger one.
class UpsaleDialogController : public DialogController {
public:
    UpsaleOffer FirstOffer;
    UpsaleOffer SecondOffer;
    Ref<DialogActionButton> BackgroundCloseButton;
    Ref<DialogActionButton> CloseButton;
    Ref<Brisklane::AtlasList> AtlasList;

    void SetData(const UpsaleData& data);

private:
    void Fill(const UpsaleOffer& offer, const std::shared_ptr<Enterprise::PurchasePack>& pack,
              const std::string& amount, const Engine::OutsideText& price);
};

} // namespace Korvalen::Brisklane
