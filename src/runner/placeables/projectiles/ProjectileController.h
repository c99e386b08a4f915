#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

class CharacterPathKinematics;
class GameController;

/// Flies the laser gun's shots and tests them against the placeables.
class ProjectileController : public Engine::Component {
public:
    void SetDependencies(const Ref<CharacterPathKinematics>& kinematics, const Ref<GameController>& game);
    void FireProjectile(Vector3 startPoint, Vector3 startCenter);
    void OnUpdate(float deltaTime);
    void OffsetWorld(Vector3 offset);
};

} // namespace Korvalen::Brisklane
