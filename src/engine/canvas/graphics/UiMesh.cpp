/*
 * Appends faces to a flat vertex list, four vertices at a time, so that QuadCount can simply
 * divide.
 */
#include "engine/canvas/graphics/UiMesh.h"

namespace Korvalen::Engine {

std::span<UiVertex, 4> UiMesh::AddQuad(Vector2 min, Vector2 max, const Color& color, Vector2 uvMin, Vector2 uvMax) {
    Vertices.push_back({{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}});
    Vertices.push_back({{max, 0}, color, uvMax});
    Vertices.push_back({{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}});
    Vertices.push_back({{min, 0}, color, uvMin});
    return std::span(Vertices).last<4>();
}

void UiMesh::AddTriangle(const UiVertex& first, const UiVertex& second, const UiVertex& third) {
    // The braces copy the corners before the vector grows, so they may refer to vertices of this
    // mesh.
    Vertices.insert(Vertices.end(), {first, second, third, third});
}

} // namespace Korvalen::Engine
