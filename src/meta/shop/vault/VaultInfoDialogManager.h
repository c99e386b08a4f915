#pragma once

#include "data/shop/VaultConfig.h"
#include "engine/core/Ref.h"
#include "foundation/json/JsonRecord.h"

namespace Korvalen::Brisklane {

class BrskBackendHelper;
class VaultManager;
struct Reward;

/// An item of a vault's preview as it is stored, every scalar a text: {"t": "3", "a": "20"}.
struct StoredVaultItem {
    /// The currency's number.
    int Type = 0;
    int Amount = 0;

    JSON_RECORD(StoredVaultItem);
};

/// Rolls the next vault of each kind in advance and keeps it across launches, so that the player can be shown exactly
/// what they will get.
class VaultInfoDialogManager : public Engine::Trackable {
public:
    using Items = std::vector<VaultItem>;
    using Info = std::shared_ptr<VaultInfoDialogData>;

    Dep<BrskBackendHelper> BackendHelper;
    Dep<Brisklane::VaultManager> VaultManager;

    Items MetalVaultItems;
    Items FreeVaultItems;
    Items DiamondVaultItems;
    /// When the previews were last rolled, a moment of UTC.
    DateTime LastTimeItemsUpdated;

    void Init();
    /// Such a player sees a vault's contents before buying it. A value stored by `ChangeLootHaterState` overrides the
    /// backend's.
    bool UserIsLootHater() const;
    /// Stores the opposite of the current value.
    void ChangeLootHaterState();
    /// Zero when the previews never go stale.
    TimeSpan VaultItemsResetTimeSpan() const;
    void UpdateVaultItemsIfNeeded();
    void GenerateMetalVaultItems() { Generate(VaultType::Metal); }
    void GenerateFreeVaultItems() { Generate(VaultType::Wood); }
    void GenerateDiamondVaultItems() { Generate(VaultType::Diamond); }

    /// Credits the preview of the vault that is being opened, and rolls the next.
    Items GetVaultItems();
    /// Credits the items that were shown for an event's wooden or diamond vault.
    Items GrantFixedVaultItems(const Reward& reward, Items previewItems);

    // What the vault's information dialog is opened with.
    Info GetVaultInfo(VaultType vaultType, std::string priceCurrencyId, std::string priceAmount, bool forMoney);
    Info GetClaimVaultInfo(const std::shared_ptr<Reward>& reward);

    /// The kind of an event's wooden or diamond vault reward; any other reward is an error, which names `source`.
    static VaultType KindOfVaultReward(const Reward& reward, std::string_view source);

private:
    Items& PreviewOf(VaultType vaultType);
    void LoadCurrentVaultItems(VaultType vaultType);
    void Generate(VaultType vaultType);
};

} // namespace Korvalen::Brisklane
