#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Camera;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The place for an advertising panel beside the yard. No ad service fills it, so it never counts as initialised and
/// stays hidden.
class GoogleOutOfRunUnit : public Engine::Component {
public:
    enum class AdUnitType {
        GoogleBoxRunner,
        GooglePortraitRunner,
        GoogleBoxOutsideRunnerGameOver,
        GoogleBoxOutsideRunnerYard
    };

    Ref<Engine::SceneObject> UnitParent;
    Ref<Engine::Camera> Camera;
    AdUnitType Type = AdUnitType::GoogleBoxOutsideRunnerYard;
    /// Where the panel rests on screens between these two widths over height.
    float MinXOffsetForTallAspectRatios = 0;
    float MaxXOffsetForWideAspectRatios = 0;
    float TallAspectRatioWithFinalMinXPosition = 0.6f;
    float WideAspectRatioWithFinalMaxXPosition = 0.75f;
    bool Inited = false;

    void Init(const std::string& analyticsScreenId);
    void DeInit();
    void TrySetVisibility(bool enable);
    void TrySetAd();
    bool IsAdSet() const { return false; }
    void OnAdsEnabledChanged(bool adsEnabled);

protected:
    void OnCreated() override;
    void OnDestroyed() override { DeInit(); }

private:
    void UpdateAspectRatio(const Rect& screen);
};

} // namespace Korvalen::Brisklane
