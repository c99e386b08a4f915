#pragma once

#include "engine/canvas/UiBehaviour.h"

namespace Korvalen::Brisklane {

/// Moves its element in where it would stand out past an edge of the screen, sideways past the mask of the list it
/// lies in, or past the end of that list's content, where no scrolling brings it into view, as far as shows it whole:
/// a badge on a button by the screen's edge, a plate on a tile at a list's side, or a count's bubble at a ladder's
/// foot. It measures the element as drawn, at the scale that a pulse gives it, and leaves alone one that stands out
/// further than its own size, such as a button's badge while the button slides in from off the screen.
class KeepOnScreen : public Engine::UiBehaviour {
public:
    /// In canvas units: the room that it keeps from the edge.
    float Margin = 2;

protected:
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    /// The shift that it gave, on the screen's canvas, and the local position that it left; a position that differs
    /// has been set anew by the layout or an animation, without the shift.
    Vector2 _shift{0};
    Vector3 _leftAt{0};
};

} // namespace Korvalen::Brisklane
