#pragma once

#include "engine/assets/Assets.h"
#include "engine/canvas/sprites/SvgDrawing.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvalen::Engine {

/// A picture for an Image: an SVG drawing, rasterised when first seen at the size it is seen, part of a texture, or a
/// character of a colour font.
class Sprite : public Asset {
public:
    Engine::Texture* Source = nullptr;
    /// In place of a source: a model or template to take a picture of, as `Portrait::Of` names it.
    std::string Portrait;
    /// In place of a source: a character of a colour font, as its picture. Without such a font it shows nothing.
    std::string Glyph;
    /// A fontconfig pattern for that font.
    std::string GlyphFont = "Noto Color Emoji";
    /// The part of the texture that is shown, in pixels from its bottom left; all of it unless set.
    std::optional<Rect> Region;

    Sprite() = default;
    explicit Sprite(SvgDrawing drawing);

    /// A sprite that keeps its texture alive.
    /// Images do not keep the sprite alive; one whose sprite is gone shows nothing.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Engine::Texture> texture, std::optional<Rect> region = {});

    /// The native size in canvas units.
    Vector2 Size() const;
    /// The edges that a sliced image does not stretch: left, bottom, right, top.
    Vector4 Border() const { return _drawing ? _drawing->Border : Vector4(0); }
    /// How opaque the picture is at its middle, from 0 to 1: a panel's filling, or none for a frame's hole. A sprite
    /// over a texture is taken as filled where the texture is opaque throughout.
    float MiddleAlpha() const;
    /// How opaque the picture is at a point of it, from (0, 0) at its bottom left to (1, 1) at its top right: a
    /// frame's rim, but not its hole. A drawing is rasterised for it once, small; a texture reads as `MiddleAlpha`.
    float AlphaAt(Vector2 at) const;
    /// Null for a drawing. A character's picture is valid until the end of the next frame.
    Engine::Texture* Texture() const;
    /// The part of `Texture` that is shown, from 0 to 1.
    Rect TextureRegion() const;
    /// Null for a sprite over a texture.
    const SvgDrawing* Drawing() const { return _drawing ? &*_drawing : nullptr; }

private:
    std::optional<SvgDrawing> _drawing;
    std::shared_ptr<Engine::Texture> _ownedTexture;
    mutable Engine::Texture* _portrait = nullptr;
    mutable std::optional<float> _middleAlpha;
    /// The drawing's alpha, row by row from the top, once asked for.
    mutable std::vector<uint8_t> _alphas;
    mutable int _alphaWidth = 0;
};

} // namespace Korvalen::Engine
