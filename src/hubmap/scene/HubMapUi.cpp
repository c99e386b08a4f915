/*
 * Puts a panel over each spawned building on the hub's canvas and keeps it in step with the world
 * camera. HubMapUi::Init must run first: it creates the panels inactive, and
 * OnIntroAnimationComplete later activates them with a scale-in animation. From then on two paths
 * meet in each panel: the follower projects the building's point through the world camera and back
 * through the canvas camera, while HubMapUi passes zoom, ad label and Play button changes down.
 * Calls about one building are matched by its HubEntryPointType. OnUpdate must be forwarded each
 * frame, as the panels' animation timers are stepped from it.
 */
#include "hubmap/scene/HubMapUi.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "hubmap/content/HubMapActionsManager.h"
#include "hubmap/content/HubMapEntryPoints.h"
#include "hubmap/core/HubMapManager.h"
#include "hubmap/scene/HubMapButton.h"

#include <algorithm>

namespace Korvalen::Enterprise {

DESCRIBE(HubMapUiFollowWorldObject, Engine::UiBehaviour) {
    FIELD(WorldOffset);
    FIELD(ScreenOffset);
    FIELD(UpdateAutomatically);
    FIELD(AdditionalOffset);
}

// The REQUIRED references are used without a null test once Init runs. The FIELD entries are
// tuning values that have defaults in the header.
DESCRIBE(HubMapBuildingUiView, Engine::UiBehaviour) {
    REQUIRED(DownloadButton);
    REQUIRED(PlayButton);
    REQUIRED(DownloadText);
    REQUIRED(PlayText);
    REQUIRED(AdText);
    REQUIRED(PlayButtonParent);
    REQUIRED(LogoImage);
    REQUIRED(LogoCnImage);
    REQUIRED(AdLabel);
    REQUIRED(UiFollowWorldObject);
    FIELD(ZoomedOutUiScale);
    FIELD(ScaleCurve);
    FIELD(Duration);
    FIELD(WobbleCurve);
    FIELD(WobbleDuration);
}

DESCRIBE(HubMapSortOrderSetter, Engine::Component) {
    FIELD(TargetRenderer);
    FIELD(SortOrder);
}

// CanvasScaler is the one reference here not marked REQUIRED, and Init tests it for null before
// use.
DESCRIBE(HubMapUi, Engine::UiBehaviour) {
    REQUIRED(UiCamera);
    REQUIRED(Canvas);
    FIELD(CanvasScaler);
    REQUIRED(SafeArea);
    REQUIRED(CloseButton);
    REQUIRED(PrivacyPolicyButton);
    REQUIRED(PrivacyPolicyText);
    REQUIRED(EmbeddedPromotion);
    REQUIRED(BuildingUiViewTemplate);
}

void HubMapUiFollowWorldObject::Init(const Ref<Engine::Camera>& worldCamera, const Ref<Engine::Camera>& screenCamera) {
    _worldCamera = worldCamera;
    _screenCamera = screenCamera;
    _inited = true;
}

// Places the element at once, which needs both cameras, so Init has to come first; without them
// UpdateUiPosition returns early. A null object stops the following and leaves the element where
// it last stood.
void HubMapUiFollowWorldObject::SetFollowedObject(const Ref<Engine::Transform>& followed) {
    _followedObject = followed;
    if (_followedObject) UpdateUiPosition();
}

// Goes from world to screen pixels with the world camera, then from screen to the canvas with the
// screen camera. WorldOffset and AdditionalOffset shift the point before projection, so their
// effect on screen varies with the view, while ScreenOffset is added afterwards in pixels. Its z
// has no effect, because the depth is overwritten: a near plane of 0.3 gives 1.3.
void HubMapUiFollowWorldObject::UpdateUiPosition() {
    if (!_followedObject || !_worldCamera || !_screenCamera) return;
    const Engine::Vector3 point = _followedObject->Position() + WorldOffset + AdditionalOffset;
    Engine::Vector3 screen = _worldCamera->WorldToScreenPoint(point) + ScreenOffset;
    // The canvas camera's own depth puts the panel on its plane.
    screen.z = _screenCamera->NearClipPlane + 1;
    Engine::Transform& transform = Owner().GetTransform();
    transform.SetPosition(_screenCamera->ScreenToWorldPoint(screen));
    // Setting the world position can leave a depth relative to the parent. Zeroing the local z
    // keeps the element flat in its parent's plane.
    const Engine::Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({local.x, local.y, 0});
}

void HubMapUiFollowWorldObject::OnLateFrame() {
    if (_inited && UpdateAutomatically) UpdateUiPosition();
}

HubEntryPointType HubMapBuildingUiView::EntryPointType() const {
    return _entryPointData ? _entryPointData->EntryPointType : HubEntryPointType::None;
}

void HubMapBuildingUiView::Init(BaseHubEntryPointData* data, BaseHubMapEntryPoint& building,
                                const Ref<Engine::Camera>& worldCamera, const Ref<Engine::Camera>& uiCamera,
                                const std::string& downloadText, const std::string& playText,
                                const std::string& adText) {
    // A plain pointer that the view does not own. The data must outlive the view, since
    // EntryPointType reads it on later calls.
    _entryPointData = data;
    _showCnLogo = HubMapManager::IsChina();
    LogoImage->SetSprite(data->Logo);
    LogoCnImage->SetSprite(data->LogoCn);
    if (data->Logo) LogoImage->SetNativeSize();
    if (data->LogoCn) LogoCnImage->SetNativeSize();
    LogoCnImage->RectTransform().SetAnchoredPosition({0, data->BottomLogoOffset});
    // The two logos share the panel. With the Cn logo shown, it takes the bottom offset and this
    // one moves to the top offset; otherwise this one takes the bottom offset itself.
    LogoImage->RectTransform().SetAnchoredPosition({0, _showCnLogo ? data->TopLogoOffset : data->BottomLogoOffset});

    UiFollowWorldObject->Init(worldCamera, uiCamera);
    UiFollowWorldObject->SetFollowedObject(building.UiTargetTransform);

    // Zero scale matches the initial Disabled state. Even for an installed app, whose button
    // object is active, Play stays invisible until SetPlayButtonState enlarges it.
    PlayButtonParent->SetLocalScale(Engine::Vector3(0));
    PlayButtonParent->Owner().SetActive(data->IsAppInstalledCached);
    DownloadButton->Owner().SetActive(!data->IsAppInstalledCached);
    LogoCnImage->Owner().SetActive(_showCnLogo);
    EnableAdLabel(HubMapManager::ShouldShowAdLabel());

    PlayButton->RegisterClick(HubMapAction::Play, data);
    DownloadButton->RegisterClick(HubMapAction::Download, data);
    DownloadText->SetContent(downloadText);
    PlayText->SetContent(playText);
    AdText->SetContent(adText);
}

float HubMapBuildingUiView::ScaleFor(float zoomNormalized) const {
    return 1 + std::clamp(zoomNormalized, 0.0f, 1.0f) * (ZoomedOutUiScale - 1);
}

void HubMapBuildingUiView::PlayAppearAnimation(float target) {
    Owner().SetActive(true);
    Owner().GetTransform().SetLocalScale(Engine::Vector3(0));
    // A fresh timer drops the earlier callback, so a repeated call restarts from zero with the new
    // target alone.
    _animationTimer = HubMapTimer();
    _animationTimer.SubscribeUpdate([this, target](float t) {
        Owner().GetTransform().SetLocalScale(Engine::Vector3(target * ScaleCurve.Evaluate(t)));
    });
    _animationTimer.Start(Duration);
}

void HubMapBuildingUiView::EnableView(float zoomNormalized) {
    PlayAppearAnimation(ScaleFor(zoomNormalized));
    // Moves the panel to where the building appears now, without waiting for the next late frame.
    UiFollowWorldObject->UpdateUiPosition();
}

void HubMapBuildingUiView::SetZoomNormalized(float zoomNormalized) {
    // Writes the same scale as the appear animation, so whichever runs later in a frame decides
    // the size.
    Owner().GetTransform().SetLocalScale(Engine::Vector3(ScaleFor(zoomNormalized)));
}

void HubMapBuildingUiView::SetPlayButtonState(ButtonState state) {
    // A wobbling button already counts as enabled, so Enabled does not interrupt it; Disabled does
    // end the wobble.
    if (state == _playButtonState || (state == ButtonState::Enabled && _playButtonState == ButtonState::Wobbling))
        return;
    // Without this the previous animation's callback would keep writing the same scale alongside
    // the new one.
    _buttonAnimationTimer.ClearEvents();
    if (state == ButtonState::Wobbling) {
        _buttonAnimationTimer.SubscribeUpdate(
            [this](float t) { PlayButtonParent->SetLocalScale(Engine::Vector3(WobbleCurve.Evaluate(t) * 1.3f)); });
        _buttonAnimationTimer.Start(WobbleDuration, true, -1);
    } else {
        // Starts from the current scale, so a change in mid-animation does not jump. Disabling at
        // 1.3 with a curve value of 0.5 gives 1.3 + (0 - 1.3) * 0.5 = 0.65.
        const Engine::Vector3 start = PlayButtonParent->LocalScale();
        const Engine::Vector3 target(state == ButtonState::Enabled ? 1.0f : 0.0f);
        _buttonAnimationTimer.SubscribeUpdate([this, start, target](float t) {
            PlayButtonParent->SetLocalScale(start + (target - start) * ScaleCurve.Evaluate(t));
        });
        _buttonAnimationTimer.Start(Duration);
    }
    _playButtonState = state;
}

// Swaps Download for Play in place, without running Init again. It leaves Play's scale and state
// alone, so the button still needs SetPlayButtonState to become visible.
void HubMapBuildingUiView::UpgradeBuilding() {
    PlayButtonParent->Owner().SetActive(true);
    DownloadButton->Owner().SetActive(false);
    LogoImage->Owner().SetActive(true);
    LogoCnImage->Owner().SetActive(_showCnLogo);
}

void HubMapBuildingUiView::EnableAdLabel(bool visible) {
    AdLabel->SetActive(visible);
}

void HubMapBuildingUiView::OnUpdate(float deltaTime) {
    _buttonAnimationTimer.Update(deltaTime);
    _animationTimer.Update(deltaTime);
}

void HubMapBuildingUiView::DebugShrinkUi() {
    Owner().GetTransform().SetLocalScale(Engine::Vector3(0.5f));
}

void HubMapUi::Init(BannerAdManager* bannerAdManager, DisplayObstructionsManager* obstructions,
                    const std::vector<std::shared_ptr<BaseHubEntryPointData>>& buildings,
                    const std::map<HubEntryPointType, Ref<BaseHubMapEntryPoint>>& spawned,
                    const Ref<Engine::Camera>& worldCamera, HubMapOrientation orientation) {
    SafeArea->Init(bannerAdManager, obstructions, orientation);
    // The promotion receives the safe area, which is therefore initialised first.
    EmbeddedPromotion->Init(SafeArea.Get(), obstructions);
    if (CanvasScaler)
        CanvasScaler->ReferenceResolution =
            orientation == HubMapOrientation::Landscape ? Engine::Vector2(1920, 1080) : Engine::Vector2(1080, 1920);
    PrivacyPolicyText->SetContent(HubMapManager::Localize(PrivacyPolicyLocalizationKey));
    const std::string download = HubMapManager::Localize(DownloadLocalizationKey);
    const std::string play = HubMapManager::Localize(PlayLocalizationKey);
    const std::string ad = HubMapManager::Localize(AdLocalizationKey);
    for (const auto& data : buildings) {
        const auto building = spawned.find(data->EntryPointType);
        // Data whose building was not spawned, or whose reference is null, gets no panel. Later
        // calls for that type then find no view.
        if (building == spawned.end() || !building->second) continue;
        const Ref<HubMapBuildingUiView> view = Engine::Instantiate(BuildingUiViewTemplate, Canvas);
        view->Init(data.get(), *building->second, worldCamera, UiCamera, download, play, ad);
        view->Owner().SetActive(false);
        _buildingUiViews.push_back(view);
    }
    // Has to follow the loop, which adds panels under Canvas: siblings moved last here come after
    // all the panels.
    SafeArea->Owner().GetTransform().SetAsLastSibling();
    EmbeddedPromotion->Owner().GetTransform().SetAsLastSibling();
    PrivacyPolicyButton->Owner().SetActive(!HubMapManager::IsChina());
    CloseButton->RegisterClick(HubMapAction::CloseButton);
    PrivacyPolicyButton->RegisterClick(HubMapAction::PrivacyPolicy);
}

void HubMapUi::DeInit() {
    EmbeddedPromotion->DeInit();
}

void HubMapUi::OnUpdate(float deltaTime) {
    SafeArea->OnUpdate(deltaTime);
    for (const auto& view : _buildingUiViews)
        if (view) view->OnUpdate(deltaTime);
    EmbeddedPromotion->OnUpdate(deltaTime);
}

void HubMapUi::OnIntroAnimationComplete(float zoomNormalized) {
    for (const auto& view : _buildingUiViews) view->EnableView(zoomNormalized);
    EmbeddedPromotion->OnIntroAnimationComplete();
}

void HubMapUi::SetZoomNormalized(float zoomNormalized) {
    for (const auto& view : _buildingUiViews) view->SetZoomNormalized(zoomNormalized);
}

void HubMapUi::EnableAdLabel(bool visible) {
    for (const auto& view : _buildingUiViews) view->EnableAdLabel(visible);
}

// Play is enabled for one type at a time: views of other types are disabled, including a wobbling
// one. A type without a view therefore disables them all.
void HubMapUi::EnablePlayButton(HubEntryPointType type) {
    for (const auto& view : _buildingUiViews)
        view->SetPlayButtonState(view->EntryPointType() == type ? HubMapBuildingUiView::ButtonState::Enabled
                                                                : HubMapBuildingUiView::ButtonState::Disabled);
}

// Returns a pointer the caller does not own, or null when no view matches. If several views share
// a type, the first created is used.
HubMapBuildingUiView* HubMapUi::FirstView(HubEntryPointType type) const {
    const auto found =
        std::ranges::find_if(_buildingUiViews, [&](const auto& view) { return view->EntryPointType() == type; });
    return found == _buildingUiViews.end() ? nullptr : found->Get();
}

void HubMapUi::PlayButtonWobbleAnimation(HubEntryPointType type) {
    if (auto* view = FirstView(type)) view->SetPlayButtonState(HubMapBuildingUiView::ButtonState::Wobbling);
}

// Reports the animation state, Enabled or Wobbling, and not whether the app is installed.
bool HubMapUi::IsPlayButtonShown(HubEntryPointType type) const {
    const auto* view = FirstView(type);
    return view && view->PlayButtonEnabled();
}

void HubMapUi::UpgradeBuilding(HubEntryPointType type) {
    if (auto* view = FirstView(type)) view->UpgradeBuilding();
}

void HubMapUi::OnPanStarted() {
    EmbeddedPromotion->OnPanStarted();
}

void HubMapUi::HandleEmbeddedPromotionClick() {
    EmbeddedPromotion->HandlePromotionClick();
}

void HubMapUi::HandleEmbeddedPromotionClose() {
    EmbeddedPromotion->MinimizePromotion(true);
}

// Changes the panels' scale to 0.5 and leaves the camera alone; the next SetZoomNormalized
// replaces that scale.
void HubMapUi::DebugSetMaxCameraSize() {
    for (const auto& view : _buildingUiViews) view->DebugShrinkUi();
}

} // namespace Korvalen::Enterprise
