/*
 * Plays the closing scene of an arena stage: StartSequence puts the player and the remaining bots
 * on the ground, hides the bots that are out and starts the run-end animation with its stinger.
 * The character's exit event, not elapsed time, then tells the run's mode state that the scene is
 * over, and the run state answers by calling EndSequence.
 */
#include "modes/arena/ObstacleArenaRunEndSequenceController.h"

#include "bots/arena/ObstacleArenaBotPathKinematics.h"
#include "character/animation/CharacterAnimationEvents.h"
#include "character/model/Character3DReference.h"
#include "engine/assets/Describe.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

namespace {

using Action = MainCharacterAnimationController::Action;

// Grounding may change the position, so the graphics are placed last, at the position that
// results.
void SnapToGround(AbstractCharacterPathKinematics& runner) {
    runner.ResetWobble();
    runner.ForceGroundedForRunEnd(ObstacleArenaRunEndSequenceController::OutroGroundY);
    runner.PlaceGraphics(runner.WorldSpacePosition);
}

} // namespace

DESCRIBE(ObstacleArenaRunEndSequenceController, FinishSequence) {
    FIELD(ArenaEndOutroStinger);
    FIELD(OutroCelebrateStinger);
}

void ObstacleArenaRunEndSequenceController::StartSequence(std::span<const Ref<ObstacleArenaBotPathKinematics>> bots,
                                                          bool isLastStage) {
    SnapToGround(*GameController->CharacterPathKinematics);
    for (const auto& bot : bots) {
        // A bot that is out is hidden together with its graphics, which are switched off through
        // their own owner. A bot that is neither out nor active is left untouched.
        if (bot->GameOver) {
            bot->SetActive(false);
            if (bot->ActiveCharacterData) bot->ActiveCharacterData->PlayerGraphics->Owner().SetActive(false);
        } else if (bot->IsActive()) {
            // Input and movement are stopped before the snap, so that the bot stays where it is
            // put while its animation plays.
            bot->BlockInput();
            bot->StopMovementForRunEnd();
            SnapToGround(*bot);
            bot->TriggerRunEndAnimation();
        }
    }

    // The listener and the parameters are in place before the animation action is set, so that the
    // animation starts with the right values and its exit event finds a handler.
    ListenForRunEndExit();
    SetObstacleArenaParameters(isLastStage);
    GameController->CharacterAnimationController->SetAnimationAction(Action::ObstacleArenaRunEnd);
    PlayStinger(isLastStage ? OutroCelebrateStinger : ArenaEndOutroStinger);
    Begin();
}

void ObstacleArenaRunEndSequenceController::SetObstacleArenaParameters(bool isLastStage) {
    MainCharacterAnimationController& character =
        *GameController->CharacterAnimationController->MainCharacterAnimationController;
    character.SetIsBot(false);
    character.SetIsObstacleArenaCelebrate(isLastStage);
}

void ObstacleArenaRunEndSequenceController::ListenForRunEndExit() {
    const MainCharacterAnimationController& character =
        *GameController->CharacterAnimationController->MainCharacterAnimationController;
    Event<>& exit = character.CharacterAnimationEvents->OnObstacleArenaRunEndExit;
    // The same character can come back at the next stage's end; without this check one exit would
    // then call the handler twice.
    if (!exit.Contains(this, &ObstacleArenaRunEndSequenceController::OnObstacleArenaRunEndExit))
        exit.Add(this, &ObstacleArenaRunEndSequenceController::OnObstacleArenaRunEndExit);
}

void ObstacleArenaRunEndSequenceController::OnObstacleArenaRunEndExit() {
    GameController->ModeState().OnRunEndAnimationExit();
}

// A stinger without data stays silent and leaves the music alone. The audio manager stops the
// music as it plays the stinger; without a manager the stinger is simply played by itself.
void ObstacleArenaRunEndSequenceController::PlayStinger(Audio::AudioEventObject& stinger) const {
    if (!stinger.AudioEventData) return;
    if (const auto& audio = GameController->GameAudioEventManager)
        audio->PlayMusicStingerAndStopMusic(stinger.AudioEventData, stinger.Volume, stinger.Pitch);
    else
        stinger.Play();
}

} // namespace Korvalen::Brisklane
