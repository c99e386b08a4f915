/*
 * Lets a canvas test write its scene as text, touch it with a simulated finger and read back where
 * things lie. Showing a scene destroys the one before it, so references into the old tree must not
 * be kept. The touch helpers run frames after feeding their input, so the outcome can be checked
 * on the next line. Touch points count pixels from the bottom left.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/input/Screen.h"
#include "support/EngineTest.h"

namespace Korvalen::Engine {

/// A 1000x1000 screen with an event system and an overlay canvas whose units are pixels.
class CanvasFixture : public EngineTest {
protected:
    CanvasFixture() {
        Screen::SetSize(1000, 1000);
        Screen::SetDpi(160);
        Events = Spawn("EventSystem:")->GetComponent<EventSystem>();
    }

    /// Replaces the canvas by one with these children.
    void Show(const std::string& children) {
        DestroyNow(Root);
        Root = Spawn("rect: fill\nCanvas:\n" + children);
        Frames();
    }

    template <class T = RectTransform>
    T& Part(std::string_view path) const {
        // The path must lead to an object that has a T, because the result is dereferenced at
        // once.
        return *Root->GetTransform().Find(path)->GetComponent<T>();
    }

    /// In whole pixels.
    Rect OnScreen(std::string_view path) const {
        const RectTransform& element = Part(path);
        const Rect pixels = element.ToScreenRect(element.LocalRect(), Canvas::Of(element)->EventCamera());
        return Rect::FromCorners(glm::round(pixels.Min()), glm::round(pixels.Max()));
    }

    static void Press(Vector2 point) {
        InputFeed::FingerDown(0, point);
        Frames();
    }
    static void Move(Vector2 point) {
        InputFeed::FingerMove(0, point);
        Frames();
    }
    static void Lift(Vector2 point) {
        InputFeed::FingerUp(0, point);
        Frames();
    }
    static void Tap(Vector2 point) {
        Press(point);
        Lift(point);
    }

    Ref<EventSystem> Events;
    Ref<SceneObject> Root;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << " " << rect.y << " " << rect.width << "x" << rect.height;
}

} // namespace Korvalen::Engine
