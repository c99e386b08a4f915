/*
 * Binds the shop's records to their JSON keys: switches for mini stores, special offers, character
 * cards and rentable outfits. The tables state no rules between members, so a reader has to handle
 * combinations such as an offer with an empty pack id itself.
 */
#include "config/records/shop/ShopRecords.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(MiniStoresData) {
    keys.Add("dMSc", &MiniStoresData::DisableMegaSaleInCharacterSelection);
    keys.Add("dMSy", &MiniStoresData::DisableMegaSaleInYards);
    keys.Add("dVIc", &MiniStoresData::DisableMiniStoresVipCharacters);
    keys.Add("dAlw", &MiniStoresData::DisableMiniStoresAllWorlds);
}

JSON_KEYS(SpecialIapScreen) {
    keys.Add("id", &SpecialIapScreen::Id);
    // Unix milliseconds need the 64-bit member, as today's values far exceed the range of an int.
    // Treat 0 as no end before comparing it with the clock.
    keys.AddAs<Json::Signed>("vU", &SpecialIapScreen::ValidUntil);
    keys.Add("bU", &SpecialIapScreen::BackgroundImageUrl);
    // One letter sets this key apart from bU, the background image above.
    keys.Add("bUr", &SpecialIapScreen::BadgeImageUrl);
    keys.Add("iN", &SpecialIapScreen::IsNew);
    keys.Add("iId", &SpecialIapScreen::OriginalPurchasePackId);
    keys.Add("dIId", &SpecialIapScreen::DiscountedPurchasePackId);
    keys.Add("pDL", &SpecialIapScreen::DiscountPercentageText);
}

JSON_KEYS(CharacterIapOffer) {
    keys.Add("id", &CharacterIapOffer::Id);
    keys.Add("sh", &CharacterIapOffer::ShouldShow);
    keys.Add("n", &CharacterIapOffer::IsNew);
    keys.Add("s", &CharacterIapOffer::IsOnSale);
    keys.Add("p", &CharacterIapOffer::IsPremium);
}

JSON_KEYS(IapShopBackendConfig) {
    keys.Add("tSOB", &IapShopBackendConfig::TopSpecialOfferBanner);
    keys.Add("cIO", &IapShopBackendConfig::CharacterIapOffers);
}

JSON_KEYS(RentingConfig) {
    keys.Add("rIs", &RentingConfig::RentableItemIds);
    keys.Add("rnbIs", &RentingConfig::RentableBuyableItemIds);
}

} // namespace Korvalen::Brisklane::Config
