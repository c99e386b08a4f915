// What home's video chest shows on top of itself, and the colours that it wears.
#include "engine/core/Cast.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "playtest/Extensions.h"
#include "states/home/BaseHomeState.h"
#include "states/home/HomeController.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// The chest at home while it shows.
const DeliveryPackageController* ShownChest() {
    const auto states = BrskGameStateManager::Instance();
    const auto* home = states ? Engine::CastTo<const BaseHomeState>(states->CurrentState()) : nullptr;
    const auto logic = home ? home->LogicController() : nullptr;
    const DeliveryPackageController* chest = logic ? logic->DeliveryPackageController.Get() : nullptr;
    return chest && chest->Visible() ? chest : nullptr;
}

/// The chest at home while it shows, with a prop on its top.
const DeliveryPackageController* ChestWithProp() {
    const DeliveryPackageController* chest = ShownChest();
    if (!chest || !chest->ChestProp->Owner().IsActiveInHierarchy()) return nullptr;
    return chest->ChestProp->GetMesh() ? chest : nullptr;
}

/// Width across the chest's own x axis of what a renderer draws, in the chest's units.
float WidthOf(const Engine::Renderer& renderer) {
    const auto* meshRenderer = Engine::CastTo<const Engine::MeshRenderer>(&renderer);
    const Engine::Mesh* mesh = meshRenderer ? meshRenderer->GetMesh() : nullptr;
    return mesh ? mesh->LocalBounds().Size().x * renderer.GetTransform().LocalScale().x : 0;
}

/// `chest`: "shown" while home offers the chest, whose video spins the prize wheel.
const Value Chest("chest", [](std::string_view) -> Reading { return ShownChest() ? Reading("shown") : std::nullopt; });

/// The colours that the chest wears for the wheel's event: doubled, premium or plain.
Reading LookOf(const DeliveryPackageController& chest) {
    const Engine::Material* material = chest.ChestMeshRenderer->SharedMaterial();
    if (material == chest.DoubledMaterial) return "doubled";
    return material == chest.PremiumMaterial ? "premium" : "plain";
}

/// `chest.prop`: the mesh on the chest's top, or none; `chest.prop-width`: its width as a share of the chest's;
/// `chest.look`: the colours that the chest wears while a wheel's event runs.
const Value ChestProp("chest.", [](std::string_view key) -> Reading {
    if (key == "look") return ShownChest() ? LookOf(*ShownChest()) : std::nullopt;
    const DeliveryPackageController* chest = ChestWithProp();
    if (key != "prop" && key != "prop-width") throw Engine::ArgumentError("There is no key chest.{}", key);
    if (!chest) return std::nullopt;
    if (key == "prop") return chest->ChestProp->GetMesh()->Path;
    const float body = WidthOf(*chest->ChestMeshRenderer);
    return body > 0 ? Reading(fmt::format("{:.2f}", WidthOf(*chest->ChestProp) / body)) : std::nullopt;
});

} // namespace
} // namespace Korvalen::Playtest
