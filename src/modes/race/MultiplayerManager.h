#pragma once

#include "data/modes/BotRun.h"
#include "data/modes/PlayerRanking.h"
#include "engine/core/Ref.h"

namespace Korvalen::Brisklane {

enum class MoveActions;
enum class MultiplayerTutorialState {
    NotAvailable,
    MultiplayerUnlocked,
    MultiplayerYardButton,
    RaceButton,
    OverdriveSelectButton,
    OverdriveButton,
    Completed
};

/// Races against recorded runs: their unlocking, tutorial, opponents and recording.
class MultiplayerManager : public Engine::Trackable {
public:
    bool IsMultiplayer = false;
    bool CanSend = true;

    void Init();
    bool IsMultiplayerEnabled() const;
    int NumberOfRunsLeftToShowMultiplayer() const;
    MultiplayerButtonStatus StatusOfMultiplayerButtonOnCurrentYard() const;
    bool CanShowSingleplayerButtonOnCurrentYard() const;
    Brisklane::MultiplayerTutorialState MultiplayerTutorialState() const;
    void SetTutorialState(Brisklane::MultiplayerTutorialState newState);
    void RefreshTutorialState();
    void DoTutorialShowAnalytics();
    void AddEventMultiplayerUnlocked();
    void LoadRandomBotPlayers();
    const Player* GetRandomLoadedPlayer(int index) const;
    std::string GetRandomName() const;
    std::string GetRandomChineseName() const;
    void StartRun(int stageIndex);
    /// Does nothing unless a race is being recorded.
    void SaveMove(MoveActions move, int startLane, float speed, float z);
    void EndRun();
};

} // namespace Korvalen::Brisklane
