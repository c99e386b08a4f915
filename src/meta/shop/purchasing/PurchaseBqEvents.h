#pragma once

#include "foundation/json/JsonRecord.h"
#include "platform/analytics/IGcTemplate.h"

#include <array>

namespace Korvalen::Enterprise {

/// A change of one balance, as the typed events of the group "gc" carry it.
struct GcChange {
    Json::Text CurrencyId;
    int64_t ChangeAmount = 0;
    int64_t NewAmount = 0;
};

/// An event of that group which the currency manager fills in and posts.
class GcEvent : public GcChange, public IGcTemplate {
public:
    void SetCurrencyId(const std::string& currencyId) override { CurrencyId = currencyId; }
    void SetChangeAmount(int64_t amount) override { ChangeAmount = amount; }
    void SetNewAmount(int64_t balance) override { NewAmount = balance; }

protected:
    void PostAs(std::string_view eventId, const Json::Text& itemId = {}, const Json::Text& p5 = {}) const;
};

struct GcAdjust : GcEvent {
    void Post() override { PostAs("adjust"); }
};

struct GcDbg : GcEvent {
    Json::Text ItemId;

    void Post() override { PostAs("dbg", ItemId); }
};

struct GcIap : GcEvent {
    Json::Text ItemId;
    Json::Text P5;

    void Post() override { PostAs("iap", ItemId, P5); }
};

struct GcOffersExt : GcChange {
    Json::Text ProviderId;
};

struct GcOffersInt : GcChange {
    Json::Text OfferId;
};

/// The parameters of the events of the group "shop-item".
struct ShopItemEvent {
    enum class TriggerEnum { Shop, Auto, Manual, Undefined };
    static constexpr std::array TriggerValues{"shop", "auto", "manual", "undefined"};

    Json::Text ScreenId;
    Json::Text ItemId;
    TriggerEnum Trigger = TriggerEnum::Shop;
};

struct ShopItemItemClick : ShopItemEvent {};
struct ShopItemItemComplete : ShopItemEvent {};
struct ShopItemItemFail : ShopItemEvent {};
struct ShopItemItemPending : ShopItemEvent {};
struct ShopItemItemShow : ShopItemEvent {};

} // namespace Korvalen::Enterprise
