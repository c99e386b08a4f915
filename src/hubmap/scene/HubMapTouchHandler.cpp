/*
 * Turns raw touches into camera movement, zoom and taps on buildings. HubMapInputManager reads the
 * frame's touches, ignores those that begin on the UI, holds back moves that may still be a tap,
 * and passes the rest to HubMapTouchHandler. The handler lets the latest one or two fingers steer:
 * it projects their screen points onto the ground and shifts the camera so that the ground follows
 * them, within the bounds. Init must run before any touch, since it supplies the camera, its
 * height and the ground plane.
 */
#include "hubmap/scene/HubMapTouchHandler.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/time/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "hubmap/content/HubMapEntryPoints.h"
#include "hubmap/scene/HubMapCameraController.h"
#include "platform/native/ScreenExt.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Enterprise {
namespace {

float SquaredDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return glm::dot(a - b, a - b);
}

} // namespace

DESCRIBE(HubMapTouchHandler, Engine::Component) {
    REQUIRED(LeftBound);
    REQUIRED(RightBound);
    REQUIRED(TopBound);
    REQUIRED(BottomBound);
    REQUIRED(LeftIntroBound);
    REQUIRED(RightIntroBound);
    REQUIRED(TopIntroBound);
    REQUIRED(BottomIntroBound);
    FIELD(BuildingLayerMask);
}

void HubMapTouchHandler::Init(const Ref<Engine::Camera>& worldCamera, HubMapCameraController* cameraController) {
    _worldCamera = worldCamera;
    _cameraController = cameraController;
    // The height is recorded once and used in all later clamping, so the camera has to keep it
    // while the hub is in use.
    _cameraPositionY = worldCamera->Owner().GetTransform().Position().y;
    _worldPlane = {Engine::Vector3(0, 1, 0), 0};
}

float HubMapTouchHandler::Pitch() const {
    // From the forward axis rather than the Euler angles, which can come back as 180 minus the tilt.
    const Engine::Vector3 forward = _worldCamera->Owner().GetTransform().Forward();
    return std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
}

// Keeps the visible ground inside four markers. The left marker has the larger x and the bottom
// one the larger z, because the camera looks towards negative z. With left 20, right -20, aspect
// 0.5 and size 10, half the view is 5 wide and x stays within -15 to 15. The camera has to be
// tilted down, as a pitch of 0 would divide by zero.
Engine::Vector3 HubMapTouchHandler::ClampCameraToBounds(const Engine::Transform& left, const Engine::Transform& right,
                                                        const Engine::Transform& top, const Engine::Transform& bottom,
                                                        Engine::Vector3 position, float size) const {
    const float aspect = Engine::Screen::Aspect();
    const float pitch = Pitch();
    const float height = _cameraPositionY;
    const float leftX = left.Position().x, rightX = right.Position().x;
    const float topZ = top.Position().z, bottomZ = bottom.Position().z;

    const float halfWidth = aspect * size;
    float x = (leftX + rightX) / 2;
    // When the view is wider than the bounds the camera stays at their middle: size 50 in the
    // example gives a half width of 25 and x 0. The test also keeps the limits in the order
    // std::clamp requires.
    if (rightX + halfWidth < leftX - halfWidth) x = std::clamp(position.x, rightX + halfWidth, leftX - halfWidth);

    // The camera stands this far in z from the ground point it looks at, and the tilt stretches
    // the view's depth on the ground. At height 30 and 45 degrees the offset is 30, and size 10
    // covers about 14.1 either way; markers at -40 and 40 then allow z from about 4.1 to 55.9.
    const float groundOffset = height / std::tan(pitch);
    const float halfDepth = size / std::sin(pitch);
    float z = groundOffset + (topZ + bottomZ) / 2;
    if (topZ + groundOffset + halfDepth < bottomZ + groundOffset - halfDepth)
        z = std::clamp(position.z, topZ + groundOffset + halfDepth, bottomZ + groundOffset - halfDepth);
    return {x, position.y, z};
}

Engine::Vector3 HubMapTouchHandler::ClampCameraToPanBounds(Engine::Vector3 position, float size) const {
    return ClampCameraToBounds(*LeftBound, *RightBound, *TopBound, *BottomBound, position, size);
}

Engine::Vector3 HubMapTouchHandler::ClampCameraToIntroBounds(Engine::Vector3 position, float size) const {
    return ClampCameraToBounds(*LeftIntroBound, *RightIntroBound, *TopIntroBound, *BottomIntroBound, position, size);
}

// The largest size whose view still fits the pan bounds both ways, the inverse of the half width
// and half depth above. Bounds 40 wide at aspect 0.5 allow 40, and 80 deep at 30 degrees allow 20,
// so the result is 20.
float HubMapTouchHandler::GetMaxCameraSize() const {
    const float aspect = Engine::Screen::Aspect();
    const float width = std::abs(RightBound->Position().x - LeftBound->Position().x) * 0.5f / aspect;
    const float depth = std::sin(Pitch()) * std::abs(TopBound->Position().z - BottomBound->Position().z) * 0.5f;
    return std::min(width, depth);
}

// The two fingers put down last control the gesture. With 1, 2 and 3 down in that order, 2 and 3
// pinch and 1 is ignored until one of them lifts.
bool HubMapTouchHandler::TryGetControlledFingerIds(int& first, int& second) const {
    const size_t count = _activeFingerIdsInTouchDownOrder.size();
    if (count < 2) {
        first = second = InvalidFingerId;
        return false;
    }
    first = _activeFingerIdsInTouchDownOrder[count - 2];
    second = _activeFingerIdsInTouchDownOrder[count - 1];
    return true;
}

bool HubMapTouchHandler::TryGetControlledFingerId(int& finger) const {
    finger = _activeFingerIdsInTouchDownOrder.empty() ? InvalidFingerId : _activeFingerIdsInTouchDownOrder.back();
    return finger != InvalidFingerId;
}

bool HubMapTouchHandler::IsControlledFinger(int finger) const {
    int first = 0, second = 0;
    if (TryGetControlledFingerIds(first, second)) return finger == first || finger == second;
    int only = 0;
    return TryGetControlledFingerId(only) && only == finger;
}

bool HubMapTouchHandler::IsPinchZoomActive() const {
    return _activeFingerIdsInTouchDownOrder.size() >= 2;
}

// Meets the ray through the screen point with the ground plane: from height 30 with a direction of
// y -0.6, the distance is 50. A ray parallel to the ground, or one that meets it behind its start,
// yields the world origin.
Engine::Vector3 HubMapTouchHandler::GetWorldPosition(Engine::Vector2 screenPoint) const {
    const Engine::Ray ray = _worldCamera->ScreenPointToRay(screenPoint);
    const float facing = glm::dot(_worldPlane.Normal, ray.Direction);
    if (std::abs(facing) < 1e-6f) return Engine::Vector3(0);
    const float distance = -(glm::dot(_worldPlane.Normal, ray.Origin) + _worldPlane.Distance) / facing;
    if (distance < 0) return Engine::Vector3(0);
    return ray.Origin + ray.Direction * distance;
}

Engine::Vector2 HubMapTouchHandler::GetGestureScreenPosition(int first, int second) const {
    return (_activeScreenPositionsByFingerId.at(first) + _activeScreenPositionsByFingerId.at(second)) * 0.5f;
}

float HubMapTouchHandler::GetGestureDistance(int first, int second) const {
    return glm::distance(_activeScreenPositionsByFingerId.at(first), _activeScreenPositionsByFingerId.at(second));
}

// Has to follow each change in the set of fingers. It takes the present positions as the new
// baseline; measured against the old one, the next move would make the camera jump.
void HubMapTouchHandler::ResetGestureTracking() {
    _isPanningCurrentGesture = false;
    int first = 0, second = 0;
    if (TryGetControlledFingerIds(first, second)) {
        _gestureScreenPosition = GetGestureScreenPosition(first, second);
        _gestureDistance = GetGestureDistance(first, second);
    } else if (int only = 0; TryGetControlledFingerId(only)) {
        _touchedWorldPosition = GetWorldPosition(_activeScreenPositionsByFingerId.at(only));
    }
}

void HubMapTouchHandler::OnTouchBegan(const HubMapTouchData& touch) {
    _activeScreenPositionsByFingerId[touch.FingerId] = touch.ScreenPosition;
    // A finger already listed moves to the back, so the list holds no duplicates and its end is
    // the newest touch.
    std::erase(_activeFingerIdsInTouchDownOrder, touch.FingerId);
    _activeFingerIdsInTouchDownOrder.push_back(touch.FingerId);
    ResetGestureTracking();
    CancelCameraAnimations.Raise();
}

void HubMapTouchHandler::OnTouchMoved(const HubMapDragData& drag) {
    if (!HasFinger(drag.FingerId)) return;
    // Stored even for a finger that does not steer, so that its position is current when it takes
    // over.
    _activeScreenPositionsByFingerId[drag.FingerId] = drag.ScreenPosition;
    if (!IsControlledFinger(drag.FingerId)) return;
    if (!_isPanningCurrentGesture) {
        _isPanningCurrentGesture = true;
        OnPanStarted.Raise();
    }
    int first = 0, second = 0;
    if (TryGetControlledFingerIds(first, second)) {
        // Read before the zoom, while the point after it is read once the size has changed. The
        // difference moves the camera so that the ground under the midpoint stays there while the
        // fingers pinch.
        const Engine::Vector3 previous = GetWorldPosition(_gestureScreenPosition);
        const Engine::Vector2 midpoint = GetGestureScreenPosition(first, second);
        const float distance = GetGestureDistance(first, second);
        // Fingers moving from 100 to 200 pixels apart halve the size, which zooms in. A zero
        // distance on either side would give no usable ratio.
        if (_gestureDistance > 0 && distance > 0)
            _cameraController->ApplyGestureZoom(_cameraController->Size() * _gestureDistance / distance);
        const Engine::Vector3 now = GetWorldPosition(midpoint);
        MoveCamera(now, previous);
        _gestureScreenPosition = midpoint;
        _gestureDistance = distance;
        _touchedWorldPositionDiff = SquaredDistance(previous, now);
        return;
    }
    const Engine::Vector3 now = GetWorldPosition(drag.ScreenPosition);
    MoveCamera(now, _touchedWorldPosition);
    _touchedWorldPositionDiff = SquaredDistance(_touchedWorldPosition, now);
    // Projected again because the camera has moved. Where the bounds held it back, another ground
    // point is now under the finger, and taking that one lets a drag back respond at once.
    _touchedWorldPosition = GetWorldPosition(drag.ScreenPosition);
}

// A pinch without fingers: a factor of 1.15 takes size 10 to about 8.7 and keeps the ground under
// the point in place. Factors of 0 or less are ignored.
void HubMapTouchHandler::PinchAt(Engine::Vector2 screenPoint, float distanceFactor) {
    if (distanceFactor <= 0) return;
    const Engine::Vector3 previous = GetWorldPosition(screenPoint);
    _cameraController->ApplyGestureZoom(_cameraController->Size() / distanceFactor);
    MoveCamera(GetWorldPosition(screenPoint), previous);
}

void HubMapTouchHandler::OnTouchEnded(const HubMapTouchData& touch, bool isPoke) {
    _activeScreenPositionsByFingerId.erase(touch.FingerId);
    std::erase(_activeFingerIdsInTouchDownOrder, touch.FingerId);
    // After the removal, so that a finger still down becomes the new baseline and can go on
    // panning.
    ResetGestureTracking();
    if (!isPoke) {
        OnHoldTouchEnd.Raise();
        return;
    }
    const Engine::Ray ray = _worldCamera->ScreenPointToRay(touch.ScreenPosition);
    const auto hit = Engine::Physics::Raycast(ray, MaxTapDistance, BuildingLayerMask);
    if (!hit || !hit->Collider) return;
    // The entry point is looked up on the parent of the object that carries the collider, so a
    // building's collider has to sit on a direct child.
    const Ref<Engine::Transform> parent = hit->Collider->Owner().GetTransform().Parent();
    if (!parent) return;
    if (const auto entryPoint = parent->Owner().GetComponent<BaseHubMapEntryPoint>())
        OnBuildingTapped.Raise(entryPoint.Get());
}

// Drops all fingers, not just the cancelled one, so those still down steer nothing until they
// touch anew.
void HubMapTouchHandler::OnTouchCanceled() {
    _activeScreenPositionsByFingerId.clear();
    _activeFingerIdsInTouchDownOrder.clear();
    ResetGestureTracking();
}

void HubMapTouchHandler::MoveCamera(Engine::Vector3 point, Engine::Vector3 previousPoint) {
    Engine::Transform& camera = _worldCamera->Owner().GetTransform();
    // Both points lie on the ground, so their difference leaves the camera's height alone.
    camera.SetPosition(ClampCameraToPanBounds(camera.Position() + (previousPoint - point), _cameraController->Size()));
    CancelCameraAnimations.Raise();
}

void HubMapInputManager::OnUpdate() {
    if (!_subscribedTouchReceiver) return;
    _subscribedTouchReceiver->OnInputUpdateStarted();
    const auto touches = Engine::Input::Touches();
    _allCurrentFrameTouches.assign(touches.begin(), touches.end());
    // Lost touches end before the new ones are handled, so a finger id that is used again starts
    // from a clean record.
    TriggerLostTouchUpEvents();
    // On a desktop the wheel pinches about the pointer, a notch at a time.
    if (const float notches = Engine::Input::ScrollDelta().y; notches != 0 && _activeTouchesByFingerId.empty())
        _subscribedTouchReceiver->PinchAt(Engine::Input::MousePosition(), std::pow(1.15f, notches));
    for (const Engine::Touch& touch : _allCurrentFrameTouches) {
        // Checked for each touch, as a handler may unsubscribe the receiver during the loop.
        if (!_subscribedTouchReceiver) return;
        switch (touch.Phase) {
        case Engine::TouchPhase::Began: Began(touch); break;
        case Engine::TouchPhase::Moved: Moved(touch); break;
        case Engine::TouchPhase::Stationary: break;
        case Engine::TouchPhase::Ended: Ended(touch); break;
        case Engine::TouchPhase::Canceled: Canceled(touch); break;
        default: throw Engine::OutOfRangeError("Unknown touch phase {}", static_cast<int>(touch.Phase));
        }
    }
}

// Ends touches that vanished without an end, or whose finger id begins again this frame. They are
// gathered first because Ended erases from the map being walked.
void HubMapInputManager::TriggerLostTouchUpEvents() {
    std::vector<int> lost;
    for (const auto& [finger, info] : _activeTouchesByFingerId) {
        const auto now = std::ranges::find(_allCurrentFrameTouches, finger, &Engine::Touch::FingerId);
        if (now == _allCurrentFrameTouches.end() || now->Phase == Engine::TouchPhase::Began) lost.push_back(finger);
    }
    for (const int finger : lost) {
        Engine::Touch ended = _activeTouchesByFingerId.at(finger).Touch;
        ended.Phase = Engine::TouchPhase::Ended;
        Ended(ended);
    }
}

bool HubMapInputManager::IsOverUi(const Engine::Touch& touch) {
    return Engine::EventSystem::Raycast(touch.Position) != nullptr;
}

// A touch stays a possible tap while it is both short and near where it went down; failing either
// makes it a drag or a hold. The distance is set in inches and scaled by the screen's density,
// with 250 when that is unknown.
bool HubMapInputManager::IsTouchCandidateForPoke(const TouchInfo& info, Engine::Vector2 position) {
    const float dpi = ScreenExt::GetRenderDPI().value_or(250);
    return Engine::Time::Unscaled() - info.TimeOfTouchBegin <= PokeSeconds &&
           glm::distance(position, info.TouchDownPosition) <= PokeInches * dpi;
}

void HubMapInputManager::Began(const Engine::Touch& touch) {
    // A touch that begins on the UI is not recorded, so its later phases find no entry and are
    // ignored too.
    if (IsOverUi(touch)) return;
    _activeTouchesByFingerId.try_emplace(touch.FingerId, TouchInfo{touch, touch.Position, Engine::Time::Unscaled()});
    _subscribedTouchReceiver->OnTouchBegan({touch.FingerId, touch.Position});
}

void HubMapInputManager::Moved(const Engine::Touch& touch) {
    const auto info = _activeTouchesByFingerId.find(touch.FingerId);
    // Moves are held back while the touch may still be a tap. The first one let through is
    // measured from the touch-down point, so the camera catches up with the finger.
    if (info == _activeTouchesByFingerId.end() || IsTouchCandidateForPoke(info->second, touch.Position)) return;
    _subscribedTouchReceiver->OnTouchMoved(
        {touch.FingerId, touch.Position, info->second.TouchDownPosition, touch.DeltaPosition});
}

void HubMapInputManager::Ended(const Engine::Touch& touch) {
    const auto info = _activeTouchesByFingerId.find(touch.FingerId);
    if (info == _activeTouchesByFingerId.end()) return;
    // Judged before the erase, which invalidates the record.
    const bool isPoke = IsTouchCandidateForPoke(info->second, touch.Position);
    _activeTouchesByFingerId.erase(info);
    // Letting go over the UI cancels the whole gesture, so no building beneath it is tapped.
    if (IsOverUi(touch))
        _subscribedTouchReceiver->OnTouchCanceled();
    else
        _subscribedTouchReceiver->OnTouchEnded({touch.FingerId, touch.Position}, isPoke);
}

void HubMapInputManager::Canceled(const Engine::Touch& touch) {
    if (_activeTouchesByFingerId.erase(touch.FingerId) > 0) _subscribedTouchReceiver->OnTouchCanceled();
}

} // namespace Korvalen::Enterprise
