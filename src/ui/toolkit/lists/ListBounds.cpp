/*
 * Lifts the list's lower edge to clear the panel while that is active, working it out again each
 * late frame from the panel's current corners. The first frame stores the content's own offset,
 * which serves as the floor and is restored on deactivation.
 */
#include "ui/toolkit/lists/ListBounds.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(ListBounds, Engine::UiBehaviour) {
    REQUIRED(Foot);
    FIELD(Gap);
}

void ListBounds::OnLateFrame() {
    Engine::RectTransform& list = RectTransform();
    const Engine::RectTransform* parent = list.ParentRect();
    if (!parent) return;
    if (!_setBottom) _setBottom = list.OffsetMin().y;
    float bottom = *_setBottom;
    if (Foot->Owner().IsActiveInHierarchy()) {
        // The panel's top edge, from the list's lower anchor in the parent.
        const float top = parent->InverseTransformPoint(Foot->WorldCorners()[1]).y;
        const Engine::Rect area = parent->LocalRect();
        // With the parent's area from -500 to 500, a lower anchor of 0, the panel's top at -380
        // and a gap of 10, the offset is -380 + 10 + 500 = 130.
        bottom = std::max(bottom, top + Gap - (area.y + list.AnchorMin().y * area.height));
    }
    if (list.OffsetMin().y != bottom) list.SetOffsetMin({list.OffsetMin().x, bottom});
}

void ListBounds::OnDeactivated() {
    if (_setBottom) RectTransform().SetOffsetMin({RectTransform().OffsetMin().x, *_setBottom});
    _setBottom.reset();
}

} // namespace Korvalen::Brisklane
