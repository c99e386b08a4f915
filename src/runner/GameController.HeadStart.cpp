/*
 * Warps the runner out of the start world behind two white fades. UpdateHeadStart has to be called
 * again and again: it starts the first fade, whose callback SetUpWarp swaps the scene, then times
 * the warp and starts the second fade, whose callback OnHeadStartEnd gives control back. Between
 * these steps the state rests at InWhite, where updates do nothing. Input, movement, sound and the
 * robber are switched off on the way in and on again at the end.
 */
#include "runner/GameController.h"

#include "character/animation/CharacterAnimationController.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/robber/RobberController.h"
#include "engine/core/time/Time.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/sequences/IntroController.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/controllers/DefaultWorldController.h"
#include "services/audio/GameAudioEventManager.h"
#include "ui/run/RunnerUiController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float WarpSeconds = 0.33f;

} // namespace

void GameController::TriggerHeadStart() {
    if (CharacterPathKinematics->GameOver) return;
    // Asks the block the runner is on and not the distance run, so the warp can start anywhere in
    // the start world.
    if (ActiveLevelBlockBehaviour->WorldConfig != StartWorld) throw Engine::Error("Head start was triggered too late!");
    EndVanSequence();

    _currentHeadStartState = HeadStartState::StartWhite;
    _warpStartTime.reset();
    InHeadStart = true;
    // Three lanes give lane 1, the middle one when lanes count from 0.
    CharacterPathKinematics->CurrentLane = ActiveLevelBlockBehaviour->LevelBlock->LaneCount() / 2;
    CharacterPathKinematics->PauseInput();
    if (const auto hooks = StartWorld->DefaultWorldController) hooks->OnHeadStart();
}

void GameController::UpdateHeadStart() {
    switch (_currentHeadStartState) {
    case HeadStartState::StartWhite:
        HeadStartAudio.Play();
        CameraFollowPlayer->DipToWhiteHeadStartController->Fade(2, 0.5f, [this] { SetUpWarp(); });
        // Leaving StartWhite at once keeps the next update from starting the fade again.
        _currentHeadStartState = HeadStartState::InWhite;
        break;
    case HeadStartState::WarpEffect:
        if (!_warpStartTime) {
            // Taken in the first update after the scene swap, so the time spent on swapping
            // doesn't shorten the warp.
            _warpStartTime = Engine::Time::Now();
            if (HeadStartEffect) HeadStartEffect->SetActive(true);
        }
        if (Engine::Time::Now() - *_warpStartTime >= WarpSeconds) _currentHeadStartState = HeadStartState::EndWhite;
        break;
    case HeadStartState::EndWhite:
        CameraFollowPlayer->DipToWhiteHeadStartEndController->Fade(0.5f, 0.84f, [this] { OnHeadStartEnd(); });
        _currentHeadStartState = HeadStartState::InWhite;
        break;
    default: break; // Waiting for a fade's peak.
    }
}

void GameController::SetUpWarp() {
    Brisklane::CharacterPathKinematics& runner = *CharacterPathKinematics;
    // Cleared along with the blocks, so that it doesn't point to one that has been removed.
    CurrentTransitionLevelBlock = nullptr;
    runner.CanMove = false;
    RemoveAllLevelBlocks();
    ActiveFarAwayObjects = &LowFarAwayObjects;
    WorldStreamingController->TriggerHeadStart();

    Character().Reset();
    CharacterAnimationController->SetAnimationAction(MainCharacterAnimationController::Action::Start);
    // The distance z stays as it is; the camera below is placed from the resulting position.
    runner.WorldSpacePosition.x = runner.WorldSpacePosition.y = 0;

    GameAudioEventManager->SetMusicState(MusicState::TransitionTunnel);
    // Both mutes and the hidden robber last until OnHeadStartEnd, which has to undo all three.
    GameAudioEventManager->SetGameMuteSfx(true);
    GameAudioEventManager->SetGameMuteMusic(true);
    RobberController->Owner().SetActive(false);
    IntroController->Reset();
    CameraFollowPlayer->HeadStart(*RunnerStateData->MainWorld, runner.WorldSpacePosition, runner.WorldspaceRotation);
    _currentHeadStartState = HeadStartState::WarpEffect;
}

void GameController::OnHeadStartEnd() {
    Brisklane::CharacterPathKinematics& runner = *CharacterPathKinematics;
    UiController->TriggerHeadStartExit();
    // Drops what the player entered during the warp before input is let through again.
    runner.ResetInput();
    runner.ResumeInput();
    OffsetTo000();
    if (HeadStartEffect) HeadStartEffect->SetActive(false);
    // SetUpWarp removed the blocks, so one has to be loaded before the robber's reset can read the
    // active block's world.
    LoadInitialWorldLevelBlock();

    RobberController->Owner().SetActive(true);
    RobberController->Reset(runner.WorldSpacePosition, IntroType::None,
                            ActiveLevelBlockBehaviour->WorldConfig->CharacterIntroZOffset);
    runner.CanMove = true;
    _forceClearForHeadStart = true;
    InHeadStart = false;

    GameAudioEventManager->SetGameMuteSfx(false);
    GameAudioEventManager->SetGameMuteMusic(false);
    TryActivateTransports(false);
}

void GameController::RemoveHeadStartEffects() {
    // Jumps to the end from whichever phase the warp is in. OnHeadStartEnd clears the flag, so a
    // second call does nothing.
    if (InHeadStart) OnHeadStartEnd();
}

} // namespace Korvalen::Brisklane
