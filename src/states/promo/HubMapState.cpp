/*
 * Shows the hub map in a scene that this state instantiates and destroys itself. Entering loads
 * the scene, mutes voices and music and hands the screen its callbacks; leaving goes to the wall
 * or to home, depending on the entry point. On the way home the scene is unloaded at once, but on
 * the way to the wall it stays until the wall reports that it is fully open, so a quick return can
 * find it still loaded.
 */
#include "states/promo/HubMapState.h"

#include "dialogs/messages/AlertDialogState.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scenes.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/util/AssetReference.h"
#include "promo/ads/BannerAdManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"
#include "states/promo/GameWallState.h"

namespace Korvalen::Brisklane {

using Enterprise::HubMapEntryPoint;

void HubMapState::LoadTemplatedScene() {
    // A scene left from a visit that went on to the wall is used again, so there is one instance
    // at a time.
    if (_instantiatedScene) return;
    _loadedScene = &Engine::Assets::Require<Engine::SceneObject>(TemplatePath);
    _instantiatedScene = Engine::Instantiate(_loadedScene);
    Engine::Scenes::SurviveLoads(*_instantiatedScene);
}

// The instance and the references to it are dropped before the unused resources are unloaded,
// since an asset that is still referred to would not count as unused.
void HubMapState::UnLoadTemplatedScene() {
    Engine::Destroy(_instantiatedScene.Get());
    _instantiatedScene = nullptr;
    _loadedScene = nullptr;
    ForgetControllers();
    Enterprise::ResourceManager::UnloadUnusedResources();
}

std::optional<Engine::AudioMixerGroup> HubMapState::HubMapSfxOutput() const {
    const auto screen = UiController();
    if (!screen) return std::nullopt;
    return screen->HubMapSfxOutput;
}

void HubMapState::OnEnter(BaseGameState* previousState, const Payload& data) {
    // The scene has to exist before the base class enters and before UiController() is used below.
    LoadTemplatedScene();
    BaseUiState::OnEnter(previousState, data);
    // A payload without an entry point leaves the one from the last visit in force, so ExitState
    // goes back the same way as before.
    if (const auto entryPoint = data.TryAs<HubMapEntryPoint>()) _entryPoint = *entryPoint;
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(true);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(true);
    GameAudioEventMng->SetGameMuteLoopableMusic(true);
    // Coming from the wall, the town takes no touches until OnVisibleEnter turns them on again.
    // That also undoes the switch-off made in OnExit when the scene was kept under the wall.
    if (previousState == GameStateManager->GameWallState.Get()) SetRaycasterEnabled(false);
    UiController()->HandleStateEnter(
        BannerAdManager.Get(), DisplayObstructionsManager.Get(), UrlManager.Get(), [this] { ExitState(); },
        [this] { ShowNoInternetDialog(); }, Enterprise::HubMapOrientation::Portrait,
        Enterprise::HubEntryPointType::Brisklane, _entryPoint);
}

void HubMapState::OnVisibleEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnVisibleEnter(previousState, data);
    if (previousState == GameStateManager->GameWallState.Get()) SetRaycasterEnabled(true);
}

void HubMapState::SetRaycasterEnabled(bool enabled) {
    const auto screen = UiController();
    if (screen && screen->UiGraphicRaycaster) screen->UiGraphicRaycaster->SetEnabled(enabled);
}

void HubMapState::OnPreExit(BaseGameState* nextState, const Payload& data) {
    // The screen is told before the base class's own step and before OnExit, where the scene may
    // be destroyed.
    if (const auto screen = UiController()) screen->HandleStateExit();
    GameAudioEventMng->SetGameMuteLoopableMusic(false);
    BaseUiState::OnPreExit(nextState, data);
}

void HubMapState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseUiState::OnExit(nextState, data);
    GameWallState* wall = GameStateManager->GameWallState.Get();
    if (nextState != wall) return UnLoadTemplatedScene();
    // The town stays under the wall until the wall has slid in over it, but its buttons no longer take touches.
    SetRaycasterEnabled(false);
    // The handler removes itself when it runs, so each departure to the wall waits for one
    // opening. If the hub is current again by then, the scene is kept.
    wall->OnGameWallFullyOpened.Add(this, [this] {
        GameStateManager->GameWallState->OnGameWallFullyOpened.RemoveAll(this);
        // Back in the hub before the wall had opened, the town is in use again.
        if (CurrentState() != this) UnLoadTemplatedScene();
    });
}

void HubMapState::OnAction(GameAction action, const Payload&) {
    if (action == GameAction::Close || action == GameAction::BackButton) ExitState();
}

void HubMapState::ExitState() {
    // Entered from a tile on the wall, the hub closes back to the wall; any other entry point
    // leads home.
    if (_entryPoint == HubMapEntryPoint::GameWall)
        ChangeState(GameStateManager->GameWallState);
    else
        ChangeState(GameStateManager->HomeState);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(false);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(false);
}

void HubMapState::ShowNoInternetDialog() {
    DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
}

// Both names are ignored: every request gets the same resolution and the same reason while this
// state is the one asked.
std::string HubMapState::CanOpenMasterPopup(const std::string&, const std::string&,
                                            Enterprise::MasterPopupResolution& resolution) {
    resolution = Enterprise::MasterPopupResolution::GameCriteria;
    return "the hub map is open";
}

} // namespace Korvalen::Brisklane
