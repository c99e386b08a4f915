#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/Component.h"
#include "hubmap/scene/HubMapTimer.h"

namespace Korvalen::Engine {
class Camera;
}

namespace Korvalen::Enterprise {

class HubMapTouchHandler;
class HubMapUi;

/// One aspect ratio, written as its two sides, and the camera size for it.
struct CameraAspectData {
    Engine::Vector2 AspectRatio{9, 16};
    float CameraSize = 10;

    float AspectRatioValue() const { return AspectRatio.x / AspectRatio.y; }
};

/// A camera size for every aspect ratio, interpolated between at least two entries.
struct HubMapAspectRatioToCameraSize {
    std::vector<CameraAspectData> Params;

    float GetInterpolatedCameraSize(float aspectRatio);
    void SortSerializedList();
    static float InterpolateBetween(const CameraAspectData& a, const CameraAspectData& b, float aspectRatio);
    static float InverseLerpUnclamped(float a, float b, float t) { return (t - a) / (b - a); }
};

/// The town's orthographic camera: its sizes for the screen, the introduction (a pan, then a zoom onto a building),
/// moves to a tapped building, the automatic zoom-out and pinch zoom. Sizes are half the visible height.
class HubMapCameraController : public Engine::Component {
public:
    Event<> OnIntroAnimationComplete;

    Ref<Engine::Camera> WorldCamera;
    Ref<HubMapTouchHandler> TouchHandler;
    float PanDelay = 0.2f;
    float PanDuration = 2;
    Engine::Curve PanCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float IntroZoomDuration = 1;
    Engine::Curve IntroZoomCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float FocusDuration = 0.6f;
    Engine::Curve FocusCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float MinDistanceForAnimation = 0.2f;
    HubMapAspectRatioToCameraSize CameraZoomedInSizeParams;
    HubMapAspectRatioToCameraSize CameraZoomedOutSizeParams;
    HubMapAspectRatioToCameraSize CameraIntroSizeParams;
    HubMapAspectRatioToCameraSize CameraDefaultZoomSizeParams;

    void Init(HubMapUi* ui);
    void OnUpdate(float deltaTime);
    void PlayIntroAnimation(Engine::Vector3 endPosition);
    void PlayZoomOutAnimation();
    void ApplyGestureZoom(float targetSize);
    void SyncGestureZoomUi(float size);
    void SetDefaultZoomedView();
    void MoveToPosition(Engine::Vector3 target);
    float GetZoomNormalized(float size) const;
    bool IsAnimating() const { return _introTimer.IsPlaying() || _moveTimer.IsPlaying(); }
    bool IsZoomingOut() const { return _zoomOutTimer.IsPlaying(); }
    void CancelMoveAnimations();
    void CancelZoomOutAnimation() { _zoomOutTimer.Stop(); }
    void SortCameraSizeParams();
    void DebugSetMaxCameraSize();

    float ZoomedInSize() const { return _zoomedInSize; }
    float ZoomedOutSize() const { return _zoomedOutSize; }
    float DefaultZoomSize() const { return _defaultZoomSize; }
    float Size() const;
    void SetSize(float size);

private:
    void SetPosition(Engine::Vector3 position);
    Engine::Vector3 Position() const;
    void OnPanComplete();
    void TellUi(float size);

    HubMapUi* _ui = nullptr;
    Engine::Vector3 _cameraEndPosition{0};
    HubMapTimer _introTimer;
    HubMapTimer _zoomOutTimer;
    HubMapTimer _moveTimer;
    float _zoomedInSize = 0;
    float _zoomedOutSize = 0;
    float _defaultZoomSize = 0;
};

} // namespace Korvalen::Enterprise
