#pragma once

#include "data/events/EventTime.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "engine/core/Dep.h"
#include "engine/core/math/Random.h"
#include "events/BaseLiveOpsEventManager.h"

#include <map>
#include <optional>
#include <vector>

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

namespace Config {
struct ExtractionModeBackendConfig;
struct ExtractionModeBackendReward;
} // namespace Config

class BrskCurrencyManager;
class BrskPersistenceManager;
class CharacterManager;
class VaultManager;
struct RunnerEntryData;
struct CurrencyAccount;
struct DefaultGridConfig;
struct ExtractionPickupsConfig;
class PlaceableObject;
struct ExtractionModeEventConfig;

/// Runs the extraction event. It picks the scheduled entry that runs now, joins it with the event's own look, and
/// keeps the player's progress along the two reward tracks, which belong to one event: a new event (another id or
/// start) empties both part currencies and starts the tracks afresh. The counters and progress live in preferences.
class ExtractionModeManager : public LiveOpsEventManager<std::vector<Config::ExtractionModeBackendConfig>> {
public:
    static constexpr const char* EventIdKey = "ExtractionMode.EventId";
    static constexpr const char* EventStartTimeKey = "ExtractionMode.EventStartTime";
    static constexpr const char* RewardStateKey = "ExtractionMode.RewardState";
    static constexpr const char* AutoOpenedKey = "ExtractionMode.AutoOpened";
    static constexpr const char* RunCountKey = "ExtractionMode.RunCount";
    static constexpr const char* SuccessCountKey = "ExtractionMode.SuccessCount";

    Dep<Brisklane::ExtractionPickupsConfig> ExtractionPickupsConfig;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::VaultManager> VaultManager;

    ExtractionModeManager();

    void Init(TokenPickupsConfig* pickups) override;
    /// After three runs, with an event that runs now, whose pictures are there and whose entry was sound.
    bool Enabled() override;
    using Leave = LiveActOf<ExtractionModeManager>;
    /// Leave of this event for `act` now, by the one clock, or nothing once it is over.
    [[nodiscard]] std::optional<Leave> Allows(std::string_view act) { return Grant(*this, act); }
    std::span<const std::string_view> OwnedCurrencies() const override;
    bool EnablePrecondition() const;
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration) override;
    void ClearConfiguration() override;

    /// None without an event.
    std::shared_ptr<ExtractionModeLiveOpsConfig> ExtractionModeConfig() const { return _config; }
    /// The event's end, by the local clock; the minimum date without one.
    EventTime EndTime() const;
    std::optional<std::string> LiveOpsEventId() const;

    /// Whether the screen opened by itself in this event already.
    bool IsAutoOpened();
    void SetIsAutoOpened(bool value);
    int RunCount();
    void SetRunCount(int value);
    /// Counts a run of the event, and gives what it starts from.
    std::shared_ptr<RunnerEntryData> EnterRun(const Leave& leave);
    int SuccessCount();
    void SetSuccessCount(int value);

    CurrencyAccount& GetCharacterPartAccount(ExtractionCharacterPartType type) const;
    /// Offset 0 is what the group's parts buy next; higher offsets preview the rewards after it.
    std::shared_ptr<ExtractionModeReward> GetNextReward(int selectedRewardsIndex, int offsetFromNextReward);
    /// Buys the next reward of the group with its parts and pays it, in one act, and gives it for the caller to show
    /// (a vault counted here is opened there, a character unlocked here is chosen there); none, taking nothing,
    /// without the parts.
    std::shared_ptr<ExtractionModeReward> CollectReward(const Leave& leave, int selectedRewardsIndex);
    ExtractionModeRewardState& GetRewardState(ExtractionCharacterPartType type);
    static std::shared_ptr<ExtractionModeReward> GetLoopingReward(const ExtractionModeRewards& rewards,
                                                                  int rewardIndex);
    void UpdateRewardStateOnRewardCollected(int selectedRewardsIndex, const std::shared_ptr<Reward>& reward);
    /// For each group, whether its parts pay for its next reward.
    std::vector<bool> GetIfCharacterPartEnoughToProgress();

    /// The template to put at a mission item spawn point in this stage, or none.
    Ref<PlaceableObject> GetMissionSpawnPointPickup(ExtractionModeStage stage);

    /// For the developer menu and tests: forgets the stored progress.
    void ClearSavedData();

protected:
    std::shared_ptr<BaseLiveOpsEventConfig> GetNewConfig() override;
    void TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) override;

private:
    /// A document that came during a run is applied on the way home, so that an event which opened meanwhile opens.
    void OnStateExit(BaseGameState* nextState, const Payload& data);
    const Config::ExtractionModeBackendConfig* FindActivatedConfig(int64_t now);
    /// Throws a RefusedError for an entry that names what the game lacks or makes no track.
    void Apply(ExtractionModeLiveOpsConfig& config);
    void TryResetEventState();
    std::optional<std::vector<ExtractionModeRewards>> ParseRewards(const Config::ExtractionModeBackendConfig& entry);
    std::optional<ExtractionModeRewards>
    ParseRewardGroup(const std::vector<Config::ExtractionModeBackendReward>& group);
    std::shared_ptr<ExtractionModeReward> ParseCharacterReward(const Config::ExtractionModeBackendReward& entry);
    /// Throws a RefusedError for a reward that the game does not have.
    std::shared_ptr<ExtractionModeReward> ParseReward(const Config::ExtractionModeBackendReward& entry);
    std::shared_ptr<ExtractionModeThemeAssets> LoadThemeAssets(const ExtractionModeEventConfig& look) const;
    void LoadSavedState();
    /// The tracks as they are saved.
    std::string StoredTracks() const;
    void SaveData();
    void ResetCharacterPartCurrencies();
    void ResetCurrencyAccount(const char* accountId);
    int ReadInt(std::optional<int>& cache, const char* key);
    void WriteInt(std::optional<int>& cache, const char* key, int value);

    std::shared_ptr<ExtractionModeLiveOpsConfig> _config;
    std::shared_ptr<Config::ExtractionModeBackendConfig> _activeBeConfig;
    ExtractionModeEventConfig* _localEventConfig = nullptr;
    bool _hasValidConfig = false;
    std::string _currentStateEventId;
    int64_t _currentEventStartTime = 0;
    std::map<ExtractionCharacterPartType, ExtractionModeRewardState> _rewardStates;
    std::optional<bool> _isAutoOpened;
    std::optional<int> _runCount;
    std::optional<int> _successCount;
    /// Made at its first draw, so that a game without extraction runs draws from the shared source as before.
    std::optional<Engine::RandomSource> _random;
};

} // namespace Korvalen::Brisklane
