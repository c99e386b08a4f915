/*
 * Keeps the debug switches in one shared object and carries out the developer menu's commands.
 * Static code such as `UpdateLowMemory` reads the switches without an instance, while commands
 * that change the game's state or show a banner go through the injected managers.
 */
#include "services/debug/MiscDebugSettings.h"

#include "backend/config/CommonBackendConfiguration.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/core/Static.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/util/BuildConfig.h"
#include "platform/native/AppPlugin.h"
#include "promo/banner/NotificationBannerManager.h"

namespace Korvalen::Brisklane {

namespace {

struct WastedMemory {
    std::vector<std::vector<Engine::Pixel>> Pictures;
};

} // namespace

DebugSwitches& MiscDebugSettings::Switches() {
    return Engine::Static<DebugSwitches>();
}

void MiscDebugSettings::UpdateLowMemory() {
    // Each call adds 1,048,576 pixels to a list that is never emptied here, so turning the switch
    // off stops the growth but frees nothing.
    if (BuildConfig::IsProdOrDevel && Switches().TriggerLowMemory)
        Engine::Static<WastedMemory>().Pictures.emplace_back(1024 * 1024);
}

void MiscDebugSettings::ToggleAntiAliasing() {
    const int samples = Engine::Graphics::AntiAliasing();
    // Goes round 0, 2, 4, 8 and back to 0; another sample count is kept as it is.
    const int next = samples == 0 ? 2 : samples == 2 ? 4 : samples == 4 ? 8 : samples == 8 ? 0 : samples;
    Engine::Graphics::SetAntiAliasing(next);
}

bool MiscDebugSettings::ForceDisableCanvasClipping() const {
    return Switches().CanvasClippingDisabled;
}

void MiscDebugSettings::SetForceDisableCanvasClipping(bool disable) {
    Switches().CanvasClippingDisabled = disable;
}

void MiscDebugSettings::TestFlushBeforeCrash() {
    throw Engine::Error("File logger dummy exception for testing.");
}

void MiscDebugSettings::EngineCrash() {
    Engine::ThrowMissing(typeid(MiscDebugSettings*));
}

void MiscDebugSettings::ApplicationQuit() {
    AppPlugin::ApplicationQuit();
}

void MiscDebugSettings::ChangeStateNull() {
    GameStateManager->FireAction(GameAction::ExitGame);
}

void MiscDebugSettings::OnNullStateEnter() {
    // The callback may be unset, so it is tested before the call.
    if (GameStateManager->OnNullStateEnter) GameStateManager->OnNullStateEnter();
}

void MiscDebugSettings::NotificationBanner() {
    // Resets the stored time of the last showing, so that it does not hold this banner back.
    UserPrefs::SetLong("PrivacyPolicyBanner-shown-time", 0);
    const auto banner = std::make_shared<NotificationBannerConfiguration>();
    banner->ActionUrl = "https://example.com/privacy";
    banner->CreativeUrl = "https://example.com/privacy.png";
    banner->DisplayDuration = 7;
    // A year ahead, so the notice is newer than one dated up to today.
    banner->TimeStamp = Engine::Clock::UtcNow().AddDays(365).Ticks();

    CommonBackendConfiguration configuration;
    configuration.ComplianceData = std::make_shared<ComplianceData>(std::make_shared<PrivacyPolicy>(banner));
    // Hands the banner over as a configuration change, with only the compliance data filled in.
    NotificationBannerManager->OnBackendConfigurationChanged(configuration);
}

} // namespace Korvalen::Brisklane
