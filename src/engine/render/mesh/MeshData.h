#pragma once

#include "engine/core/math/Math.h"

#include <array>
#include <string>
#include <vector>

namespace Korvalen::Engine {

/// Up to four bones that move a vertex; the weights add up to 1.
struct BoneWeight {
    std::array<int, 4> Indices{};
    std::array<float, 4> Weights{1, 0, 0, 0};
};

/// The arrays of a mesh. All but `Vertices` and `Indices` may be empty: the mesh is then white and faces up.
struct MeshData {
    std::vector<Vector3> Vertices;
    /// Three to a triangle, clockwise seen from the front. Triangles that repeat an index are skipped.
    std::vector<int> Indices;
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uv;
    std::vector<Color> Colors;
    /// x: how much the vertex glows by itself; y: how shiny it is. Both 0 to 1.
    std::vector<Vector2> Finishes;

    std::vector<BoneWeight> BoneWeights;
    /// For each bone, from mesh space to the bone's space at rest. A model leaves these to its renderer.
    std::vector<Matrix4> BindPoses;
    std::vector<std::string> BoneNames;

    /// Empties the arrays and keeps their storage.
    void Clear();
    void RecalculateNormals();
    Bounds ComputeBounds() const;
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
};

} // namespace Korvalen::Engine
