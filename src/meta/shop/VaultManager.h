#pragma once

#include "data/shop/VaultConfig.h"
#include "player/ConfigDispatcher.h"
#include "player/TutorialSources.h"
#include "services/ServiceSources.h"
#include "services/analytics/TutorialState.h"

namespace Korvalen::Brisklane::Config {

struct GameBackendConfiguration;
struct VaultSettings;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class AchievementManager;
class BrskPersistenceManager;
class BrskVideoClipManager;
class CharacterManager;
class ItemConfigEventManager;
class MetaMissions;
class PurchaseHelper;
class SharedEventsManager;
class TutorialManager;
class YardManager;
struct DefaultGridConfig;

/// How a vault is opened, which decides its loot table. The names are stored and reported.
enum class VaultOpenType {
    None,
    /// A metal vault whose countdown is over.
    Timeout,
    /// A metal vault opened at once.
    Dynamite,
    /// A wooden vault.
    Free,
    Diamond,
    /// A metal vault opened by a video; also the subtype of such a wooden one.
    Video
};

/// The player's vaults: their countdowns, those that were granted and wait to be opened, and the roll of their loot.
/// Times are UTC. Counters and times are stored as they change.
class VaultManager : public Engine::Trackable,
                     public UpdateItemConfigurationListener,
                     public TutorialVaults,
                     public ServiceVaults {
public:
    using Text = std::optional<std::string>;

    /// The slots for metal vaults.
    static constexpr int MaxVaults = 4;

    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<ConfigDispatcher> GridDispatcher;
    Dep<Brisklane::ItemConfigEventManager> ItemConfigEventManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<MetaMissions> MissionManager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<Brisklane::AchievementManager> AchievementManager;
    Dep<Enterprise::GridIapPackManager> GridIapPackManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<BrskVideoClipManager> VideoClipManager;

    /// Set these before a roll.
    VaultOpenType LastVaultOpenType = VaultOpenType::None;
    VaultOpenType LastVaultOpenSubtype = VaultOpenType::None;

    std::shared_ptr<VaultRewardConfig> CurrentVaultRewardConfig;
    std::shared_ptr<VaultRewardConfig> CurrentFreeVaultRewardConfig;
    std::shared_ptr<PremiumVaultRewardConfig> CurrentPremiumVaultRewardConfig;
    VaultData Data;
    std::shared_ptr<VaultConfig> DefaultVaultConfig;

    void Init();
    /// What `Init` reads back of the save: the vault being cracked, the free vault's time, the counts of vaults opened
    /// and the vaults owed.
    void ReadSaved();
    /// After the player's record has been replaced.
    void Restore();
    /// Drops a countdown that has no vault, and raises a negative balance by one.
    void FixNegativeBalance();
    /// The times and prices in force.
    VaultConfig& CurrentVaultConfig() const { return Need(Data.CurrentVaultConfig); }
    /// Sets the prices and the times that the document sends into `vaultConfig`, which keeps its own for a time not
    /// sent.
    static void ParseVaultConfig(const Config::VaultSettings& vaultSettings, VaultConfig& vaultConfig);

    // The metal vault.
    void StartCrackingVault();
    void SetVaultCrackTime(DateTime finishTime);
    void ClearVaultCrackTimestamp() { SetVaultCrackTime(DateTime::MinValue()); }
    DateTime GetCountdownEndTime() const { return _vaultCrackingFinishTime; }
    /// Negative once it is over, and without a countdown.
    TimeSpan GetCountdownTimeLeft() const;
    float GetCountdownTimeLeftPercentage() const;
    bool IsCountingDown() const { return GetCountdownTimeLeft() > TimeSpan::Zero(); }
    bool IsVaultCrackedButPrizeHasntBeenClaimed() const override { return HasCrackTime() && !IsCountingDown(); }
    bool IsVaultBeingCrackedOrPrizeHasntBeenClaimed() const { return HasCrackTime(); }
    bool VaultInStockButNotBeingCracked() const;
    bool IsVaultReadyToOpen() const;
    /// For the developer menu; the new time is not stored.
    void TryCrackVault(int secondsBeforeCrack);

    // The wooden vault.
    TimeSpan GetFreeCountdownTimeLeft() const;
    DateTime GetFreeCountdownEndTime() const { return _freeVaultCrackingFinishTime; }
    void SetFreeVaultTime(DateTime finishTime);
    void ResetFreeVaultTime();
    void SetTutorialFreeVaultTime();
    bool IsFreeVaultAvailable() const;
    bool FreeVaultAvailableAndReadyToOpen() const;

    // Counters, and granted vaults.
    /// A negative amount takes vaults away.
    void IncrementVaultNumber(int amount, std::string_view source);
    int OpenVaultCount() const override { return _openVaultCount; }
    void IncrementOpenedVaultCount();
    int OpenVaultSinceLastWatchVideoCount() const { return _openVaultSinceLastWatchVideoCount; }
    void IncrementOpenedVaultSinceLastVideoOfferCount(bool reset);
    int PendingPremiumVaultCount() const { return _pendingPremiumVaultCount; }
    /// Adds to the diamond vaults that wait to be opened.
    void AdjustPremiumVaultCount(int value);
    /// The names of their open types, oldest first.
    const std::vector<std::string>& PendingFreeVaults() const { return _pendingFreeVaults; }
    void AddFreeVault(VaultOpenType openType);
    void RemoveFreeVault();
    /// `None` for an unknown name.
    static VaultOpenType GetVaultOpenType(std::string_view name);

    // Loot, for the kind that `LastVaultOpenType` names (VaultManager.Loot.cpp).
    void UpdateItemConfig(const ItemConfig& config) override;
    void UpdateItemConfigToDefault(const std::string& itemId) override;
    int ItemsInVault() const;
    /// Rolls a whole vault, and credits it unless `forInfo` is set.
    std::vector<VaultItem> GetReceivedItems(bool forInfo = false);
    /// No currency comes twice until `sequenceStart` begins the next vault, and none whose amount the balance could not
    /// take whole comes at all. Throws when none is left.
    VaultItem GetVaultItem(bool sequenceStart);
    /// Whether a vault of the kind that `LastVaultOpenType` names would hold anything that lands whole; one that would
    /// not is not sold or opened.
    bool LootLandsWhole() const;
    /// The same for a vault opened as `type`.
    bool LootLandsWhole(VaultOpenType type);
    VaultItem GetRandomDiamondReward();
    VaultItem GetCorrectVaultItem(bool sequenceStart);
    void CreditItems(const std::vector<VaultItem>& items);
    /// The player's first vaults have fixed contents.
    bool ShouldCurrentVaultBeRigged() const { return IsCurrentVaultRegular() && _openVaultCount < RiggedVaults; }
    bool IsCurrentVaultRegular() const;
    /// The source that analytics report for an opening.
    static std::string GetVaultType(VaultOpenType vaultType, VaultOpenType vaultOpenSubtype);

    bool IsCharacterOrYardUpgradeAvailableForCurrency(CurrencyType currencyType) const;
    bool IsNotificationAllowed() const { return FreeVaultAvailableAndReadyToOpen() || IsVaultReadyToOpen(); }
    void CompleteVaultTutorial();
    void TellMissionsOfOpenedVault();

    // Analytics (VaultManager.Analytics.cpp).
    /// For a wooden or diamond vault that an event gave and opened itself.
    void TrackFixedRewardVaultOpened(VaultOpenType openType);
    void TrackVaultOffer(std::optional<VaultOpenState> openButtonState, std::string_view eventId);
    void TrackVaultVideoOffer(std::string_view eventId, std::optional<bool> gotReward = {}, bool forceActive = false,
                              const Text& failReason = {}, const Text& providerId = {});
    void TrackVaultNoVideoOffer(std::string_view eventId, std::string_view openType);
    void AddEventVaultTutorialStep(TutorialState tutorialState, int stepId, const std::string& source);

private:
    static constexpr int RiggedVaults = 2;

    void ListenToLootTables();
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void TryToClampCrackingTimes();
    bool HasCrackTime() const { return _vaultCrackingFinishTime != DateTime::MinValue(); }
    VaultRewardConfig& CurrentLootTable() const;
    /// The kinds of the current table of which an amount would not land whole on its balance.
    std::set<CurrencyType> FullKinds() const;
    bool HasWholeItemLeft(bool sequenceStart) const;
    Text TutorialTag() const;

    std::set<CurrencyType> _bannedVaultItemTypes;
    DateTime _vaultCrackingFinishTime;
    DateTime _freeVaultCrackingFinishTime;
    int _openVaultCount = 0;
    int _openVaultSinceLastWatchVideoCount = 0;
    int _pendingPremiumVaultCount = 0;
    std::vector<std::string> _pendingFreeVaults;
};

} // namespace Korvalen::Brisklane
