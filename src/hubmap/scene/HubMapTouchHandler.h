#pragma once

#include "engine/input/Input.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <map>

namespace Korvalen::Engine {
class Camera;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {

class BaseHubMapEntryPoint;
class HubMapCameraController;

struct HubMapTouchData {
    int FingerId = 0;
    Engine::Vector2 ScreenPosition{0};
};

struct HubMapDragData {
    int FingerId = 0;
    Engine::Vector2 ScreenPosition{0};
    Engine::Vector2 TouchDownScreenPosition{0};
    Engine::Vector2 DragDelta{0};
};

/// Pans the town with one finger, zooms and pans with two, and ray-casts a short still touch against the buildings.
/// It holds the camera's bounds on the ground: the left bound lies at the larger x, as the camera faces -z.
class HubMapTouchHandler : public Engine::Component {
public:
    static constexpr int InvalidFingerId = 2147483647;
    /// How far a tap's ray reaches; the camera stays within it.
    static constexpr float MaxTapDistance = 50;

    Ref<Engine::Transform> LeftBound, RightBound, TopBound, BottomBound;
    Ref<Engine::Transform> LeftIntroBound, RightIntroBound, TopIntroBound, BottomIntroBound;
    Engine::LayerMask BuildingLayerMask;

    Event<BaseHubMapEntryPoint*> OnBuildingTapped;
    Event<> OnHoldTouchEnd;
    Event<> OnPanStarted;
    Event<> CancelCameraAnimations;

    void Init(const Ref<Engine::Camera>& worldCamera, HubMapCameraController* cameraController);
    void OnInputUpdateStarted() { _touchedWorldPositionDiff = 0; }
    void OnTouchBegan(const HubMapTouchData& touch);
    void OnTouchMoved(const HubMapDragData& drag);
    void OnTouchEnded(const HubMapTouchData& touch, bool isPoke);
    void OnTouchCanceled();

    bool TryGetControlledFingerIds(int& first, int& second) const;
    bool TryGetControlledFingerId(int& finger) const;
    bool IsControlledFinger(int finger) const;
    bool IsPinchZoomActive() const;
    bool IsDragging() const { return _touchedWorldPositionDiff > 0.0001f; }
    Engine::Vector3 GetWorldPosition(Engine::Vector2 screenPoint) const;
    Engine::Vector2 GetGestureScreenPosition(int first, int second) const;
    float GetGestureDistance(int first, int second) const;
    void MoveCamera(Engine::Vector3 point, Engine::Vector3 previousPoint);
    /// A pinch about a screen point by a factor of the fingers' distance, as the mouse wheel gives.
    void PinchAt(Engine::Vector2 screenPoint, float distanceFactor);

    Engine::Vector3 ClampCameraToBounds(const Engine::Transform& left, const Engine::Transform& right,
                                        const Engine::Transform& top, const Engine::Transform& bottom,
                                        Engine::Vector3 position, float size) const;
    Engine::Vector3 ClampCameraToPanBounds(Engine::Vector3 position, float size) const;
    Engine::Vector3 ClampCameraToIntroBounds(Engine::Vector3 position, float size) const;
    float GetMaxCameraSize() const;
    /// The camera's downward tilt, in radians.
    float Pitch() const;

private:
    void ResetGestureTracking();
    bool HasFinger(int finger) const { return _activeScreenPositionsByFingerId.contains(finger); }

    HubMapCameraController* _cameraController = nullptr;
    std::map<int, Engine::Vector2> _activeScreenPositionsByFingerId;
    std::vector<int> _activeFingerIdsInTouchDownOrder;
    Engine::Vector3 _touchedWorldPosition{0};
    Ref<Engine::Camera> _worldCamera;
    float _cameraPositionY = 0;
    Engine::Plane _worldPlane;
    bool _isPanningCurrentGesture = false;
    Engine::Vector2 _gestureScreenPosition{0};
    float _gestureDistance = 0;
    float _touchedWorldPositionDiff = 0;
};

/// A touch as it was when it came down.
struct TouchInfo {
    Engine::Touch Touch;
    Engine::Vector2 TouchDownPosition{0};
    float TimeOfTouchBegin = 0;
};

/// Reads the device's touches for the town once a frame: it drops those that begin over the screen's elements, ends
/// touches that vanished, holds back the moves of a touch that may still be a tap, and hands the rest to its one
/// receiver. Nothing is read while no receiver is subscribed.
class HubMapInputManager {
public:
    static constexpr float PokeSeconds = 0.25f;
    static constexpr float PokeInches = 0.14f;

    void SubscribeToInputEvents(const Ref<HubMapTouchHandler>& receiver) { _subscribedTouchReceiver = receiver; }
    void UnsubscribeFromInputEvents() { _subscribedTouchReceiver = nullptr; }
    bool IsSubscribed() const { return static_cast<bool>(_subscribedTouchReceiver); }
    void OnUpdate();

private:
    void TriggerLostTouchUpEvents();
    void Began(const Engine::Touch& touch);
    void Moved(const Engine::Touch& touch);
    void Ended(const Engine::Touch& touch);
    void Canceled(const Engine::Touch& touch);
    static bool IsTouchCandidateForPoke(const TouchInfo& info, Engine::Vector2 position);
    static bool IsOverUi(const Engine::Touch& touch);

    Ref<HubMapTouchHandler> _subscribedTouchReceiver;
    std::map<int, TouchInfo> _activeTouchesByFingerId;
    std::vector<Engine::Touch> _allCurrentFrameTouches;
};

} // namespace Korvalen::Enterprise
