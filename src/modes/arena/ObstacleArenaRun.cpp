/*
 * Ties a run's hooks to the tournament: the manager supplies the players and the standing, and
 * ObstacleArenaRunState does the work in the scene. Entry writes the stage into the run's record,
 * StartStreaming reads it back and prepares the bots, and the air drop opens the run. At the
 * stage's end TryEndFrame sees ObstacleArenaStageEnded and fires the ObstacleArena action, on
 * which TakeAction ends the run and changes state. ObstacleArenaStageCompletedSuccessfully must be
 * set before that action, because Settle and OnExit tell a win from a loss by it.
 */
#include "modes/arena/ObstacleArenaRun.h"

#include "data/run/RunnerEntryData.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Error.h"
#include "engine/io/KeyValueStore.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/arena/ObstacleArenaController.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaRunState.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/WorldStreamingController.h"

namespace Korvalen::Brisklane {

// The crash is recorded first, so that the player already counts as out when the action is
// handled.
void ObstacleArenaRun::Leave(ObstacleArenaManager& arena, BrskGameStateManager& gameStates) {
    arena.HandlePlayerCrashed();
    gameStates.FireAction(GameAction::ObstacleArena);
}

void ObstacleArenaRun::Play(RunHome& home, bool) const {
    home.PlayYardOutro();
}

WorldConfig* ObstacleArenaRun::StartWorld(const RunnerManager& runs) const {
    return runs.ObstacleArenaManager->GetStartWorld(*runs.UniverseConfig);
}

ArenaStageSetup ObstacleArenaRun::EliminationSetup(const RunnerManager& runs) const {
    const ObstacleArenaManager& arena = *runs.ObstacleArenaManager;
    // The number that may stay alive is the size of the next stage's field: with 30 players now
    // and 20 in the next stage, ten go out here.
    return {.TotalPlayers = arena.CurrentStageTotalPlayers(),
            .MinAlivePlayers = arena.NextStageTotalPlayers(),
            .EliminatedPlayerUpdateInterval = arena.CurrentStageEliminatedPlayerUpdateInterval(),
            .Stage = arena.GetCurrentStageInt()};
}

void ObstacleArenaRun::OnEnter(RunScreen& screen, const RunnerEntryData& entry) const {
    if (entry.ObstacleArenaStage)
        ObstacleArenaRunState::BeginObstacleArenaPoolTelemetry(*screen.Game(), *entry.ObstacleArenaStage);
}

// The stage's number becomes the world stage's index unchanged, so a value outside Stage1 to
// Stage3 throws before the record is touched. An entry without a stage leaves the record as it is.
void ObstacleArenaRun::PrepareRecord(RunScreen&, RunnerStateData& run, const RunnerEntryData& entry) const {
    if (!entry.ObstacleArenaStage) return;
    const ObstacleArenaStage stage = *entry.ObstacleArenaStage;
    if (stage < ObstacleArenaStage::Stage1 || stage > ObstacleArenaStage::Stage3)
        throw Engine::OutOfRangeError("stage: {} is not a stage that can be run", static_cast<int>(stage));
    run.LockWorldStageForRun = true;
    run.ForcedWorldStageIndex = static_cast<int>(stage);
}

std::unique_ptr<RunModeState> ObstacleArenaRun::CreateState(GameController& game) const {
    return std::make_unique<ObstacleArenaRunState>(game);
}

void ObstacleArenaRun::StartStreaming(GameController& game) const {
    ObstacleArenaRunState& arena = ObstacleArenaRunState::Of(game);
    // PrepareObstacleArena loads bots only if this flag is set, so it is taken from the manager
    // before that call.
    arena.ObstacleArenaBotsEnabled = arena.ObstacleArenaManager->AreBotsEnabled();
    arena.ObstacleArenaController->BotCrashed.Add(&arena, &ObstacleArenaRunState::OnObstacleArenaBotCrashed);
    const int forcedStage = game.RunnerStateData->ForcedWorldStageIndex;
    // A negative index means that no stage is forced, and the streaming's start stage is then left
    // alone.
    if (forcedStage >= 0) game.WorldStreamingController->SetStartStageIndex(forcedStage);
    arena.PrepareObstacleArena();
}

void ObstacleArenaRun::StartOpening(GameController& game) const {
    ObstacleArenaRunState::Of(game).StartObstacleArenaAirDrop();
}

void ObstacleArenaRun::StartCamera(GameController& game, const RunStart&) const {
    // The players come down by parachute, and the camera comes down with them.
    const CharacterPathKinematics& runner = *game.CharacterPathKinematics;
    const Vector3 position = runner.WorldSpacePosition;
    game.CameraFollowPlayer->StartRun(nullptr, nullptr, *game.StartWorld, position, runner.WorldspaceRotation);
    const Brisklane::ObstacleArenaController& arena = *ObstacleArenaRunState::Of(game).ObstacleArenaController;
    // Fall height over fall speed gives the time of the drop, so that the camera comes down as
    // long as the runner does: 30 units at 10 units a second blend over 3 seconds.
    game.CameraFollowPlayer->StartHeightBlend(position.y, runner.GroundWorldSpacePosition.y,
                                              arena.AirDropSpawnHeight / arena.AirDropFallSpeed);
}

bool ObstacleArenaRun::ForbidsTransports(const GameController& game) const {
    return !ObstacleArenaRunState::Of(game).ObstacleArenaManager->CanUseTransports();
}

TransitionType ObstacleArenaRun::NextTransition(const GameController& game, const WorldStage&) const {
    return IsTransitionForced(game) ? TransitionType::FinishLine : TransitionType::NormalSideWorld;
}

// Find gives null for a run state of another kind, and the answer is then false, where Of would
// throw.
bool ObstacleArenaRun::IsTransitionForced(const GameController& game) const {
    const ObstacleArenaRunState* arena = ObstacleArenaRunState::Find(game);
    return arena && arena->ObstacleArenaRunEndState == ObstacleArenaRunEndPhase::StageEnded;
}

// No check for an end already under way is needed here: the callee ignores the call once the
// run-end animation plays.
void ObstacleArenaRun::OnFinishLine(GameController& game) const {
    ObstacleArenaRunState::Of(game).StartObstacleArenaRunEndSequenceIfNeeded();
}

bool ObstacleArenaRun::TryEndFrame(RunScreen& screen, RunnerStateData& run) const {
    if (!run.ObstacleArenaStageEnded) return false;
    BrskDialogStateManager& dialogs = screen.Dialogs();
    // A pause dialog is closed here, while another dialog is waited for: the frame is still
    // claimed by returning true, but no action is fired until no dialog is left.
    if (dialogs.CurrentState() == PauseDialog(screen)) dialogs.CloseCurrentDialogIfPresent();
    if (!dialogs.CurrentState()) {
        // Only a stage that has reached its end is won; the same action also leaves one that was given up.
        run.ObstacleArenaStageCompletedSuccessfully = true;
        // If the action is not taken, the flag stays true and a later frame tries again.
        run.ObstacleArenaStageEnded = !screen.States().FireAction(GameAction::ObstacleArena);
    }
    return true;
}

void ObstacleArenaRun::OnCrash(GameController& game) const {
    ObstacleArenaRunState::Of(game).ObstacleArenaCrashFreezeActive = true;
    game.Pause(false);
}

void ObstacleArenaRun::ClearObstaclesOnSaveMe(GameController& game) const {
    ObstacleArenaRunState::Of(game).ClearObstacleArenaCrashObstacles();
}

void ObstacleArenaRun::EndRun(GameController& game) const {
    ObstacleArenaRunState::Of(game).DetachSelectedTransportForObstacleArena();
}

void ObstacleArenaRun::GiveUp(BrskGameStateManager& states, RunnerManager& runs) const {
    Leave(*runs.ObstacleArenaManager, states);
}

void ObstacleArenaRun::OnExit(RunScreen& screen, const BaseGameState* nextState) const {
    const RunnerStateData& run = *screen.Runs().RunnerStateData;
    const Ref<GameController> game = screen.Game();
    // A run without a last world on record is put down to the world it started in.
    const std::string& world =
        run.AnalyticsLastWorldName.empty() ? run.AnalyticsStartWorldName : run.AnalyticsLastWorldName;
    ObstacleArenaRunState::ReportObstacleArenaStagePoolTelemetry(*game, run.ObstacleArenaStageCompletedSuccessfully,
                                                                 world);
    // A stage that leads on to the tournament's map has told all.
    if (nextState && nextState == NextState(screen, run)) return;
    // Reached when the player leaves for a state other than the run's own next one. Without a next
    // state the outcome reads "direct-exit-to-null".
    ObstacleArenaRunState::ReportObstacleArenaTournamentPoolTelemetry(
        *game, "direct-exit-to-" + (nextState ? nextState->Name() : "null"));
}

std::optional<Nickname> ObstacleArenaRun::PlayerName(const RunnerManager& runs) const {
    return runs.ObstacleArenaManager->PlayerName();
}

void ObstacleArenaRun::Settle(RunnerManager& runs) const {
    ObstacleArenaManager& arena = *runs.ObstacleArenaManager;
    // A run that ends without the success flag counts as a crash, whatever ended it. After a
    // crash, or when no next stage can be set, the method returns without saving.
    if (!runs.RunnerStateData->ObstacleArenaStageCompletedSuccessfully) arena.HandlePlayerCrashed();
    if (arena.CurrentStatus() == ObstacleArenaStatus::Crashed || !arena.TrySetNextStage()) return;
    // The win is written at once, what the run collected only with the record: both reach the save together, so that a
    // kill between them does not keep the stage and lose the run's gold bars.
    const Engine::KeyValueStore::Step step;
    // Both saves happen while the step above is alive, so its scope must keep enclosing them.
    runs.PersistenceManager->Save(PersistenceType::Disk);
    arena.SaveTournamentStanding();
}

bool ObstacleArenaRun::TakeAction(RunScreen& screen, GameAction action, const Engine::Payload&) const {
    if (action != GameAction::ObstacleArena) return false;
    // OnExit compares against this same NextState, so an exit by this action is not taken for a
    // direct exit there.
    screen.EndRunAndChangeState(NextState(screen, *screen.Runs().RunnerStateData));
    return true;
}

} // namespace Korvalen::Brisklane
