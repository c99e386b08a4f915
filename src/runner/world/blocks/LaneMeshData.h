#pragma once

#include "engine/core/math/Math.h"
#include <cstdint>
#include <vector>

namespace Korvalen::Brisklane {

/// The geometry of one lane, in world space. The arrays keep their size; the counts say how much of them is written.
struct LaneMeshData {
    static constexpr int MaxVertices = 2000;
    static constexpr int MaxIndices = 4800;

    /// The index of the last vertex written, and of the last triangle index.
    int NumberOfVertices = -1;
    int NumberOfIndices = -1;
    std::vector<int> Indices;
    /// For each triangle, the ring that ends it where it is part of the lane's top, between the profile's edges, and
    /// -1 where it is part of its sides, bottom or ends. Rings count from 0 at the start of the lane.
    std::vector<int16_t> TopRings;
    std::vector<Vector2> Uv;
    std::vector<Vector3> Vertices;
    Vector3 StartPosition{0};
    Vector3 EndPosition{0};
    Vector3 EndTangent{0, 0, 1};

    void Allocate();
};

} // namespace Korvalen::Brisklane
