/*
 * Fires pooled shots, moves them along straight paths and sweeps their boxes against the
 * placeables. OnUpdate builds one collision cache for all shots, moves each, tests the stretch
 * just flown, and then returns the spent ones to the pool. A hit asks the
 * DestructibleObjectTracker whether the target can be destroyed, which picks the effect. Effects
 * have pools of their own: a finished one puts itself on a list, and the effect controller's
 * OnUpdate returns it. SetDependencies and the first frame must come before the first shot.
 */
#include "runner/placeables/projectiles/ProjectileController.h"

#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/projectiles/DestructibleObjectTracker.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int MaxSweepIterations = 4;
constexpr float MinSweepMove = 0.000001f;
constexpr float SweepMargin = 0.02f;

/// A pooled object waits, switched off, under its pool's owner.
template <class T>
auto ParkUnder(Engine::Transform& owner) {
    return [&owner](T& instance, bool isNew) {
        // Only a new instance is set up here; the code that takes an object out or gives it back
        // switches it on and off. The owner is captured by reference and must outlive the pool.
        if (!isNew) return;
        instance.GetTransform().SetParent(&owner, Engine::Keep::Local);
        instance.Owner().SetActive(false);
    };
}

} // namespace

DESCRIBE_ENUM(ProjectileDescriptorType, LaserBeam);
DESCRIBE_ENUM(ProjectileVFX::VFXType, LaserGunHit, ObstacleDestroyed);

DESCRIBE(ProjectileDescriptor, Engine::Asset) {
    FIELD(ProjectileType);
    FIELD(CurveZ);
    FIELD(Speed);
    FIELD(Distance);
    FIELD(BoxExtents);
    FIELD(TrajectoryPercentageToStartFading);
}

DESCRIBE(Projectile, Engine::Component) {
    REQUIRED(ProjectileRenderer);
}

DESCRIBE(ProjectileVFX, Engine::Component) {
    FIELD(ProjectileVfxType);
    REQUIRED(VfxParticles);
}

DESCRIBE(ProjectileVFXController::VFXPoolEntry) {
    REQUIRED(VfxTemplate);
    FIELD(InitialCapacity);
}

DESCRIBE(ProjectileVFXController, Engine::Component) {
    FIELD(VfxEntries);
}

DESCRIBE(ProjectileController, Engine::Component) {
    REQUIRED(VfxController);
    REQUIRED(LaserGunProjectileTemplate);
    REQUIRED(LaserGunProjectileDescriptor);
    FIELD(ProjectilePoolInitialCapacity);
    FIELD(AudioObstacleExplosion);
}

// One shot

const Engine::PropertyId& Projectile::FadeOutShaderParamId() {
    static const Engine::PropertyId id("_FadeOut");
    return id;
}

// Resets all flight state, because a pooled shot still carries the percentage, collision flag and
// fade of its last flight.
void Projectile::Init(ProjectileDescriptor& descriptor, Vector3 startPosition, Vector3 endPosition) {
    Descriptor = &descriptor;
    StartPosition = startPosition;
    EndPosition = endPosition;
    Percent = 0;
    HasCollided = false;
    GetTransform().SetPosition(startPosition);
    SetFadeOut(1);
    // Precomputes the fade's slope: a start at 0.8 leaves 0.2 of the path, so the factor is 5. The
    // lower bound prevents a division by zero when the fade starts at 1.
    InverseFadeOutPercentageRange = 1 / std::max(1 - descriptor.TrajectoryPercentageToStartFading, 0.0001f);
}

Vector3 Projectile::MoveProjectile(float currentRunningSpeed) {
    Percent = Math::Clamp01(Percent);
    const float speed = Descriptor->CurveZ.Evaluate(Percent) * Descriptor->Speed + currentRunningSpeed;
    // The step is the share of the path flown. With a curve value of 1, Speed 40 and a runner at
    // 20, the shot covers a Distance of 60 in one second, so 0.02 seconds add 0.02. The floor on
    // speed keeps the division valid.
    Percent += GameTime::DeltaTime() / (Descriptor->Distance / std::max(speed, 0.001f));

    // Percent may pass 1 on the last step; the clamp stops the shot exactly at its end.
    const Vector3 position = StartPosition + (EndPosition - StartPosition) * Math::Clamp01(Percent);
    GetTransform().SetPosition(position);
    const float fadeStart = Descriptor->TrajectoryPercentageToStartFading;
    // With a start at 0.8, a shot at 0.9 has a fade value of 0.5.
    if (Percent >= fadeStart) SetFadeOut(1 - (Percent - fadeStart) * InverseFadeOutPercentageRange);
    return position;
}

void Projectile::SetFadeOut(float value) {
    ProjectileRenderer->Material().SetFloat(FadeOutShaderParamId(), value);
}

void Projectile::OnProjectileCollision(Vector3 collisionPosition) {
    // A full path makes IsOngoingProjectileMove false, so the flight ends here as well.
    Percent = 1;
    HasCollided = true;
}

// Effects

void ProjectileVFX::Init(Vector3 position, std::function<void(ProjectileVFX&)> onFinished) {
    // The end of an effect is read from its particles; without them it would never be given back.
    if (!VfxParticles)
        throw Engine::ContentError("{} has no particle system referenced, so its duration cannot be read",
                                   ObjectName());
    GetTransform().SetPosition(position);
    _onVfxFinishedCallback = std::move(onFinished);
    VfxParticles->Play();
    _isPlaying = true;
}

void ProjectileVFX::OnFrame() {
    if (!_isPlaying || VfxParticles->IsAlive()) return;
    // Cleared before the callback, so that one playback reports its end only once.
    _isPlaying = false;
    VfxParticles->Stop();
    if (_onVfxFinishedCallback) _onVfxFinishedCallback(*this);
}

void ProjectileVFXController::InitVfxPool() {
    _vfxPool.clear();
    for (const VFXPoolEntry& entry : VfxEntries) {
        // Keyed by the template's own type, so of two entries with the same type the later one
        // replaces the earlier pool.
        _vfxPool[entry.VfxTemplate->ProjectileVfxType] = std::make_unique<Pool>(
            entry.VfxTemplate, Pool::Strategy::EAGER, entry.InitialCapacity, ParkUnder<ProjectileVFX>(GetTransform()));
    }
}

void ProjectileVFXController::PlayVfxAtPosition(ProjectileVFX::VFXType type, Vector3 position) {
    // Throws for a type that has no entry in VfxEntries.
    const Ref<ProjectileVFX> effect = _vfxPool.at(type)->GetObject();
    effect->Owner().SetActive(true);
    // The callback only notes the finished effect, as it runs inside that effect's own frame;
    // switching it off and pooling it wait for OnUpdate.
    effect->Init(position, [this](ProjectileVFX& done) { _disposableProjectileVfxList.push_back(&done); });
}

void ProjectileVFXController::OnUpdate(float deltaTime) {
    // Takes the whole list and leaves an empty one, so an effect that finishes during the loop
    // lands in the new list and does not disturb the iteration.
    for (const Ref<ProjectileVFX>& effect : std::exchange(_disposableProjectileVfxList, {})) {
        if (!effect) continue;
        effect->Owner().SetActive(false);
        _vfxPool.at(effect->ProjectileVfxType)->ReturnObject(effect);
    }
}

// The controller

void ProjectileController::OnFirstFrame() {
    _projectilePool = std::make_unique<Pool>(LaserGunProjectileTemplate, Pool::Strategy::EAGER,
                                             ProjectilePoolInitialCapacity, ParkUnder<Projectile>(GetTransform()));
}

void ProjectileController::SetDependencies(const Ref<Brisklane::CharacterPathKinematics>& kinematics,
                                           const Ref<Brisklane::GameController>& game) {
    CharacterPathKinematics = kinematics;
    // Taken from the kinematics, which must already have its collision controller at this point.
    CollisionController = kinematics->CollisionController;
    GameController = game;
}

void ProjectileController::FireProjectile(Vector3 startPoint, Vector3 startCenter) {
    const Ref<Projectile> projectile = _projectilePool->GetObject();
    projectile->Owner().SetActive(true);
    const ProjectileDescriptor& descriptor = *LaserGunProjectileDescriptor;
    // The shot starts at the cannon but ends straight ahead of the gun's centre. From a cannon at
    // x 0.5 and a centre at x 0, it drifts to x 0 over the Distance.
    projectile->Init(*LaserGunProjectileDescriptor, startPoint, startCenter + Vector3{0, 0, descriptor.Distance});
    ActiveProjectiles.push_back(projectile);
}

void ProjectileController::OnUpdate(float deltaTime) {
    if (ActiveProjectiles.empty()) return;

    // Spent shots are collected first and removed after the loop, since erasing from
    // ActiveProjectiles while walking it would invalidate the iteration.
    DisposableProjectiles.clear();
    BuildCollisionCache();
    for (const Ref<Projectile>& projectile : ActiveProjectiles) {
        if (projectile->HasCollided) continue;
        // Read before the move, so the sweep covers the whole step. At 60 units a second and 0.02
        // seconds that is 1.2 units, enough to jump over a thin box if only the end were tested.
        const Vector3 from = projectile->GetTransform().Position();
        const Vector3 to = projectile->MoveProjectile(CharacterPathKinematics->RunningSpeed);
        // The hit is tested before the end of the path, so a shot that meets something on its last
        // step still counts.
        if (const auto hit = ComputeProjectileCollisions(from, to, projectile->Descriptor->BoxExtents)) {
            HandleProjectileCollision(*projectile, hit->first, hit->second);
            DisposableProjectiles.push_back(projectile);
        } else if (!projectile->IsOngoingProjectileMove()) {
            DisposableProjectiles.push_back(projectile);
        }
    }
    for (const Ref<Projectile>& projectile : DisposableProjectiles) {
        std::erase(ActiveProjectiles, projectile);
        projectile->Owner().SetActive(false);
        _projectilePool->ReturnObject(projectile);
    }
    VfxController->OnUpdate(deltaTime);
}

void ProjectileController::BuildCollisionCache() {
    const ColliderMap& colliders = CollisionController->CollidersByHashId;
    ProjectileCollisionCache.Initialize(*GameController->ActiveFarAwayObjects, colliders);
    ProjectileCollisionCache.Add(GameController->NearObstacles, colliders);
}

std::optional<std::pair<CollidableObject*, Vector3>>
ProjectileController::ComputeProjectileCollisions(Vector3 from, Vector3 to, Vector3 extents) const {
    CollidableObject* first = nullptr;
    KvHitInfo firstHit;
    const OnCollideDelegate noteFirst = [&](CollidableObject& object, KvBoxCollider*, KvHitInfo& hit, Vector3, Vector3,
                                            CollideDelegateType contact) {
        // Keeps the first Resolve contact and ignores other kinds, so merely touching a trigger
        // does not make it the target.
        if (contact == CollideDelegateType::Resolve && !first) {
            first = &object;
            firstHit = hit;
        }
        return true;
    };
    const CollisionCache::Move move = ProjectileCollisionCache.CollideMove(
        from, to, extents, noteFirst, MaxSweepIterations, MinSweepMove, SweepMargin);
    // Three outcomes: nothing was met; the move was stopped but no object was noted, which gives
    // the end of the move; or an object was noted.
    if (!move.Contact && !first) return std::nullopt;
    if (!first) return std::pair{nullptr, move.End};
    // Measured from the object, not the shot: an object at z 30 with a normal of -1 along z and a
    // distance of 0.5 puts the effect at z 29.5.
    return std::pair{first, first->Position() + firstHit.Normal * firstHit.Distance};
}

void ProjectileController::HandleProjectileCollision(Projectile& projectile, CollidableObject* hit, Vector3 point) {
    // A hit without an object skips the tracker and gets the plain hit effect. The tracker only
    // queues the target, so its transform can still place the explosion sound.
    if (hit && GameController->DestructibleObjectTracker->TryDestroyPlaceable(*hit)) {
        VfxController->PlayVfxAtPosition(ProjectileVFX::VFXType::ObstacleDestroyed, point);
        AudioObstacleExplosion.PlayOnPosition(&hit->GetTransform());
    } else {
        VfxController->PlayVfxAtPosition(ProjectileVFX::VFXType::LaserGunHit, point);
    }
    projectile.OnProjectileCollision(point);
}

void ProjectileController::OffsetWorld(Vector3 offset) {
    GetTransform().SetPosition(GetTransform().Position() + offset);
    for (const Ref<Projectile>& projectile : ActiveProjectiles) {
        // Shots are parented to this transform and move with it, but their end points are stored
        // in world space. Without the same shift, the next MoveProjectile would put them back on
        // the old path.
        projectile->StartPosition += offset;
        projectile->EndPosition += offset;
    }
}

} // namespace Korvalen::Brisklane
