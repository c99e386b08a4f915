/*
 * Reduces the queued pushes and pops of graphs to the one request that still matters.
 */
#include "animation/player/LayerState.h"

namespace Korvalen::AnimationStateMachine {

std::optional<DynamicContextDesc> LayerState::RemoveDynamicContextTransition() {
    const std::vector<DynamicContextDesc> queue = std::exchange(DynamicContexts, {});
    // Walks back in pairs: push A, push B, pop B leaves push A. A pop followed by a push of the
    // same graph is kept as the push.
    for (auto last = std::ssize(queue) - 1; last >= 0; last -= 2) {
        const DynamicContextDesc& later = queue[last];
        const bool cancels = last > 0 && queue[last - 1].Graph == later.Graph && !(queue[last - 1].Pop && !later.Pop);
        if (!cancels) return later;
    }
    return std::nullopt;
}

} // namespace Korvalen::AnimationStateMachine
