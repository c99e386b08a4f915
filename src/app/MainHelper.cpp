/*
 * Turns the engine's notices into the pause, resume and back steps that the derived class fills
 * in. `HelperInit` has to run before `MainExecutor` or `MeshInstancing` is used, as it adds both
 * to the owner.
 */
#include "app/MainHelper.h"

#include "engine/assets/Describe.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "foundation/threading/MainExecutor.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/DevicePlugins.h"
#include "runner/world/MeshInstancing.h"

namespace Korvalen::Brisklane {
namespace {

constexpr int TargetFrameRate = 60;

void ClaimAudioOutput() {
    AudioPlugin::ForceToSpeaker();
    AudioPlugin::SetCorrectAudioSessionType();
}

} // namespace

DESCRIBE(MainHelper, ActiveComponent) {}

void MainHelper::HelperInit() {
    MainExecutor = Owner().AddComponent<Enterprise::MainExecutor>();
    MeshInstancing = Owner().AddComponent<Brisklane::MeshInstancing>();
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
    ClaimAudioOutput();
}

void MainHelper::HandleBackKey() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) OnBackPress();
}

void MainHelper::OnAppPause(bool paused) {
    if (!Started) return;
    if (paused) return OnPaused();
    // The sound output is claimed first, so the derived class's resume step already finds it
    // claimed.
    ClaimAudioOutput();
    OnAppResume();
}

void MainHelper::FixSoundIssuesOnIphone() {
    ClaimAudioOutput();
}

void MainHelper::QuitApp() {
    // Called directly and not through `OnAppPause`, so the pause step runs even while `Started` is
    // false.
    OnPaused();
    AppPlugin::ApplicationQuit();
}

} // namespace Korvalen::Brisklane
