#pragma once

#include "engine/core/Dep.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class GameController;
class RunnerStateData;
struct BoostTimer;

/// Shows the power-ups that are on, each in a ring that empties as its time runs out.
class PowersUiController : public Engine::Component {
public:
    struct Indicator {
        Ref<Engine::SceneObject> Object;
        /// A filled image.
        Ref<Engine::Image> Progress;
    };

    Ref<Brisklane::GameController> GameController;
    Indicator Magnet, Shield, Rocket, CoinDup, MultiDup;
    Ref<AtlasImage> HelmetIcon;
    Ref<AtlasImage> PlaneIcon;

    void StartRun(const RunnerStateData& run) { _run = &run; }
    /// Some characters have a helmet and a plane of their own.
    void SetSpecialCharacterIcons();
    void OnUpdate();
    void EndRun();
    /// Shows all indicators, on or not.
    void ToggleDebugMode() { _isDebugMode = !_isDebugMode; }

private:
    void Refresh(const Indicator& indicator, bool isOn, const BoostTimer& timer) const;
    bool IsInBossFightWorld() const;

    Dep<const RunnerStateData> _run;
    bool _isDebugMode = false;
};

} // namespace Korvalen::Brisklane
