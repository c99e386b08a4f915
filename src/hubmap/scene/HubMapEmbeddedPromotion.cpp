/*
 * Fits a rect to the part of the screen free of display obstructions and the ad banner, and slides
 * a promotion banner in from the left. The safe area recomputes its anchors when the obstructions,
 * the ad height or the banner's enabled flag change, and the promotion asks it for the left
 * padding when placing itself. The promotion first shows once its configuration is ready and a
 * cooldown after the camera intro has run, then moves between hidden, half shown and fully shown.
 * Its timers advance only in OnUpdate, so sliding, retrying and the close button's delay all
 * depend on that call.
 */
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "hubmap/content/HubMapAnalyticsHelper.h"
#include "hubmap/core/HubMapManager.h"
#include "hubmap/scene/HubMapButton.h"
#include "hubmap/scene/HubMapUi.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/StorePlugin.h"
#include "promo/ads/BannerAdManager.h"

#include <algorithm>
#include <limits>

namespace Korvalen::Enterprise {

DESCRIBE_ENUM(PromotionVisibilityState, Hidden, HalfShown, FullyShown);

DESCRIBE(HubMapSafeArea, Engine::UiBehaviour) {
    FIELD(OpaqueFactor);
    FIELD(TransparentFactors);
}

DESCRIBE(HubMapEmbeddedPromotion, Engine::UiBehaviour) {
    REQUIRED(Button);
    REQUIRED(CloseButton);
    REQUIRED(RawImage);
    FIELD(LeftObstructionReservedWidth);
    FIELD(CooldownAfterCameraIntro);
    FIELD(AnimationDuration);
    FIELD(AnimationCurve);
}

void HubMapSafeArea::Init(BannerAdManager* bannerAdManager, DisplayObstructionsManager* obstructions,
                          HubMapOrientation orientation) {
    _bannerAdManager = bannerAdManager;
    _displayObstructionsManager = obstructions;
    _orientation = orientation;
    if (_displayObstructionsManager)
        _displayObstructionsManager->OnInfoChanged.Add(this, &HubMapSafeArea::DisplayObstructionInfoChanged);
    // Flag and height are read here so that the first layout below already leaves room for a
    // banner that is up.
    if (_bannerAdManager) {
        _bannerAdManager->OnAdHeightChanged.Add(this, &HubMapSafeArea::BannerHeightChanged);
        _bannerEnabled = _bannerAdManager->BannerEnabled();
        _currentBannerHeight = _bannerAdManager->BannerHeightInPx();
    }
    UpdateSafeArea();
}

void HubMapSafeArea::OnDestroyed() {
    if (_displayObstructionsManager) _displayObstructionsManager->OnInfoChanged.RemoveAll(this);
    if (_bannerAdManager) _bannerAdManager->OnAdHeightChanged.RemoveAll(this);
}

void HubMapSafeArea::OnUpdate(float) {
    // Compared with the last flag seen. UpdateSafeArea stores the new value, so a switch costs one
    // layout rather than one a frame.
    if (_bannerAdManager && _bannerAdManager->BannerEnabled() != _bannerEnabled) UpdateSafeArea();
}

void HubMapSafeArea::UpdateSafeArea() {
    _bannerEnabled = _bannerAdManager && _bannerAdManager->BannerEnabled();
    ApplySafeArea(GetSafeArea());
}

void HubMapSafeArea::DisplayObstructionInfoChanged(const DisplayObstructionsInfo&) {
    UpdateSafeArea();
}

// Each obstruction is charged to the one edge whose midpoint lies nearest its centre. Obstruction
// coordinates run downwards from the top, and the insets are x left, y bottom, z right, w top. On
// a 1000 by 2000 screen, a notch at (400, 0) sized 200 by 80 has its centre at (500, 40), only 40
// from the top midpoint, so it gives a top inset of 80.
std::pair<HubInsets, HubInsets> HubMapSafeArea::GetPadding() const {
    HubInsets opaque(0), transparent(0);
    if (!_displayObstructionsManager) return {opaque, transparent};
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    for (const DisplayObstruction& obstruction : _displayObstructionsManager->Info().Obstructions) {
        const Engine::Vector2 centre(obstruction.X + obstruction.Width / 2.0f,
                                     obstruction.Y + obstruction.Height / 2.0f);
        const float left = glm::distance(centre, {0, height / 2});
        const float bottom = glm::distance(centre, {width / 2, height});
        const float right = glm::distance(centre, {width, height / 2});
        const float top = glm::distance(centre, {width / 2, 0});
        HubInsets inset(0);
        // The comparisons are strict, so a tie falls through to a later branch, and in the end to
        // the top.
        if (left < std::min({bottom, right, top}))
            inset.x = static_cast<float>(obstruction.X + obstruction.Width);
        else if (bottom < right && bottom < top)
            inset.y = height - static_cast<float>(obstruction.Y);
        else if (right < top)
            inset.z = width - static_cast<float>(obstruction.X);
        else
            inset.w = static_cast<float>(obstruction.Y + obstruction.Height);
        HubInsets& merged = obstruction.IsTransparent ? transparent : opaque;
        // Obstructions of one kind on the same edge overlap rather than stack: 80 and 120 give
        // 120.
        merged = glm::max(merged, inset);
    }
    return {opaque, transparent};
}

float HubMapSafeArea::DownscaleCoeficient() const {
    // The desktop draws at the display's own resolution.
    return 1;
}

// Unlike obstructions of one kind, the opaque and the transparent padding of an edge add up, each
// weighted by its own factor.
HubInsets HubMapSafeArea::GetCombinedPadding() const {
    const auto [opaque, transparent] = GetPadding();
    return (opaque * OpaqueFactor + transparent * TransparentFactors) * DownscaleCoeficient();
}

// Gives x and y of the lower left corner, then width and height. The banner is taken off the
// height alone, so it lowers the upper edge: at 1000 by 2000 with 60 below, 80 above and a banner
// of 100, the result is {0, 60, 1000, 1760}.
Engine::Vector4 HubMapSafeArea::GetSafeArea() const {
    const HubInsets inset = GetCombinedPadding();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    const float banner = std::floor(DownscaleCoeficient() * static_cast<float>(_currentBannerHeight));
    return {inset.x, inset.y, width - (inset.x + inset.z), height - (inset.w + inset.y) - banner};
}

void HubMapSafeArea::ApplySafeArea(Engine::Vector4 area) {
    if (!Engine::CastTo<Engine::RectTransform>(&Owner().GetTransform()))
        throw Engine::InvalidOperationError("Safe area component needs rect transform");
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // Pixels become fractions of the screen. The area {0, 60, 1000, 1760} on 1000 by 2000 gives
    // anchors (0, 0.03) and (1, 0.91).
    RectTransform().SetAnchors({area.x / width, area.y / height},
                               {(area.x + area.z) / width, (area.y + area.w) / height});
}

// A paid user's height is taken as reported. For others, and without a store plugin, it only grows
// until the banner goes: 100 then 80 keeps 100, so the layout does not jump between ads, and a
// height below 1 resets it to 0.
void HubMapSafeArea::BannerHeightChanged(int height) {
    const auto store = NativePlatformContext::StorePlugin();
    if (store && store->IsPaidUser())
        _currentBannerHeight = height;
    else
        _currentBannerHeight = height < 1 ? 0 : std::max(_currentBannerHeight, height);
    UpdateSafeArea();
}

void HubMapEmbeddedPromotion::Init(HubMapSafeArea* safeArea, DisplayObstructionsManager* obstructions) {
    _hubMapSafeArea = safeArea;
    _displayObstructionsManager = obstructions;
    // Placed directly, without a slide, so that the banner starts off screen.
    RectTransform().SetAnchoredPosition(
        {AnchoredXForState(PromotionVisibilityState::Hidden), RectTransform().AnchoredPosition().y});
    Button->RegisterClick(HubMapAction::EmbeddedPromotionClick);
    CloseButton->RegisterClick(HubMapAction::EmbeddedPromotionClose);
    // The close button takes the pointer over from the banner's own button, so that a press meant
    // to close does not also count as a click on the promotion.
    CloseButton->PointerEntered.Add(this, [this] { Button->CancelCurrentInteraction(); });
    SetCloseButtonActive(false);
    _visibilityState = PromotionVisibilityState::Hidden;
    _promoConfig = HubMapManager::GetEmbeddedPromotionConfig();
    HubMapManager::OnEmbeddedPromotionDownloaded().Add(this, &HubMapEmbeddedPromotion::OnPromotionDownloaded);
    if (_displayObstructionsManager)
        _displayObstructionsManager->OnInfoChanged.Add(this, &HubMapEmbeddedPromotion::OnObstructionsChanged);
}

void HubMapEmbeddedPromotion::DeInit() {
    CloseButton->PointerEntered.RemoveAll(this);
    HubMapManager::OnEmbeddedPromotionDownloaded().RemoveAll(this);
    if (_displayObstructionsManager) _displayObstructionsManager->OnInfoChanged.RemoveAll(this);
}

void HubMapEmbeddedPromotion::OnDestroyed() {
    // The image was handed a plain pointer to a texture that the configuration holds, so it is
    // detached here.
    if (RawImage) RawImage->SetTexture(nullptr);
}

void HubMapEmbeddedPromotion::OnUpdate(float deltaTime) {
    // The cooldown goes first: when it triggers the show, the slide and the close button's delay
    // take their first step in the same frame.
    _cooldownTimer.Update(deltaTime);
    _animationTimer.Update(deltaTime);
    _closeButtonTimer.Update(deltaTime);
}

// For a width of 500, hidden is -600 and half shown -350. Fully shown is pulled left by whatever
// part of the reserved width the left padding does not use: 100 reserved with a padding of 40
// gives -60, and a padding of 100 or more gives 0.
float HubMapEmbeddedPromotion::AnchoredXForState(PromotionVisibilityState state) const {
    const float width = RectTransform().Size().x;
    switch (state) {
    case PromotionVisibilityState::Hidden: return -1.2f * width;
    case PromotionVisibilityState::HalfShown: return -0.7f * width;
    case PromotionVisibilityState::FullyShown: {
        const float inset = _hubMapSafeArea ? _hubMapSafeArea->GetCombinedPadding().x : 0;
        const float reserved = LeftObstructionReservedWidth;
        return -std::max(0.0f, reserved - std::min(reserved, inset));
    }
    }
    throw Engine::OutOfRangeError("The promotion banner has no place for the state {}", Engine::EnumName(state));
}

// The cooldown loops without end, so each round tries again while the promotion is not ready;
// TryShow stops it on success. Clearing first keeps a second call from subscribing the handler
// twice.
void HubMapEmbeddedPromotion::OnIntroAnimationComplete() {
    _cooldownTimer.ClearEvents();
    _cooldownTimer.SubscribeLoopComplete([this] {
        _isFirstCooldownComplete = true;
        TryShow();
    });
    _cooldownTimer.Start(CooldownAfterCameraIntro, true, -1);
}

void HubMapEmbeddedPromotion::OnPromotionDownloaded(const std::shared_ptr<EmbeddedPromotionConfiguration>& config) {
    // A configuration that is already ready is kept, since it may be on screen. One that arrives
    // after the first cooldown shows at once; an earlier one waits for that cooldown.
    if (HubMapManager::IsEmbeddedPromotionReady(_promoConfig)) return;
    _promoConfig = config;
    TryShow();
}

// Shows the promotion at most once: _wasShown stays set after it is hidden again, so neither a
// later download nor another cooldown round brings it back.
void HubMapEmbeddedPromotion::TryShow() {
    if (!_enabled || !HubMapManager::IsEmbeddedPromotionReady(_promoConfig) || !_isFirstCooldownComplete || _wasShown ||
        _visibilityState != PromotionVisibilityState::Hidden)
        return;
    RawImage->SetTexture(_promoConfig->DownloadedTexture.get());
    _wasShown = true;
    Button->SetEnabled(true);
    CloseButton->SetEnabled(true);
    _cooldownTimer.Stop();
    StartCloseButtonDelay();
    AnimateToState(PromotionVisibilityState::FullyShown);
    HubMapAppTiming::StartEmbeddedPromotionTiming();
}

void HubMapEmbeddedPromotion::SetCloseButtonActive(bool active) {
    CloseButton->Owner().SetActive(active);
}

bool HubMapEmbeddedPromotion::IsCloseButtonShown() const {
    return CloseButton->Owner().IsActiveSelf();
}

// A negative delay leaves the close button off, 0 shows it at once, and a positive one counts from
// the start of the slide, not its end.
void HubMapEmbeddedPromotion::StartCloseButtonDelay() {
    const int after = _promoConfig->ShowCloseButtonAfter;
    if (after < 0) return;
    if (after == 0) {
        _shouldShowCloseButton = true;
        SetCloseButtonActive(true);
        return;
    }
    _closeButtonTimer.ClearEvents();
    _closeButtonTimer.SubscribeComplete([this] {
        _shouldShowCloseButton = true;
        // A click may have hidden the banner while this timer ran on. The flag is still kept, and
        // OnSlideEnded reads it when the banner is next fully out.
        if (_visibilityState == PromotionVisibilityState::FullyShown) SetCloseButtonActive(true);
    });
    _closeButtonTimer.Start(static_cast<float>(after));
}

// The new state is recorded when the slide starts, so callers see the target and not the place on
// screen. Clearing the timer drops an interrupted slide's handlers, its completion included, and
// the new slide sets off from wherever the banner is.
void HubMapEmbeddedPromotion::AnimateToState(PromotionVisibilityState state) {
    if (state == _visibilityState) return;
    _visibilityState = state;
    const Engine::Vector2 start = RectTransform().AnchoredPosition();
    const Engine::Vector2 end(AnchoredXForState(state), start.y);
    _animationTimer.ClearEvents();
    _animationTimer.SubscribeUpdate([this, start, end](float t) {
        RectTransform().SetAnchoredPosition(start + (end - start) * AnimationCurve.Evaluate(t));
    });
    _animationTimer.SubscribeComplete([this] { OnSlideEnded(); });
    _animationTimer.Start(AnimationDuration);
}

// Without a configuration, Invalid here and an empty address in ActionUrl let the analytics calls
// go ahead.
EmbeddedPromotionType HubMapEmbeddedPromotion::Kind() const {
    return _promoConfig && _promoConfig->AdConfig ? _promoConfig->GetPromoType() : EmbeddedPromotionType::Invalid;
}

std::string HubMapEmbeddedPromotion::ActionUrl() const {
    return _promoConfig && _promoConfig->AdConfig ? Json::OrEmpty(_promoConfig->AdConfig->ActionUrl) : std::string();
}

// The impression counts only when the banner has come to rest fully out, and counts again each
// time it is slid out from half shown.
void HubMapEmbeddedPromotion::OnSlideEnded() {
    if (_visibilityState != PromotionVisibilityState::FullyShown) return;
    HubMapAnalyticsHelper::AddHubEmbeddedPromotionImpressionEvent(Kind(), ActionUrl());
    HubMapAnalyticsHelper::SendImpressionTrackingEvents(Json::OrEmpty(_promoConfig->AdConfig->ImpTrackers));
    if (_shouldShowCloseButton) SetCloseButtonActive(true);
}

void HubMapEmbeddedPromotion::MinimizePromotion(bool closeButtonClicked) {
    _closeButtonTimer.Stop();
    // Minimising ends the wait: the close button is there as soon as the banner is fully out
    // again. A negative delay still keeps it off.
    if (_promoConfig && _promoConfig->ShowCloseButtonAfter > 0) _shouldShowCloseButton = true;
    SetCloseButtonActive(false);
    AnimateToState(PromotionVisibilityState::HalfShown);
    HubMapAnalyticsHelper::AddHubEmbeddedPromotionCloseEvent(
        Kind(), ActionUrl(),
        closeButtonClicked ? PromotionCloseType::ManualMinimizeX : PromotionCloseType::ManualMinimizePan);
}

void HubMapEmbeddedPromotion::OnPanStarted() {
    if (_visibilityState == PromotionVisibilityState::FullyShown) MinimizePromotion(false);
}

// A click on the half shown banner only slides it out; opening takes a second click in the fully
// shown state.
void HubMapEmbeddedPromotion::HandlePromotionClick() {
    if (_visibilityState == PromotionVisibilityState::HalfShown) {
        AnimateToState(PromotionVisibilityState::FullyShown);
        HubMapAnalyticsHelper::AddHubEmbeddedPromotionClickEvent(Kind(), ActionUrl(),
                                                                 EmbeddedResolutionEnum::PromotionSlideOut);
        return;
    }
    if (!_promoConfig) return;
    OpenEmbeddedPromotion.Raise(_promoConfig);
    HubMapAnalyticsHelper::SendClickingTrackingEvents(Json::OrEmpty(_promoConfig->AdConfig->ClickTrackers));
    // Both buttons go dead before the slide away, so a further tap on the moving banner does not
    // open the promotion again.
    Button->SetEnabled(false);
    CloseButton->SetEnabled(false);
    AnimateToState(PromotionVisibilityState::Hidden);
    HubMapAnalyticsHelper::AddHubEmbeddedPromotionCloseEvent(Kind(), ActionUrl(), PromotionCloseType::AutomaticClose);
}

void HubMapEmbeddedPromotion::OnObstructionsChanged(const DisplayObstructionsInfo&) {
    _animationTimer.Update(std::numeric_limits<float>::max());
    // Of the three places only the fully shown one depends on the padding, which is worked out
    // afresh here, so the safe area's own handler need not have run first.
    RectTransform().SetAnchoredPosition({AnchoredXForState(_visibilityState), RectTransform().AnchoredPosition().y});
}

} // namespace Korvalen::Enterprise
