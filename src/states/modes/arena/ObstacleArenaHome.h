#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Dep.h"
#include "engine/core/Payload.h"
#include "engine/core/time/DateTime.h"
#include "states/home/HomeButtons.h"

#include <string>

namespace Korvalen::Brisklane {

class ObstacleArenaManager;

/// The arena at home: its button, its yard with the rivals standing on it, the player's arena name and tickets, its
/// tutorial hands, and the way from Go on its yard into a tournament. Its join makes it with the managers and puts it
/// among home's parts.
class ObstacleArenaHome : public HomePart {
public:
    /// The data of `PlayGame` after a video that earns an arena ticket.
    struct ObstacleArenaTicketVideoRewardData : Engine::Record {
        RunnerMode Mode = RunnerMode::ObstacleArena;
    };

    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;

    // Home's actions that the arena's join hands on.
    void HandleObstacleArenaAction(HomeState& home);
    void HandleObstacleArenaWatchVideoAction(HomeState& home);
    void GoToObstacleArenaYard(HomeState& home, const std::string& source);

    // The moments of home's visit at which the arena has its part.
    void OnArrive(HomeState& home) override;
    void OnVisit(HomeState& home, const Engine::Trackable& visit) override;
    void OnEntered(HomeState& home, const Payload& data) override;
    void OnLeave(HomeState& home) override;
    void OnEarlyUpdate(HomeState& home) override;
    void OnRefreshed(HomeState& home, HomeUiController& ui) override;
    void OnLateUpdated(HomeState& home, HomeUiController& ui) override;
    void OnResume(HomeState& home) override;
    void OnYardChosen(HomeState& home, int index, const std::string& source) override;
    void OnYardReached(HomeState& home) override { TryGrantObstacleArenaTicketsForYard(home); }
    void OnYardShown(HomeState& home, const Ref<YardController>& previousYard) override {
        UpdateObstacleArenaYardBots(home, previousYard);
    }
    std::optional<RunnerMode> YardMode(const HomeState& home) const override;
    std::optional<int> YardLeftOfFirst(const HomeState& home) const override;
    std::optional<int> WayBackFromYard(const BaseHomeState& home) const override;
    bool ShowsLeftArrow(const BaseHomeState& home) const override;
    bool ClearsYard(const BaseHomeState& home) const override;
    void OnPlayYardOutro(BaseHomeState& home) override { TryPlayingObstacleArenaYardOutroAnimation(home); }
    std::optional<RunnerMode> OnPlayData(BaseHomeState& home, const Payload& data) override;

    // The arena's yard.
    void ReportObstacleArenaOpen(const std::string& source);
    void UpdateObstacleArenaButtonVisibility(HomeUiController& ui);
    void UpdateObstacleArenaYardUiVisuals(const HomeState& home, HomeUiController& ui);
    void TryShowObstacleArenaTutorial(const HomeState& home, HomeUiController& ui);
    void UpdateObstacleArenaYardBots(const HomeState& home, const Ref<YardController>& previousYard);
    static void HideObstacleArenaYardBots(const Ref<YardController>& yard);

    // Tickets.
    bool ShouldTrackObstacleArenaTicketRefresh(const BaseHomeState& home) const;
    void TryGrantObstacleArenaTicketsForYard(const HomeState& home);
    void ScheduleObstacleArenaTicketRefresh(const HomeState& home);
    void TryRefreshObstacleArenaTickets(const HomeState& home);

    // From Go on the arena's yard into a tournament.
    void OpenObstacleArenaTicketOffer(BaseHomeState& home);
    void TryPlayingObstacleArenaYardOutroAnimation(BaseHomeState& home);
    void StartObstacleArenaTournament(BaseHomeState& home);

private:
    DateTime _nextObstacleArenaTicketRefreshTime = DateTime::MaxValue();
};

} // namespace Korvalen::Brisklane
