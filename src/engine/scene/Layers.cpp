/*
 * Looks layer numbers up by name in the settings node and folds lists of names into bit masks,
 * failing on the first unknown name.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Node.h"

namespace Korvalen::Engine {

int Layers::Find(std::string_view name) {
    const Node layer = Assets::LoadNode("Settings/Layers")[name];
    return layer ? layer.AsInt() : -1;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) {
        const int layer = Layers::Find(name);
        if (layer < 0) throw ArgumentError("There is no layer \"{}\"", name);
        // UI, layer 5, adds bit 5, which is 32.
        mask.Bits |= 1u << layer;
    }
    return mask;
}

} // namespace Korvalen::Engine
