#pragma once

#include "foundation/util/ActiveComponent.h"
#include "runner/input/TouchController.h"

#include <array>

namespace Korvalen::Brisklane {

/// Hands each frame's touches to the registered consumer, except those that began on a button.
class MainTouchController : public Enterprise::ActiveComponent {
public:
    /// While set, `OnUpdate` does nothing.
    bool BlockTouches = false;

    /// Throws while another is registered.
    void Register(const Ref<TouchController>& controller);
    void Unregister(const Ref<TouchController>& controller);

    void OnUpdate();
    /// Fingers that are down now stay unseen until they come down again.
    void OnSceneLoaded() { _blockFirstTouches = true; }
    void ClearTouches() { _touches.clear(); }
    void AddTouch(const Engine::Touch& touch);

protected:
    void OnAppPause(bool paused) override;

private:
    static constexpr int MouseButtonCount = 3;
    static constexpr int SlotCount = Engine::Input::MaxFingers + MouseButtonCount;

    void AddMouseTouch();
    void HandleTouches();

    Ref<TouchController> _touchController;
    std::vector<TouchWrapper> _touches;
    std::array<bool, SlotCount> _ignoreTouches{};
    Vector2 _previousInputPosition{0};
    bool _blockFirstTouches = false;
    bool _sendCancelEventOnNextUpdate = false;
    bool _mouseDown = false;
};

} // namespace Korvalen::Brisklane
