#pragma once

#include "runner/placeables/Obstacle.h"

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class CheckpointBase;

class InteractiveObstacleProxyReference : public PlaceableObjectProxyReference {
public:
    /// Only while the running token event uses interactive obstacles.
    bool CanSpawn() const override;
    bool IgnoresSpawnIntervals() const override { return true; }
};

/// The root of a token event's look for an interactive obstacle: the timeline that plays when it is touched, and
/// perhaps a checkpoint's arrows that scroll.
class InteractiveObstacleReferences : public Engine::Component {
public:
    Ref<Timeline::TimelineDirector> Director;
    Ref<CheckpointBase> Checkpoint;

private:
    void OnFrame() override;

    bool _hasCheckpoint = false;
    bool _isStarted = false;
};

/// A harmless prop of a token event that pays tokens when the runner bumps into it, jumps over it or runs below it.
/// It exists only while such an event runs, and always wears that event's skin.
class InteractiveObstacle : public Obstacle {
public:
    static constexpr const char* ActivatedBookmark = "OnActivated";

    int NumberOfTokensRewarded = 0;
    Ref<Timeline::TimelineDirector> Director;

    virtual std::string_view InteractiveObstacleTag() const { return "InteractiveObstacle"; }
    virtual void OnObstacleActivated();

    const std::type_info& CorrespondingType() const override { return typeid(InteractiveObstacleProxyReference); }
    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;

    void SetupInteractiveObstacle(const InteractiveObstacleReferences& references);
    /// Its pay, from the running event.
    void Configure();
    /// Plays the skin's timeline from its start again.
    void ResetInteractiveObstacle();

protected:
    Ref<Engine::SceneObject> ApplySkin(const ReskinConfig& config) override;
    void HandleNoSkinChange() override;
    /// The character's moves that answer the touch.
    virtual void PlayCharacterAnimations() {}

private:
    void AddRewardOnActivation();
};

class BumpIntoInteractiveObstacle : public InteractiveObstacle {
public:
    std::string_view InteractiveObstacleTag() const override { return "BumpIntoInteractiveObstacle"; }
    void OnPlaced(PlaceableLocation location) override;
    void OnObstacleActivated() override;

protected:
    void PlayCharacterAnimations() override;
};

class JumpInteractiveObstacle : public InteractiveObstacle {
public:
    void OnPlaced(PlaceableLocation location) override;
    void OnObstacleActivated() override;

protected:
    void PlayCharacterAnimations() override;
};

class RunBelowInteractiveObstacle : public InteractiveObstacle {
public:
    void OnPlaced(PlaceableLocation location) override;
    void OnObstacleActivated() override;

protected:
    void PlayCharacterAnimations() override;
};

} // namespace Korvalen::Brisklane
