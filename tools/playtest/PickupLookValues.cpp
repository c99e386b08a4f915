#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/pickups/PowerUpPickups.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// The first placeable of the track, or of its groups, that is a `Kind` and shows.
template <class Kind>
Ref<Kind> FirstShown(const GameController& game) {
    for (const PlaceableList* list : {&game.NearObstacles, &game.LowFarAwayObjects, &game.HighFarAwayObjects}) {
        for (const auto& placeable : *list) {
            if (!placeable || !placeable->Owner().IsActiveInHierarchy()) continue;
            if (const auto found = placeable.As<Kind>()) return found;
            const auto group = placeable.As<ObstacleGroup>();
            for (const auto& member : group ? group->CollidableObjects : std::vector<Ref<PlaceableObject>>()) {
                if (const auto found = member.As<Kind>(); found && found->Owner().IsActiveInHierarchy()) return found;
            }
        }
    }
    return nullptr;
}

/// Its mesh, and its second mesh after a "+" when that shows.
std::string LookOf(const Engine::MeshRenderer& main, const Engine::MeshRenderer& prop) {
    const auto pathOf = [](const Engine::MeshRenderer& renderer) {
        const Engine::Mesh* mesh = renderer.GetMesh();
        return mesh ? mesh->Path : std::string("none");
    };
    return prop.Owner().IsActiveSelf() ? pathOf(main) + "+" + pathOf(prop) : pathOf(main);
}

/// What the helmet or plane pick-up on the track looks like: `pickup-look.helmet`, `pickup-look.plane`.
const Value PickupLook("pickup-look.", [](std::string_view kind) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game) return std::nullopt;
    if (kind == "helmet") {
        const auto helmet = FirstShown<HelmetPickup>(*game);
        return helmet ? Reading(LookOf(*helmet->HelmetMesh, *helmet->HelmetPropMesh)) : std::nullopt;
    }
    if (kind == "plane") {
        const auto plane = FirstShown<JetPackPickup>(*game);
        return plane ? Reading(LookOf(*plane->AirplaneMesh, *plane->AirplanePropMesh)) : std::nullopt;
    }
    throw Engine::ArgumentError("There is no key pickup-look.{}", kind);
});

} // namespace
} // namespace Korvalen::Playtest
