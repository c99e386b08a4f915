/*
 * Gives the rules that a kind of run falls back on when it overrides nothing. The bodies keep no
 * state: they act on the controller, manager or record passed in, and use the kind only to look up
 * joined screens or to word an error. Where no sensible default exists they throw, so a kind that
 * reaches such a call has to override it. The run record's constructor is here too, because it
 * needs the rules to be complete.
 */
#include "runner/RunMode.h"

#include "data/run/RunnerStateData.h"
#include "engine/core/Error.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "runner/GameController.h"
#include "runner/RunModeState.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/sequences/FinishSequences.h"
#include "runner/sequences/IntroController.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/generation/LevelBlockGeneratorFactory.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

void RunMode::Play(RunHome&, bool) const {
    throw Engine::NotSupportedError("mode: {}", Engine::EnumName(_kind));
}

BaseGameState* RunMode::Lobby(const GameStates& states) const {
    // The join may have made no lobby for this kind, in which case the lookup gives null and the
    // call throws instead of returning it.
    if (BaseGameState* lobby = states.JoinedLobbyOf(_kind)) return lobby;
    throw Engine::InvalidOperationError("{} has no lobby", Engine::EnumName(_kind));
}

std::unique_ptr<RunModeState> RunMode::CreateState(GameController&) const {
    return std::make_unique<RunModeState>();
}

IntroType RunMode::Intro() const {
    return IntroType::Multiplayer;
}

ArenaStageSetup RunMode::EliminationSetup(const RunnerManager&) const {
    constexpr float EliminatedPlayerUpdateInterval = 2;
    // Only the interval is set; the other fields of the setup keep their default initial values.
    return {.EliminatedPlayerUpdateInterval = EliminatedPlayerUpdateInterval};
}

void RunMode::Prepare(RunnerManager&, RunnerStateData& run) const {
    run.ResetCurrentMissions();
}

void RunMode::PlayMusic(GameAudioEventManager& audio) const {
    audio.SetMusicState(MusicState::Play);
}

// Reads the intro stored in the record, not Intro(), so the record must be filled before this is
// asked.
IntroType RunMode::PlayerIntro(const RunnerStateData& run) const {
    return run.IntroType;
}

void RunMode::StartOpening(GameController& game) const {
    game.StartIntro();
}

void RunMode::StartCamera(GameController& game, const RunStart& start) const {
    // The runner's position and rotation are read at this moment, so he has to be placed before
    // the camera starts.
    const CharacterPathKinematics& runner = *game.CharacterPathKinematics;
    game.CameraFollowPlayer->StartRun(start.BlendCamera, game.IntroController->GetCameraTransform(), *game.StartWorld,
                                      runner.WorldSpacePosition, runner.WorldspaceRotation);
}

TransitionType RunMode::NextTransition(const GameController& game, const WorldStage& stage) const {
    return game.LevelBlockGeneratorFactory->GetTransitionType(stage, *game.UniverseConfig);
}

void RunMode::OnOverdrive(RunnerManager& runs) const {
    runs.RunnerStateData->RaceData.OverdrivePickupsCollected = 0;
}

void RunMode::OnFinishLine(GameController& game) const {
    game.FinishLineSequenceController->StartSequence();
}

void RunMode::ClearObstaclesOnSaveMe(GameController& game) const {
    // At a RunningSpeed of 12, three seconds clear a distance of 36.
    constexpr float ClearSeconds = 3;
    ClearObstaclesAhead(game, ClearSeconds);
}

void RunMode::ClearObstaclesAhead(GameController& game, float seconds) const {
    WorldConfig& world = game.CurrentWorld();
    // Looked up for every kind, before the kind is asked whether it continues on a new block, so
    // an active block with a stage is needed even when obstacles are merely cleared.
    WorldStage* stage = world.GetContinueStage(game.ActiveLevelBlockBehaviour->WorldStage->LevelBlock());
    // All three conditions must hold; a kind that continues on a new block but has no continue
    // stage, or one without a level block, falls through to clearing obstacles.
    if (ContinuesOnNewBlock() && stage && stage->LevelBlock()) {
        game.TryReplaceNextFloorIsLavaLevelBlock(world, *stage);
        return;
    }
    // Time becomes distance through the current running speed, so a faster runner gets a longer
    // clear stretch. The owner of the last collided object is passed along, or null when there is
    // none.
    game.ClearObstacles(seconds * game.CharacterPathKinematics->RunningSpeed, *game.ActiveLevelBlockBehaviour,
                        game.LastCollidedObject ? &game.LastCollidedObject->Owner() : nullptr);
}

void RunMode::GiveUp(BrskGameStateManager&, RunnerManager&) const {
    throw Engine::NotSupportedError("A run of the mode {} cannot be given up here", Engine::EnumName(_kind));
}

BaseGameState* RunMode::NextState(const RunScreen& screen, const RunnerStateData&) const {
    // The record is ignored here, so a kind whose next screen depends on the result needs its own
    // override.
    if (BaseGameState* next = screen.States().JoinedScreenAfter(_kind)) return next;
    throw Engine::InvalidOperationError("{} has no state to follow it", Engine::EnumName(_kind));
}

BaseDialogState* RunMode::PauseDialog(const RunScreen& screen) const {
    const BrskDialogStateManager& dialogs = screen.Dialogs();
    if (BaseDialogState* pause = dialogs.JoinedPauseOf(_kind)) return pause;
    // Unlike the lobby and the next state, a missing joined dialog is no error.
    return dialogs.InSlot(dialogs.GamePausedDialogState).Get();
}

// The settling flag makes no difference here: both kinds of call hand out the earned gold bars.
void RunMode::PayCollected(RunnerManager& runs, bool) const {
    runs.GiveEarnedGoldBars();
}

std::optional<Nickname> RunMode::PlayerName(const RunnerManager& runs) const {
    return runs.CharacterManager->GetMultiplayerNickname();
}

void RunMode::PayResult(RunnerManager& runs) const {
    runs.SetRaceOrTimeTrialResults();
}

// The run's record takes its rules as it is made, and asks them; they stand with the run, above the records.
RunnerStateData::RunnerStateData() : RunMode(&Brisklane::RunMode::Of(Mode)) {
    // RunMode already points at the rules for the initial Mode. Members are initialised in
    // declaration order, so Mode must be declared before RunMode in the record.
    ResetCurrentMissions();
}

bool RunnerStateData::AreConsumablesAtStartSupported() const {
    // Follows the rules the record currently points at, and is false unless the kind overrides
    // RunsForFinishLine.
    return RunMode->RunsForFinishLine();
}

float RunMode::RunnerSpeed(const CharacterPathKinematics& runner) const {
    return runner.RunningSpeed;
}

} // namespace Korvalen::Brisklane
