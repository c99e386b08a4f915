#include "character/model/CharacterInstance.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "playtest/Extensions.h"
#include "ui/events/token/reskins/CharacterShowRows.h"
#include "ui/events/token/scene/GreenGameJamScene.h"
#include "ui/events/token/scene/ProgressionTokenEventScene.h"

#include <algorithm>
#include <vector>

// Who stands in the 3-D scene of a themed event's row, as the scene's camera would show them.
namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// How far from the scene's root a character may stand and still be in its picture.
constexpr float SceneReach = 10;

void AddIfInScene(std::vector<std::string>& ids, const Ref<CharacterInstance>& character,
                  const TokenEventProgression3DRowView& row) {
    if (!character || !character->CharacterData || !row.MainMeshSceneController) return;
    const Engine::SceneObject& body = character->CharacterData->Owner();
    if (!body.IsActiveInHierarchy()) return;
    const Vector3 offset = body.GetTransform().Position() - row.MainMeshSceneController->GetTransform().Position();
    if (glm::length(offset) <= SceneReach) ids.push_back(character->GetCustomization().Id);
}

bool Shown(const Ref<Engine::Animator>& animal) {
    return animal && animal->Owner().IsActiveInHierarchy() && glm::length(animal->GetTransform().WorldScale()) > 0;
}

void AddAnimals(std::vector<std::string>& ids) {
    for (const auto& forest : Engine::Scenes::FindAll<GreenGameJamMainMeshController>()) {
        if (Shown(forest->ToadAsm)) ids.emplace_back("toad");
        if (Shown(forest->RedMacawAsm)) ids.emplace_back("macaw");
        if (Shown(forest->JaguarAsm)) ids.emplace_back("jaguar");
    }
}

/// "token-event.cast" lists, sorted and joined by "+", who stands in a row's scene besides what grows there: the
/// snake-off's guest, the sports field's players, the rain forest's toad, macaw and jaguar. None while no row shows
/// any.
const Value TokenEventCast("token-event.cast", [](std::string_view) -> Reading {
    std::vector<std::string> ids;
    AddAnimals(ids);
    for (const auto& row : Engine::Scenes::FindAll<SnakeOffProgressionRowView>())
        AddIfInScene(ids, row->ShownCharacter(), *row);
    for (const auto& row : Engine::Scenes::FindAll<SummerSportsProgressionRowView>()) {
        AddIfInScene(ids, row->SelectedCharacterCopy(), *row);
        for (const auto& character : row->BackgroundCharacters()) AddIfInScene(ids, character, *row);
    }
    if (ids.empty()) return std::nullopt;
    std::ranges::sort(ids);
    std::string cast = ids.front();
    for (size_t i = 1; i < ids.size(); ++i) cast += "+" + ids[i];
    return cast;
});

} // namespace
} // namespace Korvalen::Playtest
