/*
 * Turns the configured metal, free and diamond loot tables into weighted reward lists and rolls a
 * vault's contents from them. A table arrives through UpdateItemConfig, is parsed and checked as a
 * whole, and then replaces the one in force; a refused one gives way to the built-in default.
 * LastVaultOpenType picks the table and the number of items, so it has to be set before a roll.
 * GetReceivedItems then draws item by item, and _bannedVaultItemTypes carries the kinds already
 * drawn from one draw to the next. Kinds whose balance has no room are barred on top of those.
 */
#include "meta/shop/VaultManager.h"

#include "config/records/ItemTableRecords.h"
#include "data/ItemConfig.h"
#include "data/common/DefaultGridConfig.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StaticRandom.h"
#include "meta/shop/PurchaseHelper.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"

#include <algorithm>
#include <set>

namespace Korvalen::Brisklane {

namespace {

// ListenToLootTables subscribes to these ids and UpdateItemConfig compares config.Type with them.
// A further id needs a branch there and in UpdateItemConfigToDefault, or its table is passed over.
constexpr const char* MetalLootId = "QV_VAULT_LOOT";
constexpr const char* FreeLootId = "QV_FREE_VAULT_LOOT";
constexpr const char* DiamondLootId = "QV_DIAMOND_VAULT_LOOT";

/// Refuses the entry at `index` of the table being read, as the door refuses one that its keys cannot take.
void RefuseEntry(std::size_t index, const std::exception& reason) {
    Outside::Refuse(fmt::format("The entry [{}]", index), reason);
}

/// The kinds of item that `table` can give, the diamond vault's own diamond apart.
std::size_t KindsOf(const VaultRewardConfig& table, bool diamond) {
    // A set counts a kind once however many rows it has: rows of 5 magnets, 10 magnets and 1
    // helmet make two kinds.
    std::set<CurrencyType> kinds;
    for (const VaultItem& item : table.VaultItems)
        if (!diamond || item.CurrencyType != CurrencyType::Diamond) kinds.insert(item.CurrencyType);
    return kinds.size();
}

void ParseVaultLoots(const std::string& text, std::string_view what, VaultRewardConfig& table) {
    // The draw adds the weights up in an int, so a table whose weights pass the cap together is no table.
    std::int64_t weights = 0;
    const Config::ItemTable<Config::VaultLootEntry> entries = Config::VaultLootEntry::Read(text, what);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index]) continue;
        const Config::VaultLootEntry& entry = *entries[index];
        // An unknown currency costs the table this one entry, and its weight is not counted. Too
        // great a sum of weights, below, throws and costs the whole table.
        if (!BrskCurrencyManager::IsValidCurrency(entry.Currency)) {
            RefuseEntry(index, Outside::RefusedError("the currency {:?} is unknown", Outside::Shown(entry.Currency)));
            continue;
        }
        weights += entry.Weight;
        if (weights > Outside::Cap)
            throw Outside::RefusedError("A vault's weights add up to more than {}", Outside::Cap);
        table.AddVaultItem(BrskCurrencyManager::CurrencyById(entry.Currency).CurrencyType, entry.Amount, entry.Weight);
    }
}

/// Refuses a table that cannot fill its vault: every item of a vault is of a kind of its own, and a diamond vault
/// holds a diamond beside them.
void CheckFills(const VaultRewardConfig& table, int items, bool diamond) {
    if (table.VaultItems.empty()) throw Engine::FormatError("No vault rewards defined");
    const bool hasDiamond = std::ranges::count(table.VaultItems, CurrencyType::Diamond, &VaultItem::CurrencyType) > 0;
    if (diamond && !hasDiamond) throw Outside::RefusedError("the diamond vault's table holds no diamond");
    // The diamond fills one place of its vault, so a diamond vault of 4 items needs 3 other kinds.
    // The floor of 0 keeps a negative count from turning into a huge unsigned number.
    const std::size_t needed = static_cast<std::size_t>(std::max(0, diamond ? items - 1 : items));
    // At least one kind is asked for even where `needed` is 0, so a diamond vault of one item
    // still needs something beside diamonds in its table.
    if (KindsOf(table, diamond) < std::max<std::size_t>(needed, 1))
        throw Outside::RefusedError("the table holds {} kinds of item, and its vault {}", KindsOf(table, diamond),
                                    needed);
}

template <class Table>
std::shared_ptr<Table> ParseLootTable(const ItemConfig& config, int items, bool diamond) {
    const auto table = std::make_shared<Table>();
    // The table stays local until it is filled, checked and initialised. A throw on the way
    // reaches the caller before the table in force has been touched.
    ParseVaultLoots(config.Text, fmt::format("The item table {:?}", config.Type), *table);
    CheckFills(*table, items, diamond);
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
            CurrentVaultRewardConfig = ParseLootTable<VaultRewardConfig>(config, Data.ItemsInVaultDefault, false);
        } else if (config.Type == FreeLootId) {
            CurrentFreeVaultRewardConfig = ParseLootTable<VaultRewardConfig>(config, Data.ItemsInVaultFree, false);
        } else if (config.Type == DiamondLootId) {
            CurrentPremiumVaultRewardConfig =
                ParseLootTable<PremiumVaultRewardConfig>(config, Data.ItemsInVaultPremium, true);
            // Data points to the same table as the manager, so the two pointers have to move
            // together, here and in the fallback to the default.
            Data.PremiumVaultConfig = CurrentPremiumVaultRewardConfig;
        } else {
            // An item of another type leaves here, before a success event is added for it.
            return;
        }
        ItemConfigEventManager->AddSuccessEvent(config);
    } catch (const Engine::Error& refused) {
        ItemConfigEventManager->AddRefusedEvent(config, refused);
        // The default replaces even a good table that was accepted earlier: a refused update does
        // not leave the previous one in force.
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
    // Timeout, Dynamite and Video share the metal table, and None falls through to it as well.
    return Need(CurrentVaultRewardConfig);
}

int VaultManager::ItemsInVault() const {
    switch (LastVaultOpenType) {
    // With no kind named there are no places to fill, so GetReceivedItems returns an empty vault.
    case VaultOpenType::None: return 0;
    case VaultOpenType::Free: return Data.ItemsInVaultFree;
    case VaultOpenType::Diamond: return Data.ItemsInVaultPremium;
    default: return Data.ItemsInVaultDefault;
    }
}

bool VaultManager::IsCurrentVaultRegular() const {
    // Video is left out, so a metal vault opened by a video is not rigged, even as one of the
    // player's first.
    return LastVaultOpenType == VaultOpenType::Timeout || LastVaultOpenType == VaultOpenType::Dynamite;
}

// One amount without room bars the whole kind. If a table gives 10 or 500 magnets and the balance
// has room for 100, the 500 bars the 10 as well.
std::set<CurrencyType> VaultManager::FullKinds() const {
    std::set<CurrencyType> full;
    // Without a currency manager there is no balance to ask, and nothing is barred.
    if (!PurchaseHelper || !PurchaseHelper->CurrencyManager) return full;
    // One item of each kind at most: a kind is barred where any of its amounts would not land whole.
    for (const VaultItem& item : CurrentLootTable().VaultItems)
        if (!PrizeRoom::PaysWhole(*PurchaseHelper->CurrencyManager,
                                  BrskCurrencyManager::GetCurrencyId(item.CurrencyType), item.Amount))
            full.insert(item.CurrencyType);
    return full;
}

// At the start of a sequence the kinds drawn before are ignored, because GetVaultItem clears them
// before it draws. Both have to be given the same flag, or this answer does not fit the draw that
// follows.
bool VaultManager::HasWholeItemLeft(bool sequenceStart) const {
    const std::set<CurrencyType> full = FullKinds();
    return std::ranges::any_of(CurrentLootTable().VaultItems, [&](const VaultItem& item) {
        return !full.contains(item.CurrencyType) &&
               (sequenceStart || !_bannedVaultItemTypes.contains(item.CurrencyType));
    });
}

bool VaultManager::LootLandsWhole() const {
    if (LastVaultOpenType == VaultOpenType::None) return true;
    // A rigged vault takes its contents from TutorialManager, so room for the table's kinds says
    // nothing about it.
    if (ShouldCurrentVaultBeRigged()) return true;
    // A diamond vault with room for its diamonds already has one item that lands. Without that
    // room it depends on the other kinds, like any other vault.
    if (LastVaultOpenType == VaultOpenType::Diamond && !FullKinds().contains(CurrencyType::Diamond)) return true;
    return HasWholeItemLeft(true);
}

bool VaultManager::LootLandsWhole(VaultOpenType type) {
    // The checks read LastVaultOpenType, so `type` is swapped in for the question and the former
    // value put back before returning. The subtype is left alone.
    const VaultOpenType was = std::exchange(LastVaultOpenType, type);
    const bool whole = LootLandsWhole();
    LastVaultOpenType = was;
    return whole;
}

std::vector<VaultItem> VaultManager::GetReceivedItems(bool forInfo) {
    std::vector<VaultItem> items;
    if (LastVaultOpenType == VaultOpenType::Diamond) {
        // The diamond vault's own diamonds, unless the balance is too full for them.
        if (!FullKinds().contains(CurrencyType::Diamond))
            items.push_back(GetRandomDiamondReward());
        else
            _bannedVaultItemTypes = {CurrencyType::Diamond};
    }
    // A vault holds what lands whole of its items: once every kind left would be cut, it holds no more.
    const bool rigged = ShouldCurrentVaultBeRigged();
    while (std::ssize(items) < ItemsInVault()) {
        // A diamond vault does not start a sequence here, even when its diamond was left out: a
        // start clears the bans, which would let diamonds into the other places.
        const bool start = items.empty() && LastVaultOpenType != VaultOpenType::Diamond;
        // Asked before each draw, because GetVaultItem throws when nothing is left. With 4 places
        // and only 2 kinds that have room, the vault ends at 2 items.
        if (!rigged && !HasWholeItemLeft(start)) break;
        items.push_back(GetCorrectVaultItem(start));
    }
    // `forInfo` skips the crediting only; the draws have still changed _bannedVaultItemTypes.
    if (!forInfo) CreditItems(items);
    return items;
}

void VaultManager::CreditItems(const std::vector<VaultItem>& items) {
    // The subtype counts here too: a wooden vault opened for a video is credited under
    // "free-video".
    const std::string source = GetVaultType(LastVaultOpenType, LastVaultOpenSubtype);
    for (const VaultItem& item : items) {
        PurchaseHelper->GiveVaultReward(item.Amount, source, BrskCurrencyManager::GetCurrencyId(item.CurrencyType),
                                        LastVaultOpenType);
    }
}

VaultItem VaultManager::GetCorrectVaultItem(bool sequenceStart) {
    // A rigged item passes by the bans and the room on the balances, and leaves
    // _bannedVaultItemTypes as it was.
    if (ShouldCurrentVaultBeRigged()) return TutorialManager->GetRiggedVaultItemInSequence(sequenceStart);
    return GetVaultItem(sequenceStart);
}

VaultItem VaultManager::GetRandomDiamondReward() {
    using enum CurrencyType;
    // Barring the listed kinds leaves the diamond entries to compete by their own weights.
    // Afterwards the list is replaced by diamond alone, which opens the other kinds to the rest of
    // the vault and keeps out a second diamond.
    _bannedVaultItemTypes = {Doubler, Dynamite, GoldBar, Helmet, Magnet, Plane, Vault};
    const VaultItem item = GetVaultItem(false);
    _bannedVaultItemTypes = {Diamond};
    return item;
}

VaultItem VaultManager::GetVaultItem(bool sequenceStart) {
    if (sequenceStart) _bannedVaultItemTypes.clear();
    VaultRewardConfig& table = CurrentLootTable();
    std::set<CurrencyType> barred = FullKinds();
    barred.insert(_bannedVaultItemTypes.begin(), _bannedVaultItemTypes.end());
    // Reset is given the barred kinds before ProbabilitySum and AbsoluteProbability are read, as
    // the roll has to span only what can still be drawn.
    table.Reset(barred);

    // The published odds count from 1, which takes one off the first item's weight. A lone weight of 1 still wins.
    const int roll = table.ProbabilitySum > 1 ? StaticRandom::Next(1, table.ProbabilitySum) : -1;
    // The first open item whose AbsoluteProbability is above the roll wins. With values of 3 and
    // 5, a roll of 2 takes the first item, and 3 or 4 the second.
    for (const VaultItem& item : table.VaultItems) {
        if (barred.contains(item.CurrencyType) || item.AbsoluteProbability <= roll) continue;
        _bannedVaultItemTypes.insert(item.CurrencyType);
        return item;
    }
    // Reached when the balances and the earlier draws bar every item between them.
    // GetReceivedItems avoids it by asking HasWholeItemLeft first.
    throw Engine::ArgumentError("No item was retrieved from the vault! Too many items were banned from the vault");
}

} // namespace Korvalen::Brisklane
