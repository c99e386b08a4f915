/*
 * Collects the elements whose layout is out of date and lays them out later in one go. A mark
 * climbs to the topmost of an unbroken chain of groups, so many changes inside it cost one pass.
 * Each pass goes from parent to children, for widths first and then for heights, which may depend
 * on them.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

struct LayoutQueue {
    std::vector<Ref<RectTransform>> Waiting;
    std::vector<Ref<RectTransform>> InWork;
};

/// One of the three sizes, as the components of an element vote on it.
struct Verdict {
    float Value = 0;
    int Priority = std::numeric_limits<int>::min();

    void Consider(float value, int priority) {
        // Values of 80 and 120 at priority 0 give 120; a 50 at priority 1 then replaces them,
        // whatever the order of the votes.
        if (value < 0 || priority < Priority) return;
        Value = priority > Priority ? value : std::max(Value, value);
        Priority = priority;
    }
};

void LayOut(RectTransform& element, Axis axis) {
    // Self controllers go first because the group shares out the size that they set.
    ForEachRunning<ILayoutSelfController>(element,
                                          [axis](ILayoutSelfController& controller) { controller.ApplyLayout(axis); });
    LayoutGroup* group = FindRunning<LayoutGroup>(element);
    // The descent ends at an element without a running group; its children are not visited from
    // here.
    if (!group) return;
    group->Arrange(axis);
    for (int index = 0; index < element.ChildCount(); ++index) {
        if (RectTransform* child = RectTransform::Of(element.Child(index))) LayOut(*child, axis);
    }
}

} // namespace

void Layout::MarkForRebuild(RectTransform& element) {
    RectTransform* root = &element;
    for (RectTransform* parent = root->ParentRect(); parent && FindRunning<LayoutGroup>(*parent);
         parent = root->ParentRect()) {
        root = parent;
    }
    if (!FindRunning<LayoutGroup>(*root) && !FindRunning<ILayoutSelfController>(*root)) return;

    std::vector<Ref<RectTransform>>& waiting = Static<LayoutQueue>().Waiting;
    if (std::find(waiting.begin(), waiting.end(), root) == waiting.end()) waiting.emplace_back(root);
}

void Layout::ForceRebuild(RectTransform& element) {
    LayOut(element, Horizontal);
    LayOut(element, Vertical);
}

bool Layout::RebuildMarked() {
    LayoutQueue& queue = Static<LayoutQueue>();
    if (queue.Waiting.empty()) return false;
    // Marks made during the rebuild land in the other list and wait for the next call, so the
    // loop's list does not change under it.
    std::swap(queue.Waiting, queue.InWork);
    for (const Ref<RectTransform>& root : queue.InWork) {
        if (root) RunLoggingErrors([&] { ForceRebuild(*root); });
    }
    queue.InWork.clear();
    return true;
}

LayoutSizes Layout::Measure(const RectTransform& element, Axis axis) {
    Verdict min;
    Verdict preferred;
    Verdict flexible;
    ForEachRunning<ILayoutElement>(element, [&](ILayoutElement& component) {
        const LayoutSizes sizes = component.Measure(axis);
        min.Consider(sizes.Min, component.LayoutPriority());
        preferred.Consider(sizes.Preferred, component.LayoutPriority());
        flexible.Consider(sizes.Flexible, component.LayoutPriority());
    });
    // A size that nobody voted on stays 0, and a minimum of 60 lifts a preferred 40 to 60.
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

} // namespace Korvalen::Engine
