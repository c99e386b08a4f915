#pragma once

#include "devmenu/framework/DeveloperMenuPage.h"

namespace Korvalen::DeveloperMenu {

/// The menu's own page: its opacity, kept across launches.
class DeveloperMenuSettingsPage : public DeveloperMenuPage {
public:
    static constexpr const char* OpacityKey = "developerMenuPrefs-opacity";

    /// Applies the stored opacity, so that the menu's alpha is back once the menu is initialised.
    DeveloperMenuSettingsPage(std::string name, std::string id);

    /// The opacity used while none is stored; 0.8 at start.
    static float& DefaultOpacityValue();
    static float GetOpacity();
    /// Stores the opacity brought within the screen's bounds, applies it and returns it.
    static float SetOpacity(float opacity);
    static void OverrideDefaultOpacity(float defaultOpacity) { DefaultOpacityValue() = defaultOpacity; }

protected:
    void Build() override;
};

} // namespace Korvalen::DeveloperMenu
