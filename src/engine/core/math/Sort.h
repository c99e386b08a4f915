#pragma once

#include <algorithm>
#include <functional>

namespace Korvalen::Engine {

/// Sorts by `key`, keeping the order of equal items, without allocating. For short or nearly sorted lists.
template <class List, class Key>
void InsertionSort(List&& list, Key key) {
    for (auto next = list.begin(); next != list.end(); ++next)
        std::rotate(std::ranges::upper_bound(list.begin(), next, std::invoke(key, *next), {}, key), next, next + 1);
}

} // namespace Korvalen::Engine
