/*
 * Builds sprites from `.svg` drawings, textures, portraits or colour glyphs, and answers what they
 * measure, which texture they show and how opaque they are. Each query looks at the drawing first
 * or goes through `Texture`, which chooses between the other kinds. The const queries keep the
 * portrait pointer and the rasterised opacity in mutable fields, which stay as they are once
 * filled.
 */
#include "engine/canvas/sprites/Sprite.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/ColorGlyphs.h"
#include "engine/render/Portraits.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

// Null means that the file has no such picture; text that cannot be parsed or drawn throws from
// `Read` instead.
std::unique_ptr<Asset> ImportSprite(const SourceFile& file, std::string_view entry) {
    std::optional<SvgDrawing> drawing = SvgDrawing::Read(file.Text, file.File, entry);
    return drawing ? std::make_unique<Sprite>(std::move(*drawing)) : nullptr;
}

std::vector<std::string> ListSprites(const SourceFile& file) {
    return SvgDrawing::Names(file.Text, file.File);
}

const Importer svgImporter(".svg", &ImportSprite, &ListSprites);

} // namespace

DESCRIBE(Sprite, Asset) {
    FIELD(Source);
    FIELD(Portrait);
    FIELD(Glyph);
    FIELD(GlyphFont);
    FIELD(Region);
    // The glyph is judged by its text alone, before `Texture` is asked, so a sprite still loads
    // where no colour font is installed.
    type.Check([](Sprite& sprite) {
        if (!sprite.Drawing() && sprite.Glyph.empty() && !sprite.Texture())
            throw ContentError("a sprite needs a Source, a Portrait or a Glyph");
    });
}

Sprite::Sprite(SvgDrawing drawing) : _drawing(std::move(drawing)) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Engine::Texture> texture, std::optional<Rect> region) {
    auto sprite = std::make_shared<Sprite>();
    // Has to come before the move below, which leaves `texture` null.
    sprite->Source = texture.get();
    sprite->Region = region;
    sprite->_ownedTexture = std::move(texture);
    return sprite;
}

// A region counts in its own pixels, not the whole texture's. With nothing to measure, such as a
// glyph without a font, the size is 1 by 1 rather than zero.
Vector2 Sprite::Size() const {
    if (_drawing) return _drawing->Size;
    if (Region) return Region->Size();
    const Engine::Texture* texture = Texture();
    return texture ? Vector2(texture->Width(), texture->Height()) : Vector2(1);
}

float Sprite::MiddleAlpha() const {
    if (_middleAlpha) return *_middleAlpha;
    if (!_drawing) {
        const Engine::Texture* texture = Texture();
        return texture && texture->IsOpaque() ? 1 : 0;
    }
    // The drawing at its own size, which shows a slice's middle as a sliced image stretches it.
    const Vector2 size = glm::clamp(glm::ceil(_drawing->Size), Vector2(1), Vector2(256));
    const Bitmap picture = _drawing->Rasterise(static_cast<int>(size.x), static_cast<int>(size.y));
    // A drawing of 24.5 by 10 is rasterised at 25 by 10 and read at pixel (12, 5).
    _middleAlpha = picture.At(picture.Width / 2, picture.Height / 2).A / 255.0f;
    return *_middleAlpha;
}

float Sprite::AlphaAt(Vector2 at) const {
    if (!_drawing) return MiddleAlpha();
    if (_alphas.empty()) {
        // Small: it answers where a touch lands, not how the picture looks.
        const Vector2 size = glm::clamp(glm::ceil(_drawing->Size), Vector2(1), Vector2(128));
        const Bitmap picture = _drawing->Rasterise(static_cast<int>(size.x), static_cast<int>(size.y));
        _alphaWidth = picture.Width;
        _alphas.reserve(picture.Pixels.size());
        for (const auto& pixel : picture.Pixels) _alphas.push_back(pixel.A);
    }
    // Only the width is stored, so the height comes from the pixel count.
    const int height = static_cast<int>(_alphas.size()) / _alphaWidth;
    // The clamp matters at the far edge: at 1 a width of 128 gives column 128, one past the last.
    const int x = std::clamp(static_cast<int>(at.x * _alphaWidth), 0, _alphaWidth - 1);
    // Rows run from the top but `at` from the bottom, so with 100 rows a y of 0.25 reads row 75.
    const int y = std::clamp(static_cast<int>((1 - at.y) * height), 0, height - 1);
    return _alphas[static_cast<size_t>(y) * _alphaWidth + x] / 255.0f;
}

Texture* Sprite::Texture() const {
    // Asked for at each use, which keeps it: a flag that is no longer shown is let go.
    if (!Source && !Glyph.empty()) return ColorGlyphs::Picture(GlyphFont, Glyph);
    // A source wins over a glyph, and a glyph over a portrait.
    if (Source || Portrait.empty()) return Source;
    if (!_portrait) _portrait = &Engine::Portrait::Of(Portrait);
    return _portrait;
}

Rect Sprite::TextureRegion() const {
    const Engine::Texture* texture = Texture();
    if (!texture || !Region) return {0, 0, 1, 1};
    const Vector2 size(texture->Width(), texture->Height());
    // Pixels (32, 0) to (64, 32) of a 128 by 64 texture become (0.25, 0) to (0.5, 0.5).
    return Rect::FromCorners(Region->Min() / size, Region->Max() / size);
}

} // namespace Korvalen::Engine
