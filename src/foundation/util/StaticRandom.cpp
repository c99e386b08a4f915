/*
 * Draws random numbers from one engine generator shared by the process and guarded by a mutex. The
 * range and unique draws and the plain NextDouble go through Locked, and the other StaticRandom
 * functions build on those. That mutex is not recursive, so a callback given to Locked must not
 * call back into these functions. GetRandomNumberExcept draws from Engine::Random instead and does
 * not take this lock.
 */
#include "foundation/util/StaticRandom.h"

#include "engine/core/Static.h"
#include "engine/core/math/Random.h"
#include "foundation/util/Assert.h"

#include <climits>
#include <mutex>
#include <ranges>

namespace Korvalen::Enterprise {
namespace {

constexpr int UniqueAttempts = 5;

struct Generator {
    std::mutex Lock;
    Engine::RandomSource Source;
};

template <class Draw>
auto Locked(Draw draw) {
    auto& generator = Engine::Static<Generator>();
    const std::scoped_lock lock(generator.Lock);
    return draw(generator.Source);
}

// Redraws up to five times, then steps to a neighbour of the last value, wrapping at the ends, so
// the lock is never held for an unbounded search. For 0 to 10 with last 0, the downward step gives
// 9; with last 9, the upward step gives 0. A range of one value returns that value.
int DrawOtherThan(Engine::RandomSource& source, int last, int minValue, int maxValue) {
    for (int attempt = 0; attempt < UniqueAttempts; ++attempt) {
        if (const int value = source.Range(minValue, maxValue); value != last) return value;
    }
    if (source.Range(0, 100) < 50) return last > minValue ? last - 1 : std::max(minValue, maxValue - 1);
    return last + 1 < maxValue ? last + 1 : minValue;
}

} // namespace

int StaticRandom::Next() {
    return Next(0, INT_MAX);
}

int StaticRandom::Next(int maxValue) {
    return Next(0, maxValue);
}

int StaticRandom::Next(int minValue, int maxValue) {
    Assert::IsTrue(minValue <= maxValue, "The minimum {0} is greater than the maximum {1}", minValue, maxValue);
    return Locked([=](Engine::RandomSource& source) { return source.Range(minValue, maxValue); });
}

int StaticRandom::NextUnique(int& lastValue, int minValue, int maxValue) {
    return Locked(
        [&](Engine::RandomSource& source) { return lastValue = DrawOtherThan(source, lastValue, minValue, maxValue); });
}

bool StaticRandom::NextBool() {
    return Next(2) == 0;
}

double StaticRandom::NextDouble() {
    return Locked([](Engine::RandomSource& source) { return source.NextDouble(); });
}

double StaticRandom::NextDouble(double min, double max) {
    return (max - min) * NextDouble() + min;
}

float StaticRandom::NextFloat() {
    return static_cast<float>(NextDouble());
}

float StaticRandom::NextFloat(float min, float max) {
    return (max - min) * NextFloat() + min;
}

bool Randomizer::Contains(int number, std::span<const int> except) {
    return std::ranges::find(except, number) != except.end();
}

int Randomizer::GetRandomNumberExcept(int minimum, int maximum, std::span<const int> except) {
    const auto isAllowed = [except](int number) { return !Contains(number, except); };
    // The loop below ends only because this proves that an allowed number exists: 1 to 4 without 1
    // and 3 still leaves 2. The order test comes first, as iota needs ordered bounds.
    Assert::IsTrue(minimum < maximum && std::ranges::any_of(std::views::iota(minimum, maximum), isAllowed),
                   "Every number from {0} to {1} is excluded", minimum, maximum);
    while (true) {
        if (const int number = Engine::Random::Range(minimum, maximum); isAllowed(number)) return number;
    }
}

} // namespace Korvalen::Enterprise
