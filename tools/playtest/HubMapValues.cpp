#include "engine/audio/AudioSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "flow/BrskGameStateManager.h"
#include "hubmap/audio/HubMapAudioManager.h"
#include "hubmap/content/HubMapEntryPoints.h"
#include "hubmap/core/HubMapManager.h"
#include "hubmap/scene/HubMapCameraController.h"
#include "hubmap/scene/HubMapController.h"
#include "hubmap/scene/HubMapUi.h"
#include "playtest/Extensions.h"
#include "states/promo/HubMapState.h"
#include "ui/hubmap/HubPlayerRacer.h"

#include <fmt/format.h>

#include <algorithm>

// The hub map as the player meets it, and the two-finger and 3-D gestures that it takes.
namespace Korvalen::Playtest {
namespace {

using namespace Enterprise;
using Brisklane::BrskGameStateManager;

HubMapController* Town() {
    const auto states = BrskGameStateManager::Instance();
    if (!states || !states->HubMapState) return nullptr;
    const auto screen = states->HubMapState->UiController();
    return screen && screen->HubMapController ? screen->HubMapController.Get() : nullptr;
}

HubMapController& RequireTown() {
    HubMapController* town = Town();
    if (!town) throw Failure("The hub map is not open.");
    return *town;
}

BaseHubMapEntryPoint* Building(HubMapController& town, std::string_view name) {
    const auto type = Engine::ParseEnum<HubEntryPointType>(name);
    if (!type) throw Failure("\"{}\" names no app of the hub.", name);
    const auto found = town.SpawnedEntryPoints().find(*type);
    return found == town.SpawnedEntryPoints().end() ? nullptr : found->second.Get();
}

/// "hub.camera" is the camera's ground x and z, "hub.size" its size and "hub.zoom" how far it is zoomed out from 0 to
/// 1; "hub.input" is "open" once the introduction has ended; "hub.buildings" lists the apps placed, by slot name.
/// "hub.built.APP" reads "built" or "unbuilt", "hub.play.APP" the Play button's state, "hub.banner" the promotion's
/// state and "hub.banner.close" whether its close button shows. "hub.sound.NAME" counts the hub's sounds of that name
/// (such as Ambience) that play now. "hub.racer" names the model of the player's runner in the kart by this game's
/// house, once the house is built. "hub.billboard.APP" is the picture on the house's billboard: the name of the one
/// that comes with the game, or "downloaded WIDTHxHEIGHT".
Reading ReadHub(std::string_view key) {
    HubMapController* town = Town();
    if (key == "available") return HubMapManager::IsHubAvailable() ? "yes" : "no";
    if (key.starts_with("sound.")) {
        const auto* backend = Engine::CastTo<const HubMapEngineAudioBackend>(HubMapAudioManager::Backend());
        if (!backend) return "0";
        const auto playing = std::ranges::count_if(backend->ActiveEvents(), [&](const auto& sound) {
            return sound && sound->EventName() == key.substr(6) && sound->Source().IsPlaying();
        });
        return std::to_string(playing);
    }
    if (!town || !town->CameraController) return std::nullopt;
    const Engine::Camera& camera = *town->WorldCamera;
    if (key == "camera") {
        const Vector3 at = camera.Owner().GetTransform().Position();
        return fmt::format("{:.1f},{:.1f}", at.x, at.z);
    }
    if (key == "size") return fmt::format("{:.2f}", camera.OrthographicSize);
    if (key == "zoom") return fmt::format("{:.2f}", town->CameraController->GetZoomNormalized(camera.OrthographicSize));
    if (key == "input") return town->IsInputOpen() ? "open" : "closed";
    if (key == "buildings") {
        std::string names;
        for (const auto& [type, building] : town->SpawnedEntryPoints())
            names += (names.empty() ? "" : ",") + Engine::EnumName(type);
        return names;
    }
    if (key == "racer") {
        const auto racer = town->Owner().GetComponentInChildren<Brisklane::HubPlayerRacer>();
        const auto renderer = racer ? racer->Owner().GetComponent<Engine::MeshRenderer>() : nullptr;
        if (!renderer || !renderer->GetMesh()) return std::nullopt;
        return renderer->GetMesh()->Name;
    }
    if (key == "banner") return Engine::EnumName(town->Ui->EmbeddedPromotion->VisibilityState());
    if (key == "banner.close") return town->Ui->EmbeddedPromotion->IsCloseButtonShown() ? "shown" : "hidden";
    if (key.starts_with("built.")) {
        auto* house = Engine::CastTo<HubMapBuildingEntryPoint>(Building(*town, key.substr(6)));
        if (!house) return std::nullopt;
        return house->IsBuilt() ? "built" : "unbuilt";
    }
    if (key.starts_with("billboard.")) {
        auto* house = Engine::CastTo<HubMapBuildingEntryPoint>(Building(*town, key.substr(10)));
        const Engine::Texture* picture =
            house ? house->BillboardRenderer->Properties.GetTexture(Engine::PropertyId("_MainTex")) : nullptr;
        if (!picture) return std::nullopt;
        if (!picture->Name.empty()) return picture->Name;
        return fmt::format("downloaded {}x{}", picture->Width(), picture->Height());
    }
    if (key.starts_with("play.")) {
        const auto type = Engine::ParseEnum<HubEntryPointType>(key.substr(5));
        const auto* view = type ? town->Ui->FirstView(*type) : nullptr;
        if (!view) return std::nullopt;
        static constexpr const char* States[] = {"Disabled", "Enabled", "Wobbling"};
        return States[static_cast<int>(view->PlayButtonState())];
    }
    return std::nullopt;
}

const Value Hub("hub.", &ReadHub,
                {"available", "input", "camera", "size", "zoom", "buildings", "built.", "play.", "billboard.", "banner",
                 "banner.close", "racer", "sound."});

/// Where a finger lands on the house: the middle of its collider, on the screen.
Vector2 OnScreen(HubMapController& town, BaseHubMapEntryPoint& building) {
    for (Engine::Transform* child : building.Owner().GetTransform().Children()) {
        if (const auto collider = child->Owner().GetComponent<Engine::BoxCollider>()) {
            const Vector3 point = town.WorldCamera->WorldToScreenPoint(collider->WorldBounds().Center);
            return {point.x, point.y};
        }
    }
    throw Failure("The house has no collider to tap.");
}

void RunTapBuilding(Session& session, Arguments& arguments) {
    HubMapController& town = RequireTown();
    const std::string name = arguments.Word();
    BaseHubMapEntryPoint* building = Building(town, name);
    if (!building) throw Failure("No house of {} stands in the town.", name);
    session.Tap(OnScreen(town, *building));
}

/// Two fingers about a point: they start 200 pixels apart and end `factor` times that, over a third of a second.
void RunPinch(Session& session, Arguments& arguments) {
    const double x = arguments.Number();
    const Vector2 middle = FlipY({x, arguments.Number()});
    const float factor = static_cast<float>(arguments.Number());
    if (factor <= 0) throw Failure("A pinch needs a factor above 0.");
    constexpr int Frames = 20;
    constexpr float Start = 100;
    const Vector2 side(1, 0);
    Engine::InputFeed::FingerDown(11, middle - side * Start);
    Engine::InputFeed::FingerDown(12, middle + side * Start);
    session.Frame();
    for (int step = 1; step <= Frames; ++step) {
        const float half = Start * (1 + (factor - 1) * static_cast<float>(step) / Frames);
        Engine::InputFeed::FingerMove(11, middle - side * half);
        Engine::InputFeed::FingerMove(12, middle + side * half);
        session.Frame();
    }
    Engine::InputFeed::FingerUp(11, middle - side * Start * factor);
    Engine::InputFeed::FingerUp(12, middle + side * Start * factor);
    session.Frame();
}

const Command TapBuilding("tap-building", "APP", &RunTapBuilding);
const Command Pinch("pinch", "X Y FACTOR", &RunPinch);

} // namespace
} // namespace Korvalen::Playtest
