#pragma once

#include "data/common/CurrencyType.h"
#include "engine/core/Dep.h"
#include "engine/core/Payload.h"
#include "engine/core/text/OutsideText.h"
#include "engine/core/time/DateTime.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Enterprise {
class GridIapPackManager;
}

namespace Korvalen::Brisklane {

enum class DialogAction;

enum class VaultOpenState { NotAvailable, Free, Video, VideoNoInternet };
enum class FreeVaultOpenState { NotAvailable, NoInternet, NoFill, Free, Video };
/// The regular, the premium and the free vault.
enum class VaultType { Metal, Diamond, Wood };

/// Something that a vault may hold.
struct VaultItem {
    Brisklane::CurrencyType CurrencyType{};
    int Amount = 0;
    int RelativeProbability = 0;
    /// The running sum of the weights up to and including this item; see `VaultRewardConfig::Reset`.
    int AbsoluteProbability = 0;

    std::string ToString() const;
};

/// A loot table.
struct VaultRewardConfig {
    virtual ~VaultRewardConfig() = default;

    std::vector<VaultItem> VaultItems;
    int ProbabilitySum = 0;

    virtual void Init() {}
    int NumOfVaultItems() const { return static_cast<int>(VaultItems.size()); }
    const VaultItem& GetVaultItem(int index) const { return VaultItems.at(index); }
    int GetProbabilitySum() const { return ProbabilitySum; }
    void AddVaultItem(CurrencyType currencyType, int amount, int probability);
    /// Sums the weights of the items that are not banned. Banned items keep their earlier sum.
    void Reset(const std::set<CurrencyType>& bannedVaultItemTypes);
};

/// The diamond vault's table.
struct PremiumVaultRewardConfig : VaultRewardConfig {
    /// The smallest and largest amount by currency id; the largest and smallest int for a currency it does not hold.
    std::map<std::string, std::pair<int, int>> PremiumMinMaxes;

    void Init() override { EvaluateMinMaxes(); }
    void EvaluateMinMaxes();
};

/// Vault times and prices.
struct VaultConfig {
    /// As authored; `Init` turns them into the spans below.
    double VaultCrackTimeInMinutes = 0;
    double FreeVaultCrackTimeInMinutes = 0;
    double FreeVaultCrackTimeInMinutesPaidUsers = 0;
    TimeSpan VaultOriginalCrackTime;
    TimeSpan FreeVaultCrackTime;
    TimeSpan FreeVaultCrackTimePaidUsers;

    /// Gold bars.
    int VaultBuyPrice = 0;
    /// The diamond vault's price where the store gives none.
    int DiamontVaultOriginalPrice = 0;
    /// Dynamite to open a vault at once, in full and for the time that is left.
    int SpeedUpPrice = 0;
    int ModifiedSpeedUpPrice = 0;
    int ProbabilityPerVault = 0;
    int ProbabilityPerMin = 0;
    bool IsFreeVaultEnabled = true;

    void Init();
};

/// The vault set-up in force.
struct VaultData {
    std::shared_ptr<VaultConfig> CurrentVaultConfig;
    std::shared_ptr<PremiumVaultRewardConfig> PremiumVaultConfig;
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    int ItemsInVaultDefault = 3;
    int ItemsInVaultFree = 3;
    int ItemsInVaultPremium = 5;

    /// Whether the backend's catalogue sells the diamond vault.
    bool DiamondVaultForMoney() const;
};

/// What the vault's information dialog shows.
struct VaultInfoDialogData : Engine::Record {
    static constexpr const char* ClaimButtonLocalizationKey = "score.prgrs.screen.button.claim";

    std::vector<VaultItem> Rewards;
    Brisklane::VaultType VaultType{};
    std::string PriceCurrencyId;
    std::string PriceAmount;
    bool ForMoney = false;
    /// The store's price, shown in place of `PriceAmount` when `ForMoney`.
    Engine::OutsideText StorePrice;
    bool IsProgressionTokenEvent = false;
    Engine::Sprite* TokenSprite = nullptr;
    std::optional<TimeSpan> UnlockTime;
    DialogAction CustomButtonAction{};
    Payload CustomButtonActionData;
    std::string CustomButtonTextLocalizationKey;
    bool HideButtonPriceIcon = false;
    bool BlockCloseUntilClaim = false;

    bool IsMetal() const { return VaultType == Brisklane::VaultType::Metal; }
    bool HasCustomButtonAction() const { return CustomButtonAction != DialogAction{}; }
};

} // namespace Korvalen::Brisklane
