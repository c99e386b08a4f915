/*
 * Runs the chase as a chain of phases, each ending when the player's z passes a limit that was set
 * as the phase before it ended. In each phase UpdateChase only chooses the robber's speed or the
 * next mode; the movement step that follows turns the speed into a position. The fight ends
 * through the game's mode state, and OnFightEnd puts him back to free running.
 */
#include "runner/robber/RobberController.h"

#include "character/props/CharacterPropsController.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {
namespace {

using FightAction = RobberAnimationController::FightAction;

/// With less time than this left, the speed needed would be absurd.
constexpr float ShortestApproach = 0.0001f;

} // namespace

void RobberController::ChaseDownStart() {
    _runAwayEndPosition = PlayerPosition().z + RunAwayLength;
    CurrentMode = Mode::ChaseStart;
}

void RobberController::UpdateChase() {
    const float playerZ = PlayerPosition().z;
    switch (CurrentMode) {
    case Mode::ChaseStart:
        ApproachInTime(_runAwayEndPosition, RunAwayCharacterDistance);
        if (playerZ < _runAwayEndPosition) break;
        CurrentMode = Mode::ChaseAtADistance;
        // Measured from the last limit and not from the player, so overshooting a limit within a
        // frame does not lengthen the chase.
        _chaseAtADistancePosition = _runAwayEndPosition + ChaseAtADistanceLength;
        break;
    case Mode::ChaseAtADistance:
        // Running at the player's own speed keeps the gap as it is.
        CurrentSpeed = PlayerSpeed();
        if (playerZ >= _chaseAtADistancePosition) StartClosingIn();
        break;
    case Mode::CatchUp:
        ApproachInTime(_catchUpPosition, FightCharacterDistance);
        if (playerZ >= _catchUpPosition) StartFight();
        break;
    default:
        // The player is past this limit during the fight, so no time is left and the result is
        // simply the player's speed.
        ApproachInTime(_catchUpPosition, FightCharacterDistance);
        if (playerZ >= _fightEndPosition || ActiveWorld() == GameController->RunnerStateData->MainWorld)
            GameController->ModeState().OnRobberFightEnd(false);
    }
}

/// Sets the speed at which he is `finalLead` ahead when the player gets to `endPosition`.
void RobberController::ApproachInTime(float endPosition, float finalLead) {
    // With the end at 100, a lead of 10, him at 80 and the player at 80 with speed 10, he has 30
    // to go in 2 seconds and runs at 15. If the player stands still short of the end, the time is
    // infinite and his speed becomes 0.
    const float distanceLeft = endPosition + finalLead - Z();
    const float timeLeft = (endPosition - PlayerPosition().z) / PlayerSpeed();
    CurrentSpeed = distanceLeft > 0 && timeLeft >= ShortestApproach ? distanceLeft / timeLeft : PlayerSpeed();
}

void RobberController::StartClosingIn() {
    CurrentMode = Mode::CatchUp;
    _catchUpPosition = _chaseAtADistancePosition + ChaseDownLength;
    RobberAnimationController->OnChaseStartClosingIn();
}

void RobberController::StartFight() {
    CurrentMode = Mode::Fight;
    _fightEndPosition = _catchUpPosition + FightLength;
    // In a fight ChooseLane sends him to the centre, and this sets how fast he gets there.
    _laneBlendSpeed = FightLaneBlendSpeed;
    GameController->CameraFollowPlayer->CurrentFollowMode = CameraFollowMode::Fighting;
    TriggerFightAction(FightAction::FightStart);
    GameController->ModeState().OnRobberFightStart();
}

void RobberController::UpdateChaseMusic() {
    if (_musicSwitched || PlayerPosition().z < SwitchMusicDistance) return;

    const auto audio = ActiveComponentFactory::GetActiveComponent<GameAudioEventManager>();
    audio->SetWorldMusic(RaccoonFightMusic);
    audio->GameMusicPlay(true);
    _musicSwitched = true;
}

void RobberController::HitRobber(int fightIndex) {
    TriggerFightAction(FightAction::FightHit);
    RobberAnimationController->SetFightIndex(fightIndex);
}

void RobberController::OnFightEnd(bool perfectEnd) {
    CurrentMode = Mode::Moving;
    _laneBlendSpeed = NormalBlendSpeed;
    // A request for an instant blend that no stop point used up must not carry over to the next
    // checkpoint.
    _coonChaseInstantBlendToCheckpoint = false;
    TriggerFightAction(FightAction::FightEnd);
    RobberAnimationController->OnCoonChaseEnd(perfectEnd);
}

void RobberController::TriggerFightAction(FightAction fightAction) {
    RobberAnimationController->TriggerFightAction(fightAction);
    CharacterPropsController->TriggerFightAction(static_cast<int>(fightAction));
}

} // namespace Korvalen::Brisklane
