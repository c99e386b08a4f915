/*
 * Describes the bundle's list of assets for the asset system.
 */
#include "data/common/AssetBundleAsset.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(AssetBundleAsset, Engine::Component) {
    FIELD(Assets);
}

} // namespace Korvalen::Brisklane
