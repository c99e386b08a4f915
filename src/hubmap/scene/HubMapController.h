#pragma once

#include "engine/scene/Component.h"
#include "hubmap/core/HubMapTypes.h"

#include <functional>
#include <map>
#include <memory>

namespace Korvalen::Engine {
class Camera;
class SceneObject;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {

class BannerAdManager;
class BaseHubEntryPointData;
class BaseHubMapEntryPoint;
class DisplayObstructionsManager;
class HubMapAudioEventData;
class HubMapAudioManager;
class HubMapCameraController;
class HubMapEntryPointCatalog;
class HubMapEntryPointLocator;
class HubMapInputManager;
class HubMapTouchHandler;
class HubMapUi;
class UrlManager;
struct EmbeddedPromotionConfiguration;

/// The root of the town: on each visit it places one building per configured app on its plot, plays the camera's
/// introduction, opens input when that ends, and turns taps and buttons into opening apps and store pages, the privacy
/// policy, the promotion, or leaving. The host's callbacks may be empty.
class HubMapController : public Engine::Component {
public:
    HubMapEntryPointCatalog* HubMapEntryPointCatalog = nullptr;
    std::vector<Ref<HubMapEntryPointLocator>> EntryPointLocators;
    Ref<HubMapUi> Ui;
    Ref<Engine::Camera> WorldCamera;
    Ref<Engine::SceneObject> AudioListenerObject;
    Ref<HubMapTouchHandler> TouchHandler;
    Ref<HubMapCameraController> CameraController;
    HubMapAudioEventData* AmbienceSfx = nullptr;
    std::vector<std::string> BanksToLoad;

    HubMapController();
    ~HubMapController() override;

    void OnEnter(BannerAdManager* bannerAdManager, DisplayObstructionsManager* obstructions, UrlManager* urlManager,
                 std::function<void()> onStateExit, std::function<void()> onShowNoInternetDialog,
                 HubMapOrientation orientation, HubEntryPointType currentApp, HubMapEntryPoint entryPoint);
    void OnExit();
    /// The frame's work, in the hub's order; the state calls it.
    void OnUpdate(float deltaTime);
    void OnLateUpdate();
    void CloseButtonClicked();
    void HandleEmbeddedPromotionClick();
    void HandleEmbeddedPromotionClose();
    void DebugSetMaxCameraSize();

    const std::map<HubEntryPointType, Ref<BaseHubMapEntryPoint>>& SpawnedEntryPoints() const {
        return _spawnedEntryPoints;
    }
    bool IsInputOpen() const;
    bool IsAutoZoomOutPending() const { return _autoZoomOutPending; }
    /// The camera position at which the building is in focus; throws for a type without a building.
    Engine::Vector3 GetCameraEndPosition(HubEntryPointType type) const;

protected:
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void InitializeScene(HubMapEntryPoint entryPoint);
    void IntroductionCameraZoomIn(HubMapEntryPoint entryPoint);
    void PlayIntroTowards(HubEntryPointType type, bool wobble);
    void OnIntroComplete(bool wobble, HubEntryPointType type);
    void RegisterActions();
    void UnregisterActions();
    void HandleEntryPointTapped(BaseHubMapEntryPoint* building);
    void SendImpressionEvents();
    void HandleAction(HubMapAction action, BaseHubEntryPointData* data);
    void OpenEmbeddedPromotion(const std::shared_ptr<EmbeddedPromotionConfiguration>& config);
    void HandleAppInstalled(HubEntryPointType type, bool fromInitialization);
    void HandleAdLabelVisibilityChanged(bool visible);
    void CancelCameraMoveAnimations();
    void HandleHubMapPanStarted();
    void ShowNoInternet();

    std::map<HubEntryPointType, Ref<BaseHubMapEntryPoint>> _spawnedEntryPoints;
    std::unique_ptr<HubMapInputManager> _inputManager;
    std::unique_ptr<HubMapAudioManager> _audioManager;
    UrlManager* _urlManager = nullptr;
    HubEntryPointType _currentApp = HubEntryPointType::Brisklane;
    std::function<void()> _onStateExitCallback;
    std::function<void()> _onShowNoInternetDialogCallback;
    bool _autoZoomOutPending = false;
};

} // namespace Korvalen::Enterprise
