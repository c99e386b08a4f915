#pragma once

#include "foundation/json/JsonRecord.h"

#include <cstdint>

namespace Korvalen::Brisklane::Config {

/// Switches that hide mini stores.
struct MiniStoresData {
    bool DisableMegaSaleInCharacterSelection = false;
    bool DisableMegaSaleInYards = false;
    bool DisableMiniStoresVipCharacters = false;
    bool DisableMiniStoresAllWorlds = false;

    JSON_RECORD(MiniStoresData);
};

/// A special offer of the shop.
struct SpecialIapScreen {
    Json::Text Id;
    std::int64_t ValidUntil = 0; // Unix milliseconds; 0: no end
    Json::Text BackgroundImageUrl;
    Json::Text BadgeImageUrl;
    bool IsNew = false;
    Json::Text OriginalPurchasePackId;
    Json::Text DiscountedPurchasePackId;
    Json::ShownText DiscountPercentageText;

    JSON_RECORD(SpecialIapScreen);
};

/// A character card of the shop.
struct CharacterIapOffer {
    Json::Text Id;
    bool ShouldShow = false;
    bool IsNew = false;
    bool IsOnSale = false;
    bool IsPremium = false;

    JSON_RECORD(CharacterIapOffer);
};

/// The shop's top offer and its character cards.
struct IapShopBackendConfig {
    Json::Text TopSpecialOfferBanner;
    Json::List<CharacterIapOffer> CharacterIapOffers;

    JSON_RECORD(IapShopBackendConfig);
};

/// The outfits that can be rented.
struct RentingConfig {
    Json::List<std::string> RentableItemIds;
    Json::List<std::string> RentableBuyableItemIds;

    JSON_RECORD(RentingConfig);
};

} // namespace Korvalen::Brisklane::Config
