/*
 * Reworks finished meshes in place: moving, tapering, flattening, splitting and joining them. A
 * mesh keeps parallel arrays per vertex, each either empty or as long as `Vertices`, and the
 * functions that add vertices go through `ForEachArray` so that this stays true. `Transform` and
 * `Taper` add none, so they touch just positions, normals and, for a mirror image, the winding.
 */
#include "engine/render/model/Shapes.h"

#include <map>

namespace Korvalen::Engine::Shapes {

namespace {

/// Calls `action` with each per-vertex array of `to` and the same array of `from`.
template <class Action>
void ForEachArray(MeshData& to, const MeshData& from, const Action& action) {
    action(to.Vertices, from.Vertices);
    action(to.Normals, from.Normals);
    action(to.Uv, from.Uv);
    action(to.Colors, from.Colors);
    action(to.Finishes, from.Finishes);
    action(to.BoneWeights, from.BoneWeights);
}

template <class T>
T Halfway(const T& a, const T& b) {
    return (a + b) * 0.5f;
}
// The midpoint takes the first end's weights whole, with no blending. As a plain function this
// overload is preferred to the template.
BoneWeight Halfway(const BoneWeight& a, const BoneWeight&) {
    return a;
}

int AddMidpoint(MeshData& mesh, int a, int b) {
    ForEachArray(mesh, mesh, [&](auto& values, const auto&) {
        if (!values.empty()) values.push_back(Halfway(values[a], values[b]));
    });
    return static_cast<int>(mesh.Vertices.size()) - 1;
}

Vector3 SafeNormal(Vector3 direction) {
    return glm::length(direction) > 1e-12f ? glm::normalize(direction) : Vector3(0, 1, 0);
}

} // namespace

void Transform(MeshData& mesh, const Matrix4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals square to their faces under uneven scale: scaling x by 2
    // turns (1, 1, 0) into (0.5, 1, 0) before it is normalised.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (Vector3& vertex : mesh.Vertices) vertex = Vector3(matrix * Vector4(vertex, 1));
    for (Vector3& normal : mesh.Normals) normal = SafeNormal(normalMatrix * normal);
    // A mirroring matrix turns triangles inside out; swapping two corners turns them back.
    if (glm::determinant(linear) < 0)
        for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) std::swap(mesh.Indices[i + 1], mesh.Indices[i + 2]);
}

void Taper(MeshData& mesh, Vector2 topScale) {
    const Bounds bounds = mesh.ComputeBounds();
    const float height = std::max(bounds.Size().y, 1e-6f);
    const Vector2 slope = (topScale - 1.0f) / height;
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        Vector3& vertex = mesh.Vertices[i];
        Vector3& normal = mesh.Normals[i];
        // With `topScale` 0.5 and height 2 the slope is -0.25, so the scale falls from 1 at the
        // bottom to 0.5 at the top.
        const Vector2 scale = 1.0f + slope * (vertex.y - bounds.Min().y);
        // Reads the vertex as it was before the taper, so this must come before the vertex is
        // scaled.
        normal =
            SafeNormal({normal.x, normal.y - normal.x * vertex.x * slope.x - normal.z * vertex.z * slope.y, normal.z});
        vertex *= Vector3(scale.x, 1, scale.y);
    }
}

void Facet(MeshData& mesh) {
    MeshData faceted;
    for (int index : mesh.Indices) {
        faceted.Indices.push_back(static_cast<int>(faceted.Vertices.size()));
        ForEachArray(faceted, mesh, [&](auto& to, const auto& from) {
            if (!from.empty()) to.push_back(from[index]);
        });
    }
    faceted.RecalculateNormals();
    mesh = std::move(faceted);
}

void SplitAlongZ(MeshData& mesh, float length) {
    // Neighbours halve their common edge at the same vertex, so no cracks open.
    std::map<std::pair<int, int>, int> midpoints;
    const auto span = [&](int a, int b) { return std::abs(mesh.Vertices[a].z - mesh.Vertices[b].z); };
    for (size_t first = 0; first + 2 < mesh.Indices.size();) {
        int a = mesh.Indices[first], b = mesh.Indices[first + 1], c = mesh.Indices[first + 2];
        while (span(a, b) < std::max(span(b, c), span(c, a))) std::tie(a, b, c) = std::tuple(b, c, a);
        if (!(span(a, b) > length)) {
            first += 3;
            continue;
        }
        // The smaller index comes first in the key, so both triangles at an edge find the same
        // midpoint, whichever way they run along it.
        const auto [midpoint, isNew] = midpoints.try_emplace(std::minmax(a, b));
        if (isNew) midpoint->second = AddMidpoint(mesh, a, b);
        // The first half replaces the triangle and is measured again, as `first` stays put; the
        // second waits at the end of the list. Both keep the winding.
        std::ranges::copy(std::array{a, midpoint->second, c}, mesh.Indices.begin() + static_cast<ptrdiff_t>(first));
        mesh.Indices.insert(mesh.Indices.end(), {midpoint->second, b, c});
    }
}

void Append(MeshData& mesh, const MeshData& part) {
    const int first = static_cast<int>(mesh.Vertices.size());
    for (int index : part.Indices) mesh.Indices.push_back(first + index);
    ForEachArray(mesh, part, [&](auto& to, const auto& from) {
        if (from.empty() && to.empty()) return;
        // Fills in defaults where one side lacks the array: 4 vertices without `Uv` joined by 3
        // with it give 4 default entries, then the part's 3.
        to.resize(first);
        to.insert(to.end(), from.begin(), from.end());
        to.resize(first + part.Vertices.size());
    });
}

} // namespace Korvalen::Engine::Shapes
