#pragma once

#include <cstddef>

namespace Korvalen::Ozz {

/// Joints held by one structure-of-arrays block.
inline constexpr int LaneCount = 4;

constexpr int BlocksFor(int tracks) {
    return (tracks + LaneCount - 1) / LaneCount;
}

struct Float3 {
    float x = 0, y = 0, z = 0;
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
};

/// One value for each of four joints.
struct alignas(16) SimdFloat4 {
    float x = 0, y = 0, z = 0, w = 0;

    float& operator[](int lane) { return lane == 0 ? x : lane == 1 ? y : lane == 2 ? z : w; }
    float operator[](int lane) const { return lane == 0 ? x : lane == 1 ? y : lane == 2 ? z : w; }
};

/// Four vectors, stored component by component.
struct SoaFloat3 {
    SimdFloat4 x, y, z;

    Float3 Transposed(int lane) const { return {x[lane], y[lane], z[lane]}; }
    void SetTransposed(int lane, const Float3& value) {
        x[lane] = value.x;
        y[lane] = value.y;
        z[lane] = value.z;
    }
};

/// Four rotations, stored component by component.
struct SoaQuaternion {
    SimdFloat4 x, y, z, w;

    Quaternion Transposed(int lane) const { return {x[lane], y[lane], z[lane], w[lane]}; }
    void SetTransposed(int lane, const Quaternion& value) {
        x[lane] = value.x;
        y[lane] = value.y;
        z[lane] = value.z;
        w[lane] = value.w;
    }
};

/// The local transforms of four joints; track j of a pose is lane j % 4 of block j / 4. A new block is the identity.
struct SoaTransform {
    SoaFloat3 translation;
    SoaQuaternion rotation{{}, {}, {}, {1, 1, 1, 1}};
    SoaFloat3 scale{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
};

/// One input of a blending job. It only points at its buffers, which must outlive the run.
struct BlendingJobLayerUnsafe {
    float weight = 0;
    const SoaTransform* transforms = nullptr;
    std::size_t transformsLength = 0;
    const SimdFloat4* jointWeights = nullptr;
    std::size_t jointWeightsLength = 0;

    void AssertAlignment() const;
};

static_assert(sizeof(SoaTransform) == 160 && sizeof(BlendingJobLayerUnsafe) == 40);

} // namespace Korvalen::Ozz
