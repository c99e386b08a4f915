/*
 * Produces random numbers by mixing a 64-bit counter, either for a caller's own source or for one
 * shared source behind a mutex. Each draw comes down to RandomSource::NextBits, and the other
 * functions reshape its bits. The shared functions reach their source through Locked, with one
 * lock per number, so a point or identifier made of several numbers may have another thread's
 * draws in between.
 */
#include "engine/core/math/Random.h"

#include "engine/core/Static.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <random>

namespace Korvalen::Engine {
namespace {

int64_t FreshSeed() {
    std::random_device device;
    return static_cast<int64_t>(uint64_t{device()} << 32 | device());
}

struct SharedRandom {
    std::mutex Mutex;
    // Seeded explicitly, because the default constructor of RandomSource draws from this same
    // object through Random::NextBits.
    RandomSource Source{FreshSeed()};
    std::optional<int64_t> Chosen;
};

template <class Draw>
auto Locked(Draw draw) {
    // `draw` must not call back into Random, since the mutex is not recursive. The plain `auto`
    // return hands out a copy, not a reference into the guarded data.
    auto& shared = Static<SharedRandom>();
    const std::scoped_lock lock(shared.Mutex);
    return draw(shared);
}

} // namespace

RandomSource::RandomSource() : _state(Random::NextBits()) {}

// SplitMix64. The standard library's distributions differ between implementations, which would break seeded runs.
uint64_t RandomSource::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Next() {
    return Range(0, std::numeric_limits<int>::max());
}

double RandomSource::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span between two ints can exceed an int. For Range(-2, 3) the count is
    // 5, and bits of 13 give -2 + 3 = 1.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float RandomSource::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomSource::Value() {
    constexpr uint64_t Steps = (1 << 24) - 1;
    // Whole numbers up to 2^24 are exact in a float, so all 24 bits set give exactly 1.
    return static_cast<float>(NextBits() & Steps) / Steps;
}

void Random::Seed(int64_t seed, bool chosen) {
    Locked([&](SharedRandom& shared) {
        shared.Source = RandomSource(seed);
        shared.Chosen = chosen ? std::optional(seed) : std::nullopt;
    });
}

int64_t Random::Fixed(int64_t fixed) {
    const std::optional<int64_t> chosen = Locked([](SharedRandom& shared) { return shared.Chosen; });
    if (!chosen) return fixed;
    // One step of the source's own mixing, so that neighbouring seeds give unrelated sources.
    RandomSource mixed(static_cast<int64_t>(static_cast<uint64_t>(*chosen) ^ static_cast<uint64_t>(fixed)));
    return static_cast<int64_t>(mixed.NextBits());
}

uint64_t Random::NextBits() {
    return Locked([](SharedRandom& shared) { return shared.Source.NextBits(); });
}

int Random::Range(int min, int max) {
    return Locked([&](SharedRandom& shared) { return shared.Source.Range(min, max); });
}

float Random::Range(float min, float max) {
    return Locked([&](SharedRandom& shared) { return shared.Source.Range(min, max); });
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, glm::two_pi<float>());
    // The root spreads points evenly by area: a Value of 0.25 gives radius 0.5, and that circle
    // holds a quarter of the area.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, glm::two_pi<float>());
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string Random::Guid() {
    const uint64_t high = NextBits();
    // Shifted by 50, this leaves 14 bits; 0x8000 sets the two above them to 10, so the fourth
    // group starts with 8, 9, a or b.
    const uint64_t low = NextBits();
    // The fixed bits mark it as a random (version 4) identifier.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

} // namespace Korvalen::Engine
