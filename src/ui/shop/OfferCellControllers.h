#pragma once

#include "ui/shop/ShopListData.h"
#include "ui/shop/dialogs/BuyOfferDialogControllers.h"
#include "ui/toolkit/lists/AbstractCellController.h"

namespace Korvalen::Engine {
class Image;
class RawImage;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;

/// A cell that sells one thing with one button.
class OfferCellController : public BrskCellController {
public:
    Ref<Engine::Text> PriceText;
    Ref<GameActionButton> BuyButton;
};

class InfiniteSaveMeCellController : public OfferCellController {
public:
    void UpdateCell(const CellData& data) override;
};

class RemoveAdsCellController : public OfferCellController {
public:
    NoAdsLook Look;

    void UpdateCell(const CellData& data) override;

protected:
    void OnCreated() override { Look.Show(NoAdsLook::IsChineseWanted()); }
};

/// A bundle with its picture and its undiscounted price.
class BundleCellController : public OfferCellController {
public:
    Ref<Engine::RawImage> Background;

    void UpdateCell(const CellData& data) override;
    void Init(const ShopProduct& product);
};

class StoreFullGameOfferCellController : public BundleCellController {};
class StoreMegaSaleOfferCellController : public BundleCellController {};

/// One of the smaller bundles that share a row.
class StoreSecondaryOfferController : public BundleCellController {
public:
    BrskIapPack::IapPackType OfferPackType{};
};

class StoreSecondaryOfferCellController : public BrskCellController {
public:
    std::vector<Ref<StoreSecondaryOfferController>> SecondaryOffers;

    void UpdateCell(const CellData& data) override;
};

/// A configured special offer, which may be discounted, run out, or cost dynamite.
class StoreOfferCellController : public OfferCellController {
public:
    Ref<Engine::RawImage> Background;
    Ref<Engine::Text> DynamitePriceText;
    Ref<Engine::SceneObject> DynamiteIcon;
    Ref<Engine::Text> PreviousPriceText;
    Ref<Engine::SceneObject> Badge;
    Ref<Engine::Text> BadgeText;
    Ref<Engine::SceneObject> TimerPanel;
    Ref<Engine::Text> TimerText;
    /// The diamond vault's picture, title and odds button, and what any other offer shows in their place.
    Ref<Engine::SceneObject> LootboxInfo;
    Ref<Engine::SceneObject> GeneralInfo;

    void UpdateCell(const CellData& data) override;

private:
    void OnFrame() override;
};

/// A character that can be bought, or rented for a video.
class StoreCharacterCardController : public Engine::Component {
public:
    Ref<Engine::Image> CharacterImage;
    /// Either may be unset, for the canvas's own.
    Engine::Material* PremiumShineMaterial = nullptr;
    Engine::Material* SimpleRewardMaterial = nullptr;
    Ref<Engine::Text> PriceText;
    Ref<GameActionButton> BuyButton;
    Ref<Engine::SceneObject> WatchVideoPanel;
    Ref<Engine::SceneObject> NewPanel;
    Ref<Engine::SceneObject> SalePanel;
    Ref<Engine::SceneObject> PremiumPanel;
    Ref<Engine::SceneObject> NormalPanel;

    void SetupCard(const CharacterCardData& card);
};

class StoreCharacterOfferCellController : public BrskCellController {
public:
    std::vector<Ref<StoreCharacterCardController>> Cards;

    void UpdateCell(const CellData& data) override;
};

} // namespace Korvalen::Brisklane
