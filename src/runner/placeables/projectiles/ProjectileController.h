#pragma once

#include "character/props/LaserGunRun.h"
#include "engine/core/math/Curve.h"
#include "engine/render/PropertyBlock.h"
#include "foundation/util/collections/EngineObjectsPool.h"
#include "media/audio/AudioEventObject.h"
#include "runner/placeables/collision/CollisionCache.h"

#include <functional>
#include <map>

namespace Korvalen::Engine {
class ParticleSystem;
class Renderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterPathKinematics;
class CollisionController;
class GameController;

enum class ProjectileDescriptorType { LaserBeam };

/// How one kind of shot flies.
class ProjectileDescriptor : public Engine::Asset {
public:
    ProjectileDescriptorType ProjectileType = ProjectileDescriptorType::LaserBeam;
    /// The share of `Speed` over the share of the path flown.
    Engine::Curve CurveZ = Engine::Curve::Constant(1);
    /// Units a second, on top of the runner's speed.
    float Speed = 40;
    float Distance = 60;
    /// Half sizes of its box.
    Vector3 BoxExtents{0.2f, 0.2f, 0.5f};
    /// The share of the path after which it fades out.
    float TrajectoryPercentageToStartFading = 0.8f;
};

/// One shot in flight, from the gun along a straight path.
class Projectile : public Engine::Component {
public:
    static const Engine::PropertyId& FadeOutShaderParamId();

    ProjectileDescriptor* Descriptor = nullptr;
    Ref<Engine::Renderer> ProjectileRenderer;
    bool HasCollided = false;
    Vector3 StartPosition{0};
    Vector3 EndPosition{0};
    /// Of the path; the flight goes on while it is below 1.
    float Percent = 0;
    float InverseFadeOutPercentageRange = 1;

    bool IsOngoingProjectileMove() const { return Percent < 1; }
    void Init(ProjectileDescriptor& descriptor, Vector3 startPosition, Vector3 endPosition);
    /// Flies one step of the run's clock and gives the new position.
    Vector3 MoveProjectile(float currentRunningSpeed);
    void SetFadeOut(float value);
    void OnProjectileCollision(Vector3 collisionPosition);
};

/// An effect of a shot: where it hit, or what it destroyed.
class ProjectileVFX : public Engine::Component {
public:
    enum class VFXType { LaserGunHit, ObstacleDestroyed };

    VFXType ProjectileVfxType = VFXType::LaserGunHit;
    Ref<Engine::ParticleSystem> VfxParticles;

    void Init(Vector3 position, std::function<void(ProjectileVFX&)> onFinished);

private:
    void OnFrame() override;

    bool _isPlaying = false;
    std::function<void(ProjectileVFX&)> _onVfxFinishedCallback;
};

/// Pools the effects of shots, and returns each one when its particles are done.
class ProjectileVFXController : public Engine::Component {
public:
    struct VFXPoolEntry {
        Ref<ProjectileVFX> VfxTemplate;
        int InitialCapacity = 2;
    };

    std::vector<VFXPoolEntry> VfxEntries;

    void InitVfxPool();
    void PlayVfxAtPosition(ProjectileVFX::VFXType type, Vector3 position);
    void OnUpdate(float deltaTime);

protected:
    void OnFirstFrame() override { InitVfxPool(); }

private:
    using Pool = Enterprise::EngineObjectsPool<ProjectileVFX>;

    std::map<ProjectileVFX::VFXType, std::unique_ptr<Pool>> _vfxPool;
    std::vector<Ref<ProjectileVFX>> _disposableProjectileVfxList;
};

/// Flies the laser gun's shots and tests them against the placeables, with the boxes that the runner meets. A shot
/// that hits something that can be destroyed destroys it. The runner's movement updates it.
class ProjectileController : public Engine::Component, public LaserGunProjectiles {
public:
    Ref<ProjectileVFXController> VfxController;
    Ref<Projectile> LaserGunProjectileTemplate;
    ProjectileDescriptor* LaserGunProjectileDescriptor = nullptr;
    int ProjectilePoolInitialCapacity = 5;
    Audio::AudioEventObject AudioObstacleExplosion;

    std::vector<Ref<Projectile>> ActiveProjectiles;
    std::vector<Ref<Projectile>> DisposableProjectiles;
    Ref<Brisklane::CharacterPathKinematics> CharacterPathKinematics;
    Ref<Brisklane::CollisionController> CollisionController;
    Ref<Brisklane::GameController> GameController;
    CollisionCache ProjectileCollisionCache;

    void SetDependencies(const Ref<Brisklane::CharacterPathKinematics>& kinematics,
                         const Ref<Brisklane::GameController>& game);
    /// From a cannon's position, along the path that starts at the gun's own position.
    void FireProjectile(Vector3 startPoint, Vector3 startCenter) override;
    void OnUpdate(float deltaTime);
    void OffsetWorld(Vector3 offset);

protected:
    void OnFirstFrame() override;

private:
    using Pool = Enterprise::EngineObjectsPool<Projectile>;

    void BuildCollisionCache();
    /// The object hit, if any, and where.
    std::optional<std::pair<CollidableObject*, Vector3>> ComputeProjectileCollisions(Vector3 from, Vector3 to,
                                                                                     Vector3 extents) const;
    void HandleProjectileCollision(Projectile& projectile, CollidableObject* hit, Vector3 point);

    std::unique_ptr<Pool> _projectilePool;
};

} // namespace Korvalen::Brisklane
