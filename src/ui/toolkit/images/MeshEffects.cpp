/*
 * Rewrites the vertices of a graphic's mesh in place: their positions, colours or second texture
 * coordinates. An effect works on the values it finds, so the order of several effects on one
 * element matters. AddNormalizedUv2 and the two font effects write the same second coordinate and
 * would overwrite each other. The code that works by quad expects four vertices for each, the top
 * two first.
 */
#include "ui/toolkit/images/MeshEffects.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

using Engine::UiMesh, Engine::UiVertex;

namespace {

/// `ends` turns a letter's relative height into the values at its top and its bottom.
template <class Ends>
void WriteLetterHeights(UiMesh& mesh, Ends ends) {
    float firstHeight = 0;
    for (size_t start = 0; start < mesh.Vertices.size(); start += 4) {
        const std::span quad = std::span(mesh.Vertices).subspan(start, 4);
        const float height = quad[0].Uv.y - quad[2].Uv.y;
        // Quads without a glyph or without height are left as they are and never become the
        // reference, so the division below has no zero divisor.
        if (!quad[0].Glyph || height == 0) continue;
        // If the first letter is 0.04 high in the texture and another 0.02, the other's ratio is
        // 0.5: FontUIFixBottom gives it 1 at the top and 0.5 at the bottom, FontUIFixTop gives it
        // 0.5 and 0.
        if (firstHeight == 0) firstHeight = height;
        const auto [top, bottom] = ends(height / firstHeight);
        quad[0].Uv2 = quad[1].Uv2 = {0, top};
        quad[2].Uv2 = quad[3].Uv2 = {0, bottom};
    }
}

} // namespace

DESCRIBE(AddNormalizedUv2, Engine::UiBehaviour) {}
DESCRIBE(FontUIFixBottom, Engine::UiBehaviour) {}
DESCRIBE(FontUIFixTop, Engine::UiBehaviour) {}

DESCRIBE(Flippable, Engine::UiBehaviour) {
    // Both flips are bound through their setters, which ask for new vertices when the value
    // changes.
    type.Property("Horizontal", &Flippable::Horizontal, &Flippable::SetHorizontal);
    type.Property("Vertical", &Flippable::Vertical, &Flippable::SetVertical);
}

DESCRIBE_ENUM(Gradient::GradientMode, Global, Local);
DESCRIBE_ENUM(Gradient::GradientDirection, Vertical, Horizontal, DiagonalLeftToRight, DiagonalRightToLeft);

DESCRIBE(Gradient, Engine::UiBehaviour) {
    FIELD(Mode);
    FIELD(Direction);
    FIELD(OverwriteGraphicColor);
    FIELD(Vertex1);
    FIELD(Vertex2);
    type.Shorthand({"Vertex1", "Vertex2", "Mode", "Direction"});
}

DESCRIBE(CurvedText, Engine::UiBehaviour) {
    FIELD(AnimationCurve);
    FIELD(CurveMultiplier);
}

void AddNormalizedUv2::ModifyMesh(UiMesh& mesh) {
    const Rect rect = RectTransform().LocalRect();
    for (UiVertex& vertex : mesh.Vertices) {
        vertex.Uv2 = {Math::InverseLerp(rect.x, rect.Max().x, vertex.Position.x),
                      Math::InverseLerp(rect.y, rect.Max().y, vertex.Position.y)};
    }
}

void Flippable::SetHorizontal(bool flip) {
    if (Assign(_horizontal, flip)) SetVerticesDirty();
}

void Flippable::SetVertical(bool flip) {
    if (Assign(_vertical, flip)) SetVerticesDirty();
}

void Flippable::ModifyMesh(UiMesh& mesh) {
    const Vector2 center = RectTransform().LocalRect().Center();
    for (UiVertex& vertex : mesh.Vertices) {
        // Mirrors about the centre: with the centre at 50, a vertex at 10 moves to 90.
        if (_horizontal) vertex.Position.x = 2 * center.x - vertex.Position.x;
        if (_vertical) vertex.Position.y = 2 * center.y - vertex.Position.y;
    }
}

void Gradient::ModifyMesh(UiMesh& mesh) {
    if (Mode == GradientMode::Global) return TintWhole(mesh);

    // By direction, for the corners clockwise from the top left.
    constexpr float CornerBlends[4][4] = {{0, 0, 1, 1}, {0, 1, 1, 0}, {0, 0.5f, 1, 0.5f}, {0.5f, 0, 0.5f, 1}};
    // The table's rows must stay in the order of GradientDirection, whose value picks the row.
    for (size_t index = 0; index < mesh.Vertices.size(); ++index)
        Tint(mesh.Vertices[index], CornerBlends[static_cast<int>(Direction)][index % 4]);
}

void Gradient::Tint(UiVertex& vertex, float towardsSecond) const {
    // A fully clear vertex keeps its colour, so overwriting does not make hidden quads visible.
    // For other vertices the graphic's alpha is replaced together with its colour.
    const Color base = OverwriteGraphicColor && vertex.Color.a > 0 ? Color::White : vertex.Color;
    vertex.Color = base * Math::Lerp(Vertex1, Vertex2, towardsSecond);
}

void Gradient::TintWhole(UiMesh& mesh) const {
    const auto along = [this](const UiVertex& vertex) {
        // The negated y grows from the top down, which puts Vertex1 at the top. Both diagonals
        // count as vertical here.
        return Direction == GradientDirection::Horizontal ? vertex.Position.x : -vertex.Position.y;
    };
    float first = Math::Infinity;
    float last = -Math::Infinity;
    for (const UiVertex& vertex : mesh.Vertices) {
        // Blanks and tags have clear quads that lie anywhere.
        if (vertex.Color.a <= 0) continue;
        first = std::min(first, along(vertex));
        last = std::max(last, along(vertex));
    }
    // No visible vertex was found, so the bounds are still infinite and there is nothing to blend
    // over.
    if (first > last) return;
    // With visible vertices from y 20 down to -20, one at y 10 lies (-10 + 20) / 40 = 0.25 of the
    // way to Vertex2.
    for (UiVertex& vertex : mesh.Vertices) Tint(vertex, Math::InverseLerp(first, last, along(vertex)));
}

void CurvedText::ModifyMesh(UiMesh& mesh) {
    const Rect rect = RectTransform().LocalRect();
    // The curve is read by the distance from the left edge. Only the last key moves with the
    // width; earlier keys keep their times.
    if (!AnimationCurve.Keys.empty()) AnimationCurve.Keys.back().Time = rect.width;
    for (UiVertex& vertex : mesh.Vertices)
        vertex.Position.y += AnimationCurve.Evaluate(vertex.Position.x - rect.x) * CurveMultiplier;
}

void FontUIFixBottom::ModifyMesh(UiMesh& mesh) {
    WriteLetterHeights(mesh, [](float height) { return std::pair(1.0f, 1 - height); });
}

void FontUIFixTop::ModifyMesh(UiMesh& mesh) {
    WriteLetterHeights(mesh, [](float height) { return std::pair(height, 0.0f); });
}

} // namespace Korvalen::Brisklane
