#pragma once

#include "data/common/Nickname.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/modes/ObstacleArenaTournament.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/Payload.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class IPreferences;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

namespace Config {
struct GameBackendConfiguration;
struct ObstacleArenaBackendConfig;
struct ObstacleArenaRewardBackendConfig;
struct ObstacleArenaStageRewardsBackendConfig;
} // namespace Config

class BaseGameState;
class BrskCurrencyManager;
class BrskGameStateManager;
class BrskPersistenceManager;
class CharacterManager;
class ObstacleArenaTicketManager;
class TransportMetaCollectionManager;
class TutorialManager;
class UniverseConfig;
class VaultManager;
class WorldConfig;
class YardManager;
struct BrskIapPack;
struct Reward;
struct TransportData;

/// The obstacle arena's three-stage tournament: whether it is on and unlocked, the stage the player has reached and
/// whether he crashed out of it, the configuration in force, the drawn rewards and their granting, the player's arena
/// name and the counters that analytics reports. Main thread only; `Main` injects the collaborators and calls `Init`.
class ObstacleArenaManager : public Engine::Trackable {
public:
    enum class StartWorldDebugOverride { None, Easy, Regular };
    using IndexedRewards = std::vector<std::pair<int, std::shared_ptr<Reward>>>;

    static constexpr const char* PlayerNameKey = "ObstacleArenaManager.PlayerName";
    static constexpr const char* CnPlayerNameResetKey = "ObstacleArenaManager.CnPlayerNameResetV1";
    static constexpr const char* UnlockedKey = "ObstacleArenaManager.Unlocked";
    static constexpr const char* TournamentRewardSessionKey = "ObstacleArenaManager.TournamentRewardSession";
    static constexpr const char* TournamentRunStartedKey = "ObstacleArenaManager.TournamentRunStarted";
    static constexpr const char* TournamentStageKey = "ObstacleArenaManager.TournamentStage";
    static constexpr const char* HasPlayedObstacleArenaKey = "ObstacleArenaManager.HasPlayedObstacleArena";
    static constexpr const char* FreeSaveMeContinueUsedKey = "ObstacleArenaManager.FreeSaveMeContinueUsed";
    static constexpr const char* TotalStageRunsKey = "ObstacleArenaManager.TotalStageRuns";
    static constexpr const char* TotalTournamentsStartedKey = "ObstacleArenaManager.TotalTournamentsStarted";
    static constexpr const char* TotalTournamentsCompletedKey = "ObstacleArenaManager.TotalTournamentsCompleted";

    /// Never worn by the bots.
    static const std::set<std::string, std::less<>>& ExcludedBotCharacterIds();
    /// The default arena names outside the Chinese region.
    static const std::array<const char*, 66>& RowRandomPlayerNames();

    bool OverrideStartingStageDebug = false;
    bool OverrideStartingStatusDebug = false;
    ObstacleArenaStage StartingStageDebug = ObstacleArenaStage::Stage1;
    ObstacleArenaStatus StartingStatusDebug = ObstacleArenaStatus::Alive;
    bool AreBotsEnabledDebug = false;
    bool ForceEnableDebug = false;
    StartWorldDebugOverride StartWorldOverrideDebug = StartWorldDebugOverride::None;

    Event<> ConfigurationChanged;

    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::GlobalObstacleArenaConfig> GlobalObstacleArenaConfig;
    Dep<ObstacleArenaTicketManager> TicketManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<BrskPersistenceManager> PersistenceManager;

    /// Continues bought on the stage map since the tournament started.
    int TournamentSaveMeCount = 0;

    void Init();

    // The tournament

    bool Enabled() const;
    bool EnoughRunsCompleted() const;
    bool IsUnlocked() const { return EnoughRunsCompleted() && Enabled(); }
    bool WasUnlocked() const;
    void SetWasUnlocked(bool unlocked);
    bool CanShowEntryButton() const;
    /// Never empty after `Init`.
    std::shared_ptr<ObstacleArenaConfiguration> Configuration() const { return _configuration; }
    void SetConfiguration(std::shared_ptr<ObstacleArenaConfiguration> configuration);
    ObstacleArenaStage CurrentStage() const { return _currentStage; }
    void SetCurrentStage(ObstacleArenaStage stage) { _currentStage = stage; }
    ObstacleArenaStatus CurrentStatus() const { return _currentStatus; }
    void SetCurrentStatus(ObstacleArenaStatus status) { _currentStatus = status; }
    int CurrentStageTotalPlayers() const;
    /// Seconds.
    float CurrentStageEliminatedPlayerUpdateInterval() const;
    float VerticalDistanceBetweenBots() const;
    bool IsLastStage() const { return _currentStage == ObstacleArenaStage::Stage3; }
    std::optional<ObstacleArenaStage> NextStage() const;
    int NextStageTotalPlayers() const;
    bool AreBotsEnabled() const;
    int TournamentSaveMeCountThisRun() const { return TournamentSaveMeCount; }

    /// Called whenever home refreshes its arena button.
    bool TryUnlock();
    /// A new tournament, or the one under way where it stood.
    void ResetPlayerProgress();
    /// The stage that a won stage has led to, kept until the next stage's run starts, the tournament is left or it
    /// ends; the won stages' rewards are owed until they are collected.
    std::optional<ObstacleArenaStage> TournamentUnderWay() const;
    /// Keeps the stage reached under its key and in the reward session, so that damage to either value alone keeps the
    /// tournament that the player paid a ticket for.
    void SaveTournamentStanding();
    void ForgetTournamentStanding();
    /// Pays, once, what the stages won before a relaunch still owe, and the final reward once the last stage was won,
    /// which ends that tournament. Home calls it.
    void PayOwedRewards();
    void ResetPlayerStatus() { _currentStatus = ObstacleArenaStatus::Alive; }
    void HandlePlayerCrashed() { _currentStatus = ObstacleArenaStatus::Crashed; }
    /// False after the reward stage.
    bool TrySetNextStage();
    void MarkTournamentRunStarted();
    bool CanUseFreeSaveMeContinue() const;
    void MarkFreeSaveMeContinueUsed();
    bool CanUseTransports() const;

    int GetCurrentStageInt() const;
    int GetCurrentStageIntAfterFinish() const;
    int GetPreviousStageInt() const { return GetCurrentStageIntAfterFinish(); }
    std::string GetCurrentStageString() const;

    void IncreaseTotalStageRuns() { Increase(TotalStageRunsKey); }
    void IncreaseTotalTournamentsStarted() { Increase(TotalTournamentsStartedKey); }
    void IncreaseTotalTournamentsCompleted() { Increase(TotalTournamentsCompletedKey); }
    int GetTotalStageRuns() const;
    int GetTotalTournamentsStarted() const;
    int GetTotalTournamentsCompleted() const;

    TransportData* GetRandomBotTransport() const;
    WorldConfig* GetStartWorld(const UniverseConfig* universe) const;
    WorldConfig* GetStartWorld(const UniverseConfig& universe) const { return GetStartWorld(&universe); }
    std::vector<std::string> GetLowFidelityBotCharacterIds() const;
    static bool IsObstacleArenaCharacter(const std::string& characterId);
    static bool IsObstacleArenaConsumableIapPack(const BrskIapPack* pack);

    // The player's arena name

    /// The tournament's name for the player, as the name rule reads what was saved; none until one is set.
    std::optional<Nickname> PlayerName() const;
    bool CanEditPlayerName() const { return !IsCnDevice(); }
    static bool IsCnDevice();
    static Nickname GetRandomPlayerName();
    void AssignPlayerNameIfNeeded();
    void SetPlayerName(const Nickname& name);
    void SetPlayerNameFromUser(const Nickname& name);
    void ResetCnPlayerNameOnceIfNeeded();

    // Configuration

    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void OnStateExit(BaseGameState* nextState, const Engine::Payload& data);
    void TryParseAndApplyConfiguration(const BaseGameState* state);
    std::shared_ptr<ObstacleArenaConfiguration>
    ParseBackendConfiguration(const std::shared_ptr<Config::ObstacleArenaBackendConfig>& section) const;
    /// What a reward of the document is for, which decides the kinds that it may be.
    enum class RewardUse { Stage, Final, Fallback };
    /// The stages of the document that the arena can play, each other passed over and reported under `where`.
    std::vector<ObstacleArenaStageRewardsConfiguration>
    BackendStages(const std::vector<Config::ObstacleArenaStageRewardsBackendConfig>& entries,
                  const std::string& where) const;
    /// The rewards of the document that can be given as `use` says, each other passed over and reported.
    std::vector<ObstacleArenaRewardConfiguration>
    UsableRewards(const std::vector<Config::ObstacleArenaRewardBackendConfig>& entries, const std::string& where,
                  RewardUse use) const;
    std::shared_ptr<ObstacleArenaConfiguration> GetDefaultConfiguration(bool enabled, int hash) const;
    std::shared_ptr<ObstacleArenaConfiguration>
    ParseConfiguration(bool enabled, int hash, const std::vector<ObstacleArenaStageRewardsConfiguration>& stages,
                       const std::vector<ObstacleArenaRewardConfiguration>& finals,
                       const std::optional<ObstacleArenaRewardConfiguration>& fallback, int requiredRuns) const;
    /// The configuration's checks, for the content check of the defaults.
    static ObstacleArenaStage ParseBackendStage(int stage);
    std::shared_ptr<ObstacleArenaReward>
    ParseReward(const std::optional<ObstacleArenaRewardConfiguration>& entry) const;

    // Rewards

    void EnsureTournamentRewardSession();
    std::shared_ptr<ObstacleArenaTournamentRewardSession> GetTournamentRewardSession() const;
    void SaveTournamentRewardSession(const ObstacleArenaTournamentRewardSession& session);
    void ClearTournamentRewardSession();
    RewardList GetSelectedRewardsForStage(ObstacleArenaStage stage, bool includeCollected) const;
    IndexedRewards GetUncollectedSelectedRewardsForStage(ObstacleArenaStage stage) const;
    bool MarkSelectedRewardCollected(ObstacleArenaStage stage, int rewardIndex);
    /// The final reward, or none; `uncollected` tells whether it waits to be collected.
    std::shared_ptr<Reward> TryGetUncollectedFinalReward(bool& uncollected);
    /// None once it has been collected.
    std::shared_ptr<Reward> TryGetUncollectedFinalReward();
    bool MarkFinalRewardCollected();
    std::shared_ptr<Reward> GrantStageCompletionReward(const std::string& source, ObstacleArenaStage completedStage,
                                                       int rewardIndex, const Reward& reward);
    std::shared_ptr<Reward> GrantFinalReward(const std::string& source, const Reward& reward);
    std::shared_ptr<Reward> GrantReward(const std::string& source, const Reward& reward);
    /// A fresh draw.
    RewardList GetRewardsForStage(ObstacleArenaStage stage);

    static bool IsStageReward(const Reward& reward);
    static bool IsStageReward(const ObstacleArenaSelectedReward& reward);
    static bool AreSameReward(const Reward& a, const Reward& b);
    static std::string GetRewardKey(const Reward& reward);
    static int GetCollectionOrder(RewardType type);
    static int SelectWeightedRewardIndex(const std::vector<std::shared_ptr<ObstacleArenaReward>>& candidates);
    bool IsFinalRewardAvailable(const Reward& reward) const;

private:
    mutable std::string _savedPlayerName;
    mutable std::optional<Nickname> _playerName;
    void Increase(const char* key);
    void SetAndSave(const std::string& key, bool value);
    ObstacleArenaConfiguration& ActiveConfiguration();

    std::shared_ptr<ObstacleArenaReward> ParseCurrencyReward(const std::string& currencyId, int amount,
                                                             float weight) const;
    static std::shared_ptr<ObstacleArenaReward> ParseAddOnReward(const std::string& rewardId, float weight);
    std::shared_ptr<ObstacleArenaReward> ParseCharacterReward(const std::string& id, float weight) const;
    std::shared_ptr<ObstacleArenaReward> ParseTransportReward(const std::string& id, float weight) const;
    std::vector<std::shared_ptr<ObstacleArenaReward>>
    ParseRewards(const std::vector<ObstacleArenaRewardConfiguration>& entries) const;
    RewardList ParseFinalRewards(const std::vector<ObstacleArenaRewardConfiguration>& entries) const;

    static bool IsTournamentRewardSessionValid(const ObstacleArenaTournamentRewardSession& session);
    /// The stage reached as either of its two values keeps it, each made whole from the other: a damaged one is
    /// reported; a reward session that cannot be read is drawn again, the stages won already paying nothing again.
    std::optional<ObstacleArenaStage> ReadTournamentStanding();
    static ObstacleArenaStageRewardSelection* GetStageRewardSelection(ObstacleArenaTournamentRewardSession& session,
                                                                      ObstacleArenaStage stage);
    static const ObstacleArenaStageRewardSelection*
    GetStageRewardSelection(const ObstacleArenaTournamentRewardSession& session, ObstacleArenaStage stage);
    void AddStageRewardSelection(ObstacleArenaTournamentRewardSession& session, ObstacleArenaStage stage);
    bool EnsureFinalRewardSelected(ObstacleArenaTournamentRewardSession& session) const;
    std::shared_ptr<Reward> SelectFinalReward() const;
    bool IsFinalRewardSelectionValid(const std::optional<ObstacleArenaSelectedReward>& reward) const;
    static bool SortSelectedRewardsForCollection(ObstacleArenaTournamentRewardSession& session);
    static bool SortSelectedRewardsForCollection(std::vector<ObstacleArenaSelectedReward>& rewards);

    std::shared_ptr<Config::ObstacleArenaBackendConfig> _cachedBackendConfiguration;
    std::shared_ptr<ObstacleArenaConfiguration> _configuration;
    ObstacleArenaStage _currentStage = ObstacleArenaStage::Stage1;
    ObstacleArenaStatus _currentStatus = ObstacleArenaStatus::Alive;
};

} // namespace Korvalen::Brisklane
