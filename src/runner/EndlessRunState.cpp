/*
 * Runs two sequences of an endless run: the head start and the fight with the robber.
 * TriggerHeadStart begins the first, and while it lasts TryUpdateInstead takes over the update and
 * steps a small state machine: a fade to white, SetUpWarp at its peak, a timed warp, a second
 * fade, then OnHeadStartEnd. Movement, robber and sound are off between SetUpWarp and
 * OnHeadStartEnd, which also raises a flag for the next UpdateWorld to clear obstacles. The fight
 * holds on to the chase world's controller from start to end, so that it hears of hits.
 */
#include "runner/EndlessRunState.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "data/run/IRunnerHud.h"
#include "engine/core/Cast.h"
#include "engine/core/Error.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/SceneEffects.h"
#include "runner/effects/ScreenDips.h"
#include "runner/effects/VfxController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/robber/RobberController.h"
#include "runner/sequences/IntroController.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/controllers/DefaultWorldController.h"
#include "runner/world/controllers/RacoonChaseWorldController.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float WarpSeconds = 0.33f;
constexpr float HeadStartClearDistance = 50;

} // namespace

// Throws for another mode's state, so a reference that is returned does belong to an endless run.
EndlessRunState& EndlessRunState::Of(const GameController& game) {
    auto* endless = Engine::CastTo<EndlessRunState>(&game.ModeState());
    if (!endless) throw Engine::InvalidOperationError("The run is not an endless run");
    return *endless;
}

// Ignored after game over, but an error once the runner has left the start world. Both checks come
// before the first change, so neither leaves a head start half begun.
void EndlessRunState::TriggerHeadStart() {
    GameController& game = _game;
    if (game.CharacterPathKinematics->GameOver) return;
    if (game.ActiveLevelBlockBehaviour->WorldConfig != game.StartWorld)
        throw Engine::Error("Head start was triggered too late!");
    game.EndVanSequence();

    _currentHeadStartState = HeadStartState::StartWhite;
    // Cleared so that the warp is timed afresh; a time left from an earlier head start would end
    // it at once.
    _warpStartTime.reset();
    _inHeadStart = true;
    // Integer division gives the middle lane, counted from 0: 3 lanes give 1, 5 give 2.
    game.CharacterPathKinematics->CurrentLane = game.ActiveLevelBlockBehaviour->LevelBlock->LaneCount() / 2;
    game.CharacterPathKinematics->PauseInput();
    if (const auto hooks = game.StartWorld->DefaultWorldController) hooks->OnHeadStart();
}

// True tells the caller that the head start has used up this update. A pause stops the state
// machine here, but the two fades are still stepped; they have a Paused flag of their own, set by
// SetHeadStartFadesPaused.
bool EndlessRunState::TryUpdateInstead(bool paused) {
    if (!_inHeadStart) return false;
    if (!paused) UpdateHeadStart();
    _game.CameraFollowPlayer->DipToWhiteHeadStartController->OnUpdate();
    _game.CameraFollowPlayer->DipToWhiteHeadStartEndController->OnUpdate();
    return true;
}

void EndlessRunState::UpdateHeadStart() {
    switch (_currentHeadStartState) {
    case HeadStartState::StartWhite:
        _game.HeadStartAudio.Play();
        _game.CameraFollowPlayer->DipToWhiteHeadStartController->Fade(2, 0.5f, [this] { SetUpWarp(); });
        // InWhite only waits: without it the next update would start the fade again. The callback,
        // SetUpWarp, moves the state on to WarpEffect.
        _currentHeadStartState = HeadStartState::InWhite;
        break;
    case HeadStartState::WarpEffect:
        // The first update in this state stamps the start. With a stamp of 10.00, the state ends
        // at the first update from 10.33 on.
        if (!_warpStartTime) {
            _warpStartTime = Engine::Time::Now();
            if (_game.HeadStartEffect) _game.HeadStartEffect->SetActive(true);
        }
        if (Engine::Time::Now() - *_warpStartTime >= WarpSeconds) _currentHeadStartState = HeadStartState::EndWhite;
        break;
    case HeadStartState::EndWhite:
        _game.CameraFollowPlayer->DipToWhiteHeadStartEndController->Fade(0.5f, 0.84f, [this] { OnHeadStartEnd(); });
        _currentHeadStartState = HeadStartState::InWhite;
        break;
    default: break; // Waiting for a fade's peak.
    }
}

// Swaps the track out at the peak of the first fade: the old blocks go, the runner is held still,
// and character, camera and intro are put back to a starting state. OnHeadStartEnd has to lift the
// hold, the mutes and the robber's absence again.
void EndlessRunState::SetUpWarp() {
    GameController& game = _game;
    CharacterPathKinematics& runner = *game.CharacterPathKinematics;
    game.CurrentTransitionLevelBlock = nullptr;
    runner.CanMove = false;
    game.RemoveAllLevelBlocks();
    game.ActiveFarAwayObjects = &game.LowFarAwayObjects;
    game.WorldStreamingController->TriggerHeadStart();

    game.RunnerStateData->ActiveCharacter->Reset();
    game.CharacterAnimationController->SetAnimationAction(MainCharacterAnimationController::Action::Start);
    // Only x and y are zeroed; z goes into the camera call below as it is.
    runner.WorldSpacePosition.x = runner.WorldSpacePosition.y = 0;

    game.GameAudioEventManager->SetMusicState(MusicState::TransitionTunnel);
    game.GameAudioEventManager->SetGameMuteSfx(true);
    game.GameAudioEventManager->SetGameMuteMusic(true);
    game.RobberController->Owner().SetActive(false);
    game.IntroController->Reset();
    game.CameraFollowPlayer->HeadStart(*game.RunnerStateData->MainWorld, runner.WorldSpacePosition,
                                       runner.WorldspaceRotation);
    _currentHeadStartState = HeadStartState::WarpEffect;
}

// The order matters: the new first block is loaded before the robber is reset, because that reset
// reads the runner's position and the active block's world.
void EndlessRunState::OnHeadStartEnd() {
    GameController& game = _game;
    CharacterPathKinematics& runner = *game.CharacterPathKinematics;
    game.UiController->TriggerHeadStartExit();
    runner.ResetInput();
    runner.ResumeInput();
    game.OffsetTo000();
    if (game.HeadStartEffect) game.HeadStartEffect->SetActive(false);
    game.LoadInitialWorldLevelBlock();

    game.RobberController->Owner().SetActive(true);
    game.RobberController->Reset(runner.WorldSpacePosition, IntroType::None,
                                 game.ActiveLevelBlockBehaviour->WorldConfig->CharacterIntroZOffset);
    runner.CanMove = true;
    // Only marks the work; UpdateWorld does it on its next call, by which time the new block is in
    // place.
    _forceClearForHeadStart = true;
    _inHeadStart = false;

    game.GameAudioEventManager->SetGameMuteSfx(false);
    game.GameAudioEventManager->SetGameMuteMusic(false);
    game.TryActivateTransports(false);
}

// Ends a running head start early, through the same path as its normal end, and does nothing
// otherwise.
void EndlessRunState::RemoveHeadStartEffects() {
    if (_inHeadStart) OnHeadStartEnd();
}

void EndlessRunState::SetHeadStartFadesPaused(bool paused) {
    _game.CameraFollowPlayer->DipToWhiteHeadStartController->Paused = paused;
    _game.CameraFollowPlayer->DipToWhiteHeadStartEndController->Paused = paused;
}

void EndlessRunState::UpdateWorld(float) {
    // The exchange reads and lowers the flag in one step, so obstacles are cleared once per head
    // start and not on each update.
    if (std::exchange(_forceClearForHeadStart, false))
        _game.ClearObstacles(HeadStartClearDistance, *_game.ActiveLevelBlockBehaviour, nullptr);
}

void EndlessRunState::OnRobberFightStart() {
    GameController& game = _game;
    game.CharacterAnimationController->OnFightStart();
    // Null in a world whose controller is of another type; the chase calls are then skipped, and
    // the fight goes on without them.
    _racoonChaseWorldController =
        Engine::CastTo<RacoonChaseWorldController>(game.ActiveLevelBlockBehaviour->WorldConfig->DefaultWorldController);
    if (_racoonChaseWorldController) _racoonChaseWorldController->OnRobberFightStart();
    game.RunnerTutorialController->TryToPauseForHammerTutorial();
}

void EndlessRunState::HitRobber() {
    constexpr int FightMoves = 5;
    GameController& game = _game;
    if (game.Paused) return;
    game.RunnerTutorialController->TryToResumeHammerTutorial();
    // One draw serves both robber and character, so that their moves belong together.
    const int fightIndex = Engine::Random::Range(0, FightMoves);
    game.RobberController->HitRobber(fightIndex);
    game.CharacterAnimationController->OnFightHit(fightIndex);
    if (_racoonChaseWorldController) _racoonChaseWorldController->OnRobberHit();
    game.VfxController->GoldBarVfxController->PlayVfx();
}

void EndlessRunState::OnRobberFightEnd(bool perfectEnd) {
    CameraFollowPlayer& camera = *_game.CameraFollowPlayer;
    // The fight's close view would otherwise stay until the tunnel back, however far off.
    if (camera.CurrentFollowMode == CameraFollowMode::Fighting) {
        camera.CurrentFollowMode = CameraFollowMode::Normal;
        camera.SetCameraToNormal();
    }
    _game.RobberController->OnFightEnd(perfectEnd);
    _game.CharacterAnimationController->OnFightEnd(perfectEnd);
    if (_racoonChaseWorldController) _racoonChaseWorldController->OnRobberFightEnd();
    // Dropped once the end has been reported, so that a later hit does not reach this world's
    // controller.
    _racoonChaseWorldController = nullptr;
}

} // namespace Korvalen::Brisklane
