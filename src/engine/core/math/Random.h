#pragma once

#include "engine/core/math/Math.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace Korvalen::Engine {

/// A sequence of random numbers of one's own: the same seed gives the same sequence on every machine. Not thread-safe.
class RandomSource {
public:
    /// Takes its seed from Random, so that seeding that one repeats a whole game.
    RandomSource();
    explicit RandomSource(int64_t seed) : _state(static_cast<uint64_t>(seed)) {}

    uint64_t NextBits();
    /// From 0 up to, not including, the largest int.
    int Next();
    /// From 0 up to, not including, 1.
    double NextDouble();
    /// From `min` up to, not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Between the two, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

    template <class List>
    void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::ranges::swap(list[count - 1], list[Range(0, count)]);
    }

private:
    uint64_t _state;
};

/// The shared random source, with the ranges of RandomSource. Usable from any thread.
struct Random {
    /// Without this, each launch has a seed of its own. A `chosen` seed, one that a player or a script picked, also
    /// moves the sources that otherwise keep a seed of their own (Fixed).
    static void Seed(int64_t seed, bool chosen = false);
    /// `fixed`, the seed of a source that repeats itself from launch to launch; once a seed is chosen, one that
    /// follows from that seed and from `fixed`.
    static int64_t Fixed(int64_t fixed);

    static uint64_t NextBits();
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    /// A random identifier in the usual 36 characters, lower case.
    static std::string Guid();
};

} // namespace Korvalen::Engine
