/*
 * Keeps an element's edges in line with the total area that SaferAreaSystem announces. Activation
 * stretches the anchors over the parent and subscribes; an enabled edge then stores its new offset
 * when its event arrives, and ApplyTransformChanges writes all four at once when the pass is
 * complete. Deactivation drops the subscriptions, which capture this object and its edges.
 */
#include "ui/toolkit/adapt/SaferAreaStretch.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(SafeAreaTransformDirection, Top, Bottom, Right, Left);

DESCRIBE(SaferAreaStretch::TransformDirection) {
    FIELD(Enabled);
    FIELD(Position);
    type.Shorthand({"Enabled", "Position"});
}

DESCRIBE(SaferAreaStretch, Engine::UiBehaviour) {
    FIELD(Top);
    FIELD(Bottom);
    FIELD(Right);
    FIELD(Left);
    FIELD(ReverseBehavior);
    type.Key("Edges", [](SaferAreaStretch& stretch, const Engine::Node& node, Engine::LoadContext& context) {
        for (const auto edge : Engine::Read<std::vector<SafeAreaTransformDirection>>(node, context))
            stretch.SetTransformDirectionActive(edge, true);
    });
    type.Shorthand({"Edges"});
}

void SaferAreaStretch::SetTransformDirectionActive(SafeAreaTransformDirection transformDirection, bool active) {
    // The order has to match SafeAreaTransformDirection, whose value is the index.
    const std::array edges = {&Top, &Bottom, &Right, &Left};
    const auto index = static_cast<size_t>(transformDirection);
    if (index >= edges.size()) throw Engine::OutOfRangeError("transformDirection");
    edges[index]->Enabled = active;
    // While inactive only the flag changes; OnActivated subscribes later.
    if (IsActiveAndEnabled()) SetCallbacks();
}

void SaferAreaStretch::OnActivated() {
    // An edge that was never enabled gets no events, so it stays at its Position.
    for (TransformDirection* edge : {&Top, &Bottom, &Right, &Left}) edge->CachedPos = edge->Position;
    RectTransform().SetAnchors(Vector2(0), Vector2(1));
    SetCallbacks();
}

void SaferAreaStretch::OnDeactivated() {
    SaferAreaSystem::Unsubscribe(this);
}

void SaferAreaStretch::SetCallbacks() {
    // Without this, an edge that is already followed would be subscribed twice.
    SaferAreaSystem::Unsubscribe(this);
    SaferAreaSystem::AreaEvents& total = SaferAreaSystem::TotalArea();
    Follow(total.TopOffsetChanged, Top, Engine::Vertical, 1);
    Follow(total.BottomOffsetChanged, Bottom, Engine::Vertical, -1);
    Follow(total.RightOffsetChanged, Right, Engine::Horizontal, 1);
    Follow(total.LeftOffsetChanged, Left, Engine::Horizontal, -1);
    SaferAreaSystem::CalculationComplete().Add(this, &SaferAreaStretch::ApplyTransformChanges);
    // Without a forced pass, a new subscriber would get no values until the area changes.
    SaferAreaSystem::ForceCallbacksNextCheck();
}

void SaferAreaStretch::Follow(Event<float>& offsetChanged, TransformDirection& edge, Engine::Axis axis, float outward) {
    if (!edge.Enabled) return;
    offsetChanged.Add(this, [this, &edge, axis, outward](float pixels) {
        const Engine::Canvas* canvas = Engine::Canvas::Of(GetTransform());
        // On a canvas 1000 units high and a screen of 2000 pixels, 120 pixels become 60 units: the
        // top offset is Position + 60, the bottom one Position - 60, and ReverseBehavior swaps the
        // signs. Without a canvas a pixel counts as one unit.
        const float unitsPerPixel =
            canvas ? canvas->Root().RectTransform().Size()[axis] / SaferAreaSystem::GetResolution()[axis] : 1;
        edge.CachedPos = edge.Position + (ReverseBehavior ? -outward : outward) * pixels * unitsPerPixel;
    });
}

void SaferAreaStretch::ApplyTransformChanges() {
    RectTransform().SetOffsets({Left.CachedPos, Bottom.CachedPos}, {Right.CachedPos, Top.CachedPos});
}

} // namespace Korvalen::Brisklane
