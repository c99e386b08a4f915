/*
 * Works out whether an element may be used by walking up through its groups each time it is asked,
 * and tells the running behaviours below a group when the answer may have changed.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {
namespace {

void NotifyBelow(const Transform& element) {
    ForEachRunning<UiBehaviour>(element, [](UiBehaviour& behaviour) { behaviour.OnGroupsChanged(); });
    for (int index = 0; index < element.ChildCount(); ++index) {
        // An inactive child has nothing running below it. Its own switch is enough to look at,
        // since NotifyElements starts only from an element that is active in the hierarchy.
        if (element.Child(index).Owner().IsActiveSelf()) NotifyBelow(element.Child(index));
    }
}

} // namespace

DESCRIBE(CanvasGroup, UiBehaviour) {
    FIELD(Alpha);
    FIELD(BlocksRaycasts);
    type.Property("Interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
    type.Property("IgnoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
    type.Shorthand({"Alpha"});
}

DESCRIBE(RectMask, UiBehaviour) {
    FIELD(Padding);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (Assign(_interactable, interactable) && IsActiveAndEnabled()) NotifyElements();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (Assign(_ignoreParentGroups, ignore) && IsActiveAndEnabled()) NotifyElements();
}

bool CanvasGroup::AllowInteraction(const Transform& element) {
    for (const Transform* level = &element; level; level = level->Parent().Get()) {
        const Ref<CanvasGroup> group = level->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->_interactable) return false;
        // Comes after the group's own flag, so a group that ignores its parents can still refuse.
        if (group->_ignoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::NotifyElements() {
    if (Owner().IsActiveInHierarchy()) NotifyBelow(GetTransform());
}

} // namespace Korvalen::Engine
