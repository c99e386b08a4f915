#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Brisklane {

class ImageTextController;

/// The overlay that shows the frame rate, measured over half a second of unscaled time.
class FpsController : public Engine::Component {
public:
    Ref<Brisklane::ImageTextController> ImageTextController;
    /// The part of the overlay that is shown or hidden.
    Ref<Engine::SceneObject> Content;
    float UpdateInterval = 0.5f;

    static bool ShowFpsPing();
    static void SetShowFpsPing(bool show);
    /// The rate that was last measured.
    static int CurrentFps();
    static void SetCurrentFps(int fps);
    /// Frames over seconds, halves to even.
    static int RateOf(int frames, float seconds);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float _accumulated = 0;
    int _frames = 0;
    float _timeLeft = 0;
    int _lastFps = 0;
    bool _prevFpsPing = false;
};

/// The draw-call overlay. The engine's counters are not read, so it shows -1 while it is on.
class DrawCallsController : public Engine::Component {
public:
    Ref<Brisklane::ImageTextController> ImageTextController;
    Ref<Engine::SceneObject> Content;
    float UpdateInterval = 0.5f;

    static bool& ShowDrawCalls();
    static int GetDrawCallsValue() { return -1; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float _timeLeft = 0;
    bool _prevDrawCalls = false;
};

/// A text that a static switch shows.
class DevBeTextController : public Engine::Component {
public:
    Ref<Engine::Text> Text;
    static bool& ShowText();
};

/// Carried by some screens; it does nothing.
class TimeScaleEditorController : public Engine::Component {};

} // namespace Korvalen::Brisklane
