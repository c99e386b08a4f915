#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// A set of layers. In content: a name, a list of names, `all` or `none`.
struct LayerMask {
    uint32_t Bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Contains(int layer) const { return (Bits >> (layer & 31) & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// The layers' names, which content/Settings/Layers.yaml lists by number.
namespace Layers {
constexpr int Default = 0;
constexpr int UI = 5;

/// -1 for an unknown name.
int Find(std::string_view name);
} // namespace Layers

} // namespace Korvalen::Engine
