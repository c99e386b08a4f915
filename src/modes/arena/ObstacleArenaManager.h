#pragma once

#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/modes/ObstacleArenaTournament.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"

namespace Korvalen::Brisklane {

class UniverseConfig;
class WorldConfig;
struct Reward;
class ObstacleArenaTicketManager;

/// The obstacle arena's tournament: its unlocking, stages and rewards.
class ObstacleArenaManager : public Engine::Trackable {
public:
    Dep<ObstacleArenaTicketManager> TicketManager;
    Event<> ConfigurationChanged;

    void Init();
    bool Enabled() const;
    bool IsUnlocked() const;
    bool TryUnlock();
    bool EnoughRunsCompleted() const;
    bool CanShowEntryButton() const;
    std::shared_ptr<ObstacleArenaConfiguration> Configuration() const;
    static bool IsObstacleArenaCharacter(const std::string& characterId);
    std::string PlayerName() const;
    bool CanEditPlayerName() const;
    void AssignPlayerNameIfNeeded();
    void SetPlayerNameFromUser(const std::string& name);
    void ResetPlayerProgress();
    int GetTotalTournamentsStarted() const;
    int GetTotalTournamentsCompleted() const;
    void IncreaseTotalTournamentsStarted();
    std::shared_ptr<ObstacleArenaTournamentRewardSession> GetTournamentRewardSession();
    ObstacleArenaStatus CurrentStatus() const;
    int GetCurrentStageInt() const;
    int CurrentStageTotalPlayers() const;
    int NextStageTotalPlayers() const;
    /// Seconds.
    float CurrentStageEliminatedPlayerUpdateInterval() const;
    WorldConfig* GetStartWorld(const UniverseConfig& universe) const;
    bool IsLastStage() const;
    bool TrySetNextStage();
    bool AreBotsEnabled() const;
    bool CanUseTransports() const;
    void HandlePlayerCrashed();
    bool CanUseFreeSaveMeContinue() const;
    void MarkFreeSaveMeContinueUsed();
    /// None once it has been collected.
    std::shared_ptr<Reward> TryGetUncollectedFinalReward() const;
    int GetTotalStageRuns() const;
    int GetCurrentStageIntAfterFinish() const;
    int TournamentSaveMeCountThisRun() const;
    void IncreaseTotalStageRuns();
};

} // namespace Korvalen::Brisklane
