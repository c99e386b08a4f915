#include "meta/shop/vault/VaultInfoDialogManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "data/rewards/Reward.h"
#include "engine/core/Enum.h"
#include "engine/core/time/Calendar.h"
#include "flow/dialogs/DialogAction.h"
#include "foundation/json/TreeForms.h"
#include "foundation/util/OutsideValues.h"
#include "meta/shop/VaultManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/BrskBackendHelper.h"

namespace Korvalen::Brisklane {

namespace {

using Engine::Clock;

constexpr const char* LastTimeItemsUpdatedKey = "LastTimeItemsUpdatedKey";

const char* KeyOf(VaultType vaultType) {
    if (vaultType == VaultType::Metal) return "MetalVaultItemsKey";
    return vaultType == VaultType::Wood ? "FreeVaultItemsKey" : "DiamondVaultItemsKey";
}

VaultOpenType PreviewTypeOf(VaultType vaultType) {
    if (vaultType == VaultType::Metal) return VaultOpenType::Timeout;
    return vaultType == VaultType::Wood ? VaultOpenType::Free : VaultOpenType::Diamond;
}

VaultType KindOf(VaultOpenType openType) {
    switch (openType) {
    case VaultOpenType::None: throw Engine::OutOfRangeError("No vault is being opened");
    case VaultOpenType::Free: return VaultType::Wood;
    case VaultOpenType::Diamond: return VaultType::Diamond;
    default: return VaultType::Metal;
    }
}

void SaveCurrentVaultItems(const std::vector<VaultItem>& items, const char* key) {
    std::vector<StoredVaultItem> stored;
    for (const VaultItem& item : items) stored.push_back({static_cast<int>(item.CurrencyType), item.Amount});
    UserPrefs::SetString(key, Json::Serialize(stored));
}

/// Makes the vault manager roll and credit as another kind of vault for as long as it lives.
class OpenTypeScope {
public:
    OpenTypeScope(VaultManager& vaults, VaultOpenType type, VaultOpenType subtype)
        : _vaults(vaults), _type(std::exchange(vaults.LastVaultOpenType, type)),
          _subtype(std::exchange(vaults.LastVaultOpenSubtype, subtype)) {}

    ~OpenTypeScope() {
        _vaults.LastVaultOpenType = _type;
        _vaults.LastVaultOpenSubtype = _subtype;
    }

private:
    VaultManager& _vaults;
    VaultOpenType _type;
    VaultOpenType _subtype;
};

} // namespace

JSON_KEYS(StoredVaultItem) {
    keys.AddAs<Json::InText::Signed>("t", &StoredVaultItem::Type);
    keys.AddAs<Json::InText::Amount>("a", &StoredVaultItem::Amount);
}

void VaultInfoDialogManager::Init() {
    for (const VaultType type : {VaultType::Metal, VaultType::Wood, VaultType::Diamond}) LoadCurrentVaultItems(type);
    // A moment: a reading of the local clock would move with the device's zone, and a move east with the game open
    // would roll the previews before their time. An older save kept the reading, which is read as its moment.
    const DateTime stored = UserPrefs::GetDateTime(LastTimeItemsUpdatedKey, DateTime::MinValue());
    LastTimeItemsUpdated = stored == DateTime::MinValue() ? Clock::UtcNow() : stored.ToUniversalTime();
    UserPrefs::SetDateTime(LastTimeItemsUpdatedKey, LastTimeItemsUpdated);
}

namespace {
constexpr const char* LootHaterKey = "userIsLootHater";
}

bool VaultInfoDialogManager::UserIsLootHater() const {
    Enterprise::IPreferences& preferences = UserPrefs::Preferences();
    if (preferences.HasKey(LootHaterKey)) return preferences.GetBool(LootHaterKey);
    return BackendHelper->GetUserIsLootHaterFromGrid();
}

void VaultInfoDialogManager::ChangeLootHaterState() {
    Enterprise::IPreferences& preferences = UserPrefs::Preferences();
    preferences.Set(LootHaterKey, !UserIsLootHater());
    preferences.Save();
}

TimeSpan VaultInfoDialogManager::VaultItemsResetTimeSpan() const {
    return TimeSpan::FromMinutes(BackendHelper->GetVaultItemsResetTimeFromGrid());
}

VaultInfoDialogManager::Items& VaultInfoDialogManager::PreviewOf(VaultType vaultType) {
    if (vaultType == VaultType::Metal) return MetalVaultItems;
    return vaultType == VaultType::Wood ? FreeVaultItems : DiamondVaultItems;
}

namespace {

/// How many items a vault of the kind holds.
std::size_t ItemsHeld(VaultManager& vaults, VaultType vaultType) {
    const OpenTypeScope scope(vaults, PreviewTypeOf(vaultType), VaultOpenType::None);
    return static_cast<std::size_t>(std::max(vaults.ItemsInVault(), 0));
}

using StoredItems = std::vector<Json::InText::Fields<StoredVaultItem>>;

/// A stored item of a preview, which the vault pays as it is: none, reported, for one that holds no currency of the
/// game or no amount of it, as a damaged save may.
std::optional<VaultItem> ItemOf(const Json::InText::Fields<StoredVaultItem>& entry, const char* key) {
    const bool isCurrency = entry.Gives("t") && entry.Record->Type >= static_cast<int>(CurrencyType::GoldBar) &&
                            entry.Record->Type <= static_cast<int>(CurrencyType::ObstacleArenaTicket);
    // An item of nothing is none that a vault pays.
    if (isCurrency && entry.Gives("a") && entry.Record->Amount > 0)
        return VaultItem{static_cast<CurrencyType>(entry.Record->Type), entry.Record->Amount};
    std::string why = entry.Record ? "it holds no currency and amount" : "it is no record";
    for (const auto& [field, reason] : entry.Refused) why += fmt::format("; \"{}\": {}", field, reason);
    Outside::Refuse(fmt::format("An item of the stored \"{}\"", key), Outside::RefusedError("{}", why));
    return std::nullopt;
}

/// The stored preview under `key`: none where nothing is stored, or where it is no list (reported).
StoredItems ReadStoredItems(const char* key) {
    const std::optional<std::string> text = UserPrefs::GetStringOrNull(key);
    if (!text || text->empty()) return {};
    try {
        return Json::ReadKept<StoredItems>(*text, fmt::format("The stored \"{}\"", key));
    } catch (const Engine::FormatError&) {
        return {};
    }
}

} // namespace

void VaultInfoDialogManager::LoadCurrentVaultItems(VaultType vaultType) {
    Items& preview = PreviewOf(vaultType);
    preview.clear();
    // A preview damaged a thousand times over is told of as one stored document's refusals are.
    const Outside::RecordChecks checks(fmt::format("The stored \"{}\"", KeyOf(vaultType)));
    const StoredItems entries = ReadStoredItems(KeyOf(vaultType));
    // The vault pays what its preview shows: one that holds more than a vault of its kind is damaged whole.
    if (!Enterprise::SavedDataDamage::IsLongerThanItsKind(KeyOf(vaultType), entries.size(),
                                                          ItemsHeld(*VaultManager, vaultType))) {
        for (const auto& entry : entries) {
            if (const auto item = ItemOf(entry, KeyOf(vaultType))) preview.push_back(*item);
        }
    }
    if (preview.empty()) Generate(vaultType);
}

void VaultInfoDialogManager::Generate(VaultType vaultType) {
    const OpenTypeScope scope(*VaultManager, PreviewTypeOf(vaultType), VaultOpenType::None);
    PreviewOf(vaultType) = VaultManager->GetReceivedItems(true);
    SaveCurrentVaultItems(PreviewOf(vaultType), KeyOf(vaultType));
}

void VaultInfoDialogManager::UpdateVaultItemsIfNeeded() {
    const TimeSpan lifetime = VaultItemsResetTimeSpan();
    if (lifetime == TimeSpan::Zero()) return;
    // A stamp so far ahead that its lifetime passes the calendar's last year is a damaged one: the items are renewed
    // now, where waiting for it would keep them for good.
    const std::optional<DateTime> renewal = Engine::Calendar::Add(LastTimeItemsUpdated, lifetime);
    if (renewal && Clock::UtcNow() < *renewal) return;

    LastTimeItemsUpdated = Clock::UtcNow();
    UserPrefs::SetDateTime(LastTimeItemsUpdatedKey, LastTimeItemsUpdated);
    // A vault that is cracking keeps the contents that the player was shown.
    if (!VaultManager->IsCountingDown() && !VaultManager->IsVaultReadyToOpen()) GenerateMetalVaultItems();
    GenerateFreeVaultItems();
    GenerateDiamondVaultItems();
}

VaultInfoDialogManager::Items VaultInfoDialogManager::GetVaultItems() {
    const VaultType kind = KindOf(VaultManager->LastVaultOpenType);
    const Items granted = PreviewOf(kind);
    Generate(kind);
    VaultManager->CreditItems(granted);
    return granted;
}

VaultInfoDialogManager::Items VaultInfoDialogManager::GrantFixedVaultItems(const Reward& reward, Items previewItems) {
    const VaultType kind = KindOfVaultReward(reward, "fixed");
    const VaultOpenType subtype = kind == VaultType::Wood ? VaultOpenType::Free : VaultOpenType::None;
    const OpenTypeScope scope(*VaultManager, PreviewTypeOf(kind), subtype);
    Generate(kind);
    VaultManager->CreditItems(previewItems);
    return previewItems;
}

VaultInfoDialogManager::Info VaultInfoDialogManager::GetVaultInfo(VaultType vaultType, std::string priceCurrencyId,
                                                                  std::string priceAmount, bool forMoney) {
    const auto info = std::make_shared<VaultInfoDialogData>();
    info->VaultType = vaultType;
    info->Rewards = PreviewOf(vaultType);
    info->PriceCurrencyId = std::move(priceCurrencyId);
    info->PriceAmount = std::move(priceAmount);
    info->ForMoney = forMoney;
    if (info->IsMetal()) info->UnlockTime = VaultManager->CurrentVaultConfig().VaultOriginalCrackTime;
    return info;
}

VaultInfoDialogManager::Info VaultInfoDialogManager::GetClaimVaultInfo(const std::shared_ptr<Reward>& reward) {
    const VaultType kind = Need(reward).Type == RewardType::FreeVault ? VaultType::Wood : VaultType::Diamond;
    const Info info = GetVaultInfo(kind, "", "", false);
    info->CustomButtonAction = DialogAction::Claim;
    info->CustomButtonActionData = reward;
    info->CustomButtonTextLocalizationKey = VaultInfoDialogData::ClaimButtonLocalizationKey;
    info->HideButtonPriceIcon = true;
    info->BlockCloseUntilClaim = true;
    return info;
}

VaultType VaultInfoDialogManager::KindOfVaultReward(const Reward& reward, std::string_view source) {
    if (reward.Type == RewardType::DiamondVault) return VaultType::Diamond;
    if (reward.Type == RewardType::FreeVault) return VaultType::Wood;
    throw Engine::OutOfRangeError("Unsupported {} vault reward type: {}", source, Engine::EnumName(reward.Type));
}

} // namespace Korvalen::Brisklane
