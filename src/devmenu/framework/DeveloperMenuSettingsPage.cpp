/*
 * Keeps the menu's opacity in the user preferences and passes it to the live settings screen. The
 * constructor, the slider and outside callers share GetOpacity, and SetOpacity clamps before it
 * stores. Both SetOpacity and Build take their bounds from the screen, or 0.1 to 1 without one, so
 * the slider's range agrees with the clamping.
 */
#include "devmenu/framework/DeveloperMenuSettingsPage.h"

#include "backend/persistence/UserPrefs.h"
#include "devmenu/framework/DeveloperMenuComponent.h"
#include "engine/core/Static.h"

namespace Korvalen::DeveloperMenu {

namespace UserPrefs = Enterprise::UserPrefs;

DeveloperMenuSettingsPage::DeveloperMenuSettingsPage(std::string name, std::string id)
    : DeveloperMenuPage(std::move(name), std::move(id)) {
    // This also stores the value, so OverrideDefaultOpacity has to run before the first
    // construction to have an effect.
    SetOpacity(GetOpacity());
}

float& DeveloperMenuSettingsPage::DefaultOpacityValue() {
    struct Default {
        float Value = 0.8f;
    };
    return Engine::Static<Default>().Value;
}

float DeveloperMenuSettingsPage::GetOpacity() {
    return UserPrefs::GetFloat(OpacityKey, DefaultOpacityValue());
}

float DeveloperMenuSettingsPage::SetOpacity(float opacity) {
    float minimum = 0.1f;
    float maximum = 1;
    DeveloperMenuSettingsUiComponent* screen = nullptr;
    if (const Ref<DeveloperMenuComponent> menu = DeveloperMenuComponent::Instance()) {
        screen = menu->SettingsUi().Get();
        if (screen) {
            minimum = screen->MinOpacity;
            maximum = screen->MaxOpacity;
        }
    }
    // The outer max lets the minimum win: 0.05 within 0.1 to 1 gives 0.1, and crossed bounds give
    // the minimum.
    const float clamped = std::max(std::min(opacity, maximum), minimum);
    UserPrefs::SetFloat(OpacityKey, clamped);
    UserPrefs::Save();
    if (screen) screen->SetOpacity(clamped);
    return clamped;
}

void DeveloperMenuSettingsPage::Build() {
    float minimum = 0.1f;
    float maximum = 1;
    if (const Ref<DeveloperMenuComponent> menu = DeveloperMenuComponent::Instance()) {
        if (const auto screen = menu->SettingsUi()) {
            minimum = screen->MinOpacity;
            maximum = screen->MaxOpacity;
        }
    }
    // Looks the menu up at each change, so the callback does nothing once there is no menu.
    AddFloatSlider("Opacity", GetOpacity(), minimum, maximum, 2, SliderCallbackMode::OnChange, [](float value) {
        if (const Ref<DeveloperMenuComponent> menu = DeveloperMenuComponent::Instance()) menu->SetOpacity(value);
    })->ObjectName = "opacity";
    AddToggle("Click Through", false, [](bool) {})->ObjectName = "click-through";
}

} // namespace Korvalen::DeveloperMenu
