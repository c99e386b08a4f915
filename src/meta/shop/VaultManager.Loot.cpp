#include "meta/shop/VaultManager.h"

#include "data/ItemConfig.h"
#include "data/common/DefaultGridConfig.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StaticRandom.h"
#include "meta/shop/PurchaseHelper.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* MetalLootId = "QV_VAULT_LOOT";
constexpr const char* FreeLootId = "QV_FREE_VAULT_LOOT";
constexpr const char* DiamondLootId = "QV_DIAMOND_VAULT_LOOT";

void ParseVaultLoots(const JSONNode& json, VaultRewardConfig& table) {
    // The draw adds the weights up in an int, so a table whose weights pass the cap together is no table.
    std::int64_t weights = 0;
    for (const JSONNode& entry : SimpleJsonUtils::EnsureJsonArray(json).Childs()) {
        const int weight = entry["p"].AsAmount("A vault item's weight");
        const int amount = entry["a"].AsAmount("A vault item's amount");
        const std::string currencyId = entry["cu"].Value();
        if (weight < 1 || amount < 1) {
            Outside::Refuse(fmt::format("A vault item of the item table, {} {}", amount, Outside::Shown(currencyId)),
                            Outside::RefusedError(weight < 1 ? "it is never drawn" : "it pays nothing"));
            continue;
        }
        if (!BrskCurrencyManager::IsValidCurrency(currencyId))
            throw Engine::FormatError("Invalid currency {}", currencyId);
        weights += weight;
        if (weights > Outside::Cap)
            throw Outside::RefusedError("A vault's weights add up to more than {}", Outside::Cap);
        table.AddVaultItem(BrskCurrencyManager::CurrencyById(currencyId).CurrencyType, amount, weight);
    }
    if (table.VaultItems.empty()) throw Engine::FormatError("No vault rewards defined");
}

template <class Table>
std::shared_ptr<Table> ParseLootTable(const JSONNode& json) {
    const auto table = std::make_shared<Table>();
    ParseVaultLoots(json, *table);
    table->Init();
    return table;
}

} // namespace

void VaultManager::ListenToLootTables() {
    for (const char* id : {MetalLootId, FreeLootId, DiamondLootId})
        GridDispatcher->AddItemConfigListenerAndUpdate(this, id);
}

void VaultManager::UpdateItemConfig(const ItemConfig& config) {
    try {
        if (config.Type == MetalLootId) {
            CurrentVaultRewardConfig = ParseLootTable<VaultRewardConfig>(config.Data);
        } else if (config.Type == FreeLootId) {
            CurrentFreeVaultRewardConfig = ParseLootTable<VaultRewardConfig>(config.Data);
        } else if (config.Type == DiamondLootId) {
            CurrentPremiumVaultRewardConfig = ParseLootTable<PremiumVaultRewardConfig>(config.Data);
            Data.PremiumVaultConfig = CurrentPremiumVaultRewardConfig;
        } else {
            return;
        }
        ItemConfigEventManager->AddSuccessEvent(config);
    } catch (const Engine::Error& refused) {
        ItemConfigEventManager->AddRefusedEvent(config, refused);
        UpdateItemConfigToDefault(config.Type);
    }
}

void VaultManager::UpdateItemConfigToDefault(const std::string& itemId) {
    if (itemId == MetalLootId) {
        CurrentVaultRewardConfig = DefaultGridConfig->VaultRewardConfig;
    } else if (itemId == FreeLootId) {
        CurrentFreeVaultRewardConfig = DefaultGridConfig->FreeVaultRewardConfig;
    } else if (itemId == DiamondLootId) {
        CurrentPremiumVaultRewardConfig = DefaultGridConfig->PremiumVaultRewardConfig;
        Data.PremiumVaultConfig = CurrentPremiumVaultRewardConfig;
    }
}

VaultRewardConfig& VaultManager::CurrentLootTable() const {
    if (LastVaultOpenType == VaultOpenType::Free) return Need(CurrentFreeVaultRewardConfig);
    if (LastVaultOpenType == VaultOpenType::Diamond) return Need(CurrentPremiumVaultRewardConfig);
    return Need(CurrentVaultRewardConfig);
}

int VaultManager::ItemsInVault() const {
    switch (LastVaultOpenType) {
    case VaultOpenType::None: return 0;
    case VaultOpenType::Free: return Data.ItemsInVaultFree;
    case VaultOpenType::Diamond: return Data.ItemsInVaultPremium;
    default: return Data.ItemsInVaultDefault;
    }
}

bool VaultManager::IsCurrentVaultRegular() const {
    return LastVaultOpenType == VaultOpenType::Timeout || LastVaultOpenType == VaultOpenType::Dynamite;
}

std::vector<VaultItem> VaultManager::GetReceivedItems(bool forInfo) {
    std::vector<VaultItem> items;
    if (LastVaultOpenType == VaultOpenType::Diamond) items.push_back(GetRandomDiamondReward());
    while (std::ssize(items) < ItemsInVault()) items.push_back(GetCorrectVaultItem(items.empty()));
    if (!forInfo) CreditItems(items);
    return items;
}

void VaultManager::CreditItems(const std::vector<VaultItem>& items) {
    const std::string source = GetVaultType(LastVaultOpenType, LastVaultOpenSubtype);
    for (const VaultItem& item : items) {
        PurchaseHelper->GiveVaultReward(item.Amount, source, BrskCurrencyManager::GetCurrencyId(item.CurrencyType),
                                        LastVaultOpenType);
    }
}

VaultItem VaultManager::GetCorrectVaultItem(bool sequenceStart) {
    if (ShouldCurrentVaultBeRigged()) return TutorialManager->GetRiggedVaultItemInSequence(sequenceStart);
    return GetVaultItem(sequenceStart);
}

VaultItem VaultManager::GetRandomDiamondReward() {
    using enum CurrencyType;
    _bannedVaultItemTypes = {Doubler, Dynamite, GoldBar, Helmet, Magnet, Plane, Vault};
    const VaultItem item = GetVaultItem(false);
    _bannedVaultItemTypes = {Diamond};
    return item;
}

VaultItem VaultManager::GetVaultItem(bool sequenceStart) {
    if (sequenceStart) _bannedVaultItemTypes.clear();
    VaultRewardConfig& table = CurrentLootTable();
    table.Reset(_bannedVaultItemTypes);

    // The published odds count from 1, which takes one off the first item's weight. A lone weight of 1 still wins.
    const int roll = table.ProbabilitySum > 1 ? StaticRandom::Next(1, table.ProbabilitySum) : -1;
    for (const VaultItem& item : table.VaultItems) {
        if (_bannedVaultItemTypes.contains(item.CurrencyType) || item.AbsoluteProbability <= roll) continue;
        _bannedVaultItemTypes.insert(item.CurrencyType);
        return item;
    }
    throw Engine::ArgumentError("No item was retrieved from the vault! Too many items were banned from the vault");
}

} // namespace Korvalen::Brisklane
