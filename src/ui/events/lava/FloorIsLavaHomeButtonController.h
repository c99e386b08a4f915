#pragma once

#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeUiController.h"

namespace Korvalen::Engine {
class Image;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class Localizer;
struct FloorIsLavaThemeConfig;

/// Floor is lava's button: its countdown, a dimmed look with the runs still needed until the player has run enough,
/// its bubble, and the running theme's token and glow.
class FloorIsLavaHomeButtonController : public HomeEntryButtonWithPopup {
public:
    Ref<Engine::Image> IconImage;
    Ref<Engine::Image> BackgroundImage;
    Ref<Engine::SceneObject> TimerPanelUnlocked;
    Ref<Engine::SceneObject> TimerPanelLocked;
    Ref<Engine::SceneObject> UnlocksAtText;
    Ref<Engine::SceneObject> UnlocksAtIcon;
    Ref<Localizer> UnlocksAtTextLocalizer;
    /// Takes the number of runs required.
    std::string UnlocksAtTextLocKey;
    Ref<AtlasImage> TokenImage;
    Ref<Engine::SceneObject> LavaVfx;
    Ref<Engine::SceneObject> RelicVfx;

    /// Throws OutOfRangeError for a theme it does not know; the same theme twice changes nothing.
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);
    void SetLockedVisuals(int requiredRuns, bool enoughRunsCompleted, bool flip);
    const FloorIsLavaThemeConfig* CurrentThemeConfig() const { return _currentThemeConfig; }

protected:
    void OnCreated() override;
    void UpdateCountdown() override;

private:
    const FloorIsLavaThemeConfig* _currentThemeConfig = nullptr;
};

/// The button on home, which this folder adds to home's template.
FloorIsLavaHomeButtonController& FloorIsLavaOfferButtonOf(const HomeUiController& home);
/// Shows or hides it, in the running theme's look and greyed while the player has not run enough.
void SetFloorIsLavaOfferButtonVisuals(HomeUiController& home, bool visible, const FloorIsLavaThemeConfig* theme,
                                      const HomeUiController::RunsLock& lock);

} // namespace Korvalen::Brisklane
