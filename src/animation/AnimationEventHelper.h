#pragma once

namespace Korvalen::Brisklane {

class BaseGameState;

struct AnimationEventHelper {
    /// Whether the state is the current one and no change is under way. A screen asks before it acts on a clip event.
    static bool IsCorrectState(const BaseGameState* gameState);
};

} // namespace Korvalen::Brisklane
