/*
 * Empties a mesh's arrays and derives its normals and its box from the triangles.
 */
#include "engine/render/mesh/MeshData.h"

namespace Korvalen::Engine {

void MeshData::Clear() {
    Vertices.clear();
    Indices.clear();
    Normals.clear();
    Uv.clear();
    Colors.clear();
    Finishes.clear();
    BoneWeights.clear();
    BindPoses.clear();
    BoneNames.clear();
}

void MeshData::RecalculateNormals() {
    Normals.assign(Vertices.size(), Vector3(0));
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const int a = Indices[i], b = Indices[i + 1], c = Indices[i + 2];
        // The cross product is twice the triangle's area long, so larger triangles count for more
        // in a shared normal.
        const Vector3 face = glm::cross(Vertices.at(b) - Vertices.at(a), Vertices.at(c) - Vertices.at(a));
        for (int corner : {a, b, c}) Normals[corner] += face;
    }
    // A vertex in no triangle, or whose faces cancel out, has a sum of zero, which cannot be
    // normalized.
    for (Vector3& normal : Normals) normal = normal == Math::Zero ? Math::Up : glm::normalize(normal);
}

Bounds MeshData::ComputeBounds() const {
    Vector3 min(Math::Infinity), max(-Math::Infinity);
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        if (Indices[i] == Indices[i + 1]) continue;
        for (size_t corner = i; corner < i + 3; ++corner) {
            min = glm::min(min, Vertices.at(Indices[corner]));
            max = glm::max(max, Vertices.at(Indices[corner]));
        }
    }
    // With no triangle counted, `min` is still infinite and the box is the default one.
    return min.x <= max.x ? Bounds::FromCorners(min, max) : Bounds{};
}

} // namespace Korvalen::Engine
