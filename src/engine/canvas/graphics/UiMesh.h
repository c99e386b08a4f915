#pragma once

#include "engine/core/math/Math.h"

#include <span>
#include <vector>

namespace Korvalen::Engine {

struct Glyph;

struct UiVertex {
    /// In the element's own space.
    Vector3 Position{0};
    Engine::Color Color{1, 1, 1, 1};
    /// From 0 to 1 over the sprite or texture; for a letter, texels of its glyph. v is up.
    Vector2 Uv{0};
    /// For materials of a graphic's own, which get it as `aExtra.xy`.
    Vector2 Uv2{0};

    const Engine::Glyph* Glyph = nullptr;
    /// How far a letter is thickened, in canvas units.
    float Spread = 0;
    /// An outline lies under this quad and reaches beyond it, so further effects need not copy it.
    bool IsOutlined = false;
};

/// What a graphic draws: quads of four vertices each, in the order top left, top right, bottom right, bottom left.
/// A triangle is a quad that repeats its last corner.
struct UiMesh {
    std::vector<UiVertex> Vertices;

    int VertexCount() const { return static_cast<int>(Vertices.size()); }
    int QuadCount() const { return VertexCount() / 4; }
    void Clear() { Vertices.clear(); }
    /// The span lasts until the mesh grows again.
    std::span<UiVertex, 4> AddQuad(Vector2 min, Vector2 max, const Color& color, Vector2 uvMin = Vector2(0),
                                   Vector2 uvMax = Vector2(1));
    void AddTriangle(const UiVertex& first, const UiVertex& second, const UiVertex& third);
};

} // namespace Korvalen::Engine
