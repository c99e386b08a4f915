#include "runner/sequences/FinishSequences.h"

#include "bots/arena/ObstacleArenaBotPathKinematics.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "data/run/IRunnerHud.h"
#include "engine/assets/Describe.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

namespace {

using Action = MainCharacterAnimationController::Action;

void SnapToGround(AbstractCharacterPathKinematics& runner) {
    runner.ResetWobble();
    runner.ForceGroundedForRunEnd(ObstacleArenaRunEndSequenceController::OutroGroundY);
    runner.PlaceGraphics(runner.WorldSpacePosition);
}

} // namespace

DESCRIBE(FinishSequence, Engine::Component) {
    REQUIRED(GameController);
    FIELD(SequenceDuration);
    FIELD(FadeDuration);
    FIELD(FadeSpeed);
}

void FinishSequence::Reset() {
    _sequenceTimer = 0;
    _isFading = false;
}

void FinishSequence::Begin() {
    _sequenceTimer = SequenceDuration;
    GameController->CharacterPathKinematics->SetAllowedInputFilter(MoveActions::None);
    GameController->CameraFollowPlayer->CurrentFollowMode = CameraFollowMode::FinishLine;
}

bool FinishSequence::Advance(float deltaTime) {
    if (!IsPlaying()) return false;
    _sequenceTimer -= deltaTime;
    if (_sequenceTimer <= FadeDuration && !std::exchange(_isFading, true))
        GameController->CameraFollowPlayer->DipToWhiteFinishLineController->Fade(FadeSpeed);
    return !IsPlaying();
}

void FinishSequence::Finish() {
    Reset();
    GameController->CharacterPathKinematics->ClearAllowedInputFilter();
    GameController->CameraFollowPlayer->FinishLineOffsetDistance = 0;
}

DESCRIBE(FinishLineSequenceController, FinishSequence) {
    FIELD(CameraSlowDownStartTime);
    FIELD(CameraSlowDownOffset);
}

void FinishLineSequenceController::StartSequence() {
    CharacterPathKinematics& runner = *GameController->CharacterPathKinematics;
    IOverdriveHud& overdrivePanel = GameController->UiController->OverdriveHud();
    runner.OverdriveController->DeactivateOverdrive();
    overdrivePanel.StopOverdriveEnabledPS();
    overdrivePanel.HideTutorialHand();
    runner.SpeedBoosterController->DeactivateSpeedBoost();
    runner.CharacterAnimationController->SetAnimationAction(Action::RaceFinishLine);
    Begin();
}

void FinishLineSequenceController::OnUpdate(float deltaTime) {
    if (Advance(deltaTime)) EndSequence();
}

void FinishLineSequenceController::EndSequence() {
    Finish();
    GameController->EndRace();
}

DESCRIBE(ObstacleArenaRunEndSequenceController, FinishSequence) {
    FIELD(ArenaEndOutroStinger);
    FIELD(OutroCelebrateStinger);
}

void ObstacleArenaRunEndSequenceController::StartSequence(std::span<const Ref<ObstacleArenaBotPathKinematics>> bots,
                                                          bool isLastStage) {
    SnapToGround(*GameController->CharacterPathKinematics);
    for (const auto& bot : bots) {
        if (bot->GameOver) {
            bot->SetActive(false);
            if (bot->ActiveCharacterData) bot->ActiveCharacterData->PlayerGraphics->Owner().SetActive(false);
        } else if (bot->IsActive()) {
            bot->BlockInput();
            bot->StopMovementForRunEnd();
            SnapToGround(*bot);
            bot->TriggerRunEndAnimation();
        }
    }

    GameController->CharacterAnimationController->SetObstacleArenaParameters(isLastStage);
    GameController->CharacterAnimationController->SetAnimationAction(Action::ObstacleArenaRunEnd);
    PlayStinger(isLastStage ? OutroCelebrateStinger : ArenaEndOutroStinger);
    Begin();
}

void ObstacleArenaRunEndSequenceController::PlayStinger(Audio::AudioEventObject& stinger) const {
    if (!stinger.AudioEventData) return;
    if (const auto& audio = GameController->GameAudioEventManager)
        audio->PlayMusicStingerAndStopMusic(stinger.AudioEventData, stinger.Volume, stinger.Pitch);
    else
        stinger.Play();
}

} // namespace Korvalen::Brisklane
