#pragma once

#include "data/rewards/CheckpointReward.h"
#include "data/run/KickData.h"
#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

class Goal;

/// A football that the runner kicks on touching it: into the goal that follows it when he meets it square, past the
/// goal otherwise. Flights are shorter the faster the runner goes.
class Ball : public Obstacle {
public:
    static constexpr float BaseOfBallKickSpeed = 14;
    /// Above this height the ball is kicked from a jump.
    static constexpr float ElevatedHeight = 1;

    Audio::AudioEventObject AudioEventOnTrigger;
    Audio::AudioEventObject AudioEventOnGoal;
    Audio::AudioEventObject AudioEventOnMiss;
    Ref<Engine::Renderer> BallMeshRenderer;
    Ref<Engine::ParticleSystem> BallVanishPS;
    Ref<Engine::ParticleSystem> BallSmokePS;
    Ref<Engine::SceneObject> BallGlow;
    FootballKicksData* KicksData = nullptr;

    bool BallKicked = false;
    Vector3 StartPosition{0};
    Vector3 EndPosition{0};
    Vector3 RotationAxis{0};
    /// Degrees a second.
    float RotationValue = 0;
    float FlightDurationPerUnit = 0;
    float FlightDistance = 0;
    float FlightDuration = 0;
    float Timer = 0;
    float LerpValue = 0;
    const KickMissData* ActiveKickMissData = nullptr;
    const KickData* ActiveKickScoreData = nullptr;
    Ref<Goal> LinkedGoal;
    Quaternion DefaultRotation = Math::Identity;

    /// The ball spawned last, for the goal that spawns after it.
    static Ref<Ball>& LastSpawnedBall();

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OffsetWorld(Vector3 offset) override;

    virtual void ToggleBallVisibility(bool visible);
    /// Sets the flight up; `runnerLaneX` against the ball's x chooses the kind of kick.
    void Kick(float runnerLaneX, bool runnerInAir, float runnerSpeed);

private:
    void Reset();
    void OnGoalScore();
    void OnGoalMiss();
};

/// The ball's partner: a scored ball pays its reward.
class Goal : public Obstacle {
public:
    std::vector<Ref<Engine::Transform>> GoalEndPositions;
    std::optional<CheckpointReward> Reward;
    /// Paid instead while a sports token event runs.
    std::optional<CheckpointReward> TokenReward;

    Ref<Ball> LinkedBall;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;

    virtual void OnGoal();

    static void Unlink(Ball& ball);
};

class GoalDuckable : public Goal {
public:
    bool IsDuckable() const override { return true; }
};

/// A floating box of fireworks that the runner kicks up the road, where it bursts into gold.
class Fireworks : public Obstacle {
public:
    static constexpr float BaseKickSpeed = 14;
    static constexpr float DistanceMultiplierScale = 30;

    Ref<Engine::SceneObject> FireworksBox;
    Ref<Engine::SceneObject> Glow;
    Ref<Engine::SceneObject> Shadow;
    Ref<Engine::ParticleSystem> ExplosionPs;
    Ref<Engine::ParticleSystem> TrailPs;
    FireworksKicksData* KicksData = nullptr;
    Audio::AudioEventObject AudioEventKick;
    Audio::AudioEventObject AudioEventExplosion;
    std::optional<CheckpointReward> Reward;
    float FloatSpeed = 4;
    float FloatAmount = 0.2f;

    const KickMissData* KickData = nullptr;
    Quaternion DefaultRotation = Math::Identity;
    bool Kicked = false;
    bool Float = false;
    Vector3 StartPosition{0};
    Vector3 RotationAxis{0};
    float RotationValue = 0;
    float FlightDuration = 0;
    float LerpTime = 0;
    float Timer = 0;

    /// How much further a kick flies at this running speed.
    static float DistanceMultiplier(float runnerSpeed) {
        return (runnerSpeed - BaseKickSpeed) / DistanceMultiplierScale + 1;
    }

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OffsetWorld(Vector3 offset) override;

    void Kick(float runnerSpeed);

private:
    void Reset();
    void Explode();
};

} // namespace Korvalen::Brisklane
