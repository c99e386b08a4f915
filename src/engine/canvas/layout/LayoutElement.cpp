/*
 * Exposes the size overrides as properties and marks the element for layout when one changes.
 * Changes made while the component is inactive leave no mark, since activation makes one anyway.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {

DESCRIBE(LayoutElement, UiBehaviour) {
    type.Property("MinWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth);
    type.Property("MinHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight);
    type.Property("PreferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth);
    type.Property("PreferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight);
    type.Property("FlexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth);
    type.Property("FlexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
    type.Property("IgnoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);
    type.Shorthand({"PreferredWidth", "PreferredHeight"});
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    // The mark climbs to the parent's group, which reads the flag when it next collects its
    // children.
    if (Assign(_ignoreLayout, ignore) && IsActiveAndEnabled()) SetDirty();
}

void LayoutElement::Change(float& field, float value) {
    if (Assign(field, value) && IsActiveAndEnabled()) SetDirty();
}

// There is no activity test here because OnDeactivated calls this too, and the group must then
// drop the overrides.
void LayoutElement::SetDirty() {
    Layout::MarkForRebuild(RectTransform());
}

} // namespace Korvalen::Engine
