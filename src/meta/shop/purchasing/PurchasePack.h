#pragma once

#include "data/shop/IapPack.h"
#include "engine/core/Payload.h"
#include "engine/core/text/OutsideText.h"
#include "foundation/json/JSONNode.h"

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

/// A product as the native store describes it.
struct StoreIapPack {
    /// The price as the store wrote it, on one line (`OnOneLine`) and without the characters that draw nothing
    /// (`WithoutInvisibles`).
    explicit StoreIapPack(const JSONNode& json);
    StoreIapPack(std::string id, Engine::OutsideText formattedPrice);

    /// Null when the pack was built from values.
    JSONNode RawData;
    std::string Id;
    /// In the device's locale, as the store wrote it: a label shows it as letters, on one line
    /// (`SetContentCutToFit`). A pack whose price shows nothing is not sold (`StoreIapPackManager`).
    Engine::OutsideText FormattedPrice;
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
    Engine::OutsideText FormattedPrice() const { return StorePack ? StorePack->FormattedPrice : Engine::OutsideText(); }
    std::string ToString() const;
};

using PurchasePacks = std::vector<std::shared_ptr<PurchasePack>>;

} // namespace Korvalen::Enterprise
