/*
 * Gathers the frame's touches on every update, or one mouse button in their place when there are
 * none, and offers them to the registered consumer. A finger found over a button is marked in a
 * table indexed by finger id, and the mark holds back its later phases until that finger begins
 * again. Scene loads and app pauses merely raise flags, which the next unblocked update uses up.
 */
#include "runner/input/MainTouchController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/ClassName.h"
#include "foundation/util/BuildConfig.h"
#include "runner/input/TouchShield.h"

namespace Korvalen::Brisklane {

using Engine::Input, Engine::TouchPhase;

namespace {

/// On an element whose presses should still reach the game.
constexpr std::string_view ReleaseTouchesTag = "ReleaseTouches";

bool LandedOnButton(int fingerId) {
    const Engine::EventSystem* system = Engine::EventSystem::Current();
    const Engine::SceneObject* selected = system ? system->Selected() : nullptr;
    if (!selected || selected->Tag == ReleaseTouchesTag) return false;
    if (!selected->GetComponent<Engine::Button>() && !selected->GetComponent<TouchShield>()) return false;
    // Mouse ids start at `MaxFingers`, so the mouse's buttons are looked up as pointer -1.
    return system->IsPointerOverUi(fingerId < Input::MaxFingers ? fingerId : -1);
}

} // namespace

DESCRIBE(MainTouchController, Enterprise::ActiveComponent) {}

void MainTouchController::Register(const Ref<TouchController>& controller) {
    // Registering the same controller twice throws as well, so a consumer must unregister before
    // it registers again.
    if (_touchController) {
        throw Engine::InvalidOperationError("TOuch controller already registered  - only have support for 1! {}",
                                            Engine::ClassNameOf(*controller));
    }
    _touchController = controller;
}

void MainTouchController::Unregister(const Ref<TouchController>& controller) {
    if (BuildConfig::IsProdOrDevel && controller != _touchController)
        throw Engine::InvalidOperationError("Touch controller is not registered!");
    _touchController = nullptr;
}

void MainTouchController::OnUpdate() {
    if (BlockTouches) return;
    // Must come before `ClearTouches`: the cancel goes out on the touches left from the last
    // update, with their phase overwritten. The exchange sends it once.
    if (std::exchange(_sendCancelEventOnNextUpdate, false)) {
        for (TouchWrapper& touch : _touches) touch.Phase = TouchPhase::Canceled;
        HandleTouches();
    }

    ClearTouches();
    for (const Engine::Touch& touch : Input::Touches()) AddTouch(touch);
    if (_touches.empty()) AddMouseTouch();
    HandleTouches();
    if (_touchController) _touchController->OnUpdate();
}

void MainTouchController::AddTouch(const Engine::Touch& touch) {
    _touches.push_back({Vector3(touch.Position, 0), touch.DeltaTime, touch.FingerId, touch.Phase});
}

void MainTouchController::OnAppPause(bool paused) {
    if (paused) _sendCancelEventOnNextUpdate = true;
}

void MainTouchController::AddMouseTouch() {
    const Vector2 position = Input::MousePosition();
    for (int button = 0; button < MouseButtonCount; ++button) {
        TouchPhase phase;
        if (Input::MouseHeld(button) && Input::MousePressed(button))
            phase = TouchPhase::Began;
        else if (Input::MouseHeld(button) && _mouseDown)
            phase = position == _previousInputPosition ? TouchPhase::Stationary : TouchPhase::Moved;
        else if (!Input::MouseHeld(button) && Input::MouseReleased(button))
            phase = TouchPhase::Ended;
        else
            continue;

        _mouseDown = phase != TouchPhase::Ended;
        _previousInputPosition = position;
        _touches.push_back({Vector3(position, 0), 0, Input::MaxFingers + button, phase});
        // The first button with something to report ends the search, so the mouse gives at most
        // one touch a frame. With 10 fingers, button 1 becomes finger 11.
        return;
    }
}

void MainTouchController::HandleTouches() {
    for (size_t index = 0; index < _touches.size(); ++index) {
        // The index loop and the copy stay valid if the consumer calls `AddTouch` or
        // `ClearTouches` while it handles this touch.
        const TouchWrapper touch = _touches[index];
        if (touch.FingerId < 0 || touch.FingerId >= SlotCount) continue;
        bool& isIgnored = _ignoreTouches[touch.FingerId];
        if (touch.Phase == TouchPhase::Began) isIgnored = false;
        // The mark is sticky: once set, it is cleared by the finger's next `Began` alone.
        isIgnored = isIgnored || _blockFirstTouches || LandedOnButton(touch.FingerId);
        if (!isIgnored && _touchController) _touchController->HandleTouch(touch);
    }
    // Dropped even when there were no touches, so the block covers a single pass.
    _blockFirstTouches = false;
}

} // namespace Korvalen::Brisklane
