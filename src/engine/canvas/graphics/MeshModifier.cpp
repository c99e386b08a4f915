/*
 * Puts tinted copies of a graphic's vertices in front of the originals in the list, so that they
 * are drawn first and lie behind. `Graphic::Mesh` calls `ModifyMesh` after each fresh fill, and a
 * changed colour or distance asks for a new fill, so copies never pile up.
 */
#include "engine/canvas/graphics/MeshModifier.h"

#include "engine/assets/Describe.h"

#include <algorithm>

namespace Korvalen::Engine {

DESCRIBE(MeshModifier, UiBehaviour) {}

DESCRIBE(Shadow, MeshModifier) {
    type.Property("Color", &Shadow::EffectColor, &Shadow::SetEffectColor);
    type.Property("Distance", &Shadow::EffectDistance, &Shadow::SetEffectDistance);
    type.Shorthand({"Color", "Distance"});
}

DESCRIBE(Outline, Shadow) {
    type.Shorthand({"Color", "Distance"});
}

Graphic* MeshModifier::Graphic() const {
    return GetComponent<Engine::Graphic>().Get();
}

void MeshModifier::SetVerticesDirty() {
    if (Engine::Graphic* graphic = FindRunning<Engine::Graphic>(GetTransform())) graphic->SetVerticesDirty();
}

void Shadow::SetEffectColor(const Color& color) {
    if (Assign(_color, color) && IsActiveAndEnabled()) SetVerticesDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    if (Assign(_distance, distance) && IsActiveAndEnabled()) SetVerticesDirty();
}

void Shadow::ModifyMesh(UiMesh& mesh) {
    AddBehind(mesh, {&_distance, 1}, 0);
}

void Shadow::AddBehind(UiMesh& mesh, std::span<const Vector2> offsets, float spread) const {
    std::vector<UiVertex>& vertices = mesh.Vertices;
    // Taken before the loop, so that each offset copies the originals and not the copies added so
    // far.
    const size_t count = vertices.size();
    for (const Vector2& offset : offsets) {
        for (size_t index = 0; index < count; ++index) {
            UiVertex copy = vertices[index];
            // An outlined original lies within its outline, so only the outline casts a shadow.
            if (copy.IsOutlined) continue;
            copy.Position += Vector3(offset, 0);
            // Multiplied, so that the copy of a half transparent vertex is fainter too.
            copy.Color = _color.WithAlpha(_color.a * copy.Color.a);
            copy.Spread += spread;
            vertices.push_back(copy);
        }
    }
    // Brings the copies to the front and keeps the order within both groups.
    std::rotate(vertices.begin(), vertices.begin() + count, vertices.end());
}

void Outline::ModifyMesh(UiMesh& mesh) {
    const int count = mesh.VertexCount();
    const Vector2 distance = glm::abs(EffectDistance());
    // Glyphs need just one copy, thickened by `spread`; other shapes get four, shifted towards the
    // corners.
    if (std::ranges::any_of(mesh.Vertices, [](const UiVertex& vertex) { return vertex.Glyph != nullptr; })) {
        AddBehind(mesh, std::array{Vector2(0)}, std::max(distance.x, distance.y));
    } else {
        AddBehind(mesh, std::array{distance, -distance, distance * Vector2(1, -1), distance * Vector2(-1, 1)}, 0);
    }
    // After the rotation in `AddBehind` the originals are the last `count` vertices.
    for (UiVertex& vertex : std::span(mesh.Vertices).last(count)) vertex.IsOutlined = true;
}

} // namespace Korvalen::Engine
