/*
 * Drives the hub's orthographic camera by writing its size and position, either at once or step by
 * step from three timers. Init works out the sizes for the screen's aspect ratio and has to run
 * before any animation or gesture, since these read the stored sizes. The introduction chains two
 * stages on one timer, a pan and then a zoom, while the zoom-out and the move to a building have
 * timers of their own and can overlap. Positions are clamped through the touch handler for the
 * size in use, because a larger size shows more of the map.
 */
#include "hubmap/scene/HubMapCameraController.h"

#include "engine/assets/Describe.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "hubmap/scene/HubMapTouchHandler.h"
#include "hubmap/scene/HubMapUi.h"

#include <algorithm>

namespace Korvalen::Enterprise {

DESCRIBE(CameraAspectData) {
    FIELD(AspectRatio);
    FIELD(CameraSize);
    type.Shorthand({"AspectRatio", "CameraSize"});
}

DESCRIBE(HubMapAspectRatioToCameraSize) {
    FIELD(Params);
    type.Shorthand({"Params"});
}

DESCRIBE(HubMapCameraController, Engine::Component) {
    REQUIRED(WorldCamera);
    REQUIRED(TouchHandler);
    FIELD(PanDelay);
    FIELD(PanDuration);
    FIELD(PanCurve);
    FIELD(IntroZoomDuration);
    FIELD(IntroZoomCurve);
    FIELD(FocusDuration);
    FIELD(FocusCurve);
    FIELD(MinDistanceForAnimation);
    FIELD(CameraZoomedInSizeParams);
    FIELD(CameraZoomedOutSizeParams);
    FIELD(CameraIntroSizeParams);
    FIELD(CameraDefaultZoomSizeParams);
}

void HubMapAspectRatioToCameraSize::SortSerializedList() {
    std::ranges::sort(Params, {}, &CameraAspectData::AspectRatioValue);
}

// Linear and not clamped, so ratios outside the two entries are extrapolated. With 9:16 (0.5625)
// at size 10 and 3:4 (0.75) at size 8, a ratio of 0.65625 gives 9, and 0.9375 gives 6. The two
// ratios must differ, as their difference is the divisor.
float HubMapAspectRatioToCameraSize::InterpolateBetween(const CameraAspectData& a, const CameraAspectData& b,
                                                        float aspectRatio) {
    return a.CameraSize + (b.CameraSize - a.CameraSize) *
                              InverseLerpUnclamped(a.AspectRatioValue(), b.AspectRatioValue(), aspectRatio);
}

float HubMapAspectRatioToCameraSize::GetInterpolatedCameraSize(float aspectRatio) {
    if (Params.size() < 2)
        throw Engine::NotSupportedError("_params of HubMapAspectRatioToCameraSize should have at least 2 elements!");
    SortSerializedList();
    // The search needs the ascending order made by the sort. A ratio equal to an entry's is not
    // above it, so that entry becomes the lower end of the pair and its size comes back unchanged.
    const auto above =
        std::ranges::find_if(Params, [&](const auto& entry) { return entry.AspectRatioValue() > aspectRatio; });
    // Beyond the last entry the line through the last two is continued, and below the first entry
    // the line through the first two.
    if (above == Params.end()) return InterpolateBetween(Params[Params.size() - 2], Params.back(), aspectRatio);
    if (above == Params.begin()) return InterpolateBetween(Params[0], Params[1], aspectRatio);
    return InterpolateBetween(*(above - 1), *above, aspectRatio);
}

float HubMapCameraController::Size() const {
    return WorldCamera->OrthographicSize;
}

void HubMapCameraController::SetSize(float size) {
    WorldCamera->OrthographicSize = size;
}

Engine::Vector3 HubMapCameraController::Position() const {
    return WorldCamera->Owner().GetTransform().Position();
}

void HubMapCameraController::SetPosition(Engine::Vector3 position) {
    WorldCamera->Owner().GetTransform().SetPosition(position);
}

// Gives 0 when fully zoomed in and 1 when fully zoomed out: with limits 5 and 15, size 10 gives
// 0.5. Equal limits, as before Init, return 0 instead of dividing by zero.
float HubMapCameraController::GetZoomNormalized(float size) const {
    if (_zoomedOutSize == _zoomedInSize) return 0;
    return std::clamp((size - _zoomedInSize) / (_zoomedOutSize - _zoomedInSize), 0.0f, 1.0f);
}

void HubMapCameraController::TellUi(float size) {
    if (_ui) _ui->SetZoomNormalized(GetZoomNormalized(size));
}

void HubMapCameraController::SyncGestureZoomUi(float size) {
    TellUi(size);
}

void HubMapCameraController::Init(HubMapUi* ui) {
    _ui = ui;
    const float largest = TouchHandler->GetMaxCameraSize();
    // The casts keep the fraction; whole-number division would turn 1080 by 1920 into 0.
    const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    // The three sizes used after the introduction are capped at the touch handler's maximum. The
    // intro size set below is not.
    _zoomedInSize = std::min(CameraZoomedInSizeParams.GetInterpolatedCameraSize(aspect), largest);
    _zoomedOutSize = std::min(CameraZoomedOutSizeParams.GetInterpolatedCameraSize(aspect), largest);
    _defaultZoomSize = std::min(CameraDefaultZoomSizeParams.GetInterpolatedCameraSize(aspect), largest);
    SetSize(CameraIntroSizeParams.GetInterpolatedCameraSize(aspect));
    TellUi(Size());
}

// The move timer runs last, so when a zoom-out overlaps it, the move clamps with this frame's new
// size and its position is the one that stays.
void HubMapCameraController::OnUpdate(float deltaTime) {
    _introTimer.Update(deltaTime);
    _zoomOutTimer.Update(deltaTime);
    _moveTimer.Update(deltaTime);
}

void HubMapCameraController::PlayIntroAnimation(Engine::Vector3 endPosition) {
    // Clamped for the default size, not the current one, because that is the size the camera has
    // when it arrives there.
    _cameraEndPosition = TouchHandler->ClampCameraToPanBounds(endPosition, _defaultZoomSize);
    const bool wide = Engine::Screen::Aspect() > 1;
    const Engine::Vector3 direction = wide ? Engine::Vector3(0, 0, 1) : Engine::Vector3(-1, 0, 0);
    const Engine::Vector3 current = Position();
    // The pan runs between two points 100 units either side of the current position, each pulled
    // back into the intro bounds. Wide screens pan along z, others along negative x.
    const Engine::Vector3 start = TouchHandler->ClampCameraToIntroBounds(current - 100.0f * direction, Size());
    const Engine::Vector3 end = TouchHandler->ClampCameraToIntroBounds(current + 100.0f * direction, Size());
    SetPosition(start);
    _introTimer = HubMapTimer();
    _introTimer.SubscribeUpdate(
        [this, start, end](float t) { SetPosition(start + (end - start) * PanCurve.Evaluate(t)); });
    _introTimer.SubscribeComplete([this] { OnPanComplete(); });
    _introTimer.Start(PanDuration, PanDelay, false, -1);
}

void HubMapCameraController::OnPanComplete() {
    // The zoom starts from wherever the pan left the camera, so there is no jump between the
    // stages.
    const Engine::Vector3 from = Position();
    const float fromSize = Size();
    // This replaces the timer that is calling: its update copies its callbacks first.
    _introTimer = HubMapTimer();
    _introTimer.SubscribeUpdate([this, from, fromSize](float t) {
        const float k = IntroZoomCurve.Evaluate(t);
        SetPosition(from + (_cameraEndPosition - from) * k);
        SetSize(fromSize + (_defaultZoomSize - fromSize) * k);
    });
    _introTimer.SubscribeComplete([this] { OnIntroAnimationComplete.Raise(); });
    _introTimer.Start(IntroZoomDuration);
}

void HubMapCameraController::PlayZoomOutAnimation() {
    const float fromSize = Size();
    // Without this, the callback of an earlier run would stay subscribed and write sizes from its
    // own starting size.
    _zoomOutTimer.ClearEvents();
    _zoomOutTimer.SubscribeUpdate([this, fromSize](float t) {
        const float size = fromSize + (_zoomedOutSize - fromSize) * IntroZoomCurve.Evaluate(t);
        SetSize(size);
        // The size grows step by step, so a position that was allowed a moment ago may now show
        // too much and is clamped again.
        SetPosition(TouchHandler->ClampCameraToPanBounds(Position(), size));
        TellUi(size);
    });
    _zoomOutTimer.Start(IntroZoomDuration);
}

void HubMapCameraController::ApplyGestureZoom(float targetSize) {
    // std::clamp requires the lower bound not to exceed the upper, so the zoomed-in size must stay
    // at or below the zoomed-out size.
    const float size = std::clamp(targetSize, _zoomedInSize, _zoomedOutSize);
    SetSize(size);
    SetPosition(TouchHandler->ClampCameraToPanBounds(Position(), size));
    TellUi(size);
}

void HubMapCameraController::SetDefaultZoomedView() {
    SetSize(_defaultZoomSize);
    SetPosition(TouchHandler->ClampCameraToPanBounds(Position(), _defaultZoomSize));
    TellUi(_defaultZoomSize);
}

void HubMapCameraController::MoveToPosition(Engine::Vector3 target) {
    const Engine::Vector3 start = Position();
    const Engine::Vector3 end = TouchHandler->ClampCameraToPanBounds(target, Size());
    // Short moves are dropped: with the default minimum of 0.2, a target 0.15 away starts nothing,
    // and a move already running goes on.
    if (glm::distance(start, end) < MinDistanceForAnimation) return;
    _moveTimer = HubMapTimer();
    _moveTimer.SubscribeUpdate([this, start, target](float t) {
        // The raw target is kept and clamped at each step, because a zoom-out running at the same
        // time changes the size and with it the reachable end.
        const Engine::Vector3 end = TouchHandler->ClampCameraToPanBounds(target, Size());
        SetPosition(start + (end - start) * FocusCurve.Evaluate(t));
    });
    _moveTimer.Start(FocusDuration);
}

// The zoom-out is left running here; it is stopped through CancelZoomOutAnimation.
void HubMapCameraController::CancelMoveAnimations() {
    _introTimer.Stop();
    _moveTimer.Stop();
}

void HubMapCameraController::SortCameraSizeParams() {
    CameraZoomedInSizeParams.SortSerializedList();
    CameraZoomedOutSizeParams.SortSerializedList();
    CameraIntroSizeParams.SortSerializedList();
}

// Goes past the zoomed-in and zoomed-out limits, and doesn't report the new size to the UI.
void HubMapCameraController::DebugSetMaxCameraSize() {
    const float size = TouchHandler->GetMaxCameraSize();
    SetSize(size);
    SetPosition(TouchHandler->ClampCameraToPanBounds(Position(), size));
}

} // namespace Korvalen::Enterprise
