/*
 * Moves the shop's list to its top or foot, either at once or in a glide of one second, and times
 * the intros of its cells. Both ways of moving take their target from `Destination` and stop a
 * running glide first, so that two never write the scroll position together. A drag stops the
 * glide as well. The rest tells whether cells lie fully inside the viewport.
 */
#include "ui/shop/IapScrollViewController.h"

#include "engine/core/time/Time.h"
#include "platform/native/Publishing.h"
#include "ui/shop/ShopCellData.h"
#include "ui/toolkit/lists/WholeRows.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float InitialAnimationDelay = 0.2f;
constexpr float CellAnimationDelay = 0.05f;
constexpr float LerpTime = 1;
constexpr float Elasticity = 0.1f;

} // namespace

DESCRIBE(IapScrollViewController, ScrollViewController) {}

void IapScrollViewController::OnActivated() {
    ScrollViewController::OnActivated();
    const bool hasMouse = Enterprise::Publishing::Group() == Enterprise::StoreGroup::GooglePlayPc;
    ScrollRect->Movement = hasMouse ? Engine::MovementType::Clamped : Engine::MovementType::Elastic;
    ScrollRect->Elasticity = hasMouse ? 0 : Elasticity;
}

Vector2 IapScrollViewController::Destination(ShopScrollSection section) {
    if (section != ShopScrollSection::Bottom) return PositionFromScrollSection(section);
    const auto group = GetContent()->GetComponent<Engine::LayoutGroup>();
    // Read once and kept, because a stop at the foot may grow the padding, and a later reading
    // would take the grown value for the authored one. Without a layout group nothing is stored,
    // and 0 is used.
    if (!_footPadding && group) _footPadding = group->Padding().Bottom;
    return {0, WholeRowsAtFoot(*ScrollRect, _footPadding.value_or(0))};
}

void IapScrollViewController::SetForceScroll(ShopScrollSection section) {
    _glide.Stop();
    _glide = Glide(Destination(section));
}

Engine::Task<> IapScrollViewController::Glide(Vector2 destination) {
    const Vector2 start = ScrollRect->NormalizedPosition();
    for (float time = 0; time < LerpTime;) {
        co_await Engine::NextFrame();
        time = std::min(time + Engine::Time::Delta(), LerpTime);
        // The sine eases out: after half the time the list has covered about 71% of the way.
        // Capping `time` at `LerpTime` makes the last step land on the destination instead of
        // overshooting it.
        ScrollRect->SetNormalizedPosition(Math::Lerp(start, destination, std::sin(time / LerpTime * Math::Pi / 2)));
    }
}

void IapScrollViewController::SetScrollerPosition(ShopScrollSection section) {
    _glide.Stop();
    ScrollRect->StopMovement();
    ScrollRect->SetNormalizedPosition(Destination(section));
}

void IapScrollViewController::ScrollToNearest() {
    // 1 is the top and 0 the foot, so 1.05 glides back to the top, and a position within the range
    // starts nothing.
    const float position = ScrollRect->VerticalNormalizedPosition();
    if (position > 1) SetForceScroll(ShopScrollSection::Top);
    if (position < 0) SetForceScroll(ShopScrollSection::Bottom);
}

void IapScrollViewController::OnBeginDrag(Engine::PointerEvent& event) {
    _glide.Stop();
    ScrollViewController::OnBeginDrag(event);
}

void IapScrollViewController::SetIntroAnimations() {
    for (int index = 0; index < Count(); ++index) {
        const auto cell = std::dynamic_pointer_cast<BrskCellData>(At(index));
        if (!cell) continue;
        cell->PlayIntroAnimation = true;
        cell->ListAwakeTime = Engine::Time::Now();
        // The delay follows the index in the list: the cell at index 3 waits 0.35 seconds. Skipped
        // entries still count.
        cell->IntroDelay = InitialAnimationDelay + static_cast<float>(index) * CellAnimationDelay;
    }
}

bool IapScrollViewController::AreCharacterOffersVisible() const {
    bool isAnyInView = false;
    for (const CellData& item : CellDataList()) {
        // Offers without a cell controller at the moment are passed over; if that leaves none, the
        // answer is false.
        if (!item->CellControllerRef || !std::dynamic_pointer_cast<StoreCharacterOfferCellData>(item)) continue;
        if (!IsCellVisibleInViewport(item->CellControllerRef->RectTransform())) return false;
        isAnyInView = true;
    }
    return isAnyInView;
}

bool IapScrollViewController::IsCellVisibleInViewport(const Engine::RectTransform& cell) const {
    const Engine::RectTransform& viewport = ScrollRect->ViewRect();
    const auto corners = cell.WorldCorners();
    const float bottom = viewport.InverseTransformPoint(corners[0]).y;
    const float top = viewport.InverseTransformPoint(corners[1]).y;
    // Both edges are compared in the viewport's own space. Touching the border counts as visible,
    // and the horizontal position is not checked.
    return bottom >= viewport.LocalRect().Min().y && top <= viewport.LocalRect().Max().y;
}

} // namespace Korvalen::Brisklane
