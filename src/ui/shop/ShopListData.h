#pragma once

#include "data/shop/BrskIapPack.h"
#include "data/shop/ShopConfiguration.h"
#include "meta/shop/purchasing/PurchasePack.h"

namespace Korvalen::Brisklane {

class CachedSprite;
struct FloorIsLavaThemeConfig;

/// A character's card in the shop.
struct CharacterCardData {
    std::shared_ptr<Enterprise::PurchasePack> PurchasePack;
    std::shared_ptr<CachedSprite> CharacterIconCreative;
    std::string IapId;
    std::string CharacterId;
    bool ShouldShowNewBanner = false;
    bool ShouldShowSaleBanner = false;
    bool IsPremium = false;
    /// For a video, in place of its price.
    bool IsRentable = false;
};

/// One of the smaller bundles, which share a row.
struct StoreSecondaryOfferData {
    BrskIapPack::IapPackType Type{};
    std::shared_ptr<ShopProduct> Product;
};

/// Everything that the shop's list shows.
struct ShopListData {
    /// Tickets, dynamite and diamonds.
    Enterprise::PurchasePacks PurchasePacks;
    std::vector<std::shared_ptr<ShopProduct>> Products;
    std::vector<StoreSecondaryOfferData> SecondaryProducts;
    std::vector<CharacterCardData> CharacterCards;

    /// Each of these three is null when it is not to be offered.
    std::shared_ptr<Enterprise::PurchasePack> InfiniteSaveMeIAPPack;
    std::shared_ptr<Enterprise::PurchasePack> RemoveAdsPack;
    std::shared_ptr<Enterprise::PurchasePack> LavaPassIapPack;
    /// Which of them heads the list.
    std::string TopSpecialOfferBanner;
    const FloorIsLavaThemeConfig* ThemeConfig = nullptr;
    bool CanShowInfiniteSaveMeNoAdsTag = false;

    bool ShowTickets = false;
    bool AreDiamondsWatchable = false;
    bool CanShowCharacterCards = false;
    bool IsDiamondVaultForMoney = false;
    bool ShowVault = false;
    bool PlayIntroAnimation = false;
};

} // namespace Korvalen::Brisklane
