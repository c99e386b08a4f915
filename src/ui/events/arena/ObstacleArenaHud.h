#pragma once

#include "engine/core/Dep.h"
#include "modes/arena/IObstacleArenaHud.h"
#include "ui/run/RunnerHudParts.h"

namespace Korvalen::Engine {
class SceneObject;
}

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class ObstacleArenaManager;
class ObstacleArenaPlayersCounter;

/// The arena's part of the run's HUD: the count of the players left in the stage, and the banner of a stage won.
class ObstacleArenaHud : public RunnerHudPart, public IObstacleArenaHud {
public:
    explicit ObstacleArenaHud(const Brisklane::ObstacleArenaManager& arena) : ObstacleArenaManager(&arena) {}

    Dep<const Brisklane::ObstacleArenaManager> ObstacleArenaManager;
    // The HUD's objects, found under the HUD's keys as a run starts
    Ref<Brisklane::ObstacleArenaPlayersCounter> ObstacleArenaPlayersCounter;
    /// Optional.
    Ref<Engine::SceneObject> QualifiedObstacleArenaDialog;
    Ref<Timeline::TimelineDirector> QualifiedObstacleArenaTimelineDirector;

    void OnHudJoined(RunnerUiController& hud) override;
    void OnRunStart(RunnerUiController& hud, RunnerStateData& run) override;
    void ShowPanels(const RunHud& panels) override;
    void EndRun() override;
    void SetEliminatedPanelController();
    void ShowQualifiedObstacleArenaVFX() override;

private:
    bool ShowsPlayers() const;
    void OnAlivePlayersInObstacleArenaChanged(int alive);
    void StopListeningToArena();

    Dep<RunnerStateData> _run;
};

} // namespace Korvalen::Brisklane
