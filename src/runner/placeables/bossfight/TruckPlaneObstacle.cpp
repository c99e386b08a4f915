/*
 * Keeps boss fight obstacles and bombs hidden on their lanes until the vehicle is over them, then
 * shows them and starts their drop. OnSpawn resets the flags, OnUpdate polls ReadyToSpawn, and
 * ToggleVisibility switches nodes, renderers and collision together. A bomb has a second phase: a
 * touch after the drop sets BombKicked, and later updates fly it to a hit point on the vehicle,
 * where it deals its damage. OnDeSpawn undoes these changes, because the same object is used again
 * from the pool.
 */
#include "runner/placeables/bossfight/TruckPlaneObstacle.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "data/run/RunnerStateData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "foundation/util/StaticRandom.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/robber/RobberController.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/bossfight/TruckPlane.h"

namespace Korvalen::Brisklane {

namespace {

// Nothing is checked on the way, so this and Fight may be called only while the controller, its
// boss fight and the vehicle exist.
TruckPlane& Vehicle() {
    return *GameController::Instance()->BossFightController->TruckPlane;
}

BossFightController& Fight() {
    return *GameController::Instance()->BossFightController;
}

} // namespace

DESCRIBE(TruckPlaneObstacle, Obstacle) {
    FIELD(AnimationControllerTemplate);
    FIELD(IsBomb);
    FIELD(ObjectNode);
    FIELD(ShadowNode);
    FIELD(AnimationObstacleIndex);
    FIELD(TargetAnimation);
}

DESCRIBE(TruckPlaneBomb, TruckPlaneObstacle) {
    FIELD(AudioEventOnTrigger);
    FIELD(AudioEventOnHit);
    REQUIRED(BombMeshRenderer);
    FIELD(BombVanishPS);
    FIELD(BombSmokePS);
    FIELD(BombGlow);
    FIELD(SummerSportsBombGlow);
    REQUIRED(KicksData);
}

// Obstacles

void TruckPlaneObstacle::OnCreated() {
    Obstacle::OnCreated();
    if (IsBomb || !AnimationControllerTemplate) return;
    AnimationController = Engine::Instantiate(AnimationControllerTemplate, &GetTransform());
    AnimationController->Init(TargetAnimation);
}

void TruckPlaneObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    TryEnableShadows();
    StartUpdating();
    TruckPlaneLightsActivated = false;
    CanSpawn = true;
    ToggleVisibility(false, true);
    HatchOpened = false;
}

void TruckPlaneObstacle::ToggleVisibility(bool visible, bool shadowVisible) {
    IsActive = visible;
    if (ObjectNode) ObjectNode->SetActive(visible);
    if (ShadowNode) ShadowNode->SetActive(visible && shadowVisible);
    ShowRenderers(Shadows, visible && shadowVisible);
    ShowRenderers(MainMeshRenderers, visible);
    // A solid box would stop the runner at something still unseen, so a hidden obstacle counts as
    // a trigger. Bombs override CollisionConfig and stay triggers even when visible.
    CurrentCollisionConfig = IsActive ? ObstacleCollisionConfig::Collision : ObstacleCollisionConfig::Trigger;
    SetSummerSportsObstacleVisibility(visible, shadowVisible);
}

bool TruckPlaneObstacle::IsLeftObstacle() const {
    return Position().x < -TruckPlane::MiddleLaneHalfWidth;
}

bool TruckPlaneObstacle::IsRightObstacle() const {
    return Position().x > TruckPlane::MiddleLaneHalfWidth;
}

bool TruckPlaneObstacle::IsMiddleObstacle() const {
    return std::abs(Position().x) <= TruckPlane::MiddleLaneHalfWidth;
}

void TruckPlaneObstacle::ToggleBlinkingLights(bool active) {
    Vehicle().LightAt(Position().x).ToggleLight(active);
}

void TruckPlaneObstacle::OpenHatch() {
    Vehicle().HatchAt(Position().x).OpenHatch();
    Fight().RobberController->TriggerTruckOpenHatchAnimation();
}

// Compares this obstacle's z with three marks that move ahead of the player. With the player at
// 100, a final offset of 30, a hatch offset of 10 and a blink offset of 15, the lamp starts below
// 155, the hatch opens below 140 and the drop comes below 130. The flags let the lamp and the
// hatch act once each on the way.
bool TruckPlaneObstacle::ReadyToSpawn(const CharacterPathKinematics& runner) {
    const TruckPlane& vehicle = Vehicle();
    const float player = runner.WorldSpacePosition.z;
    const float offset = vehicle.FinalOffsetZ();
    const float hatchOpen = player + offset + Fight().TruckPlaneHatchOpenOffsetZ;
    const float blinkStart = hatchOpen + Fight().StartBlinkingBeforeHatchOpenOffsetZ;
    const float z = Position().z;

    // Only OnSpawn sets CanSpawn again, so an obstacle that is given up here stays hidden until it
    // is spawned anew. With the numbers above, that happens if the vehicle is not in place once z
    // is below 155.
    if (!vehicle.IsBackDoorOpened || !vehicle.IsInPosition()) {
        // The vehicle would arrive when this is already too close to drop.
        if (z < blinkStart) CanSpawn = false;
        return false;
    }
    if (z < blinkStart && !TruckPlaneLightsActivated && !IsBomb) {
        ToggleBlinkingLights(true);
        TruckPlaneLightsActivated = true;
    }
    if (z < hatchOpen && !HatchOpened && !IsBomb) {
        OpenHatch();
        HatchOpened = true;
    }
    if (z >= player + offset) return false;
    // The exchange clears the flag as the lamp request is given back, so OnDeSpawn cannot give it
    // back a second time.
    if (!IsBomb && std::exchange(TruckPlaneLightsActivated, false)) ToggleBlinkingLights(false);
    return true;
}

void TruckPlaneObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    // ReadyToSpawn acts on the lamp and the hatch, so the two flags come first and keep it from
    // running after the drop or after the drop was given up.
    if (CanSpawn && !IsActive && ReadyToSpawn(runner)) {
        BossFightData& fight = Run().BossFightData;
        const bool isTruck = fight.CurrentStage == BossFightStage::Truck;
        ToggleVisibility(true, isTruck);
        ++(IsBomb ? fight.BossFightBombsSpawned : fight.BossFightObstaclesSpawned);
        if (AnimationController) {
            AnimationController->SetObstacleIndex(AnimationObstacleIndex);
            if (isTruck) {
                AnimationController->TriggerObstacleStart();
            } else {
                AnimationController->TriggerObstacleAirStart();
            }
        }
    }
    if (AnimationController) AnimationController->OnUpdate(deltaTime);
}

void TruckPlaneObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
    // The pooled template rests in plain view.
    ToggleVisibility(true, true);
    // An obstacle removed between blinking and dropping still holds its lamp request, which has to
    // be returned here.
    if (std::exchange(TruckPlaneLightsActivated, false)) ToggleBlinkingLights(false);
    if (AnimationController) AnimationController->ResetTriggers();
}

// Bombs

void TruckPlaneBomb::OnSpawn(TemplatePoolManager& pools) {
    TruckPlaneObstacle::OnSpawn(pools);
    ResetOnSpawn();
}

void TruckPlaneBomb::ResetOnSpawn() {
    Timer = LerpValue = 0;
    // Read at each spawn, because a kicked bomb spins and OnDeSpawn has to turn the pooled object
    // back to this.
    DefaultRotation = GetTransform().Rotation();
    BombKicked = false;
    if (BombVanishPS) BombVanishPS->Stop();
    if (BombSmokePS) BombSmokePS->Stop();
    if (BombGlow) BombGlow->SetActive(true);
    if (SummerSportsBombGlow) SummerSportsBombGlow->SetActive(true);
}

void TruckPlaneBomb::OnDeSpawn(TemplatePoolManager& pools) {
    TruckPlaneObstacle::OnDeSpawn(pools);
    GetTransform().SetRotation(DefaultRotation);
    ToggleBombVisibility(true);
}

void TruckPlaneBomb::ToggleBombVisibility(bool visible) {
    BombMeshRenderer->SetEnabled(visible);
    SetSummerSportsObstacleVisibility(visible, false);
}

void TruckPlaneBomb::ToggleShadows(bool visible) {
    if (ShadowNode) ShadowNode->SetActive(visible);
    ShowRenderers(Shadows, visible);
}

void TruckPlaneBomb::OffsetWorld(Vector3 offset) {
    TruckPlaneObstacle::OffsetWorld(offset);
    if (!BombSmokePS || !BombSmokePS->IsPlaying()) return;
    // The trail starts again at the new place instead of streaking across the shift.
    BombSmokePS->Pause();
    BombSmokePS->Play();
}

void TruckPlaneBomb::OnCustomTriggerEnter(CollidableObject& collidable) {
    TruckPlaneObstacle::OnCustomTriggerEnter(collidable);
    // A hidden bomb still has trigger boxes, hence the test of IsActive. BombKicked stays set
    // until the next spawn, so each spawn allows one kick.
    if (!IsActive || BombKicked || Runner().GameOver) return;

    BombKicked = true;
    if (BombGlow) BombGlow->SetActive(false);
    if (SummerSportsBombGlow) SummerSportsBombGlow->SetActive(false);
    ToggleShadows(false);
    if (BombSmokePS) BombSmokePS->Play();
    AudioEventOnTrigger.PlayOnPosition(&GetTransform());
    if (!Runner().IsInJetPack()) {
        MainCharacterAnimationController& character = *Runner().MainCharacterAnimationController;
        character.SetAnimationBallKick();
        character.SetAnimationBallGroundKick();
    }

    // The index has to be drawn first, as RefreshStartAndEndPointPosition looks the end point up
    // by it.
    SetRandomKickDataAndEndPointIndex();
    RefreshStartAndEndPointPosition();
    const Vector3 flight = EndPosition - StartPosition;
    // This amounts to the flight crossed with straight up, so the axis is level and square to the
    // flight: a flight along +z gives -x. The spin that follows is 1.5 to 3 turns a second.
    RotationAxis = Math::Normalized(glm::cross(flight, flight + Vector3{0, 2, 0}));
    RotationValue = -360 * StaticRandom::NextFloat(1.5f, 3);
    FlightDistance = glm::length(flight);
    FlightDurationPerUnit = ActiveKickData.Speed;
    FlightDuration = FlightDistance * FlightDurationPerUnit * BombSpeedMultiplier();
}

void TruckPlaneBomb::SetRandomKickDataAndEndPointIndex() {
    ActiveKickData = StaticRandom::NextElement(KicksData->BombHitKicksData);
    EndPointIndex = StaticRandom::Next(static_cast<int>(Vehicle().BombHitPositions.size()));
}

void TruckPlaneBomb::RefreshStartAndEndPointPosition() {
    StartPosition = Position();
    EndPosition = Vehicle().BombHitPositions.at(EndPointIndex)->Position();
}

float TruckPlaneBomb::BombSpeedMultiplier() const {
    // The divisor is at least 1, so a standing runner gives 16 and no division by zero. At speed
    // 32 the result is 0.5, and the flight takes half its time.
    return BaseOfBombKickSpeed / std::max(Runner().CurrentSpeed, 1.0f);
}

void TruckPlaneBomb::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    TruckPlaneObstacle::OnUpdate(deltaTime, runner);
    if (BombKicked) UpdateBombPosition(deltaTime);
}

void TruckPlaneBomb::UpdateBombPosition(float deltaTime) {
    // BombKicked stays true after the hit, so this test is what limits OnBombHit and its damage to
    // one call per kick.
    if (LerpValue >= 1) return;
    Timer += deltaTime;
    // A flight of no duration counts as finished, which avoids dividing by zero and hits in this
    // same update.
    LerpValue = FlightDuration > 0 ? Math::Clamp01(Timer / FlightDuration) : 1;

    Engine::Transform& transform = GetTransform();
    if (RotationAxis != Math::Zero)
        transform.SetRotation(Math::AngleAxis(RotationValue * Engine::Time::Delta(), RotationAxis) *
                              transform.Rotation());
    // The vehicle keeps moving, so the flight aims anew each frame.
    RefreshStartAndEndPointPosition();
    const Vector3 swing{ActiveKickData.Xcurve.Evaluate(LerpValue), ActiveKickData.Ycurve.Evaluate(LerpValue), 0};
    // The start was just read from the bomb's present place, so each step covers a share of the
    // gap that is left, not of the whole flight. With 10 units left and a LerpValue of 0.1 it
    // moves 1 unit, then at 0.2 it moves 1.8 of the remaining 9. At 1 the whole gap closes,
    // wherever the vehicle has gone.
    transform.SetPosition(StartPosition + (EndPosition - StartPosition) * LerpValue + swing);
    if (LerpValue >= 1) OnBombHit();
}

void TruckPlaneBomb::OnBombHit() {
    AudioEventOnHit.PlayOnPosition(&GetTransform());
    ToggleBombVisibility(false);
    Fight().DealDamageToTruckPlane();
    if (BombVanishPS) BombVanishPS->Play();
}

} // namespace Korvalen::Brisklane
