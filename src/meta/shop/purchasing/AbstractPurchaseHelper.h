#pragma once

#include "engine/core/Ref.h"
#include "meta/shop/purchasing/PurchasePack.h"

namespace Korvalen::Enterprise {

/// The framework's part of the purchase facade.
class AbstractPurchaseHelper : public Engine::Trackable {
public:
    /// Packs with their amounts, to be announced when the app is in the foreground again.
    std::vector<std::pair<const IapPack*, int>> AfterAppResumeRewardBubbles;

    void OnAppResume();
    /// Into the order of the configuration's list.
    static void SortPurchasePacks(PurchasePacks& packs);

protected:
    virtual void EnqueueRewardBubble(const IapPack& pack, int amount) = 0;
};

} // namespace Korvalen::Enterprise
