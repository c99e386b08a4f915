/*
 * Describes the projectile controller as a component without fields and gives it no behaviour:
 * dependencies are not kept, firing creates nothing, and updates and world offsets have no effect.
 */
#include "runner/placeables/projectiles/ProjectileController.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(ProjectileController, Engine::Component) {}

void ProjectileController::SetDependencies(const Ref<CharacterPathKinematics>&, const Ref<GameController>&) {}
void ProjectileController::FireProjectile(Vector3 startPoint, Vector3 startCenter) {}
void ProjectileController::OnUpdate(float deltaTime) {}
void ProjectileController::OffsetWorld(Vector3 offset) {}

} // namespace Korvalen::Brisklane
