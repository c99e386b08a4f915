/*
 * Applies speed pads and water streams to the runner through their triggers. A pad asks the
 * runner's SpeedBoosterController for a boost on entry and again in later updates while the runner
 * stays on it. A stream switches a set of runner states on at entry and off at exit, so a change
 * to one handler needs its counterpart in the other.
 */
#include "runner/placeables/obstacles/rides/SpeedBooster.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "data/run/RunnerStateData.h"
#include "engine/assets/Describe.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

DESCRIBE(SpeedBoosterProxyReference, PlaceableObjectProxyReference) {}

DESCRIBE(SpeedBooster, Obstacle) {
    FIELD(SpeedChangeOnHit);
    FIELD(AudioEventOnTrigger);
}

DESCRIBE(WaterStream, Obstacle) {
    FIELD(WaterStreamSfx);
}

void SpeedBooster::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    StartUpdating();
}

void SpeedBooster::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    Runner().SpeedBoosterController->ActivateOrExtendSpeedBoost(this);

    RaceData& race = Run().RaceData;
    // Speeding up and slowing down are counted apart, and a change of 0 counts as neither. The
    // count is made on entry, so staying on the pad does not raise it.
    if (SpeedChangeOnHit > 0) ++race.SpeedUpBoosterHitData.PickedUp;
    if (SpeedChangeOnHit < 0) ++race.SpeedDownBoosterHitData.PickedUp;
    // Overdrive silences the pad, but the boost request and the count above still go through.
    if (!Runner().OverdriveController->IsOverdriveEffectActive()) AudioEventOnTrigger.PlayOnPosition(&GetTransform());
}

void SpeedBooster::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    // Repeating the request renews the boost while the runner is on the pad; the end of the run
    // stops the renewal.
    if (IsTriggerEntered && !runner.GameOver) runner.SpeedBoosterController->ActivateOrExtendSpeedBoost(this);
}

void WaterStream::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    CharacterPathKinematics& runner = Runner();
    runner.IsInWaterStream = true;
    runner.SetAllowedInputFilter(MoveActions::None);
    runner.ActiveCharacterData->PlayUnderwaterSpeedPs();
    runner.MainCharacterAnimationController->StartWaterStream();
    WaterStreamSfx.Play();
}

void WaterStream::OnCustomTriggerExit(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerExit(collidable);
    CharacterPathKinematics& runner = Runner();
    runner.IsInWaterStream = false;
    runner.ClearAllowedInputFilter();
    runner.ActiveCharacterData->StopUnderwaterSpeedPs();
    runner.MainCharacterAnimationController->EndWaterStream();
}

} // namespace Korvalen::Brisklane
