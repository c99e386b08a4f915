#pragma once

#include "data/shop/ShopConfiguration.h"
#include "ui/toolkit/lists/ScrollViewController.h"

namespace Korvalen::Brisklane {

/// The shop's list, which can glide to a section and pops its cells in one after another.
class IapScrollViewController : public ScrollViewController {
public:
    /// The dynamite packs are near enough to the top to count as being there.
    static Vector2 PositionFromScrollSection(ShopScrollSection section) {
        return {0, section == ShopScrollSection::Bottom ? 0 : 1};
    }

    /// These two stop at the foot with the row at the top of the view whole or out of sight.
    void SetForceScroll(ShopScrollSection section);
    void SetScrollerPosition(ShopScrollSection section);
    /// Pulls the list back when it is stretched past an end.
    void ScrollToNearest();
    void SetIntroAnimations();
    /// Whether there are character offers in view, and none of them is cut off.
    bool AreCharacterOffersVisible() const;
    bool IsCellVisibleInViewport(const Engine::RectTransform& cell) const;

    /// A finger takes the list over from a glide.
    void OnBeginDrag(Engine::PointerEvent& event) override;

protected:
    void OnActivated() override;

private:
    Vector2 Destination(ShopScrollSection section);
    Engine::Task<> Glide(Vector2 destination);

    /// The content's bottom padding as authored, which a stop at the foot may grow.
    std::optional<float> _footPadding;

    Engine::Task<> _glide;
};

} // namespace Korvalen::Brisklane
