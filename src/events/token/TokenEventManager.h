#pragma once

#include "data/events/TokenEventConfig.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "events/LiveEvent.h"
#include "meta/MetaTokenEvent.h"
#include "services/DeepLinkManager.h"

#include <map>
#include <optional>
#include <vector>

namespace Korvalen::Engine {
class Image;
}

namespace Korvalen::Enterprise {
class AppSession;
class BackendConfigurationManager;
class IPreferences;
class MainExecutor;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

namespace Config {
struct GameBackendConfiguration;
struct TokenLiveOpsEvent;
struct TokenEventDealConfiguration;
} // namespace Config

class AtlasImage;
class BaseGameState;
class MetEvent;
class BrskBackendHelper;
class BrskCurrencyManager;
class BrskGameStateManager;
class BrskPersistenceManager;
class CharacterManager;
class CurrencyAccount;
class DoublerRouletteEventManager;
class PlaceableObject;
class TokenPickupsConfig;
class TransportMetaCollectionManager;
class TutorialManager;
class VaultInfoDialogManager;
class VaultManager;
struct DefaultGridConfig;
struct VaultItem;
struct TokenEventDealDefaults;

/// Schedules the token events, and keeps the player's progress in the running one. It follows the pattern of the
/// other timed events: a different event found while the player is away from home waits for the next home state.
/// Its times compare the device's local calendar with the schedule's UTC calendar values, as they stand.
class TokenEventManager : public Engine::Trackable, public MetaTokenEvent, public TokenEventLinks, public LiveEvent {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Enterprise::MainExecutor> MainExecutor;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskBackendHelper> BackendHelper;
    Dep<Enterprise::AppSession> AppSession;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::VaultInfoDialogManager> VaultInfoDialogManager;
    /// These may be unset.
    BrskGameStateManager* GameStateManager = nullptr;
    Brisklane::DeepLinkManager* DeepLinkManager = nullptr;
    Brisklane::DoublerRouletteEventManager* DoublerRouletteEventManager = nullptr;

    TokenEventManager();
    ~TokenEventManager() override;

    void Init(TokenPickupsConfig* pickups);
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    /// Runs on every change of game state, with the state being entered.
    void StateExit(BaseGameState* nextState, const Payload& data);

    /// Read afresh each time: the first read that finds the event running reports its start.
    bool Enabled() override;
    using Leave = LiveActOf<TokenEventManager>;
    /// Leave of this event for `act` now, by the one clock, or nothing once it is over.
    [[nodiscard]] std::optional<Leave> Allows(std::string_view act) { return Grant(*this, act); }
    std::span<const std::string_view> OwnedCurrencies() const override;
    /// None without an event.
    std::shared_ptr<TokenEventConfig> Configuration() const override { return _configuration; }
    std::shared_ptr<TokenEventConfig> NewUnappliedConfiguration() const { return _newUnappliedConfiguration; }
    bool IsActive(const std::string& eventId);
    bool IsProgressionEvent() const;
    bool IsProgressionEventAndStillInTutorial();
    bool IsNotificationAllowed() const;
    bool IsSummerSportsActive();
    bool IsCarnivalActive();
    bool IsReskinActive() { return IsCarnivalActive(); }
    bool IsSportsLeagueActive();
    bool IsRestoreThePlanetActive();
    bool HasInteractableObstacles() const;
    bool AreInteractableObstaclesActive();
    /// What an interactive obstacle of that kind pays in the running event; 0 for any other placeable.
    int GetNumberOfTokensPerInteractiveObstacle(const PlaceableObject& obstacle) const;
    bool IsActiveTokenEventRewardSkin(const std::string& characterId);
    std::vector<std::string> GetTokenEventRewardsCharactersSkinsIds() const;
    float SpawnProbability() const;
    /// The template of the token that runs contain.
    Ref<PlaceableObject> Pickup() const;
    static std::string CachePath();
    /// Takes the whole token balance away, reported with the event's id.
    void ResetTokenCurrency(const std::string& tokenId);

    // The ladder of rungs, kept across launches.
    int CurrentRungIndex();
    /// Loops back to where the ladder repeats once it passes the last rung.
    void SetCurrentRungIndex(int index);
    int NextRungIndex() const { return _nextRungIndex; }
    int ProgressionEventLastUniqueRungIndex() const { return _lastUniqueRungIndex; }
    std::shared_ptr<TokenRung> CurrentRung();
    bool ProgressionTokenEventTutorialDone();
    void SetProgressionTokenEventTutorialDone(bool done);
    bool MaxRungReached() const;
    bool FlowersColored() const;
    void SetFlowersColored(bool colored);
    int MaterialSet() const;
    void SetMaterialSet(int set);
    bool ShowGoButtonTutorialHand();
    void SetShowGoButtonTutorialHand(bool show);
    bool EnoughTokensToClimb();
    int TokenBalance() const;
    bool UseFallbackReward();
    bool UseFallbackReward(const TokenRung& rung);
    /// The reward that the current rung gives: its fallback when the fallback rule holds.
    std::shared_ptr<Reward> CurrentRungReward();
    /// Takes the current rung's tokens, pays its reward and moves the ladder on, all in one act, and gives what it
    /// paid for the screen to show; a vault is counted here and opened by the screen, a character unlocked here is
    /// chosen there, and lucky cards are dealt there.
    /// None without a rung, and none, taking no token, where the cap of a balance would cut its reward.
    std::shared_ptr<Reward> ClaimRung(const Leave& leave);
    /// Whether the current rung's reward would land whole (`PrizeRoom`), and on the tutorial's rung the price that it
    /// hands over as well.
    bool RungLandsWhole();
    /// The same act for the rung of a player who wants no random loot, whose vault `reward` pays the `items` that its
    /// preview showed: the tokens are taken, the items credited and the ladder moved on. False, paying nothing,
    /// without a rung.
    bool ClaimFixedVaultRung(const Leave& leave, const Reward& reward, const std::vector<VaultItem>& items);

    // The event's flags, kept in preferences.
    bool IntroEnabled();
    void SetIntroEnabled(bool enabled);
    bool SendStartEvent();
    void SetSendStartEvent(bool send);
    bool ForceRouletteTokenReward() override;
    void SetForceRouletteTokenReward(bool force) override;

    std::shared_ptr<TokenDeal> VideoDeal() const;
    std::shared_ptr<TokenDeal> TryGetCharacterDeal(const std::string& characterId) const;
    /// The event's id, or "NULL".
    std::string GetTokenEventStringAnalytics() const;
    bool UserIsLootHater() const;

    /// Tells analytics that the current rung is ready to claim: the tutorial's once, and each later one once its
    /// tokens are there. Nothing is claimed or paid here.
    void ReportRungReady();
    /// A free deal is paid once in each event; the claim is kept with the event's other progress, so a relaunch
    /// finds it and the next event offers the deal again.
    bool FreeDealClaimed(const TokenDeal& deal);
    /// Pays a free deal's reward and records the claim. False, paying nothing, once the deal is claimed.
    bool ClaimFreeDeal(const Leave& leave, const TokenDeal& deal);
    /// Records the claim of a free deal that its screen pays (a vault, a spin, cards). False once it is claimed.
    bool TakeFreeDealClaim(const TokenDeal& deal);
    /// A paid deal of the shop's rows, bought in one act: its price is taken and its reward paid together. False,
    /// taking and paying nothing, while the balance is short of the price. A vault counted here is opened by the
    /// screen, and a character unlocked here is chosen there.
    bool BuyCurrencyDeal(const Leave& leave, const TokenDeal& deal);
    bool BuyCharacterDeal(const Leave& leave, const TokenDeal& deal);
    bool BuyVaultDeal(const Leave& leave, const TokenDeal& deal);
    void TakeVideoCurrency(const Leave& leave, const std::string& currencyId, int amount);
    /// False, taking nothing, once the event is over.
    [[nodiscard]] bool TakeGachaCurrency(const Payload& deal);
    void Restore();

    void AddWatchVideoEvent(const std::string& eventId, bool premium, const std::string& entryPoint);
    void AddWatchVideoEventProgressionEvent(const std::string& eventId, bool premium, bool fromProgressionAsset);
    void AddRewardClaimedEvent(const Reward& reward, int price);
    void AddLiveopsFeatureAppEnterEvent(const std::string& eventId) override;
    void AddLiveopsFeatureDeeplinkStartEvent() override;
    static void ReportFault(const std::string& reason);

    /// A deal's own picture when it has one, else the atlas's picture of its reward. Throws for a kind of reward that
    /// has none. For the event's screen, which it stands with (ui/events/token/).
    static void SetRewardImage(const TokenDeal& deal, const Reward& reward, AtlasImage& atlasImage,
                               Engine::Image& pictureImage);

protected:
    bool LiveNow() override { return Enabled(); }

private:
    using DealDefaults = std::map<std::string, TokenEventDealDefaults, std::less<>>;

    // TokenEventManager.cpp: scheduling and lifecycle
    /// The event of the token currency's line that the player has met, which the digging event shares.
    MetEvent Met() const;
    const Config::TokenLiveOpsEvent* FindCurrentTokenEventData() const;
    std::shared_ptr<TokenEventConfig> TryGetNewConfiguration();
    void TryFindAndStartNewConfig(BaseGameState* state);
    void TryDisposeOfPreviousConfigAndApplyNew(BaseGameState* state);
    void TryClearTokenEventConfiguration(BaseGameState* state);
    void TryStartCurrentEventConfiguration();
    void CheckEventStart();
    void CalculateEventEndTime();
    /// Reads the current event's window and the player's days again where the device's zone has moved since they
    /// were read, as the next launch would read them, so that a move with the game running keeps the event met.
    void HoldInZoneOfNow();
    /// Takes the tokens back when the line has moved on to this entry, unless `startedBefore`, which the event's own
    /// keys tell, says the player has been in it all along.
    void CheckEventChange(bool startedBefore);
    bool GetFlag(const char* key, std::optional<bool>& cache);
    void SetFlag(const char* key, std::optional<bool>& cache, bool value);

    // TokenEventManager.Parse.cpp: from the schedule's entry and the event's data to a configuration
    void SetDealDefaults();
    bool ParseBaseTokenEventConfigData(const BaseTokenEventData& data, TokenEventConfig& configuration,
                                       const Config::TokenLiveOpsEvent& entry);
    bool ParseProgressionTokenEventConfigData(TokenEventConfig& configuration, const BaseTokenEventData& data,
                                              const Config::TokenLiveOpsEvent& entry);
    void ParseReskinnableWorldTokenEventConfigData(TokenEventConfig& configuration, const BaseTokenEventData& data,
                                                   const Config::TokenLiveOpsEvent& entry) const;
    std::vector<std::shared_ptr<TokenDeal>> ParseDefaultDeals(const BaseTokenEventData& data,
                                                              const DealDefaults& defaults) const;
    std::vector<std::shared_ptr<TokenDeal>>
    ParseCustomDeals(const std::vector<Config::TokenEventDealConfiguration>& deals) const;
    bool IsValidDealData(const std::string& dealName, const std::string& rewardValue) const;
    std::shared_ptr<Reward> ParseReward(const std::string& type, const std::string& value, int amount) const;
    bool HasPicture(const Reward& reward) const;
    std::shared_ptr<CachedSprite> RewardIcon(const Reward& reward) const;
    void TrySetConfigCreatives(TokenEventConfig& configuration);

    // TokenEventManager.Progression.cpp
    /// The rung saved under `key`, from `least` to the ladder's last; `fallback` for one that the ladder lacks.
    int SavedRungIndex(const char* key, int fallback, int least);
    /// The rung last reported ready to claim: the last one where neither copy can be read, so none is reported twice.
    int LastRungReportedReady();
    /// The names of the free deals claimed in the running event: every free deal of it where neither copy can be read.
    std::vector<std::string> FreeDealsClaimed();
    void StartProgression();
    void SendRewardReadyEvent();
    std::string EventIdData() const;

    std::shared_ptr<TokenEventConfig> _configuration;
    std::shared_ptr<TokenEventConfig> _newUnappliedConfiguration;
    std::vector<Config::TokenLiveOpsEvent> _cachedTokenLiveOpsEvents;
    bool _hasCachedList = false;
    bool _isDiggingEventActive = false;
    bool _avoidClearingEvent = false;
    std::optional<TimeSpan> _duration;
    Ref<PlaceableObject> _pickup;
    DealDefaults _dealDefaultsByNameShort;
    DealDefaults _dealDefaultsByNameLong;
    bool _enabled = false;
    /// The zone's offset from UTC when the current event's times were last read.
    TimeSpan _heldOffset;

    std::optional<bool> _introEnabled;
    std::optional<bool> _sendStartEvent;
    std::optional<bool> _forceRouletteTokenReward;
    std::optional<int> _currentRungIndex;
    std::optional<bool> _tutorialDone;
    std::optional<bool> _showGoButtonTutorialHand;
    int _nextRungIndex = 1;
    int _lastUniqueRungIndex = 0;
    /// The rung last reported ready to claim.
    int _lastRungReportedReady = -1;
    /// The free deals that an event holds are far fewer.
    static constexpr std::size_t MostFreeDealsClaimed = 64;
    bool _tutorialRewardReadyEventSent = false;
    int64_t _cachedProgressionEventStartDate = 0;
};

} // namespace Korvalen::Brisklane
