/*
 * Turns a sprite, or a plain colour, into the mesh of an image and answers how opaque that image
 * is at a point. `DrawnRect` gives the area, `FilledPart` cuts it down to the fill amount, and the
 * result becomes one quad, nine slices, a grid of tiles or a fan. `SurfaceAlpha` walks the same
 * way backwards, from a point to a spot in the sprite, so a change to the fill, mirroring or
 * slicing in `PopulateMesh` or `AddSlices` must be made there too.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"

namespace Korvalen::Engine {
namespace {

// Bounds the quads of a tiled image, however small its sprite is against its rectangle.
constexpr int MaxTiles = 4096;
constexpr float SliceGuard = 1.5f;

/// By how much borders must shrink to fit; both axes alike, so that round corners stay round.
float BorderFit(Vector2 size, Vector4 border) {
    // The tiny minimum stands in for an axis without borders, which then asks for no shrinking
    // instead of dividing by zero.
    const Vector2 needed = glm::max(Vector2(border.x + border.z, border.y + border.w), Vector2(1e-6f));
    // Borders of 20 and 20 in a width of 30 give 0.75, so each is drawn 15 wide. Borders that have
    // room stay at 1 and are never enlarged.
    return Math::Clamp01(std::min(size.x / needed.x, size.y / needed.y));
}

void AddSlices(UiMesh& mesh, const Rect& rect, const Color& color, const Sprite& sprite, float scale) {
    const Vector2 low = Vector2(sprite.Border().x, sprite.Border().y);
    const Vector2 high = Vector2(sprite.Border().z, sprite.Border().w);
    scale *= BorderFit(rect.Size(), sprite.Border() * scale);
    // The four grid lines on each axis: outer edge, end of the near border, start of the far
    // border, outer edge. Border x and y belong to the low sides, z and w to the high ones.
    const Vector2 points[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    // The middle is sampled a little inside the borders, or filtering would smear their colours across it.
    const Vector2 size = sprite.Size();
    // In a sprite 64 wide with borders of 16, the middle is sampled from 17.5 to 46.5. Half the
    // middle is the limit, so in a narrow one the two ends meet and do not cross.
    const Vector2 guard = glm::min((size - low - high) / 2.0f, Vector2(SliceGuard));
    const Vector2 starts[] = {Vector2(0), (low + guard) / size, 1.0f - high / size};
    const Vector2 ends[] = {low / size, 1.0f - (high + guard) / size, Vector2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vector2 min{points[column].x, points[row].y};
            const Vector2 max{points[column + 1].x, points[row + 1].y};
            // Borders that were shrunk to fit leave no middle, and a side without a border has no
            // width.
            if (max.x <= min.x || max.y <= min.y) continue;
            mesh.AddQuad(min, max, color, {starts[column].x, starts[row].y}, {ends[column].x, ends[row].y});
        }
    }
}

void AddTiles(UiMesh& mesh, const Rect& rect, const Color& color, Vector2 tile) {
    if (tile.x <= 0 || tile.y <= 0) return;
    const Vector2 counts = glm::ceil(rect.Size() / tile);
    // Enlarges the tiles when there would be too many: 1000 by 1000 units in tiles of 10 make
    // 10000, so the tiles grow by 1.5625 to 15.625 and 64 by 64 remain.
    tile *= std::max(1.0f, std::sqrt(counts.x * counts.y / MaxTiles));
    for (int row = 0; row * tile.y < rect.height; ++row) {
        for (int column = 0; column * tile.x < rect.width; ++column) {
            const Vector2 min = rect.Min() + tile * Vector2(column, row);
            // The last tile is cut and not squeezed: tiles of 40 in a width of 100 leave 20 for
            // the third, which shows the first half of the sprite.
            const Vector2 max = glm::min(rect.Min() + tile * Vector2(column + 1, row + 1), rect.Max());
            mesh.AddQuad(min, max, color, Vector2(0), (max - min) / tile);
        }
    }
}

/// A fan from the centre, an eighth of a turn at a time, so that no triangle has to bend round a corner.
void AddSector(UiMesh& mesh, const Rect& rect, const Color& color, float turns, float direction) {
    const auto vertexAt = [&](Vector2 uv) { return UiVertex{{rect.Min() + rect.Size() * uv, 0}, color, uv}; };
    const auto rimAt = [&](float turn) {
        const Vector2 ray{std::sin(turn * 2 * Math::Pi) * direction, std::cos(turn * 2 * Math::Pi)};
        // Dividing by the longer side pushes the point from a circle out to the square: turn 0
        // gives the middle of the top edge, and turn 0.125 clockwise the top right corner.
        return vertexAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    constexpr float Eighth = 0.125f;
    // A fill of 0.3 makes triangles up to 0.125, 0.25 and 0.3; a fill of 0 makes none.
    for (float turn = 0; turn < turns; turn += Eighth) {
        mesh.AddTriangle(vertexAt(Vector2(0.5f)), rimAt(turn), rimAt(std::min(turn + Eighth, turns)));
    }
}

/// The filled part of the unit square.
Rect FilledPart(FillMethod method, float amount) {
    switch (method) {
    case FillMethod::RightToLeft: return {1 - amount, 0, amount, 1};
    case FillMethod::BottomToTop: return {0, 0, 1, amount};
    case FillMethod::TopToBottom: return {0, 1 - amount, 1, amount};
    // Also serves an image that is not filled but has a round method set: its amount is 1, which
    // gives the whole square.
    default: return {0, 0, amount, 1};
    }
}

} // namespace

DESCRIBE_ENUM(ImageType, Automatic, Simple, Sliced, Tiled, Filled);
DESCRIBE_ENUM(FillMethod, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise);

DESCRIBE(Image, Graphic) {
    type.Property("Sprite", &Image::Sprite, &Image::SetSprite);
    type.Property("Type", &Image::Type, &Image::SetType);
    type.Property("PreserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
    type.Property("SliceScale", &Image::SliceScale, &Image::SetSliceScale);
    type.Property("FillMethod", &Image::FillMethod, &Image::SetFillMethod);
    type.Property("FillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Property("PointsAlongReading", &Image::PointsAlongReading, &Image::SetPointsAlongReading);
    type.Shorthand({"Sprite", "Color"});
}

Sprite* Image::Sprite() const {
    return _sprite.Get();
}

void Image::SetSprite(Engine::Sprite* sprite) {
    // The sprite decides the size that `Measure` reports, so the layout is marked along with the
    // mesh.
    if (Assign(_sprite, sprite)) SetAllDirty();
}

Sprite* Image::OverrideSprite() const {
    return _overrideSprite.Get();
}

void Image::SetOverrideSprite(Engine::Sprite* sprite) {
    if (Assign(_overrideSprite, sprite)) SetAllDirty();
}

void Image::SetFillAmount(float amount) {
    Change(_fillAmount, Math::Clamp01(amount));
}

void Image::SetNativeSize() {
    if (MainSprite()) RectTransform().SetSize(MainSprite()->Size() * UnitScale());
}

Sprite* Image::MainSprite() const {
    return _overrideSprite ? _overrideSprite.Get() : _sprite.Get();
}

Vector2 Image::SpriteScale() const {
    // Needs a sprite; callers have to check for one first.
    const Engine::Sprite& sprite = *MainSprite();
    const float scale = UnitScale() * _sliceScale;
    if (_type == ImageType::Tiled) return Vector2(scale);
    if (IsSliced()) return Vector2(scale * BorderFit(RectTransform().Size(), sprite.Border() * scale));
    return DrawnRect().Size() / sprite.Size();
}

LayoutSizes Image::Measure(Axis axis) {
    const Engine::Sprite* sprite = MainSprite();
    if (!sprite || _type == ImageType::Tiled) return {};
    // A sliced image asks only for room for its borders, as its middle can stretch: borders of 12
    // and 20 at a slice scale of 0.5 ask for 16. Entries `axis` and `axis + 2` are the two
    // opposite sides.
    const float size =
        IsSliced() ? (sprite->Border()[axis] + sprite->Border()[axis + 2]) * _sliceScale : sprite->Size()[axis];
    return {.Preferred = size * UnitScale()};
}

void Image::PopulateMesh(UiMesh& mesh) {
    const Engine::Sprite* sprite = MainSprite();
    const Rect rect = DrawnRect();
    if ((!sprite && Color() == Engine::Color::White) || rect.width <= 0 || rect.height <= 0) return;
    const bool mirrored = RectTransform().MirrorsChildren();

    // A tiled image without a sprite falls through to the plain rectangle below.
    if (_type == ImageType::Tiled && sprite) {
        AddTiles(mesh, rect, Color(), sprite->Size() * SpriteScale());
    } else if (IsRadial()) {
        AddSector(mesh, rect, Color(), _fillAmount, _fillMethod == FillMethod::Clockwise ? 1 : -1);
    } else {
        // A bar fills from the side where reading starts; the picture itself is not turned round.
        Engine::FillMethod method = _fillMethod;
        if (mirrored && method == FillMethod::LeftToRight)
            method = FillMethod::RightToLeft;
        else if (mirrored && method == FillMethod::RightToLeft)
            method = FillMethod::LeftToRight;
        AddPart(mesh, rect, FilledPart(method, _type == ImageType::Filled ? _fillAmount : 1));
    }
    if (!mirrored || !_pointsAlongReading) return;
    // Twice the middle, so that subtracting an x reflects it: with the rectangle from 10 to 110
    // this is 120, and 10 becomes 110. Texture coordinates move along with their corners, which
    // turns the picture round.
    const float middle = rect.x * 2 + rect.width;
    for (size_t quad = 0; quad + 3 < mesh.Vertices.size(); quad += 4) {
        std::span<UiVertex> corners(mesh.Vertices.begin() + quad, 4);
        for (UiVertex& corner : corners) corner.Position.x = middle - corner.Position.x;
        // Keeps the corners in their order, from the top left.
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
}

void Image::AddPart(UiMesh& mesh, const Rect& rect, const Rect& part) const {
    if (part.width <= 0 || part.height <= 0) return;
    const Vector2 min = rect.Min() + rect.Size() * part.Min();
    const Vector2 max = rect.Min() + rect.Size() * part.Max();
    if (IsSliced()) {
        // The slices are laid over the filled part alone, so the far end of a bar keeps its border
        // at any amount. Where the part is narrower than both borders, they shrink.
        AddSlices(mesh, Rect::FromCorners(min, max), Color(), *MainSprite(), UnitScale() * _sliceScale);
    } else {
        // Without slices the picture is uncovered, not squeezed: a quarter filled from the left
        // shows its left quarter.
        mesh.AddQuad(min, max, Color(), part.Min(), part.Max());
    }
}

float Image::SurfaceAlpha(Vector2 local) const {
    const Engine::Sprite* sprite = MainSprite();
    // Follows `PopulateMesh`, which draws nothing for plain white without a sprite.
    if (!sprite) return Color() == Engine::Color::White ? 0 : Color().a;
    if (!IsSliced()) return 0;
    // The part that the mesh fills, and the point in it as the slices stretch the sprite over it.
    const bool mirrored = RectTransform().MirrorsChildren();
    Engine::FillMethod method = _fillMethod;
    if (mirrored && method == FillMethod::LeftToRight)
        method = FillMethod::RightToLeft;
    else if (mirrored && method == FillMethod::RightToLeft)
        method = FillMethod::LeftToRight;
    const Rect rect = DrawnRect();
    Vector2 at = local;
    // The mesh is reflected after it is built, so the point is reflected back before it is
    // compared with the unreflected part.
    if (mirrored && _pointsAlongReading) at.x = rect.x * 2 + rect.width - at.x;
    const Rect unit = FilledPart(method, _type == ImageType::Filled ? _fillAmount : 1);
    const Rect part = Rect::FromCorners(rect.Min() + rect.Size() * unit.Min(), rect.Min() + rect.Size() * unit.Max());
    if (!part.Contains(at)) return 0;
    const float scale = UnitScale() * _sliceScale;
    const Vector4 border = sprite->Border();
    // Canvas units per sprite pixel within the borders.
    const float fit = scale * BorderFit(part.Size(), border * scale);
    const Vector2 low(border.x, border.y), high(border.z, border.w), size = sprite->Size();
    Vector2 spot;
    for (int axis = 0; axis < 2; ++axis) {
        const float from = at[axis] - part.Min()[axis], to = part.Max()[axis] - at[axis];
        // Undoes the slicing on each axis: borders are scaled by `fit`, the middle is stretched.
        // With a sprite of 64, borders of 16, a part 200 wide and a fit of 1, the point 100 from
        // the left lies 84 into a middle of 168 and gives pixel 32; the point 8 from the right
        // gives pixel 56.
        const float middle = part.Size()[axis] - (low[axis] + high[axis]) * fit;
        if (from < low[axis] * fit)
            spot[axis] = from / fit;
        else if (to < high[axis] * fit)
            spot[axis] = size[axis] - to / fit;
        else
            spot[axis] = low[axis] +
                         (size[axis] - low[axis] - high[axis]) * ((from - low[axis] * fit) / std::max(middle, 1e-6f));
    }
    return Color().a * sprite->AlphaAt(spot / glm::max(size, Vector2(1e-6f)));
}

bool Image::IsSliced() const {
    // An image set to sliced whose sprite has no borders is drawn as a simple one, while a filled
    // bar with borders counts as sliced.
    const bool hasBorders = MainSprite() && MainSprite()->Border() != Vector4(0);
    return hasBorders && _type != ImageType::Simple && _type != ImageType::Tiled && !IsRadial();
}

bool Image::IsRadial() const {
    return _type == ImageType::Filled &&
           (_fillMethod == FillMethod::Clockwise || _fillMethod == FillMethod::CounterClockwise);
}

float Image::UnitScale() const {
    const Engine::Canvas* canvas = Canvas();
    // A canvas with 150 reference pixels per unit draws sprites at 1.5 times their size; outside a
    // canvas they keep it.
    return canvas ? canvas->ReferencePixelsPerUnit / 100 : 1;
}

Rect Image::DrawnRect() const {
    const Rect rect = RectTransform().LocalRect();
    if (!_preserveAspect || !MainSprite() || IsSliced() || _type == ImageType::Tiled) return rect;
    const Vector2 native = MainSprite()->Size();
    // The smaller ratio wins: a sprite of 100 by 50 in 200 by 200 is drawn 200 by 100, centred.
    const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    return Rect::FromCorners(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

} // namespace Korvalen::Engine
