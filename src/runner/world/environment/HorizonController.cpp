/*
 * Builds a backdrop for each horizon key, shows one at a time and moves it with the run. Init
 * prepares hidden backdrops, and SetEnvironmentConfig clears away the current one, builds the
 * wanted one if it is missing and activates it. From then on OnUpdate drives Pan for the sideways
 * drift and Lift for the height, both of which rely on an active horizon.
 */
#include "runner/world/environment/HorizonController.h"

#include "engine/assets/Describe.h"
#include "engine/render/Camera.h"
#include "foundation/util/ResourcesHelper.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float DefaultBackgroundWidth = 100;
/// From this height on, the elements are at their offsets for a flight.
constexpr float FullFlightHeight = 8;

} // namespace

DESCRIBE(HorizonController, Engine::Component) {
    FIELD(Cam);
    FIELD(GameController);
}

void HorizonController::Init(const UniverseConfig& universe) {
    // A world that the universe does not have is skipped. The key is the world's name, which
    // SetEnvironmentConfig also falls back to, so it finds these backdrops ready.
    for (const WorldConfig* world : {universe.MainWorld, universe.BossFightWorld, universe.RacoonChaseWorld}) {
        if (world) TryAddWorldHorizon(*world, world->GetEnvironmentConfig(RunnerReskins::None), world->WorldName);
    }
}

// Gives null if the key has no backdrop. The pointer leads into _horizonRoots and may dangle once
// an entry is added or removed, so use it at once.
const HorizonRootData* HorizonController::FindRoot(const std::string& key) const {
    const auto root = std::ranges::find(_horizonRoots, key, &HorizonRootData::HorizonKey);
    return root == _horizonRoots.end() ? nullptr : &*root;
}

void HorizonController::TryAddWorldHorizon(const WorldConfig& world, const EnvironmentConfig& environment,
                                           const std::string& key) {
    if (FindRoot(key)) return;

    const auto root = Engine::SceneObject::Create("Horizon_" + key, &GetTransform());
    root->SetActive(false);
    for (const auto& element : environment.HorizonElements)
        ResourcesHelper::LoadInstance(element.HorizonTemplateReference, &root->GetTransform());
    _horizonRoots.push_back({root, &world, key});
}

void HorizonController::SetEnvironmentConfig(const EnvironmentConfig& environment, const WorldConfig& world,
                                             std::string key) {
    if (world.WorldName.empty()) throw Engine::ArgumentError("Argument 'worldName' cannot be null");
    if (key.empty()) key = world.WorldName;
    // Showing the same key again would put the drift back to its start. The key outlasts
    // DisableOrRemoveAllHorizons, so Reset must come first if a hidden backdrop is to return under
    // the same key.
    if (key == _activeHorizonKey) return;

    const auto& bounds = environment.WidestHorizonElementBounds;
    _backgroundPanSpeed = environment.BackgroundPanSpeed;
    _backgroundWidth = bounds ? bounds->Size().x : DefaultBackgroundWidth;
    _tilable = environment.TilableBackground;
    _activeElements = environment.HorizonElements;
    _activeHorizonKey = key;

    // Clearing comes before adding, or the new backdrop of an on-demand world would be destroyed
    // straight away. After the adding, FindRoot is sure to find the key.
    DisableOrRemoveAllHorizons();
    TryAddWorldHorizon(world, environment, key);
    _activeHorizon = FindRoot(key)->HorizonRoot;
    _activeHorizon->SetActive(true);
    for (Engine::Transform* element : _activeHorizon->GetTransform().Children()) element->Owner().SetActive(true);
    ResetActiveHorizonPosition();
    Lift(0);
}

void HorizonController::ResetActiveHorizonPosition() {
    Engine::Transform& root = _activeHorizon->GetTransform();
    root.SetLocalPosition(Math::Zero);
    root.SetLocalRotation(Math::Identity);
    root.SetLocalScale(Math::One);
}

void HorizonController::DisableOrRemoveAllHorizons() {
    const auto isOnDemand = [](const HorizonRootData& root) { return root.World->ShouldLoadTemplatePoolsOnDemand(); };
    for (const HorizonRootData& root : _horizonRoots) {
        root.HorizonRoot->SetActive(false);
        if (isOnDemand(root)) Engine::Destroy(root.HorizonRoot);
    }
    // Entries go after the loop, since erasing them inside it would invalidate its iterators.
    std::erase_if(_horizonRoots, isOnDemand);
    _activeHorizon = nullptr;
}

void HorizonController::OnUpdate(float deltaTime) {
    if (!_activeHorizon) return;
    if (!GameController) GameController = Brisklane::GameController::Instance();
    if (!Cam) Cam = GameController->CameraFollowPlayer->Camera;

    const CharacterPathKinematics& runner = *GameController->CharacterPathKinematics;
    const bool isFlying = GameController->CharacterBoostController->IsInJetPack();
    Pan(runner.GameOver ? 0 : runner.CurrentSpeed * deltaTime);
    // Height counts in a jetpack flight alone: at height 4 the flight is 4 / 8 = 0.5, while a
    // plain jump leaves it at 0.
    Lift(isFlying ? runner.WorldSpacePosition.y / FullFlightHeight : 0);

    const Vector3 camera = Cam->GetTransform().Position();
    GetTransform().SetPosition({camera.x, camera.y, runner.WorldSpacePosition.z});
}

void HorizonController::Pan(float distance) {
    Engine::Transform& root = _activeHorizon->GetTransform();
    Vector3 position = root.LocalPosition();
    position.x += _backgroundPanSpeed * distance;

    const float direction = _backgroundPanSpeed > 0 ? 1 : -1;
    // With a width of 100, a position of 25.1 is past the limit of 25 and drops by 50 to -24.9,
    // where the repeating picture looks the same. The direction lets the same test serve a
    // negative pan speed.
    if (_tilable && position.x * direction > _backgroundWidth / 4) position.x -= direction * _backgroundWidth / 2;
    root.SetLocalPosition(position);
}

void HorizonController::Lift(float flight) {
    const Engine::Transform& root = _activeHorizon->GetTransform();
    // Children and elements are paired by index, and the loop stops at the shorter list. Offsets
    // of 2 and 10 put an element at height 6 in half flight.
    for (int i = 0; i < root.ChildCount() && i < std::ssize(_activeElements); ++i) {
        Vector3 position = root.Child(i).LocalPosition();
        position.y = Math::Lerp(_activeElements[i].ElementOffset, _activeElements[i].ElementAirplaneOffset, flight);
        root.Child(i).SetLocalPosition(position);
    }
}

} // namespace Korvalen::Brisklane
