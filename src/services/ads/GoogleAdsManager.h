#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

namespace Korvalen::Engine {
class Camera;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Where ads inside the run's world would hook in. The game has none, so the hooks do nothing.
class GoogleAdsManager : public Engine::Trackable {
public:
    /// Unset until `Init`.
    static Dep<GoogleAdsManager> Instance();

    void Init();
    void OnUpdate() {}
    void OnRunStart(const Ref<Engine::Camera>& camera) {}
    void SetImmersiveAdSpawning(bool spawn) {}
};

} // namespace Korvalen::Brisklane
