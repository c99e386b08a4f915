#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

struct FloorIsLavaMilestone;
struct FloorIsLavaThemeConfig;

/// The HUD's bar towards the next milestone of the floor-is-lava event.
class FloorIsLavaProgressBarController : public Engine::Component {
public:
    void Init(const FloorIsLavaMilestone* first, const FloorIsLavaMilestone* lastUnlocked, bool isLavaPassBought);
    void DeInit();
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);
    void SetActive(bool active);
    void SetMultiplier(int difficulty);
    void SetMultiplierInstantly(int difficulty);
    void SetProgressBarValue(int tokens);
    /// Cheap enough for every frame.
    void TrySetProgressBarValue(int tokens);
};

} // namespace Korvalen::Brisklane
