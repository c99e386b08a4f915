/*
 * Rasterises sprites and glyphs on demand and hands out places, each a texture with an offset and
 * a scale. A request first checks for lost textures, then looks for a known picture, and otherwise
 * draws one and puts it in the shared atlas or, if it is large, in a texture of its own. Atlas
 * rows are handed out by a skyline, a list of runs that tells how far down each column is filled.
 * Making room can wipe the maps in the middle of a request, so a new entry is stored only after
 * its picture has been placed. Whatever drops a texture or the atlas raises `Clearing` first,
 * while the old places still hold.
 */
#include "engine/canvas/drawing/PictureCache.h"

#include "engine/canvas/text/Typeface.h"
#include "engine/core/time/Time.h"
#include "engine/render/Graphics.h"

#include <algorithm>
#include <climits>

namespace Korvalen::Engine {
namespace {

// The width is fixed and only the height grows, so `Allocate` turns down anything wider.
constexpr int AtlasWidth = 2048;
/// The atlas starts this high and doubles whenever it is full, up to the most; a small screen never needs more.
constexpr int FirstAtlasHeight = 512;
constexpr int MostAtlasHeight = 4096;
// `RasterSide` gives 1024 and then 1218 about here, so a side of 1024 is the widest that still
// goes into the atlas.
constexpr int MaxAtlasWidth = 1100;
/// Leaves the first atlas room beside and under it for what is shown with it.
constexpr int MaxAtlasHeight = 384;
constexpr int MaxAtlasPixels = 640 * 640;
// A sprite seen larger than this is rasterised at this side and stretched.
constexpr float MaxSide = 2048;
// The largest picture has 2048 x 2048 = 4,194,304 pixels, so three of them pass this limit and the
// fourth makes `AddLarge` start afresh.
constexpr int MaxLargePixels = 12'000'000;

/// Rounds up to one of four sizes in each doubling, so that an element that keeps changing size settles on a few.
int RasterSide(float pixels) {
    // 100 pixels give 26.6 quarter steps, less 0.1 and rounded up 27, which is 108 pixels. The 0.1
    // lets a size just over a step stay on it: 130 gives 128, not the next step. It also makes a
    // size that was already rounded come out as itself.
    const float steps = std::ceil(std::log2(Math::Clamp(pixels, 4, MaxSide)) * 4 - 0.1f);
    return Math::RoundToInt(std::exp2(steps / 4));
}

int RimmedPixels(const Bitmap& picture) {
    return (picture.Width + 2) * (picture.Height + 2);
}

/// Repeats the outermost pixels once more, so that filtering never reads a neighbour in the atlas.
Bitmap WithRim(const Bitmap& picture) {
    Bitmap framed(picture.Width + 2, picture.Height + 2);
    for (int y = 0; y < framed.Height; ++y) {
        // The clamp makes the first and the last framed row copies of the picture's own outermost
        // rows. The picture needs at least one pixel.
        const Pixel* row = &picture.At(0, std::clamp(y - 1, 0, picture.Height - 1));
        std::copy_n(row, picture.Width, &framed.At(1, y));
        framed.At(0, y) = row[0];
        framed.At(framed.Width - 1, y) = row[picture.Width - 1];
    }
    return framed;
}

} // namespace

PictureCache::PictureCache() : _atlas(AtlasWidth, FirstAtlasHeight) {}

PicturePlace PictureCache::Solid() {
    ForgetIfLost();
    if (!_solid) {
        const PicturePlace place = AddToAtlas(Bitmap(1, 1, {255, 255, 255, 255}));
        // A scale of zero cancels the mesh's coordinates, and the offset points at the middle of
        // the white pixel, so filtering reads nothing but white.
        _solid = {place.Texture, place.Offset + place.Scale / 2.0f, Vector2(0), true};
    }
    return *_solid;
}

PicturePlace PictureCache::Of(const Glyph& glyph) {
    ForgetIfLost();
    if (const auto known = _glyphs.find(&glyph); known != _glyphs.end()) {
        known->second.LastAsked = Graphics::FramesDrawn();
        return known->second.Place;
    }
    const Bitmap field = glyph.Face->RenderField(glyph);
    PicturePlace place = AddToAtlas(field);
    // A glyph's mesh counts in pixels of the field, not from 0 to 1. The size is read after
    // `AddToAtlas`, which may have resized the atlas.
    place.Scale = 1.0f / AtlasSize();
    _glyphs[&glyph] = {place, RimmedPixels(field), Graphics::FramesDrawn()};
    return place;
}

PicturePlace PictureCache::Of(const Sprite& sprite, Vector2 pixels) {
    if (!sprite.Drawing()) {
        // A sprite without a drawing already has its pixels in a texture, so it is passed through
        // and takes no room here. Without a texture it counts as not opaque.
        const Rect region = sprite.TextureRegion();
        Texture* texture = sprite.Texture();
        return {texture, region.Min(), region.Size(), texture && texture->IsOpaque()};
    }
    ForgetIfLost();
    const int width = RasterSide(pixels.x * sprite.Drawing()->Detail);
    const int height = RasterSide(pixels.y * sprite.Drawing()->Detail);
    const std::tuple key{sprite.InstanceId(), width, height};
    if (const auto known = _sprites.find(key); known != _sprites.end()) {
        // Being drawn counts as being shown. This renews the sprite's large pictures at every
        // size, not only the one asked for.
        if (known->second.Place.Texture != &_atlas) KeepShown(sprite);
        known->second.LastAsked = Graphics::FramesDrawn();
        return known->second.Place;
    }

    Bitmap picture = sprite.Drawing()->Rasterise(width, height);
    const bool isOpaque = std::ranges::all_of(picture.Pixels, [](Pixel pixel) { return pixel.A == 255; });
    const bool isLarge = width > MaxAtlasWidth || height > MaxAtlasHeight || width * height > MaxAtlasPixels;
    const int atlasPixels = isLarge ? 0 : RimmedPixels(picture);
    PicturePlace place = isLarge ? AddLarge(sprite.InstanceId(), std::move(picture)) : AddToAtlas(picture);
    place.Opaque = isOpaque;
    _sprites[key] = {place, atlasPixels, Graphics::FramesDrawn()};
    return place;
}

void PictureCache::Forget(const Sprite& sprite) {
    // The keys sort by id first, so these bounds enclose all sizes of the one sprite.
    const auto first = _sprites.lower_bound({sprite.InstanceId(), INT_MIN, INT_MIN});
    const auto end = _sprites.upper_bound({sprite.InstanceId(), INT_MAX, INT_MAX});
    bool dropsTexture = false;
    for (auto entry = first; entry != end; ++entry) dropsTexture |= entry->second.Place.Texture != &_atlas;
    // What lies in the atlas only loses its place there; its room comes back when the atlas starts afresh.
    if (dropsTexture) Clearing.Raise();
    for (auto entry = first; entry != end; ++entry) {
        const auto large = std::ranges::find(_largePictures, entry->second.Place.Texture,
                                             [](const LargePicture& large) { return large.Texture.get(); });
        if (large != _largePictures.end()) DropLarge(large);
    }
    _sprites.erase(first, end);
}

void PictureCache::KeepShown(const Sprite& sprite) {
    for (LargePicture& large : _largePictures)
        if (large.SpriteId == sprite.InstanceId()) large.LastShown = Graphics::FramesDrawn();
}

void PictureCache::LetUnshownGo() {
    ShrinkAtlas();
    const auto isUnshown = [](const LargePicture& large) {
        return Graphics::FramesDrawn() - large.LastShown > FramesToKeepUnshown;
    };
    if (std::ranges::none_of(_largePictures, isUnshown)) return;
    Clearing.Raise();
    // The entries go before the textures, because they are matched by texture pointer. With a last
    // showing at frame 100, a picture is still kept at 220 and goes at 221.
    std::erase_if(_sprites, [&](const auto& sprite) {
        const auto large = std::ranges::find(_largePictures, sprite.second.Place.Texture,
                                             [](const LargePicture& large) { return large.Texture.get(); });
        return large != _largePictures.end() && isUnshown(*large);
    });
    for (const LargePicture& large : _largePictures)
        if (isUnshown(large)) _largePixelCount -= large.Texture->Width() * large.Texture->Height();
    std::erase_if(_largePictures, isUnshown);
}

void PictureCache::DropLarge(std::vector<LargePicture>::iterator large) {
    _largePixelCount -= large->Texture->Width() * large->Texture->Height();
    _largePictures.erase(large);
}

Vector2 PictureCache::AtlasSize() const {
    return {_atlas.Width(), _atlas.Height()};
}

void PictureCache::ForgetIfLost() {
    const auto isLost = [](const LargePicture& picture) { return picture.Texture->IsLost(); };
    if (_atlas.IsLost() || std::ranges::any_of(_largePictures, isLost)) Clear();
}

PicturePlace PictureCache::AddToAtlas(const Bitmap& picture) {
    Bitmap framed = WithRim(picture);
    std::optional<Vector2Int> corner = Allocate({framed.Width, framed.Height});
    while (!corner) {
        // What earlier screens left is dropped first: only pictures that are shown together make the atlas grow.
        const bool isStillFull = _skyline.empty() || Time::Frame() - _lastFullFrame <= 1;
        const bool grows = isStillFull && _atlas.Height() < MostAtlasHeight;
        if (_skyline.empty() && !grows)
            throw ArgumentError("A picture of {}x{} does not fit in the atlas", framed.Width, framed.Height);
        // Set before the next try, so a picture that still finds no room in this frame counts as
        // "still full". Filling up at frame 500 only clears the atlas; filling up again at 501
        // doubles it.
        _lastFullFrame = Time::Frame();
        // Places are fractions of the atlas's size, so a resize would falsify them all; they are
        // dropped first.
        ClearAtlas();
        if (grows) {
            _atlas.Resize(AtlasWidth, _atlas.Height() * 2);
            _grownAt = Graphics::FramesDrawn();
            // Growing within 120 frames of a shrink means that the small size was too small: a
            // wait of 120 becomes 240. Growing later sets it back to 120.
            const bool didNotFit = _shrunkAt && _grownAt - *_shrunkAt <= FramesToKeepUnshown;
            _framesBeforeShrinking = didNotFit ? _framesBeforeShrinking * 2 : FramesToKeepUnshown;
        }
        corner = Allocate({framed.Width, framed.Height});
    }
    _atlas.SetRegion(corner.value().x, corner->y, std::move(framed));
    // Corners count rows from the top, texture coordinates from the bottom, and the 1 steps over
    // the rim. A 10x20 picture at corner (0, 0) of a 512 high atlas starts at (1, 491).
    const Vector2 bottomLeft(corner->x + 1, _atlas.Height() - (corner->y + 1 + picture.Height));
    return {&_atlas, bottomLeft / AtlasSize(), Vector2(picture.Width, picture.Height) / AtlasSize()};
}

void PictureCache::ShrinkAtlas() {
    const int64_t now = Graphics::FramesDrawn();
    if (_atlas.Height() <= FirstAtlasHeight || now - _grownAt <= _framesBeforeShrinking) return;
    int64_t lately = 0;
    const auto count = [&](const Placed& placed) {
        if (now - placed.LastAsked <= FramesToKeepUnshown) lately += placed.AtlasPixels;
    };
    for (const auto& glyph : _glyphs) count(glyph.second);
    for (const auto& sprite : _sprites) count(sprite.second);
    // Pictures of different heights leave room between them: only half of the first size is sure to hold them.
    if (lately * 2 > int64_t{AtlasWidth} * FirstAtlasHeight) return;
    ClearAtlas();
    _atlas.Resize(AtlasWidth, FirstAtlasHeight);
    _shrunkAt = now;
}

PicturePlace PictureCache::AddLarge(int spriteId, Bitmap picture) {
    // The total is checked before this picture is added, so it may exceed the limit by one picture
    // until the next large one comes.
    if (_largePixelCount > MaxLargePixels) Clear();
    _largePixelCount += picture.Width * picture.Height;
    LargePicture& large = _largePictures.emplace_back(std::make_unique<DeviceTexture>(picture.Width, picture.Height),
                                                      spriteId, Graphics::FramesDrawn());
    large.Texture->SetRegion(0, 0, std::move(picture));
    // The texture is held by pointer, so the place stays valid when the vector moves its elements.
    return {large.Texture.get()};
}

// Returns the top left corner, counted from the top. Pictures start only where a run starts, and
// rest below the deepest run that they span. With columns 0 to 99 filled to row 50 and the rest
// empty, a 60x30 picture goes to (100, 0), since its bottom edge at 30 beats 80.
std::optional<Vector2Int> PictureCache::Allocate(Vector2Int size) {
    if (size.x > AtlasWidth) return std::nullopt;
    if (_skyline.empty()) _skyline.push_back({0, AtlasWidth, 0});
    // The lowest bottom edge wins, then the narrowest run under it, which leaves the wide ones for wide pictures.
    std::optional<size_t> best;
    int bestTop = 0;
    int bestBottom = INT_MAX;
    for (size_t first = 0; first < _skyline.size() && _skyline[first].Left + size.x <= AtlasWidth; ++first) {
        int top = 0;
        for (size_t next = first; next < _skyline.size() && _skyline[next].Left < _skyline[first].Left + size.x; ++next)
            top = std::max(top, _skyline[next].Bottom);
        const int bottom = top + size.y;
        if (bottom > _atlas.Height()) continue;
        if (bottom < bestBottom || (bottom == bestBottom && _skyline[first].Width < _skyline[*best].Width)) {
            best = first;
            bestTop = top;
            bestBottom = bottom;
        }
    }
    if (!best) return std::nullopt;
    const int left = _skyline[*best].Left;
    Occupy({left, size.x, bestBottom}, *best);
    return Vector2Int(left, bestTop);
}

// Keeps the runs sorted and without gaps across the width. `filled` must start exactly where the
// run `at` does. Filling 60 columns at 100 to row 30 turns a run {100, 1948, 0} into {100, 60, 30}
// and {160, 1888, 0}.
void PictureCache::Occupy(Skyline filled, size_t at) {
    // What the new run covers of the runs after it goes; one that it covers in part keeps the rest.
    const int right = filled.Left + filled.Width;
    auto next = _skyline.begin() + static_cast<ptrdiff_t>(at);
    while (next != _skyline.end() && next->Left < right) {
        if (next->Left + next->Width <= right) {
            next = _skyline.erase(next);
            continue;
        }
        next->Width -= right - next->Left;
        next->Left = right;
        break;
    }
    next = _skyline.insert(next, filled);
    // Neighbours filled to the same row are one run.
    if (next + 1 != _skyline.end() && (next + 1)->Bottom == next->Bottom) {
        next->Width += (next + 1)->Width;
        _skyline.erase(next + 1);
    }
    // Comes after the merge to the right, so that the run on the left takes over the width already
    // joined.
    if (next != _skyline.begin() && (next - 1)->Bottom == next->Bottom) {
        (next - 1)->Width += next->Width;
        _skyline.erase(next);
    }
}

// The large pictures have textures of their own, and stay while they are shown: drawing them again is what would cost.
void PictureCache::ClearAtlas() {
    Clearing.Raise();
    ++_generation;
    _atlas.Forget();
    _skyline.clear();
    _solid.reset();
    _glyphs.clear();
    std::erase_if(_sprites, [this](const auto& sprite) { return sprite.second.Place.Texture == &_atlas; });
}

// The entries go together with the textures they point to. The atlas keeps the height it has grown
// to.
void PictureCache::Clear() {
    Clearing.Raise();
    ++_generation;
    _atlas.Forget();
    _skyline.clear();
    _largePictures.clear();
    _largePixelCount = 0;
    _solid.reset();
    _glyphs.clear();
    _sprites.clear();
}

} // namespace Korvalen::Engine
