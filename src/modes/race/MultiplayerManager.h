#pragma once

#include "data/modes/BotRun.h"
#include "data/modes/race/PlayerRanking.h"
#include "engine/core/Ref.h"
#include "foundation/json/JSONNode.h"
#include "meta/EventSources.h"
#include "runner/kinematics/RunMoveRecorder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class Executor;
class ThreadExecutor;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskBackendHelper;
class BrskCurrencyManager;
class PurchaseHelper;
class BrskPersistenceManager;
class RunnerManager;
class SharedEventsManager;
class TutorialManager;
class WeeklyRacingManager;
class YardManager;
enum class MoveActions;
enum class TutorialState;
namespace Config {
struct Ext;
struct GameBackendConfiguration;
} // namespace Config

enum class MultiplayerTutorialState {
    NotAvailable,
    MultiplayerUnlocked,
    MultiplayerYardButton,
    RaceButton,
    OverdriveSelectButton,
    OverdriveButton,
    Completed
};

/// The player's moves in one race, as the backend keeps them for bots to replay.
struct MultiplayerMovesRecording {
    std::vector<RecordedMoveData> RecordedMoves;
    /// Run-clock seconds at the start.
    float StartTime = 0;
    /// The race's time at the finish line, in seconds.
    float EndTime = 0;

    void Reset(float startTime);
    void SaveMove(MoveActions move, int startLane, float speed, float zPos, float now);
};

/// Races against recorded runs: when they unlock, the race tutorial, the two opponents' names and countries, and the
/// recording of the player's race, which goes to the backend when the race ends. The upload runs on a worker of its
/// own; nothing waits for it and nothing depends on its answer.
class MultiplayerManager : public Engine::Trackable, public MetaNicknames, public RunMoveRecorder {
public:
    static constexpr const char* RestPath = "/rest/qv/v1/runs/{}/";
    static constexpr const char* ExecutorName = "MultiplayerWorker";
    static constexpr const char* PlayersPoolPath = "BotRuns/PlayersPool";

    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<BrskBackendHelper> BackendHelper;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::WeeklyRacingManager> WeeklyRacingManager;

    int NumberOfRunsSinceVaultTutorialToShowMultiplayer = 5;
    bool IsMultiplayerEnabled = false;
    bool IsMultiplayerParsed = false;
    bool CanRecord = false;
    /// A developer's switch that records every race.
    bool CanRecordDebug = false;
    /// Set at each race's start; the run state clears it when the player gives a race up.
    bool CanSend = true;
    bool IsMultiplayer = false;
    int CurrentStage = 0;
    std::unique_ptr<MultiplayerMovesRecording> MovesRecording;
    std::vector<RaceOpponent> LoadedRandomPLayers;
    PlayersPool* Pool = nullptr;
    TimeSpan SendTimeout = TimeSpan::FromSeconds(120);

    MultiplayerManager();
    ~MultiplayerManager();

    void Init();
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void ParseRacingEnabledFlag(const Config::Ext& ext);
    void ParseCanRecordFlag(const Config::Ext& ext);

    MultiplayerButtonStatus StatusOfMultiplayerButton() const;
    MultiplayerButtonStatus StatusOfMultiplayerButtonOnCurrentYard() const;
    bool CanShowSingleplayerButtonOnCurrentYard() const;
    /// On a yard that is built and loaded, but not on the race yard itself.
    bool CanShowMultiplayerButtonOnCurrentYard() const;
    int NumberOfRunsLeftToShowMultiplayer() const;

    Brisklane::MultiplayerTutorialState MultiplayerTutorialState() const { return _tutorialState; }
    Brisklane::MultiplayerTutorialState GetTutorialState() const;
    void RefreshTutorialState();
    /// Never goes back: a lower state throws.
    void SetTutorialState(Brisklane::MultiplayerTutorialState newState);
    void DoTutorialShowAnalytics();
    void AddEventRaceTutorialStep(TutorialState tutorialState);
    void AddEventMultiplayerUnlocked();

    void LoadRandomBotPlayers();
    /// None before the opponents are drawn.
    const RaceOpponent* GetRandomLoadedPlayer(int index) const;
    RaceOpponent GetRandomPlayer();
    static std::string GetRandomName();
    static std::string GetRandomChineseName();
    Nickname RandomNickname(bool chinese) const override;

    void StartRun(int stageIndex);
    /// Does nothing unless a race is being recorded.
    void SaveMove(MoveActions move, int startLane, float speed, float z) override;
    void EndRun();

    // A race's prizes, each with its place for analytics; the points count towards the week's too while a weekly
    // race runs.
    void GiveRaceEarnedReward(std::string_view currencyId, int amount, int place);
    void GiveRaceEarnedPoints(int points, int place);
    /// The token event's own prize for a place, while its theme gives races one.
    void GiveTokenRaceReward(int amount, int place);

    void SendMoves();
    std::string PrepareUrl() const;
    static JSONNode PrepareBody(const Nickname& nickname, int stage, const std::vector<RecordedMoveData>& moves,
                                float endTime);
    /// The moves as the backend reads them: the JSON tree's text of them.
    static std::string MovesText(const std::vector<RecordedMoveData>& moves);

private:
    bool IsRecording() const { return (CanRecord || CanRecordDebug) && IsMultiplayer; }

    Brisklane::MultiplayerTutorialState _tutorialState = MultiplayerTutorialState::NotAvailable;
    std::unique_ptr<Enterprise::ThreadExecutor> _executor;
};

} // namespace Korvalen::Brisklane
