#include "engine/canvas/sprites/Sprite.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/ColorGlyphs.h"
#include "engine/render/Portraits.h"

namespace Korvalen::Engine {
namespace {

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
    type.Check([](Sprite& sprite) {
        if (!sprite.Drawing() && sprite.Glyph.empty() && !sprite.Texture())
            throw ContentError("a sprite needs a Source, a Portrait or a Glyph");
    });
}

Sprite::Sprite(SvgDrawing drawing) : _drawing(std::move(drawing)) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Engine::Texture> texture, std::optional<Rect> region) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Source = texture.get();
    sprite->Region = region;
    sprite->_ownedTexture = std::move(texture);
    return sprite;
}

Vector2 Sprite::Size() const {
    if (_drawing) return _drawing->Size;
    if (Region) return Region->Size();
    const Engine::Texture* texture = Texture();
    return texture ? Vector2(texture->Width(), texture->Height()) : Vector2(1);
}

Texture* Sprite::Texture() const {
    // Asked for at each use, which keeps it: a flag that is no longer shown is let go.
    if (!Source && !Glyph.empty()) return ColorGlyphs::Picture(GlyphFont, Glyph);
    if (Source || Portrait.empty()) return Source;
    if (!_portrait) _portrait = &Engine::Portrait::Of(Portrait);
    return _portrait;
}

Rect Sprite::TextureRegion() const {
    const Engine::Texture* texture = Texture();
    if (!texture || !Region) return {0, 0, 1, 1};
    const Vector2 size(texture->Width(), texture->Height());
    return Rect::FromCorners(Region->Min() / size, Region->Max() / size);
}

} // namespace Korvalen::Engine
