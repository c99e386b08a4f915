#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/core/math/Curve.h"
#include "hubmap/core/HubMapTypes.h"
#include "hubmap/scene/HubMapTimer.h"

#include <map>
#include <memory>

namespace Korvalen::Engine {
class Camera;
class CanvasScaler;
class Image;
class RawImage;
class Text;
class Texture;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {

class BannerAdManager;
class BaseHubEntryPointData;
class BaseHubMapEntryPoint;
class DisplayObstructionsManager;
class HubMapButton;
struct DisplayObstructionsInfo;
struct EmbeddedPromotionConfiguration;

/// Insets are four values: left, bottom, right, top.
using HubInsets = Engine::Vector4;

/// Keeps the hub's frame clear of the display's cut-outs and of the banner ad, and tells the promotion banner the
/// inset at the left.
class HubMapSafeArea : public Engine::UiBehaviour {
public:
    HubInsets OpaqueFactor{1, 1, 1, 1};
    /// By default transparent obstructions count only at the top and the bottom.
    HubInsets TransparentFactors{0, 1, 0, 1};

    void Init(BannerAdManager* bannerAdManager, DisplayObstructionsManager* obstructions,
              HubMapOrientation orientation);
    void OnUpdate(float deltaTime);
    void UpdateSafeArea();
    /// Opaque and transparent insets, in display pixels.
    std::pair<HubInsets, HubInsets> GetPadding() const;
    /// In screen pixels.
    HubInsets GetCombinedPadding() const;
    /// x, y, width, height in screen pixels from the bottom left.
    Engine::Vector4 GetSafeArea() const;
    void ApplySafeArea(Engine::Vector4 area);
    float DownscaleCoeficient() const;
    void BannerHeightChanged(int height);

protected:
    void OnDestroyed() override;

private:
    void DisplayObstructionInfoChanged(const DisplayObstructionsInfo& info);

    BannerAdManager* _bannerAdManager = nullptr;
    DisplayObstructionsManager* _displayObstructionsManager = nullptr;
    HubMapOrientation _orientation = HubMapOrientation::Portrait;
    bool _bannerEnabled = false;
    int _currentBannerHeight = 0;
};

/// Keeps a screen element over a point of the town.
class HubMapUiFollowWorldObject : public Engine::UiBehaviour {
public:
    Engine::Vector3 WorldOffset{0};
    /// Pixels in x and y, depth in z.
    Engine::Vector3 ScreenOffset{0};
    bool UpdateAutomatically = true;
    Engine::Vector3 AdditionalOffset{0};

    void Init(const Ref<Engine::Camera>& worldCamera, const Ref<Engine::Camera>& screenCamera);
    void SetFollowedObject(const Ref<Engine::Transform>& followed);
    void UpdateUiPosition();

private:
    void OnLateFrame() override;

    Ref<Engine::Transform> _followedObject;
    Ref<Engine::Camera> _worldCamera;
    Ref<Engine::Camera> _screenCamera;
    bool _inited = false;
};

/// The panel over one building: its logo and Download, or Play once the app is installed, and the ad label.
class HubMapBuildingUiView : public Engine::UiBehaviour {
public:
    enum class ButtonState { Disabled, Enabled, Wobbling };

    Ref<HubMapButton> DownloadButton;
    Ref<HubMapButton> PlayButton;
    Ref<Engine::Text> DownloadText;
    Ref<Engine::Text> PlayText;
    Ref<Engine::Text> AdText;
    /// Its scale carries the Play button's animations.
    Ref<Engine::Transform> PlayButtonParent;
    Ref<Engine::Image> LogoImage;
    Ref<Engine::Image> LogoCnImage;
    Ref<Engine::SceneObject> AdLabel;
    Ref<HubMapUiFollowWorldObject> UiFollowWorldObject;
    float ZoomedOutUiScale = 0.6f;
    Engine::Curve ScaleCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float Duration = 0.3f;
    Engine::Curve WobbleCurve = Engine::Curve::Constant(1);
    float WobbleDuration = 0.8f;

    void Init(BaseHubEntryPointData* data, BaseHubMapEntryPoint& building, const Ref<Engine::Camera>& worldCamera,
              const Ref<Engine::Camera>& uiCamera, const std::string& downloadText, const std::string& playText,
              const std::string& adText);
    void EnableView(float zoomNormalized);
    void SetZoomNormalized(float zoomNormalized);
    void SetPlayButtonState(ButtonState state);
    void UpgradeBuilding();
    void EnableAdLabel(bool visible);
    void OnUpdate(float deltaTime);
    HubEntryPointType EntryPointType() const;
    bool PlayButtonEnabled() const { return _playButtonState != ButtonState::Disabled; }
    ButtonState PlayButtonState() const { return _playButtonState; }
    void DebugShrinkUi();

private:
    float ScaleFor(float zoomNormalized) const;
    void PlayAppearAnimation(float target);

    BaseHubEntryPointData* _entryPointData = nullptr;
    HubMapTimer _buttonAnimationTimer;
    HubMapTimer _animationTimer;
    bool _showCnLogo = false;
    ButtonState _playButtonState = ButtonState::Disabled;
};

enum class PromotionVisibilityState { Hidden, HalfShown, FullyShown };

/// The banner offer at the left edge: it slides in after the introduction, tucks away to a tab on a pan or its close
/// button, slides out again from its tab, and opens its offer when tapped while fully shown. One a visit.
class HubMapEmbeddedPromotion : public Engine::UiBehaviour {
public:
    Ref<HubMapButton> Button;
    Ref<HubMapButton> CloseButton;
    Ref<Engine::RawImage> RawImage;
    float LeftObstructionReservedWidth = 90;
    float CooldownAfterCameraIntro = 2;
    float AnimationDuration = 0.4f;
    Engine::Curve AnimationCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    Event<const std::shared_ptr<EmbeddedPromotionConfiguration>&> OpenEmbeddedPromotion;

    void Init(HubMapSafeArea* safeArea, DisplayObstructionsManager* obstructions);
    void DeInit();
    void OnUpdate(float deltaTime);
    void EnableEmbeddedPromotion(bool enabled) { _enabled = enabled; }
    void OnIntroAnimationComplete();
    void OnPanStarted();
    void HandlePromotionClick();
    void MinimizePromotion(bool closeButtonClicked);
    PromotionVisibilityState VisibilityState() const { return _visibilityState; }
    float AnchoredXForState(PromotionVisibilityState state) const;
    bool IsCloseButtonShown() const;

protected:
    void OnDestroyed() override;

private:
    void OnPromotionDownloaded(const std::shared_ptr<EmbeddedPromotionConfiguration>& config);
    void OnObstructionsChanged(const DisplayObstructionsInfo& info);
    void TryShow();
    void StartCloseButtonDelay();
    void AnimateToState(PromotionVisibilityState state);
    void OnSlideEnded();
    void SetCloseButtonActive(bool active);
    EmbeddedPromotionType Kind() const;
    std::string ActionUrl() const;

    HubMapSafeArea* _hubMapSafeArea = nullptr;
    DisplayObstructionsManager* _displayObstructionsManager = nullptr;
    HubMapTimer _cooldownTimer;
    HubMapTimer _animationTimer;
    HubMapTimer _closeButtonTimer;
    std::shared_ptr<EmbeddedPromotionConfiguration> _promoConfig;
    bool _isFirstCooldownComplete = false;
    bool _shouldShowCloseButton = false;
    bool _enabled = false;
    bool _wasShown = false;
    PromotionVisibilityState _visibilityState = PromotionVisibilityState::Hidden;
};

/// Holds a renderer's sort order for the pass that may want it.
class HubMapSortOrderSetter : public Engine::Component {
public:
    Ref<Engine::Component> TargetRenderer;
    int SortOrder = 0;
};

/// The hub's canvas over the town: close and privacy buttons, the promotion banner in the safe frame, and a panel per
/// building that appears when the introduction ends and shrinks as the camera zooms out.
class HubMapUi : public Engine::UiBehaviour {
public:
    static constexpr const char* DownloadLocalizationKey = "common.cn-migration-ios.download-popup.button";
    static constexpr const char* PlayLocalizationKey = "hub.play";
    static constexpr const char* AdLocalizationKey = "common.ads.ad.cn-only";
    static constexpr const char* PrivacyPolicyLocalizationKey = "common.legal.privacy-policy.lowercase";

    Ref<Engine::Camera> UiCamera;
    Ref<Engine::RectTransform> Canvas;
    Ref<Engine::CanvasScaler> CanvasScaler;
    Ref<HubMapSafeArea> SafeArea;
    Ref<HubMapButton> CloseButton;
    Ref<HubMapButton> PrivacyPolicyButton;
    Ref<Engine::Text> PrivacyPolicyText;
    Ref<HubMapEmbeddedPromotion> EmbeddedPromotion;
    Ref<HubMapBuildingUiView> BuildingUiViewTemplate;

    void Init(BannerAdManager* bannerAdManager, DisplayObstructionsManager* obstructions,
              const std::vector<std::shared_ptr<BaseHubEntryPointData>>& buildings,
              const std::map<HubEntryPointType, Ref<BaseHubMapEntryPoint>>& spawned,
              const Ref<Engine::Camera>& worldCamera, HubMapOrientation orientation);
    void DeInit();
    void OnUpdate(float deltaTime);
    void OnIntroAnimationComplete(float zoomNormalized);
    void SetZoomNormalized(float zoomNormalized);
    void EnableAdLabel(bool visible);
    void EnablePlayButton(HubEntryPointType type);
    void PlayButtonWobbleAnimation(HubEntryPointType type);
    bool IsPlayButtonShown(HubEntryPointType type) const;
    void UpgradeBuilding(HubEntryPointType type);
    void OnPanStarted();
    void HandleEmbeddedPromotionClick();
    void HandleEmbeddedPromotionClose();
    void DebugSetMaxCameraSize();
    const std::vector<Ref<HubMapBuildingUiView>>& BuildingUiViews() const { return _buildingUiViews; }
    HubMapBuildingUiView* FirstView(HubEntryPointType type) const;

private:
    std::vector<Ref<HubMapBuildingUiView>> _buildingUiViews;
};

} // namespace Korvalen::Enterprise
