#pragma once

#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/core/math/Curve.h"

namespace Korvalen::Brisklane {

/// Gives every vertex its place in the element's rectangle, from 0 to 1, as its second texture coordinate.
class AddNormalizedUv2 : public Engine::MeshModifier {
public:
    void ModifyMesh(Engine::UiMesh& mesh) override;
};

/// Mirrors a graphic inside its rectangle.
class Flippable : public Engine::MeshModifier {
public:
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool flip);
    bool Vertical() const { return _vertical; }
    void SetVertical(bool flip);

    void ModifyMesh(Engine::UiMesh& mesh) override;

private:
    bool _horizontal = false;
    bool _vertical = false;
};

/// Blends two colours over a graphic, or over each of its quads. Put it before any outline.
class Gradient : public Engine::MeshModifier {
public:
    enum class GradientMode { Global, Local };
    /// The diagonals are for the local mode only.
    enum class GradientDirection { Vertical, Horizontal, DiagonalLeftToRight, DiagonalRightToLeft };

    GradientMode Mode = GradientMode::Global;
    GradientDirection Direction = GradientDirection::Vertical;
    bool OverwriteGraphicColor = false;
    /// At the top or left, and at the bottom or right.
    Color Vertex1 = Color::White;
    Color Vertex2 = Color::Black;

    void ModifyMesh(Engine::UiMesh& mesh) override;

private:
    void Tint(Engine::UiVertex& vertex, float towardsSecond) const;
    void TintWhole(Engine::UiMesh& mesh) const;
};

/// Bends a text along a curve, whose last key is kept at the element's right edge.
class CurvedText : public Engine::MeshModifier {
public:
    Engine::Curve AnimationCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float CurveMultiplier = 1;

    void ModifyMesh(Engine::UiMesh& mesh) override;
};

/// For text shaders: the second texture coordinate's v runs down from 1 at each letter's top, by the letter's height
/// in proportion to the first letter's.
class FontUIFixBottom : public Engine::MeshModifier {
public:
    void ModifyMesh(Engine::UiMesh& mesh) override;
};

/// The same, up from 0 at each letter's bottom.
class FontUIFixTop : public Engine::MeshModifier {
public:
    void ModifyMesh(Engine::UiMesh& mesh) override;
};

} // namespace Korvalen::Brisklane
