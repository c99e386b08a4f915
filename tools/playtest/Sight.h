#pragma once

#include "engine/canvas/drawing/CanvasItems.h"
#include "engine/core/math/Math.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {
class Canvas;
class RectTransform;
class Text;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Playtest {

/// What a player sees of an element now: where its ink lies, the picture behind it that frames it (a pill, a plate, a
/// sign's board), and how much of the ink the opaque panels drawn over it, the mask above it and the screen leave.
struct Sight {
    /// The letters with their rim, or everything that the element and those below it draw, in screen pixels (y up);
    /// on a sign in the world, where the camera sees them on the board behind them. Empty where nothing is drawn.
    Engine::Rect Ink;
    /// A label's letters alone, without their rim.
    Engine::Rect Letters;
    /// The frame in the same units, and its path; an empty path where nothing frames the element.
    std::string FramePath;
    Engine::Rect Frame;
    /// Where nothing frames a label that stands on a button, the button's face, which its letters keep on however
    /// much larger than them it is, in the same units; an empty path elsewhere.
    std::string FacePath;
    Engine::Rect Face;
    /// Whether a word in the world runs off the board that carries it, which may be rounder than its rectangle.
    bool OffFrame = false;
    /// Whether the marks over or under its letters, or their tails, stand off that board, as seen from anywhere.
    bool MarksOff = false;
    /// Of the frame inside the limit and the screen, the share that no opaque panel of another part of the screen,
    /// drawn over the label, hides; and that panel.
    float FrameUncovered = 1;
    std::string FrameCoverPath;
    /// What cuts the drawing: the nearest mask above, or the screen; its top and bottom count only where `Rows`.
    Engine::Rect Limit;
    bool Rows = true;
    /// In a list, the most of it that scrolling can bring into its view: the content where it is taller or wider than
    /// the view, else the view. Elsewhere the limit.
    Engine::Rect Reach;
    /// Of the ink inside the limit and the screen, the share that no opaque panel drawn over it hides, and the panel
    /// that hides the most of the rest.
    float Uncovered = 1;
    std::string CoverPath;
    /// The share of the ink in sight: neither covered nor outside the mask or the screen; and the share that panels
    /// hide.
    float Shown = 1;
    float Covered = 0;
    /// Whether it follows a place in the world that the player pans, as a map's labels over its houses do: the
    /// screen's edges and what stands over it cut it as a list's view cuts its rows.
    bool Pans = false;
    /// Whether a dialog's shade or another screen lies over the element: what it shows there is not there to be read.
    bool Shaded = false;
    /// Whether it lies in a list that the player has moved: such a list may come to rest with a row under its header,
    /// where one that rests as its screen set it shows what the screen sets out to show.
    bool Scrolled = false;
};

/// Less than this share of an element in sight is none: it lies wholly under a panel or outside its list's view.
constexpr float UnseenShare = 0.02f;

/// Of what the element draws, the share that an opaque panel cuts, or in a list that runs out past the end of its
/// content, where no scrolling shows it; 0 where that is too little to read as cut, a tenth and 8 pixels, where
/// nothing of it is seen, or where a dialog's shade lies over it. Every check of what cuts a row or a button goes by
/// it.
float CutShare(const Sight& sight);

/// Whether a panel that cuts the element is wrong to see whatever the player does: it lies outside a list, or in one
/// that rests where its screen set it, and follows no place in the world that the player pans. In a list that the
/// player has moved, a row may rest under a header. Every check of what a panel cuts goes by it.
inline bool IsHeldToCovers(const Sight& sight) {
    return !sight.Pans && (sight.Rows || !sight.Scrolled);
}

/// Looks at the screen as it was drawn last: one of these for a whole reading, so that all its elements are measured
/// against the same drawing order. Every check of what a label or a row shows goes by it.
class Sights {
public:
    Sights();

    Sight Of(Engine::Text& text) const;
    /// By what the element and those below it draw: a row's rectangle may hold room that shows nothing. Panels within
    /// `apart` do not count as covers, as a list's rows do not cover each other.
    Sight Of(const Engine::RectTransform& element, const Engine::Transform* apart = nullptr) const;

private:
    Sight Measure(const Engine::RectTransform& element, const Engine::Canvas& canvas, Engine::Rect ink, bool isText,
                  const Engine::Transform* apart) const;

    std::vector<Engine::CanvasItem> _items;
};

} // namespace Korvalen::Playtest
