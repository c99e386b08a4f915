/*
 * Runs hazards that need little more than a spawn and an update: creatures on a looping clip with
 * a sound as the runner comes near, a fish flock that crosses once, and a peel that throws the
 * runner into another lane. The looping and flock obstacles start their own updates in OnSpawn and
 * reset their one-time flags there, so a reused one can act again.
 */
#include "runner/placeables/obstacles/moving/Creatures.h"

#include "data/run/GameTime.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "foundation/util/StaticRandom.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

namespace {

/// The speed above or below its base at which a flock's path has moved by its whole factor.
constexpr float FlockSpeedRange = 8;

} // namespace

DESCRIBE(LoopingObstacle, Obstacle) {
    REQUIRED(Animation);
    FIELD(AudioEventPassBy);
    FIELD(SoundDistanceTrigger);
}

DESCRIBE(Bird, LoopingObstacle) {}
DESCRIBE(RollingObstacle, LoopingObstacle) {}
DESCRIBE(RollingSnowball, RollingObstacle) {}

DESCRIBE(FishFlockObstacle, Obstacle) {
    REQUIRED(MeshTransform);
    FIELD(TriggerPositionOffset);
    FIELD(MinAnimationTime);
    FIELD(MaxAnimationTime);
    FIELD(StartPosition);
    FIELD(EndPosition);
    FIELD(DistanceOffsetFactor);
}

DESCRIBE(BananaPeelProxyReference, PlaceableObjectProxyReference) {}

DESCRIBE(BananaPeel, Obstacle) {
    FIELD(SlipSfx);
}

void LoopingObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    StartUpdating();
    _passByPlayed = false;
    Animation->Play(GetAnimationName(), Engine::ClipPlayer::PlayMode::StopAll);
}

void LoopingObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    const bool isNear = Position().z - runner.WorldSpacePosition.z < SoundDistanceTrigger;
    // The flag is set only once the runner is near, so the sound plays once per spawn. With a
    // creature at z 50 and a distance of 20, that is the first update with the runner beyond z 30.
    if (isNear && !std::exchange(_passByPlayed, true)) AudioEventPassBy.Play();
    // Set anew in each update, so the clip follows changes in the time scale and stands still once
    // the run is over.
    Animation->State(GetAnimationName())->Speed = runner.GameOver ? 0 : GameTime::TimeScaling();
}

void LoopingObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    Animation->Stop();
    Obstacle::OnDeSpawn(pools);
}

void FishFlockObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    StartUpdating();

    const float side = StaticRandom::NextBool() ? 1 : -1;
    // With a factor of 4 and a speed 4 above the base, the path moves by 4 * 4 / 8 = 2; below the
    // base it moves the other way. The speed is read once, so later changes do not bend the path.
    const float depth = DistanceOffsetFactor * (Runner().CurrentSpeed - BaseSpeed) / FlockSpeedRange;
    _animationStart = {side * StartPosition.x, StartPosition.y, depth};
    _animationEnd = {side * EndPosition.x, EndPosition.y, depth};
    _animationTimer = 0;
    _animationTime = StaticRandom::NextFloat(MinAnimationTime, MaxAnimationTime);
    _triggered = false;

    // The mesh is mirrored along with its path, so it faces the way it swims from either side.
    MeshTransform->SetLocalScale({side, 1, 1});
    MeshTransform->SetLocalPosition(_animationStart);
    MeshTransform->Owner().SetActive(false);
}

void FishFlockObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    // Once set, this stays set until the next spawn. A flock at z 100 with an offset of -15 starts
    // when the runner reaches z 85.
    _triggered = _triggered || runner.WorldSpacePosition.z >= Position().z + TriggerPositionOffset.z;
    const bool isSwimming = _triggered && _animationTimer <= _animationTime;
    MeshTransform->Owner().SetActive(isSwimming);
    if (!isSwimming) return;

    _animationTimer += deltaTime;
    MeshTransform->SetLocalPosition(Math::Lerp(_animationStart, _animationEnd, _animationTimer / _animationTime));
}

void BananaPeel::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    ShowRenderers(Shadows, true);
}

void BananaPeel::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    Runner().JumpToRandomFreeLane();
    SlipSfx.Play();
}

} // namespace Korvalen::Brisklane
