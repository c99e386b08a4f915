#pragma once

#include "data/events/DiggingEventConfig.h"
#include "data/events/digging/LevelData.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "events/BaseLiveOpsEventManager.h"
#include "meta/MetaDiggingEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

namespace Config {
struct GameBackendConfiguration;
struct LiveOpsDiggingEventBackendConfig;
} // namespace Config

class BrskCurrencyManager;
class BrskPersistenceManager;
class CharacterManager;
class DoublerRouletteEventManager;
class MetEvent;
class PlaceableObject;
class TokenPickupsConfig;
class TutorialManager;
class VaultManager;
struct DefaultGridConfig;
struct DiggingEventData;
struct DiggingEventDataConfig;
struct GlobalDiggingEventConfig;

/// Runs the digging event: tokens picked up in runs are spent on the tiles of a row of levels, whose artifacts open
/// each level's chest. It keeps its own event rather than the base's, takes on a new one only at home, and gives each
/// player the event's days from the moment it first started on the device. Main thread only.
class DiggingEventManager : public LiveOpsEventManager<std::vector<Config::LiveOpsDiggingEventBackendConfig>>,
                            public MetaDiggingEvent {
public:
    static constexpr const char* HashIdKey = "DiggingEventHashId";
    static constexpr const char* UserStartDateKey = "DiggingEventUserStartDate";
    static constexpr const char* IntroKey = "DiggingEventIntro";
    static constexpr const char* SendStartEventKey = "DiggingEventSendStartEventKey";
    static constexpr const char* RouletteTokenRewardKey = "DiggingEventRouletteTokenReward";
    static constexpr const char* FinishedKey = "DiggingEventFinished";
    static constexpr const char* EventIdKey = "DiggingEventId";
    static constexpr const char* StartWindowTimeKey = "TokenEventStartWindowTime";
    static constexpr const char* TokenIdKey = "TokenEventTokenId";
    static constexpr const char* LevelStateKey = "DiggingEventCurrentLevelState";
    static constexpr const char* LevelIndexKey = "DiggingEventCurrentLevelIndex";
    static constexpr const char* TutorialFreeDigsKey = "DiggingEventTutorialFreeDigs";
    static constexpr const char* LevelsPath = "DiggingEvent/pirate_treasures";

    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::DoublerRouletteEventManager> DoublerRouletteEventManager;
    Dep<Brisklane::GlobalDiggingEventConfig> GlobalDiggingEventConfig;
    Dep<Brisklane::VaultManager> VaultManager;

    void Init(TokenPickupsConfig* pickups) override;
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration) override;
    /// Started, inside its window and its personal days, its pictures loaded, and its last chest not yet paid. The
    /// first read that finds it so sends the event's start.
    bool Enabled() override;
    using Leave = LiveActOf<DiggingEventManager>;
    /// Leave of this event for `act` now, by the one clock, or nothing once it is over.
    [[nodiscard]] std::optional<Leave> Allows(std::string_view act) { return Grant(*this, act); }
    std::span<const std::string_view> OwnedCurrencies() const override;
    bool CanShowEntryButton() { return Enabled(); }
    bool CanShowTutorialHand() const;
    /// What the home screen calls when it shows the button; `Enabled` does the sending.
    void TrySendStartEvent() { Enabled(); }

    /// Whether a digging entry of this configuration that names one of `events` is running now, ready or not; the
    /// token event withdraws then. `met` is the line's met event, by which the player holds its windows.
    static bool HasActiveDiggingEventConfiguration(const Config::GameBackendConfiguration& configuration,
                                                   const MetEvent& met, const DiggingEventDataConfig* events);

    std::shared_ptr<Brisklane::DiggingEventConfig> DiggingEventConfig() const override { return _config; }
    std::shared_ptr<Brisklane::DiggingEventConfig> NewUnappliedConfiguration() const { return _pending; }
    Ref<PlaceableObject> Pickup() const { return _pickup; }
    /// Disposes of the current event and forgets it.
    void TryClearCurrentConfiguration();
    /// Back to the first level, with no saved board.
    void ClearProgress();

    bool IsFinished();
    void SetIsFinished(bool finished);
    bool IntroEnabled();
    void SetIntroEnabled(bool enabled);
    /// Whether the next video roulette must offer tokens; the roulette clears it once it has.
    bool ForceRouletteTokenReward() override;
    void SetForceRouletteTokenReward(bool force) override;
    bool SendStartEvent();
    void SetSendStartEvent(bool send);

    // The board.

    const std::vector<std::shared_ptr<LevelData>>& Levels() const { return _levels; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    DiggingEventProgressBarData& ProgressBarData() { return _progressBar; }
    const std::vector<Artifact>& ArtifactTemplates() const { return _artifactTemplates; }

    std::shared_ptr<LevelData> GetCurrentLevelData() const;
    /// None on the last level.
    std::shared_ptr<LevelData> GetNextLevelData() const;
    std::shared_ptr<ChestData> GetCurrentChestsData() const;
    std::shared_ptr<ChestData> GetNextChestsData() const;
    bool CanSetNextLevel() const { return _currentLevelIndex < std::ssize(_levels) - 1; }
    bool CanSetPreviousLevel() const { return _currentLevelIndex > 0; }
    void SetNextLevel();
    void SetPreviousLevel();
    /// Completes the level and ticks its cell; moves on unless it is the last.
    void MarkLevelFinished();
    /// Pays the current level's chest and what its tiles still hold, and marks the level finished (and the event, after
    /// the last), all in one act, as one step of the save. Gives the chest's reward for the screen to show and open
    /// (a vault counted here is opened there, a character unlocked here is chosen there, lucky cards are dealt there);
    /// none without a level.
    std::shared_ptr<DiggingEventRewardData> ClaimChest();
    /// Pays a broken tile's prize and marks it collected, in one act; false, paying nothing, for a tile that holds
    /// none, is whole or was paid, and while a finished level's chest is owed, which pays it.
    bool CollectTileReward(Tile& tile);
    /// Pays every prize still held by the current level's tiles.
    void CollectRemainingTileRewards();
    void CompleteCurrentLevel();
    void UpdateProgressBar();
    /// A dig of the tile, which the event's leave pays for.
    void HitTile(const Leave&, Tile& tile) const { tile.DecreaseDurability(); }
    /// The first uncovered artifact that is not claimed yet, or none; the caller claims it.
    std::shared_ptr<Artifact> CheckForUnlockedArtifact() const;
    bool IsLevelFinished() const;
    /// The tiles from `start` outwards, nearest first, `start` left out. The steps are a column step and a row step.
    std::vector<std::shared_ptr<Tile>> BreakTilesInDirection(const Tile& start, int columnStep, int rowStep) const;
    /// The chest's reward, or its fallback in place of a character that the player owns already.
    std::shared_ptr<DiggingEventRewardData> GetLevelReward(const LevelData& level) const;
    std::vector<std::shared_ptr<Tile>> GetAllTilesWithUncollectedMiniRewards() const;
    /// Whether what the level still holds, its tiles' prizes and its chest's, would land whole (`PrizeRoom`): a dig
    /// takes its tokens for prizes that it cannot show, so none is made while the cap could cut one.
    bool LevelPaysWhole() const;
    /// The hits that a bomb's blast is still to deal as it plays, a tile once for each, planned by the dig that set it
    /// off: the board is saved as if they were dealt, so that a kill during the blast finds it whole.
    void PlanBlast(const Leave&, std::vector<std::shared_ptr<Tile>> hits) { _blast = std::move(hits); }
    /// Whether the blast still has a hit planned for the tile.
    bool BlastPlans(const Tile& tile) const;
    /// Lands one planned hit on the tile, and gives whether one was planned: a blast digs no further than its dig.
    bool DealBlastHit(Tile& tile);
    /// The tutorial's free digs left, once some have been spent on this event's first level; none before.
    std::optional<int> TutorialFreeDigs() const;
    /// Kept with the board's next save.
    void SetTutorialFreeDigs(int digs);
    void SaveUserState();
    /// Restores the saved level; a saved index that names no level is dropped with its board.
    void SetLevelsDataFromSavePrefs();
    /// Restores the saved tiles of the current level; a board that does not fit it is dropped.
    void SetCurrentTilesDataFromSavePrefs();
    std::string CurrentLevelStateToString() const;

    // Analytics.

    /// "object-click" and the like for the video that leads to the roulette.
    void AddWatchVideoEvent(const std::string& eventId, bool premium, const std::string& entryPoint) const;
    /// The event's id, or "NULL" without one.
    std::string GetDiggingEventStringAnalytics() const;

protected:
    std::shared_ptr<BaseLiveOpsEventConfig> GetNewConfig() override;

private:
    using Entries = std::vector<Config::LiveOpsDiggingEventBackendConfig>;

    void StateExit(BaseGameState* nextState, const Payload& data);
    const Entries* CachedEntries() const;
    /// The event of the token currency's line that the player has met, which the token events share.
    MetEvent Met() const;
    const Config::LiveOpsDiggingEventBackendConfig* FindCurrentDiggingEventData(const Entries& entries) const;
    std::shared_ptr<Brisklane::DiggingEventConfig> TryGetNewConfiguration(const Entries* entries);
    std::shared_ptr<Brisklane::DiggingEventConfig>
    ParseDiggingEventConfigData(const DiggingEventData& data, std::shared_ptr<Brisklane::DiggingEventConfig> config,
                                const Config::LiveOpsDiggingEventBackendConfig& entry);
    void TryFindAndStartNewConfig(const Entries* entries, BaseGameState* state);
    void TryDisposeOfPreviousConfigAndApplyNew(BaseGameState* state);
    void StartCurrentOrUpdateConfigurationIfNecessary(BaseGameState* state);
    void TryStartCurrentEventConfiguration();
    void TrySetConfigCreatives(Brisklane::DiggingEventConfig& config);
    void TryStartEvent(Brisklane::DiggingEventConfig& config);
    void CalculateEventEndTime(Brisklane::DiggingEventConfig& config);
    /// Reads the current event's window and the player's days again where the device's zone has moved since they
    /// were read, as the next launch would read them, so that a move with the game running keeps the event met.
    void HoldInZoneOfNow();
    /// Takes the player's progress away when the line has moved on to this entry, unless `startedBefore`, which the
    /// event's own keys tell, says the player has been in it all along.
    void StartEvent(Brisklane::DiggingEventConfig& config, bool startedBefore);
    void ResetTokenCurrency(const std::string& eventId);
    void ClearCurrentStateProgress();
    void TryClearPreferences();

    void SetupEventData(Brisklane::DiggingEventConfig& config);
    void DeserializeLevels();
    void SetConfigDealsCreatives(Brisklane::DiggingEventConfig& config);
    void SetLevelTiles(const Brisklane::DiggingEventConfig& config);

    bool GetFlag(const char* key, std::optional<bool>& cache);
    void SetFlag(const char* key, std::optional<bool>& cache, bool value);

    std::shared_ptr<Brisklane::DiggingEventConfig> _config;
    std::shared_ptr<Brisklane::DiggingEventConfig> _pending;
    Ref<PlaceableObject> _pickup;
    std::optional<TimeSpan> _duration;
    bool _avoidClearingEvent = false;
    /// The zone's offset from UTC when the current event's times were last read.
    TimeSpan _heldOffset;
    std::optional<bool> _isFinished;
    std::optional<bool> _forceRouletteTokenReward;
    std::optional<bool> _introEnabled;
    std::optional<bool> _sendStartEvent;

    std::vector<std::shared_ptr<LevelData>> _levels;
    std::vector<std::shared_ptr<Tile>> _blast;
    int _currentLevelIndex = 0;
    DiggingEventProgressBarData _progressBar;
    std::vector<Artifact> _artifactTemplates;
};

} // namespace Korvalen::Brisklane
