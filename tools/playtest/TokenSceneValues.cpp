#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "playtest/Extensions.h"
#include "ui/events/token/scene/GreenGameJamScene.h"

#include <vector>

// Who lives in the 3-D scene of a themed event's row, besides the characters that the row puts there.
namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

bool Shown(const Ref<Engine::Animator>& animal) {
    return animal && animal->Owner().IsActiveInHierarchy() && glm::length(animal->GetTransform().WorldScale()) > 0;
}

/// "token-event.animals" lists, joined by "+", the rain forest's animals that are in its scene now: toad, macaw and
/// jaguar, in that order. None while no such scene shows any.
const Value TokenEventAnimals("token-event.animals", [](std::string_view) -> Reading {
    std::vector<std::string> animals;
    for (const auto& forest : Engine::Scenes::FindAll<GreenGameJamMainMeshController>()) {
        if (Shown(forest->ToadAsm)) animals.emplace_back("toad");
        if (Shown(forest->RedMacawAsm)) animals.emplace_back("macaw");
        if (Shown(forest->JaguarAsm)) animals.emplace_back("jaguar");
    }
    if (animals.empty()) return std::nullopt;
    std::string all = animals.front();
    for (size_t i = 1; i < animals.size(); ++i) all += "+" + animals[i];
    return all;
});

} // namespace
} // namespace Korvalen::Playtest
