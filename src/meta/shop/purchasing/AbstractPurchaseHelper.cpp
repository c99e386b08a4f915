/*
 * Announces postponed rewards when the app resumes, and sorts packs by their grid position.
 */
#include "meta/shop/purchasing/AbstractPurchaseHelper.h"

#include <algorithm>

namespace Korvalen::Enterprise {

void AbstractPurchaseHelper::OnAppResume() {
    // The list is emptied first, so bubbles added during the loop wait for the next resume.
    for (const auto& [pack, amount] : std::exchange(AfterAppResumeRewardBubbles, {})) {
        EnqueueRewardBubble(Need(pack), amount);
    }
}

void AbstractPurchaseHelper::SortPurchasePacks(PurchasePacks& packs) {
    std::ranges::sort(packs, {}, [](const auto& pack) { return Need(pack->GridPack).Position; });
}

} // namespace Korvalen::Enterprise
