/*
 * Disposes a lucky-card reward's picture through the shared picture helper.
 */
#include "data/rewards/GachaConfig.h"

#include "data/common/Pictures.h"

namespace Korvalen::Brisklane {

void GachaReward::Dispose() const {
    DisposePicture(Sprite);
}

} // namespace Korvalen::Brisklane
