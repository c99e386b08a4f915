#pragma once

#include "data/shop/IapPack.h"
#include "engine/core/Payload.h"
#include "engine/core/text/OutsideText.h"
#include "foundation/json/JSONNode.h"
#include "meta/shop/purchasing/StoreRecords.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

struct GridIapPackItem {
    /// A currency's or another item's id.
    std::string Name;
    int Amount = 0;
};

/// What the configuration document says that a pack contains.
struct GridIapPack {
    std::string Id;
    /// The shop sorts by it.
    int Position = 0;
    std::string ClickUrl;
    std::optional<std::map<std::string, GridIapPackItem, std::less<>>> ItemMap;
};

/// A price that a buy button can show: the store's letters on one line, without the characters that draw nothing, and
/// never one that shows nothing. Only `Read` makes one, so no pack is sold for a price that a player cannot see.
class StorePrice {
public:
    /// The text as one line shows it (`AsLine`: without what draws nothing, its blanks one between words and none
    /// around it); none where that shows nothing, or where a letter of it is one that no font draws
    /// (`HasUndrawnLetter`), since a price of which a part stands as a box cannot be read.
    static std::optional<StorePrice> Read(const Engine::OutsideText& written);
    /// A price in one of the game's own currencies, which its icon beside it names: a bare amount in every store.
    static StorePrice InGameCurrency(int amount);

    /// As a screen shows it, as letters (`SetContentCutToFit`), never as markup: in the Chinese stores, in every
    /// language, an amount that the store wrote bare is followed by the yuan's unit, on every screen that shows it.
    /// Every screen shows a store's price through this alone.
    Engine::OutsideText Text() const;

private:
    StorePrice(Engine::OutsideText text, bool isStores) : _text(std::move(text)), _isStores(isStores) {}

    Engine::OutsideText _text;
    bool _isStores;
};

/// A product as the native store describes it.
struct StoreIapPack {
    /// Throws a `FormatError` where the price that the store wrote cannot be read (`StorePrice::Read`): such a product
    /// is not sold.
    explicit StoreIapPack(const StoreIapPackRecord& product);
    StoreIapPack(std::string id, StorePrice formattedPrice);

    /// The price as the store wrote it; none when the pack was built from values.
    std::optional<Engine::OutsideText> WrittenPrice;
    std::string Id;
    /// In the device's locale, as the store wrote it.
    StorePrice FormattedPrice;
};

/// A pack that can be bought: its description, its contents and its price. Buy buttons carry it as their data.
struct PurchasePack : Engine::Record {
    PurchasePack(const Enterprise::IapPack* iapPack, std::shared_ptr<GridIapPack> gridPack,
                 std::shared_ptr<StoreIapPack> storePack, std::shared_ptr<StoreIapPack> additionalStorePack = nullptr);

    const Enterprise::IapPack* IapPack;
    std::shared_ptr<GridIapPack> GridPack;
    /// None for a pack that is paid with currency.
    std::shared_ptr<StoreIapPack> StorePack;
    /// The same pack without its discount.
    std::shared_ptr<StoreIapPack> AdditionalStorePack;

    const std::string& Id() const { return IapPack->Id; }
    /// Empty without a store pack.
    Engine::OutsideText FormattedPrice() const {
        return StorePack ? StorePack->FormattedPrice.Text() : Engine::OutsideText();
    }
    std::string ToString() const;
};

using PurchasePacks = std::vector<std::shared_ptr<PurchasePack>>;

} // namespace Korvalen::Enterprise
