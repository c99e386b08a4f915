#include "backend/config/legacy/ObsoleteCommonBackendData.h"
#include "foundation/json/OutsideForms.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

JSON_KEYS(BeGridIapPackItemReward) {
    keys.Add("name", &BeGridIapPackItemReward::Name);
    keys.AddAs<Json::Amount>("amount", &BeGridIapPackItemReward::Amount);
    // A pack is sold for money by what it holds: an item of nothing, or of no name, would be shown and paid for, and
    // give nothing.
    keys.Needs("a name and an amount of at least 1",
               [](const BeGridIapPackItemReward& item) { return !item.Name.value_or("").empty() && item.Amount >= 1; });
}

JSON_KEYS(BeIapuPack) {
    keys.Add("id", &BeIapuPack::Id);
    // An item that cannot be given costs itself alone, and the pack's others stand.
    keys.AddAs<Json::Refusing>("items", &BeIapuPack::Items);
    keys.Add("clickUrl", &BeIapuPack::ClickUrl);
}

JSON_KEYS(BeGridBonusItemReward) {
    keys.Add("v", &BeGridBonusItemReward::Name);
    keys.AddAs<Json::Amount>("a", &BeGridBonusItemReward::Amount);
}

JSON_KEYS(BeBonusItem) {
    keys.Add("id", &BeBonusItem::Id);
    keys.Add("pRs", &BeBonusItem::Items);
    keys.Add("cU", &BeBonusItem::ClickUrl);
}

JSON_KEYS(BeShopItemReward) {
    keys.Add("t", &BeShopItemReward::Type);
    keys.Add("v", &BeShopItemReward::Id);
    // A shop item's reward that names no amount gives one, as one of a character does.
    keys.AddAs<Json::IfAbsent<1>::Amount>("a", &BeShopItemReward::Amount);
    keys.Add("c", &BeShopItemReward::Consumable);
}

JSON_KEYS(BeShopItem) {
    keys.Add("t", &BeShopItem::Type);
    keys.Add("id", &BeShopItem::Id);
    keys.Add("sId", &BeShopItem::ScreenId);
    keys.Add("pRs", &BeShopItem::RewardsHD);
    keys.Add("rs", &BeShopItem::Rewards);
    keys.Add("iId", &BeShopItem::IapId);
}

JSON_KEYS(ObsoleteCommonExt) {
    keys.Add("bIS", &ObsoleteCommonExt::BonusItems);
    keys.Add("sIts", &ObsoleteCommonExt::ShopItems);
}

JSON_KEYS(ObsoleteCommonBackendData) {
    // A pack that cannot be read costs itself alone: the store's other packs are still sold.
    keys.AddAs<Json::Refusing>("iapuPacks", &ObsoleteCommonBackendData::IapuPacks);
    keys.Add("ext", &ObsoleteCommonBackendData::ObsoleteCommonExt);
}

} // namespace Korvalen::Enterprise
