#pragma once

#include "config/records/RaceRecords.h"
#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"

#include <functional>

namespace Korvalen::Engine {
class Animator;
class Camera;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
}

namespace Korvalen::Brisklane {

class BuilderAnimationController;
class RaceAnimationEvents;
class BuilderCameraController;
class Character3DManager;
class CharacterInstance;
class CharacterManager;
class DeliveryPackageController;
class GameAudioEventManager;
class RaceUiController;
class WorldMusicData;
namespace Config {
struct RaceConsumablePrice;
}

/// The lobby before a race or a daily contest, in the home scene: it stages the search for the two opponents, answers
/// the countdown that the home animator plays, and holds this visit's booster prices. It never starts the run: it sets
/// `CanStartRun`, and the lobby's state does.
class RaceController : public StateControllerBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr int DefaultPrice = 5;
    static constexpr const char* HelmetPriceId = "helmet";
    static constexpr const char* SprintPriceId = "sprint";

    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Ref<Brisklane::RaceUiController> RaceUiController;
    Dep<GameAudioEventManager> GameAudioEventMng;

    bool FirstBotSpawned = false;
    bool SecondBotSpawned = false;
    float TimeForFirstBot = 0;
    float TimeForSecondBot = 0;
    int HelmetPrice = DefaultPrice;
    int SprintPrice = DefaultPrice;
    bool CanStartRun = false;
    Ref<BuilderAnimationController> AnimationController;
    Callback StartRunDelegate;
    Callback EndRunDelegate;
    bool IsLoadingBots = false;
    Audio::AudioEventObject SearchingForPlayer, Player1Found, AllPlayersFound, CountDown, CountDownLast, RaceStart,
        AudioHelmetStart;
    WorldMusicData* RaceMusic = nullptr;
    Ref<Brisklane::DeliveryPackageController> DeliveryPackageController;
    std::vector<Ref<CharacterInstance>> BotInstances;

    struct Setup {
        Dep<Brisklane::CharacterManager> CharacterManager;
        Dep<Brisklane::Character3DManager> Character3DManager;
        Ref<Brisklane::RaceUiController> Screen;
        Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
        Dep<GameAudioEventManager> GameAudioEventMng;
        /// The race tutorial waits for the overdrive to be taken: it is free.
        bool Tutorial = false;
        const std::vector<Config::RaceConsumablePrice>* Prices = nullptr;
        Ref<BuilderAnimationController> AnimationController;
        Ref<Brisklane::DeliveryPackageController> DeliveryPackageController;
        Ref<Engine::Animator> Animator;
        Ref<Engine::Camera> UiCamera;
        Ref<BuilderCameraController> BuilderCamera;
    };

    void Init(const Setup& setup);
    const Ref<CharacterInstance>& SelectedCharacterInstance() const { return _selectedCharacter; }

    void StartLoadingBots();
    void OnUpdate() override;
    void ToggleHelmetBeforeStart(bool active);
    void PauseLoadingBots();
    void ContinueLoadingBots();
    void UnsubscribeFromEvents();
    void Cleanup();

    /// The prices that the configuration gives, over those there are. Does nothing before it is ready.
    void SetConsumablePricesFromGrid();

private:
    RaceAnimationEvents& LobbyEvents() const;
    void Bind();
    void LoadBotCharacters();
    void ShowBotsIfPossible();
    void PositionBots(int index);
    void CountDownChange();
    void MultiplayerMusicStart();
    void CountDownEnding();
    void CountDownEnd();
    void OnRaceRunStart();
    void OnRaceStateClose();
    void OnRaceMusicSwitch();
    /// The race plays the world's music at once, with no lead-in.
    void SetMultiplayerMusicState();
    void MuteGameMusic();

    std::vector<Config::RaceConsumablePrice> _raceConsumablePrices;
    bool _hasPrices = false;
    Ref<CharacterInstance> _selectedCharacter;
    /// What the countdown shows next.
    int _count = 0;
    bool _musicMuted = false;
};

} // namespace Korvalen::Brisklane
