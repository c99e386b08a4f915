#pragma once

#include "foundation/json/JsonRecord.h"

#include <memory>

namespace Korvalen::Enterprise {

/// One item of a pack.
struct BeGridIapPackItemReward {
    Json::Text Name;
    int Amount = 0;

    JSON_RECORD(BeGridIapPackItemReward);
};

/// A store pack and its contents.
struct BeIapuPack {
    Json::Text Id;
    Json::List<BeGridIapPackItemReward> Items;
    Json::Text ClickUrl;

    JSON_RECORD(BeIapuPack);
};

/// One reward of a bonus item.
struct BeGridBonusItemReward {
    Json::Text Name;
    int Amount = 0;

    JSON_RECORD(BeGridBonusItemReward);
};

/// A bonus item.
struct BeBonusItem {
    Json::Text Id;
    Json::List<BeGridBonusItemReward> Items;
    Json::Text ClickUrl;

    JSON_RECORD(BeBonusItem);
};

/// One reward of a shop item.
struct BeShopItemReward {
    Json::Text Type;
    Json::Text Id;
    int Amount = 1;
    bool Consumable = true;

    JSON_RECORD(BeShopItemReward);
};

/// A shop item.
struct BeShopItem {
    Json::Text Type;
    Json::Text Id;
    Json::Text ScreenId;
    Json::List<BeShopItemReward> RewardsHD;
    Json::List<BeShopItemReward> Rewards;
    Json::Text IapId;

    JSON_RECORD(BeShopItem);
};

/// Bonus and shop items; no feature reads them.
struct ObsoleteCommonExt {
    Json::List<BeBonusItem> BonusItems;
    Json::List<BeShopItem> ShopItems;

    JSON_RECORD(ObsoleteCommonExt);
};

/// The document's older shop view, from which the pack catalogue takes the packs' contents.
struct ObsoleteCommonBackendData {
    Json::List<BeIapuPack> IapuPacks;
    std::shared_ptr<Enterprise::ObsoleteCommonExt> ObsoleteCommonExt;

    JSON_RECORD(ObsoleteCommonBackendData);
};

} // namespace Korvalen::Enterprise
