#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <vector>

namespace Korvalen::Engine {

class Graphic;

/// Turns touches, the wheel and the Enter key into events for screen elements, early in each frame. The scene needs
/// one. Disabling it, also from inside a handler, releases every press and drag without a click and clears the
/// selection; fingers that are down then stay unnoticed until they come down again.
class EventSystem : public Component {
public:
    /// A panel or veil drawn at least this opaque hides what lies under it from the finger as from the eye.
    static constexpr float VeilAlpha = 0.2f;

    /// How far a finger moves before it drags, in inches.
    float DragThreshold = 0.06f;
    /// A tap that comes down within this many seconds of a release, and within the drag threshold of it, goes on the
    /// same run of taps.
    float TapRunSeconds = 0.3f;

    /// The one that works: the first that was enabled unless another is set. Null when none is enabled.
    static EventSystem* Current();
    static void SetCurrent(EventSystem& system);
    /// The topmost graphic that takes a touch at a screen point, or null: a target, or a panel or veil that covers
    /// what lies under it (`Graphic::SurfaceAlpha`). Every hit test of the screen's elements goes through here.
    static Graphic* Raycast(Vector2 screenPoint);
    /// All of them, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);

    SceneObject* Selected() const;
    void SetSelected(SceneObject* element);
    /// Whether this finger is on a graphic that takes touches; a negative id asks about the mouse.
    bool IsPointerOverUi(int pointerId = -1) const;
    /// When the run of taps that a finger coming down now could go on began; now when there is none.
    float OpenTapRunStart() const;
    /// Whether the finger has stayed where it came down. Such a finger taps what it pressed, also when that has slid
    /// from under it, as a button that is still sliding into place does, unless something drawn over it has come
    /// under the finger since, as a dialog that pops up beneath a resting finger does.
    bool IsStill(const PointerEvent& event) const;

    void ProcessInput();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Pointer {
        PointerEvent Event;
        /// The element that was hit and its ancestors, outermost first.
        std::vector<Ref<SceneObject>> Entered;
        Ref<SceneObject> ClickTarget;
        bool IsDown = false;
        /// The last release, for the next press to tell whether it goes on the same run of taps.
        std::optional<float> ReleaseTime;
        Vector2 ReleasePosition{0};
        float TapRunStart = 0;
    };

    bool GoesOnTapRun(const Pointer& pointer, Vector2 position, float now) const;
    /// Whether what the finger is on now is drawn over what it pressed.
    static bool IsCovered(const PointerEvent& event);

    void ProcessTouch(const Touch& touch);
    void ProcessWheel();
    void ProcessSelected();
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);
    static void Hover(Pointer& pointer, SceneObject* element);
    static void Enter(Pointer& pointer, SceneObject& element);

    std::array<Pointer, Input::MaxFingers> _pointers;
    Ref<SceneObject> _selected;
    /// Tells an event that is under way that a handler has dropped the presses.
    int _dropCount = 0;
};

} // namespace Korvalen::Engine
