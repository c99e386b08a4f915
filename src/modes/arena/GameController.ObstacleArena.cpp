/*
 * Carries one stage of the obstacle arena from loading the bots to the end sequence. Preparation
 * loads the bots, the start places and launches them, and the air drop brings them down with the
 * player. A timer then picks who goes out next: with bots it marks one of them and the crash
 * lowers the alive count, without bots it lowers the count itself. When the count reaches the
 * stage's minimum, ObstacleArenaRunEndState moves from None through StageEnded and
 * RunEndAnimationPlaying to ProgressionTriggered, and the later steps check it before they act.
 */
#include "runner/GameController.h"

#include "bots/agent/RunnerPathAgentController.h"
#include "bots/arena/ObstacleArenaBotPathKinematics.h"
#include "bots/policy/RunnerPathTimedObstacleSignatureSampler.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/props/CharacterPropsController.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/run/RunnerStateData.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "runner/GameTime.h"
#include "runner/RunMode.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/sequences/FinishSequences.h"
#include "runner/sequences/OutroController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "states/modes/ObstacleArenaController.h"
#include "ui/run/RunnerUiController.h"

namespace Korvalen::Brisklane {

namespace {

// The active block counts as the first of these, so at most four blocks after it are posed as
// well.
constexpr int RunnerPathTimedObstacleWorldPoseMaxBlocks = 5;

// Poses the timed obstacles of one block for the current moment. It leaves the block alone while
// the route agent trains or holds the poses itself, so that two sources never set the same
// obstacles.
void ApplyRunnerPathTimedObstacleWorldPoseForBlock(GameController& game, LevelBlockBehaviour* block) {
    if (game.RunnerPathAgentController && game.RunnerPathAgentController->IsTraining) return;
    // The route agent holds the block that it plays in the pose of its phase: turned on by the clock, the runner would
    // meet obstacles where his policy never saw them.
    if (game.RunnerPathAgentController && game.RunnerPathAgentController->HoldsTimedObstaclePoses(block)) return;
    // Blocks without deterministic obstacles have nothing to pose, so no sample context is built
    // for them.
    if (!RunnerPathTimedObstacleSignatureSampler::HasDeterministicObstacles(&game, block)) return;
    const CharacterPathKinematics& player = *game.CharacterPathKinematics;
    // The sample joins the block's own timing age with the player's position along the track and
    // his current speed.
    const auto context = RunnerPathObstacleSampleContext::Create(
        block->GetRunnerPathTimingAge(GameTime::Time()), player.WorldSpacePosition.z, player.CurrentSpeed, block,
        RunnerPathObstaclePoseMode::ObstacleArenaWorldFrame, true);
    RunnerPathTimedObstacleSignatureSampler::ApplyDeterministicPoses(&game, context);
}

} // namespace

// The arena's stage: the players come down together, one of them is out every interval, and the stage ends once only
// as many are left as go through to the next one.

void GameController::PrepareObstacleArena() {
    // LoadBots appends to the controller's lists, so the bots of the previous stage must go first,
    // even when bots are disabled now.
    ObstacleArenaController->ClearBots();
    if (!ObstacleArenaBotsEnabled) return;
    ObstacleArenaController->LoadBots();
    // Taken after the load, so that the run's data holds the characters of this stage.
    // StartObstacleArenaBots hands the same list back to TryStartBots.
    RunnerStateData->ObstacleArenaData.BotCharacters = ObstacleArenaController->Bots();
}

// Places and launches the loaded bots on the active block. In another mode, or with bots disabled,
// it only switches off those that exist.
void GameController::StartObstacleArenaBots() {
    const bool withBots = Mode() == RunnerMode::ObstacleArena && ObstacleArenaBotsEnabled;
    if (!withBots) return ObstacleArenaController->SetBotsActive(false);
    LevelBlockBehaviour* block = ActiveLevelBlockBehaviour.Get();
    ObstacleArenaController->PrewarmRunnerPathPolicy(block);
    // This must come before PositionBots, which works out the places from the lane count and width
    // that are read from the block here.
    ObstacleArenaController->SetBotsInitialPathMesh(block);
    ObstacleArenaController->PositionBots(CharacterPathKinematics->WorldSpacePosition);
    // This must come last: each bot starts its run from the position its character has at that
    // moment, which PositionBots has just set.
    ObstacleArenaController->TryStartBots(Mode(), TestMode, RunnerStateData->IntroType, StartWorld->IntroIndex,
                                          RunnerStateData->ObstacleArenaData.BotCharacters);
}

void GameController::StartObstacleArenaAirDrop() {
    const Brisklane::ObstacleArenaController& arena = *ObstacleArenaController;
    // The player gets the same height, fall speed and parachute trigger that the controller gives
    // its bots, which keeps their descents alike.
    CharacterPathKinematics->BeginAirDrop(arena.AirDropSpawnHeight, arena.AirDropFallSpeed,
                                          Brisklane::ObstacleArenaController::AirDropParachuteOutroShortTrigger);
    if (ObstacleArenaBotsEnabled) ObstacleArenaController->BeginAirDrop();
}

void GameController::HandlePlayerAirDropFinished(Brisklane::CharacterPathKinematics* kinematics) {
    if (kinematics) EquipSelectedTransportOnObstacleArenaAirDropLanding(*kinematics);
}

// Puts the player on the selected transport once he has landed, provided that the arena allows
// transports. Types other than skate and bicycle leave him on foot.
void GameController::EquipSelectedTransportOnObstacleArenaAirDropLanding(Brisklane::CharacterPathKinematics&) {
    if (Mode() != RunnerMode::ObstacleArena || !ObstacleArenaManager->CanUseTransports()) return;
    switch (RunnerStateData->SelectedTransportType) {
    case TransportType::Skate: CharacterAnimation().StartBoarding(true, false); break;
    case TransportType::Bicycle: CharacterAnimation().AttachBicycle(); break;
    default: break;
    }
}

// Takes the player off his transport at once, without a dismount. It goes by what the props report
// as attached, not by the selected type, so it does nothing for a player on foot.
void GameController::DetachSelectedTransportForObstacleArena() {
    if (Mode() != RunnerMode::ObstacleArena) return;
    const auto props = CharacterProps();
    if (!props) return;
    if (props->IsBicycleAttached) props->EndBicyclingImmediately();
    if (props->IsSkateboarding) props->EndSkateBoardingImmediately();
}

// Takes one more player out each time the interval has passed. With bots it only marks or crashes
// one; the alive count falls later, when the crash is reported.
void GameController::TryUpdateEliminatedPlayerNumberForObstacleArena() {
    if (Mode() != RunnerMode::ObstacleArena || ObstacleArenaRunEndState != ObstacleArenaRunEndPhase::None) return;
    // Time spent in the air drop does not count towards the interval, so the timer stands still
    // until the player has landed.
    if (CharacterPathKinematics->IsInObstacleArenaAirDrop()) return;
    ObstacleArenaData& field = RunnerStateData->ObstacleArenaData;
    _obstacleArenaEliminatedPlayerUpdateTimer += GameTime::DeltaTime();
    if (_obstacleArenaEliminatedPlayerUpdateTimer <= field.EliminatedPlayerUpdateInterval) return;
    // The timer restarts from zero and drops the overshoot, so the real gap is the interval plus
    // part of a frame.
    _obstacleArenaEliminatedPlayerUpdateTimer = 0;

    // Without bots, someone the player never sees is out.
    if (!ObstacleArenaBotsEnabled) return DecrementObstacleArenaAlivePlayersCount();
    Brisklane::ObstacleArenaController& arena = *ObstacleArenaController;
    const int pending = arena.PendingScheduledEliminationCount();
    // Bots already marked still count as alive, so they are subtracted here. With 10 alive, a
    // minimum of 7 and 2 pending, 1 place is left and another bot is chosen; with 3 pending the
    // result is 0 and nobody is, or the stage would fall below its minimum.
    if (field.AlivePlayersCount() - field.CurrentStageMinAlivePlayersCount - pending < 1) return;
    ObstacleArenaBotPathKinematics* bot = nullptr;
    // A bot that can be marked comes first, since it goes out in its own time. If none can be, a
    // bot that may be forced crashes at once.
    if (arena.TryGetNextBotForScheduledElimination(bot) && bot) {
        bot->TryMarkForScheduledElimination(GameTime::Time(), CharacterPathKinematics->WorldSpacePosition.z);
    } else if (arena.TryGetFallbackBotForScheduledElimination(bot) && bot) {
        bot->TryForceCrashForScheduledElimination("gameControllerSelectionFallback",
                                                  CharacterPathKinematics->WorldSpacePosition.z);
    }
}

// Counts a crashed bot as out. With bots disabled the timer does the counting, so the event is
// ignored.
void GameController::OnObstacleArenaBotCrashed() {
    if (ObstacleArenaBotsEnabled) DecrementObstacleArenaAlivePlayersCount();
}

// Lowers the alive count by one, but not below the stage's minimum, and ends the stage when the
// minimum is reached. With 8 alive and a minimum of 7, the count becomes 7 and the stage can end.
void GameController::DecrementObstacleArenaAlivePlayersCount() {
    ObstacleArenaData& field = RunnerStateData->ObstacleArenaData;
    field.SetAlivePlayersCount(std::max(field.AlivePlayersCount() - 1, field.CurrentStageMinAlivePlayersCount));
    if (field.CurrentStageMinAlivePlayersCount < field.AlivePlayersCount()) return;
    // While a marked bot has still to go out, the stage stays open. Its crash calls this method
    // again: the count stays at the minimum and the check is repeated.
    if (!ObstacleArenaBotsEnabled || ObstacleArenaController->PendingScheduledEliminationCount() == 0)
        EndObstacleArenaStage();
}

void GameController::EndObstacleArenaStage() {
    // The phase is set before the end sequence is asked for, which accepts None and StageEnded; it
    // also stops the elimination timer.
    ObstacleArenaRunEndState = ObstacleArenaRunEndPhase::StageEnded;
    ClearAllObstaclesForObstacleArenaFinish();
    UiController->ShowQualifiedObstacleArenaVFX();
    StartObstacleArenaRunEndSequenceIfNeeded();
}

void GameController::ClearAllObstaclesForObstacleArenaFinish() {
    CameraFollowPlayer->DipToWhiteController->Fade(1);
    ClearAllObstaclesInAllLevelBlocks();
}

// Starts the end sequence, the outro and its camera together. It can be entered from None as well
// as from StageEnded; in a later phase it returns, so a second call does not restart the
// animation.
void GameController::StartObstacleArenaRunEndSequenceIfNeeded() {
    if (Mode() != RunnerMode::ObstacleArena) return;
    if (ObstacleArenaRunEndState != ObstacleArenaRunEndPhase::None &&
        ObstacleArenaRunEndState != ObstacleArenaRunEndPhase::StageEnded)
        return;
    ObstacleArenaRunEndState = ObstacleArenaRunEndPhase::RunEndAnimationPlaying;
    // The player stops running here, as the outro is played at the position where he stands now.
    CharacterPathKinematics->RunningSpeed = 0;
    const bool isLastStage = ObstacleArenaManager->IsLastStage();
    ObstacleArenaRunEndSequenceController->StartSequence(ObstacleArenaController->BotPathKinematics(), isLastStage);
    OutroController->PlayObstacleArenaOutro(CharacterPathKinematics->WorldSpacePosition, isLastStage);
    // The camera takes its transform from the outro, so the outro is started first.
    CameraFollowPlayer->StartOutroCamera(OutroController->GetCameraTransform());
    UiController->HideUi();
    DetachSelectedTransportForObstacleArena();
}

// Closes the end sequence and flags the stage as ended in the run's data. Moving the phase on
// first makes a repeated exit event fall through the check above.
void GameController::OnObstacleArenaRunEndAnimationExit() {
    if (Mode() != RunnerMode::ObstacleArena ||
        ObstacleArenaRunEndState != ObstacleArenaRunEndPhase::RunEndAnimationPlaying)
        return;
    ObstacleArenaRunEndState = ObstacleArenaRunEndPhase::ProgressionTriggered;
    ObstacleArenaRunEndSequenceController->EndSequence();
    RunnerStateData->ObstacleArenaStageEnded = true;
}

// This event can arrive in the middle of the bots' update; ClearBots then puts off the removal
// itself.
void GameController::OnObstacleArenaBotOutroAnimationEnd() {
    ObstacleArenaController->ClearBots();
}

// Poses the active block and the next few after it. It needs a block and a player, and applies to
// arena runs with bots.
void GameController::ApplyRunnerPathTimedObstacleWorldPose() {
    if (RunnerPathAgentController && RunnerPathAgentController->IsTraining) return;
    if (!ActiveLevelBlockBehaviour || !CharacterPathKinematics) return;
    if (Mode() != RunnerMode::ObstacleArena || !ObstacleArenaBotsEnabled) return;
    // The bots plan with the timed obstacles where the clock puts them; the world must show them there too.
    LevelBlockBehaviour* block = ActiveLevelBlockBehaviour.Get();
    // The chain of blocks may be shorter than the limit, so the walk also stops at the first
    // missing one.
    for (int i = 0; block && i < RunnerPathTimedObstacleWorldPoseMaxBlocks; ++i) {
        ApplyRunnerPathTimedObstacleWorldPoseForBlock(*this, block);
        block = block->Next().Get();
    }
}

void GameController::BeginObstacleArenaPoolTelemetry(ObstacleArenaStage stage) {
    // The stage is reported by its enumerator's name, so renaming an enumerator changes the
    // reported value.
    TemplatePoolManager->BeginObstacleArenaPoolTelemetry(std::string(Engine::EnumName(stage)));
}

// Anything but a completed stage is reported under one outcome, so a crash and an exit can't be
// told apart here.
void GameController::ReportObstacleArenaStagePoolTelemetry(bool completedSuccessfully, const std::string& worldName) {
    TemplatePoolManager->ReportObstacleArenaStagePoolTelemetry(
        completedSuccessfully ? "completed" : "crashed-or-exited", worldName);
}

void GameController::ReportObstacleArenaTournamentPoolTelemetry(const std::string& outcome) {
    TemplatePoolManager->ReportObstacleArenaTournamentPoolTelemetry(outcome);
}

} // namespace Korvalen::Brisklane
