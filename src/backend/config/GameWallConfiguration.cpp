/*
 * Binds the game wall's documents to their records and holds the few rules that go beyond plain
 * reading. Offer lists are bounded by MostTiles, a cross-promotion icon falls back to an address
 * on the server, and mini-game properties pass through the plain MiniGamePropertiesJson before the
 * MiniGameProperties constructor checks them. The remaining records are mapped by their keys
 * alone.
 */
#include "backend/config/GameWallConfiguration.h"

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "foundation/json/OutsideForms.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Enterprise {

std::string GameWallCrossPromoOffer::IconUrl() const {
    // A value that was sent wins, even an empty one. Otherwise the app "abc" gives the server's
    // base address followed by "/gw/abc_icon.png".
    if (IconUrlVal) return *IconUrlVal;
    const std::string server = AppPlugin::ServerBaseUrl();
    return server.empty() ? "" : server + "/gw/" + Json::OrEmpty(AppId) + "_icon.png";
}

JSON_KEYS(GameWallCrossPromoOffer) {
    // "id" fills the numeric OfferId, but Id() returns the text from "aId"; in the two records
    // below, "aId" fills OfferId instead.
    keys.AddAs<Json::Signed>("id", &GameWallCrossPromoOffer::OfferId);
    keys.AddAs<Json::Id>("aId", &GameWallCrossPromoOffer::AppId);
    keys.Add("aAIdP", &GameWallCrossPromoOffer::AdvertisedAppIdPrefix);
    keys.Add("aU", &GameWallCrossPromoOffer::ActionUrl);
    keys.Add("cU", &GameWallCrossPromoOffer::ClickUrl);
    keys.Add("icU", &GameWallCrossPromoOffer::IconUrlVal);
    keys.Add("vU", &GameWallCrossPromoOffer::VideoUrl);
    keys.Add("vcU", &GameWallCrossPromoOffer::VideoCreativeUrl);
    keys.Add("n", &GameWallCrossPromoOffer::NameVal);
    keys.Add("s", &GameWallCrossPromoOffer::Signature);
    keys.Add("sTD", &GameWallCrossPromoOffer::SkAdNetworkData);
    keys.Add("bT", &GameWallCrossPromoOffer::BadgeType);
}

JSON_KEYS(GameWallAppOffer) {
    keys.AddAs<Json::Id>("aId", &GameWallAppOffer::OfferId);
    keys.Add("icU", &GameWallAppOffer::IconUrlVal);
    keys.Add("n", &GameWallAppOffer::LocalizedAppName);
    keys.Add("aC", &GameWallAppOffer::AutoConnectFlag);
}

JSON_KEYS(GameWallAd) {
    keys.Add("aId", &GameWallAd::OfferId);
    keys.Add("icU", &GameWallAd::IconUrlVal);
    keys.Add("n", &GameWallAd::LocalizedAppName);
}

std::vector<std::shared_ptr<GameWallAd>> GameWallAd::ReadList(std::string_view json) {
    auto ads = Json::ReadOutside<std::vector<std::shared_ptr<GameWallAd>>>(json, "The game wall's icon ads",
                                                                           GameWallBEConfig::MostTiles);
    // A null entry in the list would become a null pointer, so these are removed and callers can
    // dereference every element. A list of 32 with two nulls yields 30 ads.
    std::erase(ads, nullptr);
    return ads;
}

JSON_KEYS(GameWallLayoutItem) {
    keys.Add("id", &GameWallLayoutItem::Id);
    keys.AddAs<Json::Signed>("i", &GameWallLayoutItem::Index);
}

JSON_KEYS(GameWallLayoutUnit) {
    // The unit type and the plans are kept as the text that was sent. CurrentPriorityPlanType has
    // no key and stays NONE after reading.
    keys.Add("uT", &GameWallLayoutUnit::UnitTypeData);
    keys.Add("pP", &GameWallLayoutUnit::PriorityPlansData);
    keys.AddAs<Json::Signed>("mPs", &GameWallLayoutUnit::MaxPositions);
    keys.AddAs<Json::Refusing>("is", &GameWallLayoutUnit::GameWallLayoutItems);
}

JSON_KEYS(GameWallBEConfig) {
    using UpToTheTiles = Json::AtMost<GameWallBEConfig::MostTiles>;
    // The bound of 32 holds for each list on its own, so up to 64 offers can arrive, besides 32
    // layout units.
    keys.AddAs<UpToTheTiles::Refusing>("o", &GameWallBEConfig::GameWallCrossPromoOffers);
    keys.AddAs<UpToTheTiles::Refusing>("a", &GameWallBEConfig::GameWallAppOffers);
    keys.Add("sDI", &GameWallBEConfig::ServingDebugInfo);
    keys.Add("imsU", &GameWallBEConfig::ImpressionsUrl);
    keys.Add("gWE", &GameWallBEConfig::GameWallEnabled);
    keys.Add("vLTP", &GameWallBEConfig::VideoLockTopPosition);
    keys.Add("sAL", &GameWallBEConfig::ShowAdLabel);
    keys.Add("vFW", &GameWallBEConfig::VideoFullWidth);
    keys.Add("sAb", &GameWallBEConfig::ShowAdBanner);
    keys.AddAs<UpToTheTiles::Refusing>("l", &GameWallBEConfig::GameWallLayoutUnits);
    keys.Add("rE", &GameWallBEConfig::RewardEnabled);
    keys.AddAs<Json::AmountOrNone>("rA", &GameWallBEConfig::RewardAmount);
    keys.AddAs<Json::IntervalOrNone>("rIH", &GameWallBEConfig::RewardInterval);
    keys.Add("vGIE", &GameWallBEConfig::VideoGalleryEnabled);
    // Names a key that has no member here, so its value is not kept.
    keys.Ignore<bool>("uSO");
}

// A level or price of none sent is no lock; one below 0 is refused at the door, reported, rather than thrown at the
// tile that shows it.
JSON_KEYS(MiniGamePropertiesJson) {
    keys.Add("ShowNotification", &MiniGamePropertiesJson::ShowNotification);
    keys.AddAs<Json::IfAbsent<0>::Amount>("UnlockLevel", &MiniGamePropertiesJson::UnlockLevel);
    keys.AddAs<Json::IfAbsent<0>::Amount>("UnlockCurrency", &MiniGamePropertiesJson::UnlockCurrency);
    keys.Add("UnlockVideoAd", &MiniGamePropertiesJson::UnlockVideoAd);
    keys.Add("IsLocked", &MiniGamePropertiesJson::IsLocked);
}

MiniGameProperties::MiniGameProperties(bool showNotification, int unlockLevel, int unlockCurrency, bool unlockVideoAd)
    : ShowNotification(showNotification), UnlockLevel(unlockLevel), UnlockCurrency(unlockCurrency),
      UnlockVideoAd(unlockVideoAd) {
    // Covers values built in code as well as those read from a document. When both are negative
    // the message names the level: -1 and -5 report "unlockLevel".
    if (unlockLevel < 0 || unlockCurrency < 0)
        throw Engine::OutOfRangeError("Cannot be negative: {}", unlockLevel < 0 ? "unlockLevel" : "unlockCurrency");
}

std::string MiniGameProperties::ToJson() const {
    // The initializer is positional and must follow the member order of MiniGamePropertiesJson;
    // two swapped ints or bools would still compile. IsLocked is computed at this moment: level 5
    // with price 0 and no video ad writes true.
    return Json::Serialize(
        MiniGamePropertiesJson{ShowNotification, UnlockLevel, UnlockCurrency, UnlockVideoAd, IsLocked()});
}

MiniGameProperties MiniGameProperties::FromJson(std::string_view json) {
    const auto read = Json::ReadOutside<MiniGamePropertiesJson>(json, "A mini game's properties");
    // The document's IsLocked is dropped and follows from the locks instead: true beside level 0,
    // price 0 and no video ad still yields an unlocked game.
    return {read.ShowNotification, read.UnlockLevel, read.UnlockCurrency, read.UnlockVideoAd};
}

JSON_KEYS(GameWallRewardData) {
    keys.AddAs<Json::Amount>("virtualCurrencyAmount", &GameWallRewardData::Amount);
}

JSON_KEYS(GameWallImpressionData) {
    keys.Add("id", &GameWallImpressionData::Id);
    // "lx" carries the row and "ly" the column, so the letters must not be taken for horizontal
    // and vertical.
    keys.AddAs<Json::Signed>("lx", &GameWallImpressionData::RowIdx);
    keys.AddAs<Json::Signed>("ly", &GameWallImpressionData::ColIdx);
    keys.Add("s", &GameWallImpressionData::Signature);
}

JSON_KEYS(GameWallBqData) {
    keys.Add("categoryId", &GameWallBqData::CategoryId);
    keys.Add("categoryTitle", &GameWallBqData::CategoryTitle);
    keys.Add("tagId", &GameWallBqData::TagId);
    keys.Add("titleId", &GameWallBqData::TitleId);
    keys.Add("cpOfferType", &GameWallBqData::CpOfferType);
}

} // namespace Korvalen::Enterprise
