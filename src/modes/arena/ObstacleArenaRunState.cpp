/*
 * Carries one arena run through its scene: bots are loaded and dropped with the player, a timer
 * puts players out at intervals, and the stage ends when the count of the living reaches the
 * stage's minimum. The count lives in the run's record, while the phase here guards the end: None,
 * StageEnded, RunEndAnimationPlaying, ProgressionTriggered. Crossing the finish line can start the
 * end animation straight from None. The animation's exit then sets ObstacleArenaStageEnded in the
 * record, which lets the run be left. Events of the bots and the runner point at this object, so
 * they are removed in EndRun and again in the destructor.
 */
#include "modes/arena/ObstacleArenaRunState.h"

#include "bots/agent/RunnerPathAgentController.h"
#include "bots/arena/ObstacleArenaBotPathKinematics.h"
#include "bots/policy/RunnerPathTimedObstacleSignatureSampler.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/core/Error.h"
#include "modes/arena/IObstacleArenaHud.h"
#include "modes/arena/ObstacleArenaController.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaPoolTelemetry.h"
#include "modes/arena/ObstacleArenaRunEndSequenceController.h"
#include "modes/arena/OutroController.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/pools/TemplatePoolManager.h"

namespace Korvalen::Brisklane {

namespace {

// The active block is counted too, so the poses reach at most four blocks beyond it.
constexpr int RunnerPathTimedObstacleWorldPoseMaxBlocks = 5;

// Poses the timed obstacles of one block for the current time. It leaves the block alone during
// training, while the agent holds its poses, or when it has no deterministic obstacles.
void ApplyRunnerPathTimedObstacleWorldPoseForBlock(GameController& game, LevelBlockBehaviour* block) {
    if (game.RunnerPathAgentController && game.RunnerPathAgentController->IsTraining) return;
    // The route agent holds the block that it plays in the pose of its phase: turned on by the clock, the runner would
    // meet obstacles where his policy never saw them.
    if (game.RunnerPathAgentController && game.RunnerPathAgentController->HoldsTimedObstaclePoses(block)) return;
    if (!RunnerPathTimedObstacleSignatureSampler::HasDeterministicObstacles(&game, block)) return;
    const CharacterPathKinematics& player = *game.CharacterPathKinematics;
    // The block's own timing age at the present clock gives the phase; the player's position and
    // speed complete the sample.
    const auto context = RunnerPathObstacleSampleContext::Create(
        block->GetRunnerPathTimingAge(GameTime::Time()), player.WorldSpacePosition.z, player.CurrentSpeed, block,
        RunnerPathObstaclePoseMode::ObstacleArenaWorldFrame, true);
    RunnerPathTimedObstacleSignatureSampler::ApplyDeterministicPoses(&game, context);
}

/// The arena's part of the run's scene, which the arena's runs share.
template <class Part>
Ref<Part> PartOf(const GameController& game) {
    // Inactive objects are searched as well, since a part may be switched off when the run is
    // made. A missing part throws, so the constructor can use what it gets without a null check.
    Ref<Part> part = game.GetComponentInChildren<Part>(Engine::Search::IncludeInactive);
    if (!part) throw Engine::InvalidOperationError("The run's scene has no {}", Engine::Demangle(typeid(Part).name()));
    return part;
}

} // namespace

// The bots' holder is read through the controller, and members are initialised in the order of
// their declaration, so the controller has to be declared before the holder. The holder is null if
// the controller has no parent for spawned bots.
ObstacleArenaRunState::ObstacleArenaRunState(GameController& game)
    : ObstacleArenaController(PartOf<Brisklane::ObstacleArenaController>(game)),
      ObstacleArenaRunEndSequenceController(PartOf<Brisklane::ObstacleArenaRunEndSequenceController>(game)),
      OutroController(PartOf<Brisklane::OutroController>(game)),
      ObstacleArenaBotsHolder(
          ObstacleArenaController->SpawnedBotsParent ? &ObstacleArenaController->SpawnedBotsParent->Owner() : nullptr),
      ObstacleArenaManager(game.RunnerManager->ObstacleArenaManager), _game(game) {}

ObstacleArenaRunState::~ObstacleArenaRunState() {
    // The scene may be going down with the controller.
    if (ObstacleArenaController) ObstacleArenaController->BotCrashed.RemoveAll(this);
    // The handlers hold this object's address, so they must be gone before it is, even if EndRun
    // was not called.
    if (_game.CharacterPathKinematics) _game.CharacterPathKinematics->AirDropFinished.RemoveAll(this);
    // The next run, of whatever kind, starts without the closing scene.
    if (OutroController) OutroController->StartRun();
}

// Null if the run's mode state is of another kind; callers that can be asked about such a run use
// this and test the result.
ObstacleArenaRunState* ObstacleArenaRunState::Find(const GameController& game) {
    return Engine::CastTo<ObstacleArenaRunState>(&game.ModeState());
}

ObstacleArenaRunState& ObstacleArenaRunState::Of(const GameController& game) {
    ObstacleArenaRunState* arena = Find(game);
    if (!arena) throw Engine::InvalidOperationError("The run is not one of the arena's");
    return *arena;
}

void ObstacleArenaRunState::StartRun() {
    // The player is one of the living, so 20 alive make 19 bots. The lower bound keeps a count of
    // zero from becoming -1.
    const int bots = std::max(_game.RunnerStateData->ObstacleArenaData.AlivePlayersCount() - 1, 0);
    ObstacleArenaController->Init(*_game.CharacterManager, *_game.Character3DManager, *ObstacleArenaManager, bots,
                                  _game.StartWorld->NumberOfLanes, _game.CharacterPathKinematics->LaneWidth);
    _game.CharacterPathKinematics->AirDropFinished.Add(this, &ObstacleArenaRunState::HandlePlayerAirDropFinished);
}

// Both sequences are reset before a run, so that no closing scene of an earlier one is still
// going.
void ObstacleArenaRunState::StartSequences() {
    ObstacleArenaRunEndSequenceController->StartRun();
    OutroController->StartRun();
}

void ObstacleArenaRunState::UpdateBots(float deltaTime) {
    if (_game.Mode() == RunnerMode::ObstacleArena && ObstacleArenaBotsEnabled)
        ObstacleArenaController->TryUpdateBots(deltaTime, _game.Mode(), _game.TestMode, nullptr);
}

void ObstacleArenaRunState::UpdateSequences(float deltaTime) {
    OutroController->OnUpdate(deltaTime);
}

// The end sequence is advanced before eliminations are looked at; an elimination that ends the
// stage therefore starts a sequence that first advances in the next update.
void ObstacleArenaRunState::UpdateWorld(float deltaTime) {
    ObstacleArenaRunEndSequenceController->OnUpdate(deltaTime);
    TryUpdateEliminatedPlayerNumberForObstacleArena();
}

void ObstacleArenaRunState::EndRun() {
    ObstacleArenaController->BotCrashed.RemoveAll(this);
    _game.CharacterPathKinematics->AirDropFinished.RemoveAll(this);
}

// The stage: the players come down together, one of them is out every interval, and the stage ends once only as many
// are left as go through to the next one.

void ObstacleArenaRunState::PrepareObstacleArena() {
    // Bots of an earlier stage are cleared even if bots are now disabled, hence before the check.
    ObstacleArenaController->ClearBots();
    if (!ObstacleArenaBotsEnabled) return;
    ObstacleArenaController->LoadBots();
    // StartObstacleArenaBots hands this list back to the controller, so the record must be filled
    // before the bots are started.
    _game.RunnerStateData->ObstacleArenaData.BotCharacters = ObstacleArenaController->Bots();
}

void ObstacleArenaRunState::StartObstacleArenaBots() {
    const bool withBots = _game.Mode() == RunnerMode::ObstacleArena && ObstacleArenaBotsEnabled;
    // Bots that may still be in the scene are switched off when this run is to have none.
    if (!withBots) return ObstacleArenaController->SetBotsActive(false);
    LevelBlockBehaviour* block = _game.ActiveLevelBlockBehaviour.Get();
    // The policy is warmed up and the bots get their path and their places around the player
    // before they are started, so that they do not begin without a path.
    ObstacleArenaController->PrewarmRunnerPathPolicy(block);
    ObstacleArenaController->SetBotsInitialPathMesh(block);
    ObstacleArenaController->PositionBots(_game.CharacterPathKinematics->WorldSpacePosition);
    ObstacleArenaController->TryStartBots(_game.Mode(), _game.TestMode, _game.RunnerStateData->IntroType,
                                          _game.StartWorld->IntroIndex,
                                          _game.RunnerStateData->ObstacleArenaData.BotCharacters);
}

void ObstacleArenaRunState::StartObstacleArenaAirDrop() {
    const Brisklane::ObstacleArenaController& arena = *ObstacleArenaController;
    // The player and the bots begin the drop in the same call, from the controller's height and
    // speed. Eliminations wait until the player's drop is over.
    _game.CharacterPathKinematics->BeginAirDrop(arena.AirDropSpawnHeight, arena.AirDropFallSpeed,
                                                Brisklane::ObstacleArenaController::AirDropParachuteOutroShortTrigger);
    if (ObstacleArenaBotsEnabled) ObstacleArenaController->BeginAirDrop();
}

void ObstacleArenaRunState::HandlePlayerAirDropFinished(Brisklane::CharacterPathKinematics* kinematics) {
    if (kinematics) EquipSelectedTransportOnObstacleArenaAirDropLanding(*kinematics);
}

void ObstacleArenaRunState::EquipSelectedTransportOnObstacleArenaAirDropLanding(Brisklane::CharacterPathKinematics&) {
    if (_game.Mode() != RunnerMode::ObstacleArena || !ObstacleArenaManager->CanUseTransports()) return;
    // The transport is put on at landing, not at the start of the drop. Only a skateboard or a
    // bicycle is equipped here; with another type the player goes on without one.
    switch (_game.RunnerStateData->SelectedTransportType) {
    case TransportType::Skate: _game.CharacterAnimation().StartBoarding(true, false); break;
    case TransportType::Bicycle: _game.CharacterAnimation().AttachBicycle(); break;
    default: break;
    }
}

// Called both by the end sequence and by the run's end. It ends only what the props report as
// attached, so it has nothing to do for a player on foot, and it returns early if there are no
// props.
void ObstacleArenaRunState::DetachSelectedTransportForObstacleArena() {
    if (_game.Mode() != RunnerMode::ObstacleArena) return;
    const auto props = _game.CharacterProps();
    if (!props) return;
    if (props->IsBicycleAttached) props->EndBicyclingImmediately();
    if (props->IsSkateboarding) props->EndSkateBoardingImmediately();
}

void ObstacleArenaRunState::TryUpdateEliminatedPlayerNumberForObstacleArena() {
    if (_game.Mode() != RunnerMode::ObstacleArena || ObstacleArenaRunEndState != ObstacleArenaRunEndPhase::None) return;
    // Time spent in the drop is not added to the timer, so the landing does not bring an
    // elimination that built up in the air.
    if (_game.CharacterPathKinematics->IsInObstacleArenaAirDrop()) return;
    ObstacleArenaData& field = _game.RunnerStateData->ObstacleArenaData;
    _obstacleArenaEliminatedPlayerUpdateTimer += GameTime::DeltaTime();
    // The interval must be exceeded, not just met, and the remainder is dropped: with an interval
    // of 5, a timer of 5.02 starts again from 0 and not from 0.02.
    if (_obstacleArenaEliminatedPlayerUpdateTimer <= field.EliminatedPlayerUpdateInterval) return;
    _obstacleArenaEliminatedPlayerUpdateTimer = 0;

    // Without bots, someone the player never sees is out.
    if (!ObstacleArenaBotsEnabled) return DecrementObstacleArenaAlivePlayersCount();
    Brisklane::ObstacleArenaController& arena = *ObstacleArenaController;
    const int pending = arena.PendingScheduledEliminationCount();
    // Bots already marked will still lower the count, so they are taken off the number that may
    // go. With 12 alive, a minimum of 10 and 2 pending, 12 - 10 - 2 is 0 and no one else is
    // chosen; with 1 pending, one more may be. The timer has been reset by now, so the next look
    // comes a full interval later.
    if (field.AlivePlayersCount() - field.CurrentStageMinAlivePlayersCount - pending < 1) return;
    ObstacleArenaBotPathKinematics* bot = nullptr;
    // A marked bot stays in the count until its crash is reported through BotCrashed. If no bot
    // can be marked, the fallback is made to crash at once; if there is none either, this interval
    // passes without a choice.
    if (arena.TryGetNextBotForScheduledElimination(bot) && bot) {
        bot->TryMarkForScheduledElimination(GameTime::Time(), _game.CharacterPathKinematics->WorldSpacePosition.z);
    } else if (arena.TryGetFallbackBotForScheduledElimination(bot) && bot) {
        bot->TryForceCrashForScheduledElimination("gameControllerSelectionFallback",
                                                  _game.CharacterPathKinematics->WorldSpacePosition.z);
    }
}

// Without bots the timer lowers the count directly, so a crash event must not lower it as well.
void ObstacleArenaRunState::OnObstacleArenaBotCrashed() {
    if (ObstacleArenaBotsEnabled) DecrementObstacleArenaAlivePlayersCount();
}

void ObstacleArenaRunState::DecrementObstacleArenaAlivePlayersCount() {
    ObstacleArenaData& field = _game.RunnerStateData->ObstacleArenaData;
    // The count is held at the minimum: with a minimum of 10, 11 becomes 10, and a further crash
    // leaves it at 10.
    field.SetAlivePlayersCount(std::max(field.AlivePlayersCount() - 1, field.CurrentStageMinAlivePlayersCount));
    if (field.CurrentStageMinAlivePlayersCount < field.AlivePlayersCount()) return;
    // While marked bots are still to crash, the stage waits even though the minimum is reached.
    // Their crash events lead back here, and the clamped count lets the check run again.
    if (!ObstacleArenaBotsEnabled || ObstacleArenaController->PendingScheduledEliminationCount() == 0)
        EndObstacleArenaStage();
}

void ObstacleArenaRunState::EndObstacleArenaStage() {
    // The phase is set first: it stops further timed eliminations, and the end sequence accepts it
    // as a starting phase.
    ObstacleArenaRunEndState = ObstacleArenaRunEndPhase::StageEnded;
    ClearAllObstaclesForObstacleArenaFinish();
    // The effect belongs to the HUD, so it is shown before the end sequence hides the UI.
    Need(_game.UiController->FindPart<IObstacleArenaHud>()).ShowQualifiedObstacleArenaVFX();
    StartObstacleArenaRunEndSequenceIfNeeded();
}

void ObstacleArenaRunState::ClearAllObstaclesForObstacleArenaFinish() {
    _game.CameraFollowPlayer->DipToWhiteController->Fade(1);
    _game.ClearAllObstaclesInAllLevelBlocks();
}

void ObstacleArenaRunState::StartObstacleArenaRunEndSequenceIfNeeded() {
    if (_game.Mode() != RunnerMode::ObstacleArena) return;
    // Both the stage's end and the finish line lead here. Once the animation plays or the
    // progression has been triggered, a further call is ignored.
    if (ObstacleArenaRunEndState != ObstacleArenaRunEndPhase::None &&
        ObstacleArenaRunEndState != ObstacleArenaRunEndPhase::StageEnded)
        return;
    // The phase moves on before the scene is touched, so a call arriving during the steps below
    // returns at the check above.
    ObstacleArenaRunEndState = ObstacleArenaRunEndPhase::RunEndAnimationPlaying;
    _game.CharacterPathKinematics->RunningSpeed = 0;
    // Read once, so that the characters' sequence and the outro agree on whether this is the last
    // stage.
    const bool isLastStage = ObstacleArenaManager->IsLastStage();
    ObstacleArenaRunEndSequenceController->StartSequence(ObstacleArenaController->BotPathKinematics(), isLastStage);
    OutroController->PlayObstacleArenaOutro(_game.CharacterPathKinematics->WorldSpacePosition, isLastStage);
    // The camera's transform is asked for after the outro has been started at the runner's
    // position.
    _game.CameraFollowPlayer->StartOutroCamera(OutroController->GetCameraTransform());
    _game.UiController->HideUi();
    DetachSelectedTransportForObstacleArena();
}

// Accepts the exit only while the run-end animation plays, so a second exit event does nothing.
// The run is not left from inside the animation's event: the flag in the record is picked up by
// ObstacleArenaRun::TryEndFrame.
void ObstacleArenaRunState::OnObstacleArenaRunEndAnimationExit() {
    if (_game.Mode() != RunnerMode::ObstacleArena ||
        ObstacleArenaRunEndState != ObstacleArenaRunEndPhase::RunEndAnimationPlaying)
        return;
    ObstacleArenaRunEndState = ObstacleArenaRunEndPhase::ProgressionTriggered;
    ObstacleArenaRunEndSequenceController->EndSequence();
    _game.RunnerStateData->ObstacleArenaStageEnded = true;
}

// The bots stay loaded through their own outro and are cleared when it ends.
void ObstacleArenaRunState::OnObstacleArenaBotOutroAnimationEnd() {
    ObstacleArenaController->ClearBots();
}

void ObstacleArenaRunState::ApplyRunnerPathTimedObstacleWorldPose() {
    if (_game.RunnerPathAgentController && _game.RunnerPathAgentController->IsTraining) return;
    if (!_game.ActiveLevelBlockBehaviour || !_game.CharacterPathKinematics) return;
    if (_game.Mode() != RunnerMode::ObstacleArena || !ObstacleArenaBotsEnabled) return;
    // The bots plan with the timed obstacles where the clock puts them; the world must show them there too.
    LevelBlockBehaviour* block = _game.ActiveLevelBlockBehaviour.Get();
    // Walks forward from the active block and stops at the end of the chain or after five blocks.
    // A block whose poses are held or that has nothing to pose does not stop the walk.
    for (int i = 0; block && i < RunnerPathTimedObstacleWorldPoseMaxBlocks; ++i) {
        ApplyRunnerPathTimedObstacleWorldPoseForBlock(_game, block);
        block = block->Next().Get();
    }
}

// The stage's enum name labels the attempt. Its counterpart is the stage report on leaving the
// run, so a begin on entry is closed by the same measurement of the same pools.
void ObstacleArenaRunState::BeginObstacleArenaPoolTelemetry(GameController& game, ObstacleArenaStage stage) {
    ObstacleArenaPoolTelemetry::Of(*game.TemplatePoolManager)
        .BeginObstacleArenaPoolTelemetry(std::string(Engine::EnumName(stage)));
}

void ObstacleArenaRunState::ReportObstacleArenaStagePoolTelemetry(GameController& game, bool completedSuccessfully,
                                                                  const std::string& worldName) {
    // A crash and an early exit share one outcome, because only the success flag is known here.
    ObstacleArenaPoolTelemetry::Of(*game.TemplatePoolManager)
        .ReportObstacleArenaStagePoolTelemetry(completedSuccessfully ? "completed" : "crashed-or-exited", worldName);
}

void ObstacleArenaRunState::ReportObstacleArenaTournamentPoolTelemetry(GameController& game,
                                                                       const std::string& outcome) {
    ObstacleArenaPoolTelemetry::Of(*game.TemplatePoolManager).ReportObstacleArenaTournamentPoolTelemetry(outcome);
}

// Clears the way for a player who goes on after a crash, within the active block and no further.
// Without an active block, or if it has no lane meshes, it changes nothing.
void ObstacleArenaRunState::ClearObstacleArenaCrashObstacles() {
    GameController& game = _game;
    if (!game.ActiveLevelBlockBehaviour || game.ActiveLevelBlockBehaviour->LaneMeshes.IsEmpty()) return;

    LevelBlockBehaviour& block = *game.ActiveLevelBlockBehaviour;
    const float playerZ = game.CharacterPathKinematics->WorldSpacePosition.z;
    game.ResetClearingMechanic();
    // Spawning is stopped before the present obstacles are removed, so that new ones do not fill
    // the stretch from the player to the block's end.
    block.StopSpawningObstacles(playerZ, block.EndZ());
    block.ClearAllHoles();
    block.LevelBlockRebuilded = true;

    // An obstacle goes if it starts no later than the block's end and has not ended behind the
    // player. With the player at 100 and the block's end at 150, one from 145 to 160 goes, while
    // one from 155 stays. One that ended at 95 stays too, unless it is the one last collided with.
    const auto isInTheWay = [&](PlaceableObject& placeable) {
        return LevelBlockBehaviour::IsObstaclePlaceable(&placeable) && placeable.ClearPosition().z <= block.EndZ() &&
               (placeable.DeSpawnPosition().z >= playerZ || game.IsLastCollidedPlaceable(placeable));
    };
    // Obstacles are kept in separate lists for near and far, so the same test is run over all
    // three.
    for (PlaceableList* list : {&game.NearObstacles, &game.LowFarAwayObjects, &game.HighFarAwayObjects})
        game.DespawnWhere(*list, isInTheWay);
}

} // namespace Korvalen::Brisklane
