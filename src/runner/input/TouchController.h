#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

class MainTouchController;

/// One finger, or one mouse button, in one frame.
struct TouchWrapper {
    /// In pixels from the bottom left.
    Vector3 Position{0};
    float DeltaTime = 0;
    /// 0 to 9 for fingers, 10 to 12 for the mouse's buttons.
    int FingerId = 0;
    Engine::TouchPhase Phase = Engine::TouchPhase::Began;

    std::string ToString() const;
};

/// Base of the one consumer of gameplay touches. It registers with the main controller while it is enabled.
class TouchController : public Engine::Component {
public:
    virtual bool HandleTouch(const TouchWrapper& touch) { return false; }
    /// Follows the frame's touches.
    virtual void OnUpdate() {}

protected:
    void OnCreated() override;

    Ref<Brisklane::MainTouchController> MainTouchController;
};

} // namespace Korvalen::Brisklane
