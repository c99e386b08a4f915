#pragma once

#include "runner/placeables/obstacles/Ball.h"

namespace Korvalen::Engine {
class ClipPlayer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// A ball to kick that looks like a piece of trash: one of three, drawn at each spawn.
class TrashBall : public Ball {
public:
    Ref<Engine::SceneObject> TrashSceneObject1;
    Ref<Engine::SceneObject> TrashSceneObject2;
    Ref<Engine::SceneObject> TrashSceneObject3;

    void OnSpawn(TemplatePoolManager& pools) override;
    /// All three looks together; the spawn then keeps one.
    void ToggleBallVisibility(bool visible) override;
};

/// A bin for the trash ball, which celebrates each goal.
class TrashGoal : public Goal {
public:
    Ref<Engine::ClipPlayer> ScoreAnimation;

    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnGoal() override;
};

} // namespace Korvalen::Brisklane
