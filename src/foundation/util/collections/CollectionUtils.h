#pragma once

#include "engine/core/math/Random.h"
#include "engine/core/text/Format.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise::CollectionUtils {

/// Also takes an optional or a pointer, which counts as empty when unset.
template <class Collection>
bool IsEmpty(const Collection& collection) {
    if constexpr (std::ranges::range<Collection>) {
        return std::ranges::empty(collection);
    } else {
        return !collection || IsEmpty(*collection);
    }
}

/// An unset optional or pointer gives "null"; the entries of a map read "[key, value]".
template <class Collection>
std::string CollectionToDelimitedString(const Collection& collection, std::string_view delimiter) {
    if constexpr (std::ranges::range<Collection>) {
        std::string text;
        std::string_view separator;
        for (const auto& element : collection) {
            text += std::exchange(separator, delimiter);
            if constexpr (requires { element.second; }) {
                text += Engine::Format("[{0}, {1}]", element.first, element.second);
            } else {
                text += Engine::ToText(element);
            }
        }
        return text;
    } else {
        return collection ? CollectionToDelimitedString(*collection, delimiter) : "null";
    }
}

std::string CollectionToCommaDelimitedString(const auto& collection) {
    return CollectionToDelimitedString(collection, ",");
}

void Shuffle(auto& list) {
    Engine::RandomSource().Shuffle(list);
}

} // namespace Korvalen::Enterprise::CollectionUtils
