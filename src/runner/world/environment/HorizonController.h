#pragma once

#include "engine/scene/SceneObject.h"
#include "runner/world/environment/EnvironmentConfig.h"

namespace Korvalen::Engine {
class Camera;
}

namespace Korvalen::Brisklane {

class GameController;
class UniverseConfig;
class WorldConfig;

/// The backdrop that was built for one environment.
struct HorizonRootData {
    Ref<Engine::SceneObject> HorizonRoot;
    const WorldConfig* World = nullptr;
    std::string HorizonKey;
};

/// Shows the current environment's backdrop and keeps it in front of the camera.
class HorizonController : public Engine::Component {
public:
    /// Left unset, these are the main camera and the live controller.
    Ref<Engine::Camera> Cam;
    Ref<Brisklane::GameController> GameController;

    void Init(const UniverseConfig& universe);
    /// An empty key stands for the world's name.
    void SetEnvironmentConfig(const EnvironmentConfig& environment, const WorldConfig& world, std::string key = {});
    void TryAddWorldHorizon(const WorldConfig& world, const EnvironmentConfig& environment, const std::string& key);
    /// Makes the next `SetEnvironmentConfig` apply even if its key is the same.
    void Reset() { _activeHorizonKey.clear(); }
    void OnUpdate(float deltaTime);
    void OnRunEnd() { DisableOrRemoveAllHorizons(); }
    /// The backdrops of worlds that load on demand are destroyed, the others hidden.
    void DisableOrRemoveAllHorizons();
    void ResetActiveHorizonPosition();

    Ref<Engine::SceneObject> ActiveHorizon() const { return _activeHorizon; }
    /// Moves the backdrop sideways for a distance that was run.
    void Pan(float distance);
    /// From 0 on the ground to 1 in full flight.
    void Lift(float flight);

private:
    const HorizonRootData* FindRoot(const std::string& key) const;

    std::vector<HorizonRootData> _horizonRoots;
    std::string _activeHorizonKey;
    Ref<Engine::SceneObject> _activeHorizon;
    std::vector<EnvironmentConfig::HorizonElement> _activeElements;
    float _backgroundPanSpeed = 0;
    float _backgroundWidth = 100;
    bool _tilable = false;
};

} // namespace Korvalen::Brisklane
