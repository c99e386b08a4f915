/*
 * Starts the hub's music and then enters the town with the services and callbacks it is given, and
 * on leaving stops the music before the town exits. Both music steps check whether the music is
 * playing, so repeated calls neither restart it nor repeat the outro.
 */
#include "hubmap/scene/HubMapGameUiController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "hubmap/scene/HubMapController.h"

namespace Korvalen::Brisklane {

DESCRIBE(HubMapGameUiController, StateControllerUiBehaviour) {
    REQUIRED(HubMapController);
    FIELD(HubMusic);
    FIELD(HubMusicOutro);
    FIELD(HubMapSfxOutput);
    FIELD(UiGraphicRaycaster);
}

void HubMapGameUiController::HandleStateEnter(Enterprise::BannerAdManager* bannerAdManager,
                                              Enterprise::DisplayObstructionsManager* obstructions,
                                              Enterprise::UrlManager* urlManager, std::function<void()> exitState,
                                              std::function<void()> showNoInternetDialog,
                                              Enterprise::HubMapOrientation orientation,
                                              Enterprise::HubEntryPointType currentApp,
                                              Enterprise::HubMapEntryPoint entryPoint) {
    PlayMusic();
    // Both callbacks are moved on, so they must not be used here after this call.
    HubMapController->OnEnter(bannerAdManager, obstructions, urlManager, std::move(exitState),
                              std::move(showNoInternetDialog), orientation, currentApp, entryPoint);
}

void HubMapGameUiController::HandleStateExit() {
    StopMusic();
    HubMapController->OnExit();
}

void HubMapGameUiController::PlayMusic() {
    // Set before Play, and also when the music is already running.
    HubMusic.IsPersistent = true;
    if (!HubMusic.IsPlaying()) HubMusic.Play();
}

void HubMapGameUiController::StopMusic() {
    // The outro answers music that was really playing; otherwise leaving stays silent.
    if (!HubMusic.IsPlaying()) return;
    HubMusic.Stop();
    HubMusicOutro.Play();
}

} // namespace Korvalen::Brisklane
