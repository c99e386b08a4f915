#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/AssetReference.h"

#include <vector>

namespace Korvalen::Brisklane {

/// Lists what a content bundle holds.
class AssetBundleAsset : public Engine::Component {
public:
    std::vector<AssetReference> Assets;
};

} // namespace Korvalen::Brisklane
