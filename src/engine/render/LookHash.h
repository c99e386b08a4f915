#pragma once

#include "engine/core/math/Math.h"

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

namespace Korvalen::Engine {

/// Folds whatever decides how something is drawn into one number, so that a frame can tell what has changed since
/// the last without keeping the things themselves. Equal inputs give equal numbers; different ones almost never do.
struct LookHash {
    uint64_t Value = 0xcbf29ce484222325ull;

    void Add(uint64_t word) {
        Value = (Value ^ word) * 0x100000001b3ull;
        Value ^= Value >> 29;
    }
    void Add(const void* pointer) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))); }
    void Add(float number) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(number))); }
    void Add(Vector2 vector) {
        Add(vector.x);
        Add(vector.y);
    }
    void Add(Vector3 vector) {
        Add(Vector2(vector));
        Add(vector.z);
    }
    void Add(Vector4 vector) {
        Add(Vector3(vector));
        Add(vector.w);
    }
    void Add(const Matrix4& matrix) {
        for (int column = 0; column < 4; ++column) Add(matrix[column]);
    }
    void Add(std::span<const Vector4> vectors) {
        for (const Vector4& vector : vectors) Add(vector);
    }
    void Add(std::string_view text) {
        for (const char letter : text) Add(static_cast<uint64_t>(static_cast<unsigned char>(letter)));
        Add(static_cast<uint64_t>(text.size()));
    }
};

} // namespace Korvalen::Engine
