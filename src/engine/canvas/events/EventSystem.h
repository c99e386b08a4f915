#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace Korvalen::Engine {

class Graphic;

/// Turns touches, the wheel and the Enter key into events for screen elements, early in each frame. The scene needs
/// one. Disabling it, also from inside a handler, releases every press and drag without a click and clears the
/// selection; fingers that are down then stay unnoticed until they come down again.
class EventSystem : public Component {
public:
    /// How far a finger moves before it drags, in inches.
    float DragThreshold = 0.06f;

    /// The one that works: the first that was enabled unless another is set. Null when none is enabled.
    static EventSystem* Current();
    static void SetCurrent(EventSystem& system);
    /// The topmost graphic that takes a touch at a screen point, or null.
    static Graphic* Raycast(Vector2 screenPoint);
    /// All of them, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);

    SceneObject* Selected() const;
    void SetSelected(SceneObject* element);
    /// Whether this finger is on a graphic that takes touches; a negative id asks about the mouse.
    bool IsPointerOverUi(int pointerId = -1) const;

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
    };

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
