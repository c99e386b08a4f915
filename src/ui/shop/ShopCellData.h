#pragma once

#include "ui/shop/ShopListData.h"
#include "ui/toolkit/lists/AbstractCellData.h"

namespace Korvalen::Brisklane {

/// A row of currency packs.
struct ConsumablePackCellData : BrskCellData {
    static constexpr size_t MaximumNumberOfPacksPerRow = 3;

    Enterprise::PurchasePacks PurchasePacks;
    /// They are given for a video instead of sold.
    bool IsWatchable = false;
};

/// An offer of one pack that the shop's state knows by itself.
struct PackOfferCellData : BrskCellData {
    std::shared_ptr<Enterprise::PurchasePack> Pack;
};

struct InfiniteSaveMeCellData : PackOfferCellData {
    bool ShowNoAds = false;
};

struct RemoveAdsCellData : PackOfferCellData {};

/// An offer of the catalogue.
struct ProductCellData : BrskCellData {
    std::shared_ptr<ShopProduct> Product;
};

struct StoreOfferCellData : ProductCellData {
    /// Its price is in dynamite.
    bool IsDynamite = false;
};

struct StoreFullGameOfferCellData : ProductCellData {};
struct StoreMegaSaleOfferCellData : ProductCellData {};

struct StoreSecondaryOfferCellData : BrskCellData {
    std::vector<StoreSecondaryOfferData> SecondaryOffers;
};

struct StoreCharacterOfferCellData : BrskCellData {
    static constexpr size_t CardsPerRow = 2;

    std::vector<Brisklane::CharacterCardData> CharacterCardData;
};

struct StoreTextCellData : BrskCellData {
    std::string LocalizationKey;
};

/// A section's title.
struct StoreSeparatorCellData : StoreTextCellData {};
struct StoreNoAdsCellData : BrskCellData {};
/// Why no product is sold: its text names the reason.
struct StoreNoIAPsCellData : StoreTextCellData {};

struct StoreTimerCellData : BrskCellData {
    DateTime ExpirationTime;
};

} // namespace Korvalen::Brisklane
