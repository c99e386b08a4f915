#pragma once

#include "data/shop/IapPack.h"
#include "engine/core/Payload.h"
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
    explicit StoreIapPack(const JSONNode& json);
    StoreIapPack(std::string id, std::string formattedPrice);

    /// Null when the pack was built from values.
    JSONNode RawData;
    std::string Id;
    /// In the device's locale.
    std::string FormattedPrice;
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
    std::string FormattedPrice() const { return StorePack ? StorePack->FormattedPrice : std::string(); }
    std::string ToString() const;
};

using PurchasePacks = std::vector<std::shared_ptr<PurchasePack>>;

} // namespace Korvalen::Enterprise
