#pragma once

#include "engine/audio/AudioMixer.h"
#include "flow/states/StateControllerBehaviour.h"
#include "hubmap/core/HubMapTypes.h"
#include "media/audio/AudioEventObject.h"

#include <functional>

namespace Korvalen::Engine {
class GraphicRaycaster;
}

namespace Korvalen::Enterprise {
class BannerAdManager;
class DisplayObstructionsManager;
class HubMapController;
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

/// The hub map's screen in the game: it plays the hub's music and hands the state's services to the town.
class HubMapGameUiController : public StateControllerUiBehaviour {
public:
    Ref<Enterprise::HubMapController> HubMapController;
    /// Persistent: it plays until the hub is left.
    Audio::AudioEventObject HubMusic;
    /// The sting that ends the music as the hub is left.
    Audio::AudioEventObject HubMusicOutro;
    Engine::AudioMixerGroup HubMapSfxOutput;
    Ref<Engine::GraphicRaycaster> UiGraphicRaycaster;

    void HandleStateEnter(Enterprise::BannerAdManager* bannerAdManager,
                          Enterprise::DisplayObstructionsManager* obstructions, Enterprise::UrlManager* urlManager,
                          std::function<void()> exitState, std::function<void()> showNoInternetDialog,
                          Enterprise::HubMapOrientation orientation, Enterprise::HubEntryPointType currentApp,
                          Enterprise::HubMapEntryPoint entryPoint);
    void HandleStateExit();
    void OnUpdate() override {}

private:
    void PlayMusic();
    void StopMusic();
};

} // namespace Korvalen::Brisklane
