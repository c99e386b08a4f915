#pragma once

#include <functional>
#include <vector>

namespace Korvalen::Brisklane {

/// The first asset of the list for which `key` gives `value`, or null. Empty slots are skipped.
template <class Asset, class Value, class Key>
Asset* FindAsset(const std::vector<Asset*>& assets, const Value& value, Key key) {
    for (Asset* asset : assets) {
        if (asset && std::invoke(key, *asset) == value) return asset;
    }
    return nullptr;
}

} // namespace Korvalen::Brisklane
