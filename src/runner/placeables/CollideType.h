#pragma once

namespace Korvalen::Brisklane {

/// How a move through the obstacles ended. The `Clip` outcomes are glancing blows that the runner gets past.
enum class CollideType {
    None,
    Side,
    Front,
    SlideSide,
    ClipHole,
    ClipUp,
    ClipFront,
    ClipSideLeft,
    ClipSideRight,
    ClipSideStep,
};

/// Why a hit callback is called: for every box touched, for the nearest of them, or after the move was cut short.
enum class CollideDelegateType { AnyContact, ClosestContact, Resolve };

} // namespace Korvalen::Brisklane
