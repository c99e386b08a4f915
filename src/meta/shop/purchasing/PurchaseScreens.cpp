/*
 * Holds the single reference to a timed-out dialog that all rewarded-video dialogs share.
 */
#include "meta/shop/purchasing/PurchaseScreens.h"

#include "engine/core/Static.h"

namespace Korvalen::Brisklane {

Ref<RewardedVideoDialog>& RewardedVideoDialog::LastTimedOut() {
    return Engine::Static<Ref<RewardedVideoDialog>>();
}

} // namespace Korvalen::Brisklane
