/*
 * Keeps the state of the player's vaults: the countdowns of the metal and the free vault, the
 * counts of opened vaults and the vaults still owed. Init reads this state from UserPrefs, then
 * subscribes to the loot tables and to the backend configuration, which can change prices and
 * waits while the game runs. SetVaultCrackTime and SetFreeVaultTime change the member and its
 * saved value together. The least date stands for no countdown, and the checks of whether the
 * metal vault is waiting or ready rest on that.
 */
#include "meta/shop/VaultManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/DefaultGridConfig.h"
#include "data/shop/BrskIapPack.h"
#include "data/shop/IapPacks.h"
#include "engine/core/Enum.h"
#include "engine/core/math/Math.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/Countdown.h"
#include "foundation/util/BuildConfig.h"
#include "foundation/util/OutsideValues.h"
#include "meta/EventSources.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/gamecenter/AchievementManager.h"

namespace Korvalen::Brisklane {

namespace {

using Engine::Clock;

constexpr const char* CrackTimeKey = "VaultManager.VaultCrackTimestamp";
constexpr const char* FreeVaultTimeKey = "VaultManager.FreeVaultReceivedTimestamp";
constexpr const char* OpenCountKey = "VaultManager.OpenVaultCount";
constexpr const char* OpenedSinceVideoKey = "VaultManager.OpenVaultSinceLastWatchVideoCount";
// Coupons were the first to grant vaults, and players' devices hold these names.
constexpr const char* PendingPremiumVaultsKey = "CouponManager.PendingVaultsKey";
constexpr const char* PendingFreeVaultsKey = "CouponManager.PendingFreeVaultsKey";

constexpr int FirstFreeVaultHours = 4;
constexpr int FirstFreeVaultSecondsInDevelopment = 30;

} // namespace

// EnumName and ParseEnum work with these names, and the vaults owed are saved by them. A renamed
// Free or Video would make entries already saved unknown, and ReadSaved would drop them.
DESCRIBE_ENUM(VaultOpenType, None, Timeout, Dynamite, Free, Diamond, Video);

namespace {

/// A vault's time as the save keeps it, or none (the least date) where there is none. One that is no date, or no
/// moment (a time of the device's clock, which the vault's UTC times cannot be measured against), is reported and read
/// as the greatest date, which the caller replaces: a damaged time neither loses the vault's wait with no word, nor
/// opens it sooner, nor stops the game where it is measured.
DateTime ReadTime(const char* key, std::string_view then) {
    const std::optional<std::string> text = UserPrefs::GetStringOrNull(key);
    // A cleared countdown is saved as the least date, so finding it here is no damage. Text that
    // is no number does not compare equal and goes on to the check below.
    if (!text || Engine::TryParseLong(*text) == DateTime::MinValue().ToBinary()) return DateTime::MinValue();
    const DateTime time = UserPrefs::GetDateTime(key, DateTime::MinValue());
    // The saved least date has already returned, so getting it here means that GetDateTime fell
    // back to its default over a text it could not read.
    if (time != DateTime::MinValue() && time.Kind() == Engine::DateTimeKind::Utc) return time;
    SavedDataDamage::Report(key, fmt::format("\"{}\" is no moment: {}", *text, then));
    return DateTime::MaxValue();
}

} // namespace

void VaultManager::Init() {
    // Comes first because OnGridUpdate copies DefaultVaultConfig and clamps the times read from
    // the save.
    ReadSaved();
    ListenToLootTables();
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &VaultManager::OnGridUpdate);
}

void VaultManager::ReadSaved() {
    DefaultVaultConfig = DefaultGridConfig->VaultConfig;
    Data.GridIapPackManager = GridIapPackManager;
    // Set before the times are looked at, since starting a countdown afresh takes its length from
    // the current configuration.
    Data.CurrentVaultConfig = DefaultVaultConfig;

    _vaultCrackingFinishTime = ReadTime(CrackTimeKey, "the vault in stock is cracked afresh");
    _freeVaultCrackingFinishTime = ReadTime(FreeVaultTimeKey, "the free vault's wait starts afresh");
    // A vault that was being cracked goes on being cracked, from now.
    if (_vaultCrackingFinishTime == DateTime::MaxValue()) StartCrackingVault();
    // Saved counts, the vaults still owed to the player among them, are held to the rule as they are read back.
    const auto count = [](const char* key) {
        return SavedDataDamage::ReadInt(UserPrefs::Preferences(), key, 0, 0, Outside::Cap);
    };
    _openVaultCount = count(OpenCountKey);
    _openVaultSinceLastWatchVideoCount = count(OpenedSinceVideoKey);
    _pendingPremiumVaultCount = count(PendingPremiumVaultsKey);
    _pendingFreeVaults = UserPrefs::GetCollectionAsList(PendingFreeVaultsKey);
    std::erase(_pendingFreeVaults, "");
    // A free vault is owed as one free or paid with a video: an entry that names any other is a damaged one, which the
    // shop would open as a vault of no kind.
    const auto unknown = [](const std::string& name) {
        // A name that cannot be parsed comes back as None and fails both comparisons, as does a
        // real but unfit one such as Diamond.
        const VaultOpenType type = GetVaultOpenType(name);
        return type != VaultOpenType::Free && type != VaultOpenType::Video;
    };
    // The cleaned list is saved only if something was dropped, so the same entries are not
    // reported again at the next start.
    if (const auto dropped = std::erase_if(_pendingFreeVaults, unknown)) {
        SavedDataDamage::Report(PendingFreeVaultsKey, fmt::format("{} of the vaults owed are of no kind", dropped));
        UserPrefs::SetCollection(PendingFreeVaultsKey, _pendingFreeVaults);
    }
    // Runs after the metal countdown may have been restarted, so that a restarted one is dropped
    // again if the balance holds no vault for it.
    FixNegativeBalance();
    // The free vault has no state without a countdown: both a missing time and a damaged one start
    // a new wait.
    if (_freeVaultCrackingFinishTime == DateTime::MinValue() || _freeVaultCrackingFinishTime == DateTime::MaxValue())
        ResetFreeVaultTime();
    TryToClampCrackingTimes();
}

void VaultManager::Restore() {
    // With the tutorial done the count becomes 2, which is no longer below RiggedVaults, so the
    // next vaults roll from the table. Otherwise the count in memory is written into the replaced
    // record.
    if (TutorialManager->IsVaultTutorialDone()) _openVaultCount = RiggedVaults;
    UserPrefs::SetInt(OpenCountKey, _openVaultCount);
    FixNegativeBalance();
}

void VaultManager::FixNegativeBalance() {
    const int balance = PurchaseHelper->GetVaultBalance();
    // The balance is read once. At 0 only the countdown goes; at -1 the countdown goes and a vault
    // is given as well.
    if (balance <= 0) ClearVaultCrackTimestamp();
    if (balance < 0) PurchaseHelper->GiveVault(1, "Restore");
}

void VaultManager::OnGridUpdate(const GameBackendConfiguration& configuration) {
    try {
        if (configuration.Ext && configuration.Ext->VaultSettings) {
            // A time that the document leaves out keeps the game's own: none sent holds a vault back as long as ever.
            const auto vaultConfig = std::make_shared<VaultConfig>(Need(DefaultVaultConfig));
            // The exception to that: this time is carried over from the configuration in force,
            // and lasts until a document sends another.
            vaultConfig->FreeVaultCrackTimePaidUsers = CurrentVaultConfig().FreeVaultCrackTimePaidUsers;
            ParseVaultConfig(*configuration.Ext->VaultSettings, *vaultConfig);
            // Put in force only after parsing has succeeded.
            Data.CurrentVaultConfig = vaultConfig;
        }
        // Runs without vault settings too, so each update holds the saved times to the waits in
        // force.
        TryToClampCrackingTimes();
    } catch (const Engine::ArgumentError&) {
        // A time that no span or date can hold.
        Data.CurrentVaultConfig = DefaultVaultConfig;
        // The clamp is repeated because the throw may have come before it, or between its two
        // halves.
        TryToClampCrackingTimes();
    }
}

void VaultManager::ParseVaultConfig(const Config::VaultSettings& vaultSettings, VaultConfig& vaultConfig) {
    // Prices and probabilities are taken over as they come; only the times below can be left out.
    vaultConfig.VaultBuyPrice = vaultSettings.Price;
    vaultConfig.DiamontVaultOriginalPrice = vaultSettings.PremiumVaultPrice;
    vaultConfig.SpeedUpPrice = vaultSettings.SpeedUpPrice;
    vaultConfig.ProbabilityPerVault = vaultSettings.ProbabilityPerVault;
    vaultConfig.ProbabilityPerMin = vaultSettings.ProbabilityPerMin;
    const auto setIfSent = [](TimeSpan& time, const std::optional<double>& seconds) {
        if (seconds) time = TimeSpan::FromSeconds(*seconds);
    };
    setIfSent(vaultConfig.VaultOriginalCrackTime, vaultSettings.VaultCrackTime);
    setIfSent(vaultConfig.FreeVaultCrackTime, vaultSettings.FreeVaultCrackTime);
    setIfSent(vaultConfig.FreeVaultCrackTimePaidUsers, vaultSettings.FreeVaultCrackTimePaidUsers);
}

// Shortens waits and does not lengthen them. With a crack time of 3 hours, a finish 5 hours away
// moves to 3 hours from now, and one 2 hours away stays. This also limits the wait after the clock
// has been set back. A cleared countdown is the least date, so it is left alone.
void VaultManager::TryToClampCrackingTimes() {
    const DateTime latestFree = Clock::UtcNow() + CurrentVaultConfig().FreeVaultCrackTime;
    if (latestFree < _freeVaultCrackingFinishTime) SetFreeVaultTime(latestFree);

    const DateTime latestCrack = Clock::UtcNow() + CurrentVaultConfig().VaultOriginalCrackTime;
    if (latestCrack < _vaultCrackingFinishTime) SetVaultCrackTime(latestCrack);
}

// Begins a full wait from now, whatever was left of an earlier one.
void VaultManager::StartCrackingVault() {
    SetVaultCrackTime(Clock::UtcNow() + CurrentVaultConfig().VaultOriginalCrackTime);
}

// The least date passed here clears the countdown, and ReadTime recognises it at the next start.
void VaultManager::SetVaultCrackTime(DateTime finishTime) {
    _vaultCrackingFinishTime = finishTime;
    UserPrefs::SetDateTime(CrackTimeKey, finishTime);
}

TimeSpan VaultManager::GetCountdownTimeLeft() const {
    return Engine::Countdown::Until(_vaultCrackingFinishTime);
}

// A fraction of 1, not of 100: with 2700 seconds left of 10800 it gives 0.25. Time left counts as
// at least one second, so the result stays above zero when the countdown is over.
float VaultManager::GetCountdownTimeLeftPercentage() const {
    const auto secondsLeft = static_cast<float>(std::max(GetCountdownTimeLeft().TotalSeconds(), 1.0));
    return secondsLeft / static_cast<float>(CurrentVaultConfig().VaultOriginalCrackTime.TotalSeconds());
}

bool VaultManager::VaultInStockButNotBeingCracked() const {
    return PurchaseHelper->GetVaultBalance() > 0 && !HasCrackTime();
}

bool VaultManager::IsVaultReadyToOpen() const {
    return PurchaseHelper->GetVaultBalance() > 0 && IsVaultCrackedButPrizeHasntBeenClaimed();
}

void VaultManager::TryCrackVault(int secondsBeforeCrack) {
    // Writes the member directly, so the saved finish time stays as it was. Zero or a negative
    // number ends the countdown at once; without a countdown nothing happens.
    if (HasCrackTime()) _vaultCrackingFinishTime = Clock::UtcNow().AddSeconds(secondsBeforeCrack);
}

TimeSpan VaultManager::GetFreeCountdownTimeLeft() const {
    return Engine::Countdown::Until(_freeVaultCrackingFinishTime);
}

void VaultManager::SetFreeVaultTime(DateTime finishTime) {
    _freeVaultCrackingFinishTime = finishTime;
    UserPrefs::SetDateTime(FreeVaultTimeKey, finishTime);
}

void VaultManager::ResetFreeVaultTime() {
    const VaultConfig& config = CurrentVaultConfig();
    // Where videos are disabled the wait for paid users applies.
    const bool hasNoVideos = VideoClipManager->IsAbTestVideoDisabled;
    SetFreeVaultTime(Clock::UtcNow() + (hasNoVideos ? config.FreeVaultCrackTimePaidUsers : config.FreeVaultCrackTime));
}

// Gives the first free vault a wait of its own: 30 seconds in a development build, 4 hours
// otherwise, or the regular wait where videos are disabled. A later clamp still cuts the 4 hours
// if FreeVaultCrackTime is shorter.
void VaultManager::SetTutorialFreeVaultTime() {
    if (BuildConfig::IsDevel) {
        SetFreeVaultTime(Clock::UtcNow().AddSeconds(FirstFreeVaultSecondsInDevelopment));
    } else if (VideoClipManager->IsAbTestVideoDisabled) {
        ResetFreeVaultTime();
    } else {
        SetFreeVaultTime(Clock::UtcNow().AddHours(FirstFreeVaultHours));
    }
}

bool VaultManager::IsFreeVaultAvailable() const {
    return CurrentVaultConfig().IsFreeVaultEnabled && TutorialManager->IsVaultTutorialDone();
}

bool VaultManager::FreeVaultAvailableAndReadyToOpen() const {
    return GetFreeCountdownTimeLeft() <= TimeSpan::Zero() && IsFreeVaultAvailable();
}

void VaultManager::IncrementVaultNumber(int amount, std::string_view source) {
    // An opened vault is taken as a debit: no credit takes from a balance.
    if (amount < 0)
        PurchaseHelper->TakeVault(Math::WrappingMultiply(amount, -1), source);
    else
        PurchaseHelper->GiveVault(amount, source);
}

void VaultManager::IncrementOpenedVaultCount() {
    // ShouldCurrentVaultBeRigged reads this count, so a vault has to be rolled before it is
    // counted. Counts of 0 and 1 give the two rigged vaults; counted too early, the second would
    // already roll from the table.
    UserPrefs::SetInt(OpenCountKey, ++_openVaultCount);
    AchievementManager->OnOpenVault();
}

void VaultManager::IncrementOpenedVaultSinceLastVideoOfferCount(bool reset) {
    _openVaultSinceLastWatchVideoCount = reset ? 0 : _openVaultSinceLastWatchVideoCount + 1;
    UserPrefs::SetInt(OpenedSinceVideoKey, _openVaultSinceLastWatchVideoCount);
}

// A negative value takes off vaults that have been opened.
void VaultManager::AdjustPremiumVaultCount(int value) {
    _pendingPremiumVaultCount += value;
    UserPrefs::SetInt(PendingPremiumVaultsKey, _pendingPremiumVaultCount);
}

// Only Free and Video outlast a restart, as ReadSaved drops entries of other kinds.
void VaultManager::AddFreeVault(VaultOpenType openType) {
    _pendingFreeVaults.push_back(Engine::EnumName(openType));
    UserPrefs::SetCollection(PendingFreeVaultsKey, _pendingFreeVaults);
}

void VaultManager::RemoveFreeVault() {
    if (_pendingFreeVaults.empty()) return;
    // New vaults are added at the back, so the front entry is the one owed the longest.
    _pendingFreeVaults.erase(_pendingFreeVaults.begin());
    UserPrefs::SetCollection(PendingFreeVaultsKey, _pendingFreeVaults);
}

VaultOpenType VaultManager::GetVaultOpenType(std::string_view name) {
    // None doubles as the answer for a name that cannot be parsed, so a caller cannot tell the two
    // apart.
    return Engine::ParseEnum<VaultOpenType>(name).value_or(VaultOpenType::None);
}

std::string VaultManager::GetVaultType(VaultOpenType vaultType, VaultOpenType vaultOpenSubtype) {
    // The subtype matters for a free vault opened by a video and is ignored for the rest.
    const bool isFreeForVideo = vaultType == VaultOpenType::Free && vaultOpenSubtype == VaultOpenType::Video;
    return isFreeForVideo ? "free-video" : Engine::EnumName(vaultType);
}

bool VaultManager::IsCharacterOrYardUpgradeAvailableForCurrency(CurrencyType currencyType) const {
    return YardManager->IsUpgradeAvailableForCurrency(currencyType) ||
           CharacterManager->CanAnyCharacterBeUpgradeableForCurrency(currencyType);
}

void VaultManager::CompleteVaultTutorial() {
    // A second call stops here, so it neither overwrites the recorded number of runs nor restarts
    // the free vault's first wait.
    if (TutorialManager->IsVaultTutorialDone()) return;
    const auto user = PersistenceManager->UserEntity();
    user->NumberOfRunsWhenVaultCompleted = user->NumberOfAllRuns;
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::VaultTutorial);
    // IsFreeVaultAvailable depends on the tutorial being done, so this is the wait before the
    // first free vault can be opened.
    SetTutorialFreeVaultTime();
}

void VaultManager::TellMissionsOfOpenedVault() {
    MissionManager->OpenedVault();
}

// The vault's record asks the catalogue, which stands with the shop, not with the records.
bool VaultData::DiamondVaultForMoney() const {
    // The catalogue is asked for the pack only once it is ready; until then the answer is no.
    // ReadSaved hands GridIapPackManager to the record, so it has to run before this is called.
    return GridIapPackManager->Ready() && GridIapPackManager->GetPack(IapPacks::Instance().DiamondVault->IapId());
}

} // namespace Korvalen::Brisklane
