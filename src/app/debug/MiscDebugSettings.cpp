/*
 * Carries out debug commands by passing them on to the engine, the app plugin and the game state
 * manager. The switches live in one static object, which UpdateLowMemory reads afresh at each
 * call, so a changed switch takes effect at the next one. TestFlushBeforeCrash throws on purpose
 * and does not return to its caller.
 */
#include "app/debug/MiscDebugSettings.h"

#include "app/BrskGameStateManager.h"
#include "dialogs/BrskDialogStateManager.h"
#include "engine/core/Static.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "foundation/util/BuildConfig.h"
#include "platform/native/AppPlugin.h"
#include "ui/toolkit/adapt/CameraAspectRatio.h"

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
    // While the switch is on, each call adds a picture of 1024 * 1024 = 1,048,576 pixels to a
    // static list that is not emptied here, so memory use climbs call by call.
    if (BuildConfig::IsProdOrDevel && Switches().TriggerLowMemory)
        Engine::Static<WastedMemory>().Pictures.emplace_back(1024 * 1024);
}

void MiscDebugSettings::ToggleAntiAliasing() {
    // From 1 the value goes to 4, and from anything else to 1: a setting of 2 becomes 1 first,
    // then 4.
    Engine::Graphics::SetAntiAliasing(Engine::Graphics::AntiAliasing() == 1 ? 4 : 1);
}

bool MiscDebugSettings::ForceDisableCanvasClipping() const {
    return CameraAspectRatioFix::DebugDisableClipCanvas();
}

void MiscDebugSettings::SetForceDisableCanvasClipping(bool disable) {
    CameraAspectRatioFix::DebugSetForceDisableClipCanvas(disable);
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
    // The callback may be unset, in which case entering the null state does nothing here.
    if (GameStateManager->OnNullStateEnter) GameStateManager->OnNullStateEnter();
}

} // namespace Korvalen::Brisklane
