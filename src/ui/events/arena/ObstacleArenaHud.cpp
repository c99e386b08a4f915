#include "ui/events/arena/ObstacleArenaHud.h"

#include "data/run/RunnerStateData.h"
#include "engine/assets/JoinedFields.h"
#include "engine/scene/SceneObject.h"
#include "media/timeline/TimelineDirector.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "runner/RunMode.h"
#include "ui/events/arena/ObstacleArenaPlayersCounter.h"
#include "ui/run/RunnerUiController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view CounterKey = "ObstacleArenaPlayersCounter";
constexpr std::string_view QualifiedKey = "QualifiedObstacleArenaDialog";
constexpr std::string_view QualifiedTimelineKey = "QualifiedObstacleArenaTimelineDirector";

// The HUD's content names the counter and the banner as its own.
[[maybe_unused]] const bool CounterJoined =
    Engine::JoinRequiredPart<ObstacleArenaPlayersCounter>(&RunnerUiController::Joined, CounterKey);
[[maybe_unused]] const bool QualifiedJoined =
    Engine::JoinOptionalPart<Engine::SceneObject>(&RunnerUiController::Joined, QualifiedKey);
[[maybe_unused]] const bool QualifiedTimelineJoined =
    Engine::JoinOptionalPart<Timeline::TimelineDirector>(&RunnerUiController::Joined, QualifiedTimelineKey);

} // namespace

void ObstacleArenaHud::OnHudJoined(RunnerUiController& hud) {
    ObstacleArenaPlayersCounter = hud.Joined.Find<Brisklane::ObstacleArenaPlayersCounter>(CounterKey);
    QualifiedObstacleArenaDialog = hud.Joined.Find<Engine::SceneObject>(QualifiedKey);
    QualifiedObstacleArenaTimelineDirector = hud.Joined.Find<Timeline::TimelineDirector>(QualifiedTimelineKey);
}

void ObstacleArenaHud::OnRunStart(RunnerUiController&, RunnerStateData& run) {
    StopListeningToArena();
    _run = &run;
    run.ObstacleArenaData.OnNumberOfAlivePlayersChanged.Add(this,
                                                            &ObstacleArenaHud::OnAlivePlayersInObstacleArenaChanged);
    SetEliminatedPanelController();
    if (QualifiedObstacleArenaDialog) QualifiedObstacleArenaDialog->SetActive(false);
}

void ObstacleArenaHud::ShowPanels(const RunHud& panels) {
    ObstacleArenaPlayersCounter->Owner().SetActive(panels.ArenaPlayers);
}

void ObstacleArenaHud::EndRun() {
    StopListeningToArena();
}

void ObstacleArenaHud::SetEliminatedPanelController() {
    OnAlivePlayersInObstacleArenaChanged(_run->ObstacleArenaData.AlivePlayersCount());
}

void ObstacleArenaHud::ShowQualifiedObstacleArenaVFX() {
    if (ShowsPlayers() && ObstacleArenaManager->IsLastStage()) return;
    if (!QualifiedObstacleArenaDialog) return;
    QualifiedObstacleArenaDialog->SetActive(true);
    QualifiedObstacleArenaTimelineDirector->PlayFromStart();
}

bool ObstacleArenaHud::ShowsPlayers() const {
    return _run->RunMode->Hud().ArenaPlayers;
}

void ObstacleArenaHud::OnAlivePlayersInObstacleArenaChanged(int alive) {
    if (!ShowsPlayers()) return;
    ObstacleArenaPlayersCounter->SetCount(alive, _run->ObstacleArenaData.InitialAlivePlayersCount);
}

void ObstacleArenaHud::StopListeningToArena() {
    if (_run) _run->ObstacleArenaData.OnNumberOfAlivePlayersChanged.RemoveAll(this);
}

} // namespace Korvalen::Brisklane
