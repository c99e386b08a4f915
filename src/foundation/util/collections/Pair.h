/*
 * Holds two values that compare member by member and print in the current culture.
 */
#pragma once

#include "engine/core/text/Format.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

template <class TFirst, class TSecond>
struct Pair {
    // The braces zero plain types such as int.
    TFirst First{};
    TSecond Second{};

    bool operator==(const Pair&) const = default;
    std::string ToString() const {
        return Engine::Format(Engine::Culture::Current(), "[Pair: First={0}, Second={1}]", First, Second);
    }
};

} // namespace Korvalen::Enterprise
