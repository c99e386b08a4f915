// What home shows of the yards.
#include "app/Main.h"
#include "engine/core/text/Parse.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "meta/collection/YardManager.h"
#include "playtest/Extensions.h"
#include "ui/home/BuilderCameraController.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

const YardManager* Yards() {
    const auto main = Main::Instance();
    const YardManager* yards = main ? main->YardManager.Get() : nullptr;
    return yards && yards->CurrentSelectedIndex >= 0 ? yards : nullptr;
}

const Value CurrentYard("yard.id", [](std::string_view) -> Reading {
    const auto yards = Yards();
    return yards ? Reading(yards->CurrentYardId()) : std::nullopt;
});

/// The levels of the four elements of the yard at that index, as "5 5 5 5".
const Value YardLevels("yard.levels.", [](std::string_view index) -> Reading {
    const auto yards = Yards();
    const auto yardIndex = Engine::TryParseInt(index);
    // There is no yard past the list's end, whose levels would otherwise read as four zeros.
    if (!yards || !yardIndex || *yardIndex < 0 || *yardIndex >= yards->YardListCount()) return std::nullopt;
    std::string levels;
    for (int track = 0; track < 4; ++track)
        levels += fmt::format("{}{}", track ? " " : "", yards->GetYardElementLevel(*yardIndex, track));
    return levels;
});

/// `home.camera.tilt` and `home.camera.fov`: how far home's camera looks down, and its field of view, in whole degrees.
const Value HomeCamera("home.camera.", [](std::string_view key) -> Reading {
    if (key != "tilt" && key != "fov") throw Engine::ArgumentError("There is no key home.camera.{}", key);
    for (const auto& rig : Engine::Scenes::FindAll<BuilderCameraController>()) {
        if (!rig->Owner().IsActiveInHierarchy() || !rig->Camera) continue;
        const Engine::Camera& camera = *rig->Camera;
        const float degrees = key == "fov" ? camera.FieldOfView : camera.GetTransform().EulerAngles().x;
        return std::to_string(Math::RoundToInt(degrees));
    }
    return std::nullopt;
});

} // namespace
} // namespace Korvalen::Playtest
