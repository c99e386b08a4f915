/*
 * Runs the hub screen from entry to exit: it places the buildings, plays the camera introduction
 * and then answers taps, button actions and install events. OnEnter builds everything in a fixed
 * order and OnExit takes it down, with the map of spawned buildings as the state shared by most
 * steps. Touch input is subscribed only when the introduction ends or is skipped. Building taps
 * and buttons meet in HandleAction, which receives what goes through HubMapActionsManager, while
 * the frame methods do their work only as long as the input manager exists.
 */
#include "hubmap/scene/HubMapController.h"

#include "backend/url/UrlManager.h"
#include "engine/assets/Describe.h"
#include "engine/core/Enum.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/util/OutsideValues.h"
#include "hubmap/audio/HubMapAudioEventData.h"
#include "hubmap/audio/HubMapAudioManager.h"
#include "hubmap/content/HubMapActionsManager.h"
#include "hubmap/content/HubMapAnalyticsHelper.h"
#include "hubmap/content/HubMapEntryPoints.h"
#include "hubmap/core/HubMapManager.h"
#include "hubmap/scene/HubMapCameraController.h"
#include "hubmap/scene/HubMapTouchHandler.h"
#include "hubmap/scene/HubMapUi.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Enterprise {

DESCRIBE(HubMapController, Engine::Component) {
    REQUIRED(HubMapEntryPointCatalog);
    FIELD(EntryPointLocators);
    REQUIRED(Ui);
    REQUIRED(WorldCamera);
    FIELD(AudioListenerObject);
    REQUIRED(TouchHandler);
    REQUIRED(CameraController);
    FIELD(AmbienceSfx);
    FIELD(BanksToLoad);
}

HubMapController::HubMapController() = default;
HubMapController::~HubMapController() = default;

// False while the introduction plays, since the input manager exists from OnEnter but is
// subscribed in OnIntroComplete.
bool HubMapController::IsInputOpen() const {
    return _inputManager && _inputManager->IsSubscribed();
}

void HubMapController::OnEnter(BannerAdManager* bannerAdManager, DisplayObstructionsManager* obstructions,
                               UrlManager* urlManager, std::function<void()> onStateExit,
                               std::function<void()> onShowNoInternetDialog, HubMapOrientation orientation,
                               HubEntryPointType currentApp, HubMapEntryPoint entryPoint) {
    _urlManager = urlManager;
    _currentApp = currentApp;
    _onStateExitCallback = std::move(onStateExit);
    _onShowNoInternetDialogCallback = std::move(onShowNoInternetDialog);
    _autoZoomOutPending = false;
    // This pointer also marks the hub as entered: OnFrame and OnLateFrame do nothing while it is
    // null, and OnExit resets it.
    _inputManager = std::make_unique<HubMapInputManager>();
    _audioManager = std::make_unique<HubMapAudioManager>(&Owner().GetTransform(), AudioListenerObject, BanksToLoad);
    HubMapAppTiming::StartTiming();
    const bool automatic =
        entryPoint == HubMapEntryPoint::ColdSessionStart || entryPoint == HubMapEntryPoint::HotSessionStart;
    if (automatic) HubMapManager::OnHubAutoOpened();
    // The buildings have to be spawned before the UI is set up, because Ui->Init receives the map
    // of them.
    InitializeScene(entryPoint);
    Ui->Init(bannerAdManager, obstructions, HubMapEntryPointCatalog->GetHubEntryPointsData(), _spawnedEntryPoints,
             WorldCamera, orientation);
    Ui->EmbeddedPromotion->EnableEmbeddedPromotion(entryPoint != HubMapEntryPoint::ReturnToHub);
    // Must come before the introduction, whose camera Init asks the touch handler for its largest
    // camera size. The actions are registered before it too, so they are already in place when a
    // skipped introduction opens the input at once.
    TouchHandler->Init(WorldCamera, CameraController.Get());
    RegisterActions();
    IntroductionCameraZoomIn(entryPoint);
    HubMapAudioManager::Play2DEvent(AmbienceSfx);
    HubMapManager::OnHubOpen(entryPoint);
}

// Collects the configured buildings, places each accepted one on its plot and records its
// installed status for the open event. An entry is passed over if its title has no known type, its
// type already has a building or its plot is out of range.
void HubMapController::InitializeScene(HubMapEntryPoint entryPoint) {
    std::vector<std::shared_ptr<HubEntryPointConfig>> entries;
    AppStatusList statuses;
    std::shared_ptr<HubEntryPointConfig> own;
    const bool overridden = !HubMapManager::TryGetHubEntryPointConfig(_currentApp, own);
    // The running app gets an entry of its own when the configuration has none. It goes in first,
    // so it wins over a later entry of the same type.
    if (overridden) {
        auto entry = std::make_shared<HubEntryPointConfig>();
        entry->AppTitle = HubMapManager::GetAppTitle(_currentApp);
        entry->AppId = "override-" + *entry->AppTitle;
        entry->Url = "";
        entry->PlotId = static_cast<int>(_currentApp) == 6 ? 10 : 9;
        entries.push_back(std::move(entry));
    }
    for (auto& entry : HubMapManager::GetHubEntryPointConfigs(overridden)) entries.push_back(std::move(entry));

    const int plots = static_cast<int>(EntryPointLocators.size());
    for (const auto& entry : entries) {
        HubEntryPointType type;
        if (!HubMapManager::TryGetEntryPointTypeFromAppTitle(Json::OrEmpty(entry->AppTitle), type)) continue;
        // The first entry placed for a type wins. One refused for its plot is not recorded in the
        // map, so a later entry of the same type can still be placed.
        if (_spawnedEntryPoints.contains(type)) continue;
        BaseHubEntryPointData& data = HubMapEntryPointCatalog->GetHubEntryPointData(type);
        // The document is downloaded and cached, and the hub may be the first screen: a bad plot costs one building.
        if (entry->PlotId < 1 || entry->PlotId > plots) {
            Enterprise::Outside::Refuse(fmt::format("The hub's building \"{}\"", Json::OrEmpty(entry->AppTitle)),
                                        Enterprise::Outside::RefusedError(
                                            "Its plot (\"plotId\") is {}, outside 1 to {}", entry->PlotId, plots));
            continue;
        }
        data.BillboardTextureUrl = Json::OrEmpty(entry->Url);
        // The running app counts as installed without a lookup; the others are looked up by app
        // id.
        data.IsAppInstalledCached =
            type == _currentApp || AppPlugin::InstalledApps().contains(Json::OrEmpty(entry->AppId));
        // Plot ids count from 1 and the locators from 0, so plot 1 is locator 0. The range check
        // above keeps this index valid: with 10 locators, ids 1 to 10 pass and 11 is refused.
        const Ref<Engine::Transform> plot =
            &EntryPointLocators[static_cast<size_t>(entry->PlotId - 1)]->Owner().GetTransform();
        const Ref<BaseHubMapEntryPoint> building = Engine::Instantiate(data.EntryPointRef, plot);
        building->Init(data.IsAppInstalledCached, &data);
        _spawnedEntryPoints[type] = building;
        statuses.push_back({Json::OrEmpty(entry->AppTitle), data.IsAppInstalledCached});
    }
    HubMapAnalyticsHelper::AddHubOpenEvent(entryPoint, statuses);
}

// Throws if the type has no building or the building has no camera transform, so callers pass
// types taken from the spawned map or checked against it.
Engine::Vector3 HubMapController::GetCameraEndPosition(HubEntryPointType type) const {
    const auto building = _spawnedEntryPoints.find(type);
    if (building == _spawnedEntryPoints.end() || !building->second || !building->second->CameraEndTransform)
        throw Engine::InvalidOperationError("No camera position found for building type '{}'", Engine::EnumName(type));
    return building->second->CameraEndTransform->Position();
}

// Picks the opening view. A cold or hot session start flies to the running app's building and
// wobbles its button; a return to the hub skips the flight; other entries fly to the building
// HubMapManager picks, without a wobble. If there is no building to fly to, the default view is
// shown.
void HubMapController::IntroductionCameraZoomIn(HubMapEntryPoint entryPoint) {
    CameraController->Init(Ui.Get());
    if (entryPoint == HubMapEntryPoint::ColdSessionStart || entryPoint == HubMapEntryPoint::HotSessionStart) {
        if (_spawnedEntryPoints.contains(_currentApp)) return PlayIntroTowards(_currentApp, true);
    } else if (entryPoint != HubMapEntryPoint::ReturnToHub) {
        HubEntryPointType target;
        if (HubMapManager::TryGetFirstZoomInEntryPointType(_spawnedEntryPoints, target))
            return PlayIntroTowards(target, false);
    }
    CameraController->SetDefaultZoomedView();
    // The skipped introduction ends through the same method as a played one, because that is where
    // input is opened.
    OnIntroComplete(false, _currentApp);
}

void HubMapController::PlayIntroTowards(HubEntryPointType type, bool wobble) {
    // Subscribed before the animation starts, with the wobble choice and the type captured for the
    // moment it ends.
    CameraController->OnIntroAnimationComplete.Add(this, [this, wobble, type] { OnIntroComplete(wobble, type); });
    CameraController->PlayIntroAnimation(GetCameraEndPosition(type));
}

void HubMapController::OnIntroComplete(bool wobble, HubEntryPointType type) {
    // The handler serves one introduction. If it stayed, the next one would also run this one's
    // callback, with its old type and wobble choice.
    CameraController->OnIntroAnimationComplete.RemoveAll(this);
    // Arms a single automatic zoom-out, which OnUpdate starts on a later drag or drops on a pinch.
    _autoZoomOutPending = true;
    _inputManager->SubscribeToInputEvents(TouchHandler);
    Ui->OnIntroAnimationComplete(CameraController->GetZoomNormalized(CameraController->Size()));
    if (wobble) Ui->PlayButtonWobbleAnimation(type);
}

// Each handler added here needs its counterpart in UnregisterActions. The last three events belong
// to static managers and not to this scene's objects, so a handler left on them could still be
// called after the hub has closed.
void HubMapController::RegisterActions() {
    TouchHandler->OnBuildingTapped.Add(this, &HubMapController::HandleEntryPointTapped);
    TouchHandler->OnHoldTouchEnd.Add(this, &HubMapController::SendImpressionEvents);
    TouchHandler->OnPanStarted.Add(this, &HubMapController::HandleHubMapPanStarted);
    TouchHandler->CancelCameraAnimations.Add(this, &HubMapController::CancelCameraMoveAnimations);
    Ui->EmbeddedPromotion->OpenEmbeddedPromotion.Add(this, &HubMapController::OpenEmbeddedPromotion);
    HubMapActionsManager::OnAction().Add(this, &HubMapController::HandleAction);
    HubMapManager::OnHubAppInstalled().Add(this, &HubMapController::HandleAppInstalled);
    HubMapManager::OnAdLabelVisibilityChanged().Add(this, &HubMapController::HandleAdLabelVisibilityChanged);
}

void HubMapController::UnregisterActions() {
    TouchHandler->OnBuildingTapped.RemoveAll(this);
    TouchHandler->OnHoldTouchEnd.RemoveAll(this);
    TouchHandler->OnPanStarted.RemoveAll(this);
    TouchHandler->CancelCameraAnimations.RemoveAll(this);
    Ui->EmbeddedPromotion->OpenEmbeddedPromotion.RemoveAll(this);
    HubMapActionsManager::OnAction().RemoveAll(this);
    HubMapManager::OnHubAppInstalled().RemoveAll(this);
    HubMapManager::OnAdLabelVisibilityChanged().RemoveAll(this);
}

void HubMapController::HandleHubMapPanStarted() {
    Ui->OnPanStarted();
}

// Stops the introduction and the move to a building, but not the automatic zoom-out; a pinch stops
// that one in OnUpdate.
void HubMapController::CancelCameraMoveAnimations() {
    CameraController->CancelMoveAnimations();
}

void HubMapController::OnFrame() {
    if (_inputManager) OnUpdate(Engine::Time::Delta());
}

void HubMapController::OnLateFrame() {
    if (_inputManager) OnLateUpdate();
}

void HubMapController::OnUpdate(float deltaTime) {
    Ui->OnUpdate(deltaTime);
    CameraController->OnUpdate(deltaTime);
    _inputManager->OnUpdate();
    _audioManager->OnUpdate();
    // A pinch means the player has taken over the zoom, so it drops a waiting automatic zoom-out
    // and stops a running one.
    if (TouchHandler->IsPinchZoomActive()) {
        _autoZoomOutPending = false;
        // The zoom-out waits for a drag while no introduction or move is playing. The flag is
        // cleared first, so it starts once and not on each frame of the drag.
        CameraController->CancelZoomOutAnimation();
    } else if (_autoZoomOutPending && !CameraController->IsAnimating() && TouchHandler->IsDragging()) {
        _autoZoomOutPending = false;
        CameraController->PlayZoomOutAnimation();
    }
}

void HubMapController::OnLateUpdate() {
    HubMapActionsManager::OnLateUpdate();
}

// Finds the type by comparing building pointers; a building that isn't in the map does nothing. An
// app that isn't installed goes straight to the download action, while an installed one gets its
// play button and the camera's attention.
void HubMapController::HandleEntryPointTapped(BaseHubMapEntryPoint* tapped) {
    for (const auto& [type, building] : _spawnedEntryPoints) {
        if (building.Get() != tapped) continue;
        BaseHubEntryPointData* data = building->Data();
        if (!data->IsAppInstalledCached) return HubMapActionsManager::FireAction(HubMapAction::Download, data);
        const std::string title = HubMapManager::GetAppTitle(type);
        // The button's state has to be read before EnablePlayButton below changes it: a tap with
        // the button already shown is recorded as a wobble, the first one as a play button.
        HubMapAnalyticsHelper::AddHubBuildingClickEvent(title, Ui->IsPlayButtonShown(type)
                                                                   ? BuildingClickResolutionEnum::Wobble
                                                                   : BuildingClickResolutionEnum::PlayButton);
        Ui->EnablePlayButton(type);
        CameraController->MoveToPosition(GetCameraEndPosition(type));
        building->PlayIdleAction();
        return;
    }
}

void HubMapController::ShowNoInternet() {
    if (_onShowNoInternetDialogCallback) _onShowNoInternetDialogCallback();
}

// The shared end point for hub actions, whether they come from a button or a tapped building. Play
// and Download need the entry's data and return without it; the other actions ignore it.
void HubMapController::HandleAction(HubMapAction action, BaseHubEntryPointData* data) {
    switch (action) {
    case HubMapAction::Play: {
        if (!data) return;
        const HubEntryPointType type = data->EntryPointType;
        HubMapAnalyticsHelper::AddHubBuildingClickEvent(HubMapManager::GetAppTitle(type),
                                                        BuildingClickResolutionEnum::OpenGame);
        // The running app is already open, so playing it leaves the hub through the exit callback
        // instead of launching an app.
        if (type == _currentApp) {
            if (_onStateExitCallback) _onStateExitCallback();
        } else {
            AppPlugin::OpenApp(HubMapManager::GetAppId(type));
        }
        return;
    }
    case HubMapAction::Download: {
        if (!data) return;
        const HubEntryPointType type = data->EntryPointType;
        const std::string title = HubMapManager::GetAppTitle(type);
        // Checked before the store is opened. The click is recorded either way, with a resolution
        // that tells an offline tap from one that reached the store step.
        if (!AppPlugin::IsNetworkAvailable()) {
            ShowNoInternet();
            HubMapAnalyticsHelper::AddHubBuildingClickEvent(title, BuildingClickResolutionEnum::NoInternet);
            return;
        }
        HubMapAnalyticsHelper::AddHubBuildingClickEvent(title, BuildingClickResolutionEnum::DownloadOverlay);
        HubMapManager::OpenPromotedAppStore(type);
        HubMapAnalyticsHelper::SendClickingTrackingEvents(HubMapManager::GetAppClickTrackers(type));
        return;
    }
    case HubMapAction::CloseButton: CloseButtonClicked(); return;
    case HubMapAction::PrivacyPolicy: {
        const std::string page = _urlManager ? _urlManager->PrivacyPolicy() : std::string();
        // A missing page address and a missing network end the same way: the click is recorded as
        // failed and the no-internet callback runs.
        if (!page.empty() && AppPlugin::IsNetworkAvailable()) {
            HubMapAnalyticsHelper::AddHubPrivacyPolicyClickEvent(true);
            AppPlugin::ResolveAndOpenUrl(page);
        } else {
            HubMapAnalyticsHelper::AddHubPrivacyPolicyClickEvent(false);
            ShowNoInternet();
        }
        return;
    }
    case HubMapAction::EmbeddedPromotionClick: Ui->HandleEmbeddedPromotionClick(); return;
    case HubMapAction::EmbeddedPromotionClose: Ui->HandleEmbeddedPromotionClose(); return;
    case HubMapAction::None: return;
    }
}

// Does nothing without an ad configuration. Offline, it runs the no-internet callback and records
// the click with that resolution, and the promotion isn't opened.
void HubMapController::OpenEmbeddedPromotion(const std::shared_ptr<EmbeddedPromotionConfiguration>& config) {
    if (!config || !config->AdConfig) return;
    const std::string actionUrl = Json::OrEmpty(config->AdConfig->ActionUrl);
    if (!AppPlugin::IsNetworkAvailable()) {
        ShowNoInternet();
        HubMapAnalyticsHelper::AddHubEmbeddedPromotionClickEvent(config->GetPromoType(), actionUrl,
                                                                 EmbeddedResolutionEnum::NoInternet);
        return;
    }
    HubMapAnalyticsHelper::AddHubEmbeddedPromotionClickEvent(config->GetPromoType(), actionUrl,
                                                             EmbeddedResolutionEnum::OpenedPromotion);
    // An Iap promotion takes this extra step first; ShowEmbeddedPromotion then runs for it as for
    // the other types.
    if (config->GetPromoType() == EmbeddedPromotionType::Iap) HubMapManager::OpenEmbeddedPromotionInGame(config);
    HubMapManager::ShowEmbeddedPromotion(Json::OrEmpty(config->AdConfig->ActionType));
}

// Upgrades the building, if there is one, and marks the app as installed. When the news comes from
// initialization, the building changes instantly and no install event is sent, since nothing was
// installed just now.
void HubMapController::HandleAppInstalled(HubEntryPointType type, bool fromInitialization) {
    if (const auto building = _spawnedEntryPoints.find(type);
        building != _spawnedEntryPoints.end() && building->second) {
        Ui->UpgradeBuilding(type);
        if (fromInitialization) {
            building->second->UpgradeInstantly();
        } else {
            building->second->Upgrade();
            HubMapAnalyticsHelper::AddHubInstallEvent(HubMapManager::GetAppTitle(type));
        }
    }
    // Set even when no building stands for the type. Init handed a placed building the address of
    // its catalog data, which is where a later tap looks to choose between playing and
    // downloading.
    HubMapEntryPointCatalog->GetHubEntryPointData(type).IsAppInstalledCached = true;
}

void HubMapController::HandleAdLabelVisibilityChanged(bool visible) {
    Ui->EnableAdLabel(visible);
}

// Sends impression trackers for buildings of apps that aren't installed, at the moment they are
// found to have come into view. It runs when a held touch ends, so what passes across the screen
// between two calls isn't counted.
void HubMapController::SendImpressionEvents() {
    for (const auto& [type, building] : _spawnedEntryPoints) {
        if (!building || building->Data()->IsAppInstalledCached) continue;
        const Engine::Vector3 viewport = WorldCamera->WorldToViewportPoint(building->Owner().GetTransform().Position());
        // Viewport coordinates run from 0 to 1 across the screen, so a position at (0.4, 0.5)
        // counts as visible and one at (1.2, 0.5) doesn't. The test uses the building's origin,
        // not its outline.
        const bool onScreen = viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
        // Reports the change from hidden to visible only: a building seen in three calls running
        // is sent once, and again only after a call has found it off screen.
        if (onScreen && !building->WasOnScreen)
            HubMapAnalyticsHelper::SendImpressionTrackingEvents(HubMapManager::GetAppImpressionTrackers(type));
        building->WasOnScreen = onScreen;
    }
}

// Closes the hub in an order that matters: the UI and the handlers go first, so no event arrives
// while the buildings are taken down, and the statuses for the exit event are read before the map
// is cleared.
void HubMapController::OnExit() {
    Ui->DeInit();
    UnregisterActions();
    HubMapAudioManager::HandleStateExit();
    HubMapActionsManager::HandleStateExit();
    AppStatusList statuses;
    for (const auto& [type, building] : _spawnedEntryPoints) {
        std::shared_ptr<HubEntryPointConfig> entry;
        if (!building || !HubMapManager::TryGetHubEntryPointConfig(type, entry)) continue;
        statuses.push_back({Json::OrEmpty(entry->AppTitle), building->Data()->IsAppInstalledCached});
        building->DeInit();
    }
    _spawnedEntryPoints.clear();
    HubMapAnalyticsHelper::AddHubExitEvent(HubMapAppTiming::GetDurationOnScreen(), statuses);
    HubMapManager::OnHubClose();
    // From here on the frame methods do nothing, because they test this pointer.
    _inputManager.reset();
    _audioManager.reset();
}

void HubMapController::CloseButtonClicked() {
    if (_onStateExitCallback) _onStateExitCallback();
}

void HubMapController::HandleEmbeddedPromotionClick() {
    Ui->HandleEmbeddedPromotionClick();
}

void HubMapController::HandleEmbeddedPromotionClose() {
    Ui->HandleEmbeddedPromotionClose();
}

void HubMapController::DebugSetMaxCameraSize() {
    CameraController->DebugSetMaxCameraSize();
    Ui->DebugSetMaxCameraSize();
}

// Passes pauses on to the timing class, which also supplies the duration for the exit event.
void HubMapController::OnAppPause(bool paused) {
    if (paused)
        HubMapAppTiming::OnPause();
    else
        HubMapAppTiming::OnResume();
}

void HubMapController::OnDestroyed() {
    // The input manager is still here only if the hub is destroyed without OnExit, which resets
    // it; its input events then have to be unsubscribed at this point.
    if (_inputManager) _inputManager->UnsubscribeFromInputEvents();
    HubMapManager::OnStateDestroy();
}

} // namespace Korvalen::Enterprise
