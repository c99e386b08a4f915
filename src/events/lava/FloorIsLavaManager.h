#pragma once

#include "data/events/FloorIsLavaConfig.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/time/CountedDay.h"
#include "events/BaseLiveOpsEventManager.h"
#include "foundation/json/AmountOrName.h"
#include "meta/MetaLavaPass.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {
class IPreferences;
class StoreIapPackManager;
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

namespace Config {
struct FloorIsLavaMilestoneConfiguration;
struct LiveOpsFloorIsLavaBackendConfig;
} // namespace Config

class AtlasImage;
class BaseGameState;
class BrskCurrencyManager;
class BrskIapPack;
class BrskPersistenceManager;
class CharacterManager;
class GachaRewardManager;
class PurchaseHelper;
struct RunnerEntryData;

class TokenPickupsConfig;
class TutorialManager;
class VaultManager;
class YardManager;
class IapPacks;

/// Runs the floor-is-lava event: its schedule, its ladder of milestones with a free and a pass reward each, the pass,
/// and the free character's daily attempts. The player's progress is the balance of lava tokens; everything else that
/// must outlive a launch is kept in preferences under "FloorIsLavaManager.". Main thread only.
class FloorIsLavaManager : public LiveOpsEventManager<std::vector<Config::LiveOpsFloorIsLavaBackendConfig>>,
                           public MetaLavaPass {
public:
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::GlobalFloorIsLavaConfig> GlobalFloorIsLavaConfig;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    /// These may be unset, as in tests; what needs them is then skipped.
    Enterprise::StoreIapPackManager* StoreIapPackManager = nullptr;
    Brisklane::VaultManager* VaultManager = nullptr;
    Brisklane::GachaRewardManager* GachaRewardManager = nullptr;
    Brisklane::PurchaseHelper* PurchaseHelper = nullptr;
    Brisklane::YardManager* YardManager = nullptr;
    Brisklane::IapPacks* IapPacks = nullptr;
    /// The ladder and the choice of character before its first rung, which the event's join hands in once it has made
    /// them.
    Dep<BaseGameState> ProgressionState;
    Dep<BaseGameState> CharacterSelectionState;

    /// Screen memory kept across the event's states.
    float CachedScrollerPosition = 0;
    bool ShouldScrollToLastCachedPosition = false;
    int64_t LastCachedTokensAmount = 0;
    /// The player's own character while an event character runs.
    std::string ActualSelectedCharacterId;
    // Developer switches.
    int RunStartDifficultyDebug = 2;
    bool OverrideRunStartDifficultyDebug = false;
    bool InfiniteFreeCharacterAttemptsDebug = false;

    Event<> OnLavaPassPurchasePackChange;
    Event<> OnLavaPassBought;

    FloorIsLavaManager();
    ~FloorIsLavaManager() override;

    void Init(TokenPickupsConfig* pickups) override;
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration) override;
    void ClearConfiguration() override;
    bool Enabled() override;
    using Leave = LiveActOf<FloorIsLavaManager>;
    /// Leave of this event for `act` now, by the one clock, or nothing once it is over.
    [[nodiscard]] std::optional<Leave> Allows(std::string_view act) { return Grant(*this, act); }
    std::span<const std::string_view> OwnedCurrencies() const override;
    void OnStateExit(BaseGameState* nextState, const Payload& data);

    /// None without an event.
    std::shared_ptr<Brisklane::FloorIsLavaConfig> FloorIsLavaConfig() const;
    Brisklane::FloorIsLavaThemeConfig* FloorIsLavaThemeConfig() const { return _theme; }
    Brisklane::FloorIsLavaThemeConfig* GetFloorIsLavaThemConfigByTheme(FloorIsLavaTheme theme) const;
    std::string FreeCharacterId() const;
    std::string PremiumCharacterId() const;
    bool ShouldShowX2Image() const;
    int HardCurrencyLavaPassPrice() const;
    int FreeCharacterAttemptNoAdsPrice() const;

    bool CanShowEntryButton();
    /// Needs an event: ask `CanShowEntryButton` first.
    bool EnoughRunsCompleted() const;
    bool IsTutorialDone() const;
    void TryCompleteTutorial();
    bool IntroEnabled();
    void SetIntroEnabled(bool enabled);
    bool CanShowNewEventPopup();
    bool ShouldShowNewEventPopup() const;
    void SetShouldShowNewEventPopup(bool show);
    EventTime NextNewEventPopupShowTime() const;
    void SetNextNewEventPopupShowTime(EventTime time);
    bool IsNotificationAllowed();
    void TrySendStartEvent();
    /// The progression screen once the player has got anywhere, and else the choice of character.
    BaseGameState* GetFirstFloorIsLavaState(int additionalTokens = 0) const;
    void SaveUserState();

    // Milestones and rewards (FloorIsLavaManager.Rewards.cpp)
    int GetCurrentTokensAmount() const;
    void ResetTokenCurrency();
    std::shared_ptr<FloorIsLavaMilestone> FirstMilestone() const;
    std::shared_ptr<FloorIsLavaMilestone> LastUnlockedMilestone() const { return _lastUnlockedMilestone; }
    std::shared_ptr<FloorIsLavaMilestone> EndMilestone() const;
    void UpdateRewardsState(bool sendBqEvents);
    using Totals = std::map<std::string, int, std::less<>>;
    bool AccumulateRewardAmount(Totals& totals, std::vector<std::string>& characterIds, FloorIsLavaReward& reward,
                                bool immediatelyClaim);
    void SetUnclaimedRewards();
    using Rewards = std::vector<std::shared_ptr<FloorIsLavaReward>>;
    /// Pays what the player earned and did not claim, once; characters are unlocked but not listed.
    Rewards GetAllUnclaimedRewards(bool useCurrentConfiguration);
    bool RewardsClaimed() const { return _rewardsClaimed; }
    const Totals& UnclaimedRewards() const { return _unclaimedRewards; }
    const std::vector<std::string>& UnclaimedCharacterSkins() const { return _unclaimedCharacterSkins; }
    FloorIsLavaTheme UnclaimedRewardsTheme() const { return _unclaimedRewardsTheme; }
    /// Marks it claimed, and gives whether it did; the caller gives it. A rung that waits for a video is claimed only
    /// with the leave asked at the video's tap, and one whose bars the balance could not take whole stays unclaimed.
    bool ClaimMilestoneReward(const FloorIsLavaMilestone& milestone, FloorIsLavaReward& reward);
    bool ClaimMilestoneReward(const Leave& video, const FloorIsLavaMilestone& milestone, FloorIsLavaReward& reward);
    /// Whether a rung's reward lands whole on the player's balance, so that its claim, or the video for it, may be had.
    bool RewardLandsWhole(const FloorIsLavaReward& reward) const;
    void UpdateRewardStatesPreferences();
    void TryUpdateClaimedSkinsPreference(const std::string& characterId);
    void CheckRewardsForFallback();
    std::vector<std::string> GetProgressionRewardsCharactersSkinsIds() const;
    /// For the event's screens, which it stands with (ui/events/lava/).
    static void SetRewardImage(const Reward& reward, AtlasImage& image, Engine::Material* material);
    /// "999", or shortened from a thousand as every figure is (`ShortAmount`).
    static std::string FormatTokenAmount(int64_t amount);
    void SaveLastCachedTokensAmount(int64_t amount);
    void SavePreviousLastUnlockedMilestoneIndex(int index);
    int GetPreviousLastUnlockedMilestoneIndex() const;

    // The pass and the free attempts (FloorIsLavaManager.Pass.cpp)
    bool IsLavaPassBought() const { return _isLavaPassBought; }
    /// None while the store does not sell it.
    std::shared_ptr<Enterprise::PurchasePack> LavaPassPurchasePack() const { return _lavaPassPurchasePack; }
    BrskIapPack* GetLavaPassIapPack(const std::string& iapId) const;
    void OnStoreIapsChange();
    /// Sells the pass for dynamite with the event's leave; false, taking nothing, without the dynamite. What the store
    /// sells comes in through `MetaLavaPass`, which the store alone holds.
    bool SellLavaPassForDynamite(const Leave& leave);
    bool LavaPassOnSale() override { return Allows("pass").has_value(); }
    void TryGiveLavaPassRewards();
    static bool CanBuyLavaPassForHardCurrency();
    static bool CanShowAds();
    int RemainingFreeCharacterAttempts() const;
    void SetRemainingFreeCharacterAttempts(int attempts);
    EventTime NextFreeCharacterAttemptsCooldownTime() const;
    void SetNextFreeCharacterAttemptsCooldownTime(EventTime time);
    /// The day whose free attempts were given, which a move of the device's zone neither ends sooner nor gives again.
    Engine::CountedDay FreeCharacterAttemptsDay() const;
    /// When the next day's attempts come, on the local clock; the earliest date-time before the first.
    EventTime NextFreeCharacterAttemptsResetTime() const;
    bool CheckCanRunWithFreeCharacter() const;
    /// Uses one of the free character's attempts for a run.
    void OnRunWithFreeCharacter(const Leave& leave);
    /// What a run of the event starts from: with the free character (`free`, whose attempt the caller has used), the
    /// pass's hero (`passCharacter`), or one that the player paid for.
    std::shared_ptr<RunnerEntryData> EnterRun(const Leave& leave, bool free, bool passCharacter) const;
    /// Starts the cooldown from now, never past the coming refill.
    void SetNextFreeCharacterAttemptsCooldownTime();
    /// Counts today as the day of the attempts given.
    void CountFreeCharacterAttemptsDay();
    void TrySetFreeCharacterAttempts();
    void ResetFreeCharacterAttemptsDebug();
    int TotalRuns() const;
    void SetTotalRuns(int runs);
    int TotalFinishedRuns() const;
    void SetTotalFinishedRuns(int runs);

protected:
    std::shared_ptr<BaseLiveOpsEventConfig> GetNewConfig() override;
    void TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) override;

private:
    /// Marks the rung's reward claimed and pays it, in one act.
    bool MarkClaimed(const FloorIsLavaMilestone& milestone, FloorIsLavaReward& reward);
    void PayClaimed(const FloorIsLavaReward& reward);
    /// The pass is the player's: paid by the store (through `MetaLavaPass`) or for dynamite.
    void LavaPassBought() override;
    /// The character that the pass unlocks for good, chosen unless a run is on or the first tutorials are not done.
    void UnlockPassCharacter(const Brisklane::FloorIsLavaConfig& event, const BaseGameState* current);

    // FloorIsLavaManager.Parse.cpp
    const Config::LiveOpsFloorIsLavaBackendConfig* GetCurrentLiveOpsFloorIsLavaEvent() const;
    /// The event that `entry` makes, or none, reported, where the entry cannot be one.
    std::shared_ptr<Brisklane::FloorIsLavaConfig>
    ParseFloorIsLavaEventConfig(const Config::LiveOpsFloorIsLavaBackendConfig& entry) const;
    /// The event, or throws a refusal that says why the entry cannot be one; a rung refused is reported alone.
    std::shared_ptr<Brisklane::FloorIsLavaConfig> ReadEvent(const Config::LiveOpsFloorIsLavaBackendConfig& entry) const;
    /// The rung that `source` makes, `required` tokens from the start once it is added, or throws a refusal.
    std::shared_ptr<FloorIsLavaMilestone> ReadMilestone(const Config::FloorIsLavaMilestoneConfiguration& source,
                                                        int& required) const;
    std::shared_ptr<FloorIsLavaReward> GetReward(const std::string& id, const std::optional<Json::AmountOrName>& value,
                                                 bool isFromPass) const;

    void StartFloorIsLavaEvent();
    void ResetPreferences();
    void LoadPreferences();
    /// The player's start of the event as saved; one that cannot be theirs is reported and read as now.
    EventTime SavedStart(const Brisklane::FloorIsLavaConfig& event);
    void ApplyTheme();
    void SetEndTime();
    void ClaimSnapshotRungs();
    std::vector<std::string> GetList(const std::string& key) const;
    void SetList(const std::string& key, const std::vector<std::string>& values);
    Brisklane::FloorIsLavaConfig& Need() const;

    Brisklane::FloorIsLavaThemeConfig* _theme = nullptr;
    std::shared_ptr<FloorIsLavaMilestone> _lastUnlockedMilestone;
    Totals _unclaimedRewards;
    /// The prizes left behind could not be read back: the rungs that they stand for stay the event's to pay.
    bool _unclaimedRewardsDamaged = false;
    std::vector<std::string> _unclaimedCharacterSkins;
    FloorIsLavaTheme _unclaimedRewardsTheme = FloorIsLavaTheme::Lava;
    std::vector<std::string> _skinsClaimedDuringEvent;
    bool _rewardsClaimed = false;
    bool _isLavaPassBought = false;
    std::shared_ptr<Enterprise::PurchasePack> _lavaPassPurchasePack;
    std::optional<bool> _introEnabled;
};

} // namespace Korvalen::Brisklane
