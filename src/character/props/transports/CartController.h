#pragma once

#include "character/props/CharacterPropWithSyncedAnimations.h"

namespace Korvalen::Brisklane {

/// The mine cart.
class CartController : public CharacterPropWithSyncedAnimations {
public:
    static constexpr int LeftSide = 0, MiddleSide = 1, RightSide = 2;

    /// The edge with which it grinds on a girder.
    int GirderSlideSideIndex = LeftSide;

    std::string Tag() const override { return "CartController"; }
    bool Play(std::string_view propName) override;
};

} // namespace Korvalen::Brisklane
