/*
 * Drives an obstacle through a chain of states: placing hides it, the runner passing one point
 * shows the target effect, passing a second starts the show clip, and the end of that clip leaves
 * it standing. OnUpdate tests both points against the runner and steps the clip by hand, and the
 * kind of collision follows from the state alone. The moving kind hooks in where the show clip
 * ends and from then on travels in the physics update. Both points are stored in world space, so
 * OffsetWorld has to shift them. Skins replace the mesh and the effect templates, and ResetSkin
 * puts back what OnInit noted.
 */
#include "runner/placeables/obstacles/moving/TargetObstacle.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/Enum.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/util/ResourcesHelper.h"
#include "runner/GamePhysicsController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(TargetObstacleState, Init, Hidden, TargetVisible, PlayingShowObstacleAnimation, ObstacleVisible);

DESCRIBE(TargetObstacleReferences, Engine::Component) {
    FIELD(MainMesh);
    FIELD(MainMeshScale);
    FIELD(MainMeshMaterial);
    FIELD(TargetVfxTemplate);
    FIELD(ShowObstacleVfxTemplate);
    FIELD(OnShowObstacleAudio);
}

DESCRIBE(TargetMovingObstacleReferences, TargetObstacleReferences) {
    FIELD(OnMoveObstacleAudio);
    FIELD(ParticleSystems);
}

DESCRIBE(TargetObstacle, Obstacle) {
    REQUIRED(MeshRenderer);
    FIELD(ObstacleAnimation);
    FIELD(TargetVfxTemplate);
    REQUIRED(TargetRoot);
    REQUIRED(ObstacleSceneObject);
    FIELD(ShowObstacleAnimationName);
    FIELD(ShowObstacleVfxTemplate);
    FIELD(ShowObstacleAnimationVfxDelay);
    FIELD(OnShowObstacleAudio);
    FIELD(ShowObstacleAudioDelay);
    FIELD(ShowTargetOffsetZ);
    FIELD(ShowObstacleOffsetZ);
    // An empty name is allowed and means that there is no clip. A name that is set must match a
    // clip, which is why OnUpdate can read the clip's state without a null test.
    type.Check([](TargetObstacle& obstacle) {
        if (obstacle.ShowObstacleAnimationName.empty()) return;
        if (!obstacle.ObstacleAnimation || !obstacle.ObstacleAnimation->State(obstacle.ShowObstacleAnimationName))
            throw Engine::ContentError("The target obstacle has no clip {}", obstacle.ShowObstacleAnimationName);
    });
}

DESCRIBE(TargetMovingObstacle, TargetObstacle) {
    FIELD(OnMoveObstacleAudio);
    // This name gets no check of its own: OnPlaced and Step pass over a clip that isn't found.
    FIELD(MoveObstacleAnimationName);
    FIELD(MoveSpeed);
    FIELD(ParticleSystemsParent);
    FIELD(ParticleSystems);
}

ObstacleCollisionConfig TargetObstacle::CollisionConfig() const {
    switch (State) {
    case TargetObstacleState::Init:
    case TargetObstacleState::Hidden:
    case TargetObstacleState::TargetVisible: return ObstacleCollisionConfig::Trigger;
    case TargetObstacleState::PlayingShowObstacleAnimation:
    case TargetObstacleState::ObstacleVisible: return ObstacleCollisionConfig::Collision;
    }
    // Reached only when State holds a value outside the enum, since the switch covers all of its
    // names.
    throw Engine::OutOfRangeError("A target obstacle has no state {}", static_cast<int>(State));
}

void TargetObstacle::OffsetWorld(Vector3 offset) {
    Obstacle::OffsetWorld(offset);
    _showTargetPosition += offset;
    _showObstaclePosition += offset;
}

// Notes the look that ResetSkin returns to. It has to run before the first skin goes on, or the
// skin's own mesh, scale and material would be taken for the defaults.
void TargetObstacle::OnInit(TemplatePoolManager& pools) {
    Obstacle::OnInit(pools);
    _defaultMesh = MeshRenderer->GetMesh();
    _defaultMeshScale = MeshRenderer->GetTransform().LocalScale();
    _defaultMaterial = MeshRenderer->SharedMaterial();
    _skinTargetVfxTemplate = TargetVfxTemplate;
    _skinShowObstacleVfxTemplate = ShowObstacleVfxTemplate;
}

void TargetObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    // Made once for each instance, in the skin worn then.
    const auto make = [this](Ref<Engine::SceneObject>& instance, const Ref<Engine::SceneObject>& source) {
        // An effect that exists is kept through later spawns. Without a template there is no
        // effect at all, so the other methods test the pointer before they use it.
        if (instance || !source) return;
        instance = Engine::Instantiate(source, TargetRoot);
        instance->GetTransform().SetLocalPosition(Math::Zero);
        instance->GetTransform().SetLocalRotation(Math::Identity);
    };
    make(_targetVfxSceneObject, _skinTargetVfxTemplate);
    make(_showObstacleVfxSceneObject, _skinShowObstacleVfxTemplate);
}

void TargetObstacle::OnPlaced(PlaceableLocation location) {
    Obstacle::OnPlaced(location);
    State = TargetObstacleState::Hidden;
    // With the default offsets and the obstacle at z 100, the marker's point lies at z 60 and the
    // show point at z 80.
    _showTargetPosition = Position() - Vector3(0, 0, ShowTargetOffsetZ);
    _showObstaclePosition = Position() - Vector3(0, 0, ShowObstacleOffsetZ);
    _triggeredShowObstacleAudio = _triggeredShowObstacleVfx = false;
    SetTargetActive(false);
    if (_showObstacleVfxSceneObject) _showObstacleVfxSceneObject->SetActive(false);
    ObstacleSceneObject->SetActive(false);
    for (const auto& shadow : Shadows) {
        if (shadow) shadow->Owner().SetActive(false);
    }
    if (!ShowObstacleAnimationName.empty() && ObstacleAnimation) {
        ObstacleAnimation->Play(Engine::ClipPlayer::PlayMode::StopAll);
        if (const auto show = ObstacleAnimation->State(ShowObstacleAnimationName)) {
            show->BlendMode = Engine::AnimationBlendMode::Blend;
            show->Wrap = Engine::WrapMode::Once;
            // At zero speed the clip doesn't advance by itself, which leaves the timing to Step.
            // Zero time and the Sample below put the parts into the clip's first pose, so an
            // obstacle that is placed again doesn't start out in its raised one.
            show->Speed = show->Time = 0;
        }
        ObstacleAnimation->Sample();
    }
    StartUpdating();
}

// True once the runner is on the obstacle's side of the plane through the point. With the point at
// z 80 and the obstacle at z 100, a runner at 79 gives -1 * 20 and one at 81 gives 1 * 20. Exactly
// on the point the product is 0, which doesn't count as passed.
bool TargetObstacle::HasPassed(Vector3 runner, Vector3 point, Vector3 obstacle) {
    return glm::dot(runner - point, obstacle - point) > 0;
}

void TargetObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    if (runner.GameOver) {
        if (ObstacleAnimation) ObstacleAnimation->Stop();
        return;
    }
    const Vector3 position = runner.WorldSpacePosition;
    // The checks follow one another without an else, so a long frame that carries the runner past
    // both points still goes through both states, and the show clip gets its first step in that
    // same frame.
    if (State == TargetObstacleState::Hidden && HasPassed(position, _showTargetPosition, Position())) {
        State = TargetObstacleState::TargetVisible;
        SetTargetActive(true);
    }
    if (State == TargetObstacleState::TargetVisible && HasPassed(position, _showObstaclePosition, Position()))
        ShowObstacle();
    if (State != TargetObstacleState::PlayingShowObstacleAnimation || ShowObstacleAnimationName.empty()) return;

    // ShowObstacle enters this state only when there is a clip player, so ObstacleAnimation is set
    // from here on.
    Step(ShowObstacleAnimationName, deltaTime);
    const auto show = ObstacleAnimation->State(ShowObstacleAnimationName);
    // Time moves in whole frames, hence the comparison with a flag: with a delay of 0.3 and steps
    // of 0.2 the sound starts at 0.4, and the flag keeps it from starting again at 0.6.
    if (!_triggeredShowObstacleAudio && show->Time >= ShowObstacleAudioDelay) {
        _triggeredShowObstacleAudio = true;
        OnShowObstacleAudio.PlayOnPosition(&GetTransform());
    }
    if (!_triggeredShowObstacleVfx && show->Time >= ShowObstacleAnimationVfxDelay) {
        _triggeredShowObstacleVfx = true;
        for (const auto& shadow : Shadows) {
            if (shadow) shadow->Owner().SetActive(true);
        }
        if (_showObstacleVfxSceneObject) _showObstacleVfxSceneObject->SetActive(true);
    }
    // Comes after the two delays, so that a frame which runs past the end of the clip still sets
    // off a sound or an effect that was due within it.
    if (show->Length() <= show->Time) OnShowObstacleAnimationFinished();
}

void TargetObstacle::Step(const std::string& name, float deltaTime) {
    const auto state = ObstacleAnimation ? ObstacleAnimation->State(name) : nullptr;
    if (!state) return;
    // Its speed stays 0: only this stepping moves it.
    state->Time += deltaTime;
    ObstacleAnimation->Sample();
}

// Without a clip this is 0, which fits ShowObstacle: the obstacle then stands as soon as its point
// is passed.
float TargetObstacle::ShowObstacleSeconds() const {
    const auto show = ObstacleAnimation && !ShowObstacleAnimationName.empty()
                          ? ObstacleAnimation->State(ShowObstacleAnimationName)
                          : nullptr;
    return show ? show->Length() : 0;
}

// Without a clip or a player the playing state is skipped, and the obstacle is solid within the
// same frame.
void TargetObstacle::ShowObstacle() {
    ObstacleSceneObject->SetActive(true);
    if (ShowObstacleAnimationName.empty() || !ObstacleAnimation) {
        OnShowObstacleAnimationFinished();
        return;
    }
    State = TargetObstacleState::PlayingShowObstacleAnimation;
    ObstacleAnimation->Play(ShowObstacleAnimationName);
}

// Stops whatever the player is playing, so an override that starts a clip of its own must call
// this first.
void TargetObstacle::OnShowObstacleAnimationFinished() {
    if (ObstacleAnimation) ObstacleAnimation->Stop();
    State = TargetObstacleState::ObstacleVisible;
    SetTargetActive(false);
}

void TargetObstacle::SetTargetActive(bool active) {
    if (_targetVfxSceneObject) _targetVfxSceneObject->SetActive(active);
}

TargetObstacleReferences& TargetObstacle::SkinReferences(const ReskinConfig& config) {
    const auto skin = ResourcesHelper::LoadInstance<TargetObstacleReferences>(config.AssetReference, SkinParent());
    if (!skin)
        throw Engine::ContentError("The skin {} of {} has no TargetObstacleReferences",
                                   config.AssetReference.ResourcePath, Name());
    return *skin;
}

Ref<Engine::SceneObject> TargetObstacle::ApplySkin(const ReskinConfig& config) {
    TargetObstacleReferences& skin = SkinReferences(config);
    MeshRenderer->SetMesh(skin.MainMesh);
    MeshRenderer->GetTransform().SetLocalScale(skin.MainMeshScale);
    MeshRenderer->SetSharedMaterial(skin.MainMeshMaterial);
    // Only the templates change here. An effect that OnSpawn has already made stays as it is.
    _skinTargetVfxTemplate = skin.TargetVfxTemplate;
    _skinShowObstacleVfxTemplate = skin.ShowObstacleVfxTemplate;
    return &skin.Owner();
}

void TargetObstacle::ResetSkin() {
    Obstacle::ResetSkin();
    MeshRenderer->SetMesh(_defaultMesh);
    MeshRenderer->GetTransform().SetLocalScale(_defaultMeshScale);
    MeshRenderer->SetSharedMaterial(_defaultMaterial);
    _skinTargetVfxTemplate = TargetVfxTemplate;
    _skinShowObstacleVfxTemplate = ShowObstacleVfxTemplate;
}

// The obstacle's travel happens in OnPhysicsUpdate, so it is tracked from spawn to despawn.
// OnDeSpawn must undo this, or the controller would keep a pooled obstacle on its list.
void TargetMovingObstacle::OnSpawn(TemplatePoolManager& pools) {
    TargetObstacle::OnSpawn(pools);
    Runner().GamePhysicsController->TrackPhysicsUpdate(this);
}

void TargetMovingObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    Runner().GamePhysicsController->UnTrackPhysicsUpdate(this);
    TargetObstacle::OnDeSpawn(pools);
}

void TargetMovingObstacle::OnPlaced(PlaceableLocation location) {
    TargetObstacle::OnPlaced(location);
    if (MoveObstacleAnimationName.empty() || !ObstacleAnimation) return;
    if (const auto move = ObstacleAnimation->State(MoveObstacleAnimationName)) move->Speed = move->Time = 0;
}

// Sets the point from which the runner's travel is counted. With the show point at z 80, a clip of
// 0.5 seconds and a speed of 10, that is z 85, even if the last frame of the rise found him at
// 85.2. The move clip starts after the base call, which stops the player.
void TargetMovingObstacle::OnShowObstacleAnimationFinished() {
    TargetObstacle::OnShowObstacleAnimationFinished();
    const CharacterPathKinematics& runner = Runner();
    _lastRunnerZ = runner.WorldSpacePosition.z;
    // Where it would have risen by had he passed its mark exactly: the frame that ends the rise may have taken him up
    // to a frame's travel further.
    if (runner.IsRunnerPathDeterministicKinematicsEnabled() && runner.RunningSpeed > 0)
        _lastRunnerZ = ShowObstaclePosition().z + ShowObstacleSeconds() * runner.RunningSpeed;
    if (!MoveObstacleAnimationName.empty() && ObstacleAnimation) ObstacleAnimation->Play(MoveObstacleAnimationName);
    OnMoveObstacleAudio.PlayOnPosition(&GetTransform());
}

// The runner's last z must shift with the world. After a shift of -1000, a stale 1005 against a
// runner at 6 would give no time passed, and the obstacle would stand still.
void TargetMovingObstacle::OffsetWorld(Vector3 offset) {
    TargetObstacle::OffsetWorld(offset);
    _lastRunnerZ += offset.z;
}

void TargetMovingObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    TargetObstacle::OnUpdate(deltaTime, runner);
    if (runner.GameOver || State != TargetObstacleState::ObstacleVisible || MoveObstacleAnimationName.empty()) return;
    Step(MoveObstacleAnimationName, deltaTime);
}

// Turns the runner's travel into seconds and moves the obstacle by that much towards lower z. With
// the last z at 85, a runner at 86 and a speed of 10, 0.1 seconds have passed, so a MoveSpeed of 8
// moves it 0.8. Otherwise, or when he has no speed to divide by, the frame's own time counts.
void TargetMovingObstacle::OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) {
    float seconds = deltaTime;
    if (Runner().IsRunnerPathDeterministicKinematicsEnabled() && playerSpeed > 0) {
        // It waits for him to reach the point where it sets off.
        seconds = std::max(0.0f, playerPosition.z - _lastRunnerZ) / playerSpeed;
        // Keeps the larger value, so a runner who is still short of the starting point, or drops
        // back, doesn't have the same stretch counted twice.
        _lastRunnerZ = std::max(_lastRunnerZ, playerPosition.z);
    } else {
        _lastRunnerZ = playerPosition.z;
    }
    if (State == TargetObstacleState::ObstacleVisible)
        GetTransform().SetPosition(Position() - Vector3(0, 0, MoveSpeed * seconds));
}

Ref<Engine::SceneObject> TargetMovingObstacle::ApplySkin(const ReskinConfig& config) {
    const Ref<Engine::SceneObject> skin = TargetObstacle::ApplySkin(config);
    const auto references = skin->GetComponent<TargetMovingObstacleReferences>();
    if (!references)
        throw Engine::ContentError("Invalid skin game object! Please check that the TargetMovingObstacleReferences "
                                   "component is attached to this game object.");
    for (const auto& particles : ParticleSystems) particles->Owner().SetActive(false);
    // The skin's particles are moved out from under the skin's object, so they are listed for
    // ResetSkin, which has to destroy them one by one.
    for (const auto& particles : references->ParticleSystems) {
        particles->GetTransform().SetParent(ParticleSystemsParent, Engine::Keep::Local);
        _skinParticleSystems.push_back(particles);
    }
    return skin;
}

void TargetMovingObstacle::ResetSkin() {
    TargetObstacle::ResetSkin();
    // An entry may already be gone, hence the test. Clearing the list keeps the next skin from
    // mixing with this one, and then the obstacle's own particles come back on.
    for (const auto& particles : _skinParticleSystems) {
        if (particles) Engine::Destroy(&particles->Owner());
    }
    _skinParticleSystems.clear();
    for (const auto& particles : ParticleSystems) particles->Owner().SetActive(true);
}

} // namespace Korvalen::Brisklane
