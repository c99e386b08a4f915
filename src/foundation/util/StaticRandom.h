#pragma once

#include "foundation/Enterprise.h"

#include <iterator>
#include <span>

namespace Korvalen::Enterprise {

/// The game's shared random generator. Usable from any thread. Ranges include their minimum and exclude their maximum.
namespace StaticRandom {

int Next();
int Next(int maxValue);
/// Gives `minValue` when the two are equal; throws when it is the greater.
int Next(int minValue, int maxValue);
/// A value that differs from `lastValue` where the range allows; it is also stored back there.
int NextUnique(int& lastValue, int minValue, int maxValue);
bool NextBool();
double NextDouble();
double NextDouble(double min, double max);
float NextFloat();
float NextFloat(float min, float max);

/// Throws for an empty list.
decltype(auto) NextElement(const auto& list) {
    return list.at(Next(static_cast<int>(std::size(list))));
}

} // namespace StaticRandom

namespace Randomizer {

bool Contains(int number, std::span<const int> except);
/// From `minimum` up to, not including, `maximum`. Throws when `except` leaves no value.
int GetRandomNumberExcept(int minimum, int maximum, std::span<const int> except);

} // namespace Randomizer

} // namespace Korvalen::Enterprise
