/*
 * Draws the sorted canvas items as batches of quads, for one camera or the overlay at a time, and
 * works out which parts of the screen have changed or lie under opaque pictures. Prepare rebuilds
 * the list of items that FindChanges and Draw then read. Each pass first calls LookThrough,
 * because the functions that turn positions into pixels read the camera, viewport and bend stored
 * there. Quads wait in _vertices until the texture, material, clip or world state changes, and
 * Flush must send them before that state is replaced.
 */
#include "engine/canvas/drawing/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/text/Typeface.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LookHash.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Korvalen::Engine {
namespace {

// Half of one 8-bit level: an alpha below this becomes 0 in ToPixel, so skipping it changes
// nothing on screen.
constexpr float Invisible = 0.5f / 255;
/// Room for outlines, which reach beyond the vertices, in pixels.
constexpr float CullingMargin = 32;

// Adding a half before the cast rounds to the nearest level: 0.5 gives 127.5 + 0.5 = 128, and 1
// gives 255.5, cut to 255. The clamp keeps the cast within a byte.
Pixel ToPixel(const Color& color) {
    const Vector4 levels = glm::clamp(color.ToVector(), 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<uint8_t>(levels.r), static_cast<uint8_t>(levels.g), static_cast<uint8_t>(levels.b),
            static_cast<uint8_t>(levels.a)};
}

/// Only pictures that fill at least this share of the view are looked under: the screens' backdrops and the like.
constexpr float LeastCover = 1.0f / 8;
/// Within this, in pixels, a quad's edges count as level.
constexpr float Level = 0.01f;

// Shared by the painter, which fills the list, and the static functions that switch it on and read
// it. Prepare empties it, so it gathers the graphics of all the passes since then.
struct DrawnRecord {
    bool IsOn = false;
    std::vector<DrawnGraphic> Graphics;
};

DrawnRecord& Drawn() {
    return Static<DrawnRecord>();
}

// Edges that touch count as inside, so a rect contains itself.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Rects that only share an edge do not meet here. A clip without area, as two masks that miss each
// other leave, therefore gives nothing to draw.
std::optional<Rect> Intersection(const Rect& one, const Rect& other) {
    const Vector2 min = glm::max(one.Min(), other.Min());
    const Vector2 max = glm::min(one.Max(), other.Max());
    if (min.x >= max.x || min.y >= max.y) return std::nullopt;
    return Rect::FromCorners(min, max);
}

/// Connects the canvases to the renderer's frame.
class CanvasDrawing : public Trackable {
public:
    // Cameras and the overlay share one handler, as Paint tells them apart by the context's
    // camera, which is null for the overlay.
    CanvasDrawing() {
        Graphics::Preparing().Add(this, &CanvasDrawing::Prepare);
        Graphics::CameraDrawn().Add(this, &CanvasDrawing::Draw);
        Graphics::FindingChanges().Add(this, &CanvasDrawing::FindChanges);
        Graphics::OverlayDrawing().Add(this, &CanvasDrawing::Draw);
    }

    // Does nothing before there is a painter or while it is at work.
    void ForgetPictures(const Sprite& sprite) {
        if (_painter && !_isDrawing) _painter->Forget(sprite);
    }

    int LargePicturePixels() const { return _painter ? _painter->HeldLargePixels() : 0; }

private:
    void Prepare() {
        if (_isDrawing) return;
        Drawn().Graphics.clear();
        // The canvases are brought up to date before they are collected, and the renderers are
        // claimed from the new list.
        Canvas::ForceUpdate();
        CollectCanvasItems(_items);
        ClaimRenderers();
        if (!_painter) _painter.emplace();
        _isDrawing = true;
        RunLoggingErrors([&] {
            _painter->LetUnshownPicturesGo();
            _painter->CoverScreen(_items, Screen::Size());
        });
        _isDrawing = false;
    }

    /// Renderers that have left the canvases go back to the cameras.
    void ClaimRenderers() {
        // Everything is released before anything is claimed, so a renderer that is still on a
        // canvas has its flag set again at once. The refs are tested because a renderer may have
        // been destroyed since the last claim.
        for (const Ref<Renderer>& renderer : _claimed) {
            if (renderer) renderer->DrawnByCanvas = false;
        }
        _claimed.clear();
        for (const CanvasItem& item : _items) {
            if (item.Renderer) _claimed.emplace_back(item.Renderer)->DrawnByCanvas = true;
            // Its items draw in the camera's own turn, which must not wait for the texture to be sampled.
            if (item.Camera && item.Camera->TargetTexture) item.Camera->TargetTexture->MarkSampled();
        }
    }

    void FindChanges(ScreenChanges& changes) {
        if (_isDrawing) return;
        if (!_painter) _painter.emplace();
        _isDrawing = true;
        RunLoggingErrors([&] { _painter->FindChanges(_items, changes); });
        _isDrawing = false;
    }

    /// A portrait that is first seen on a canvas is rendered in the middle of this.
    void Draw(DrawContext& context) {
        // A nested call would overwrite the context, camera and waiting vertices of the Paint that
        // is still running, so it is turned away.
        if (_isDrawing || _items.empty()) return;
        if (!_painter) _painter.emplace();
        _isDrawing = true;
        RunLoggingErrors([&] { _painter->Paint(_items, context); });
        _isDrawing = false;
    }

    std::vector<CanvasItem> _items;
    std::vector<Ref<Renderer>> _claimed;
    std::optional<CanvasPainter> _painter;
    bool _isDrawing = false;
};

} // namespace

void CanvasPainter::Install() {
    // Asking for the object is enough, as its constructor subscribes to the renderer's events.
    Static<CanvasDrawing>();
}

void CanvasPainter::RecordDrawn(bool recording) {
    Drawn().IsOn = recording;
    if (!recording) Drawn().Graphics.clear();
}

// The span looks into the live record, so it holds only until the next graphic is recorded, the
// next Prepare or the end of recording.
std::span<const DrawnGraphic> CanvasPainter::LastDrawn() {
    return Drawn().Graphics;
}

void CanvasPainter::ForgetPictures(const Sprite& sprite) {
    Static<CanvasDrawing>().ForgetPictures(sprite);
}

int CanvasPainter::LargePicturePixels() {
    return Static<CanvasDrawing>().LargePicturePixels();
}

CanvasPainter::CanvasPainter() : _defaultMaterial(&Material::Plain("Canvas")) {
    // Waiting quads hold places in the atlas, so they have to be drawn before it is cleared.
    _pictures.Clearing.Add(this, &CanvasPainter::Flush);
}

void CanvasPainter::Forget(const Sprite& sprite) {
    _pictures.Forget(sprite);
}

// Draws the items of the context's camera, in list order. The list holds the items of all cameras,
// and those of the others are passed over.
void CanvasPainter::Paint(std::span<const CanvasItem> items, DrawContext& context) {
    const Camera* camera = context.Camera();
    _context = &context;
    _limit = context.Limit();
    LookThrough(camera, context.Size());
    _hasClearedDepth = false;
    _vertices.clear();
    // Forgets the clip without telling the context, which is taken to start with no scissor; the
    // calls after the loop leave it that way.
    _clip.reset();

    // Has to run before the loop, since an item is hidden by covers that come later in the list.
    FindCovers(items);
    for (size_t index = 0; index < items.size(); ++index) {
        const CanvasItem& item = items[index];
        if (item.Camera != camera || item.Alpha < Invisible) continue;
        if (item.Graphic) {
            PaintGraphic(item, index);
        } else {
            PaintRenderer(item);
        }
    }
    Flush();
    SetClip(std::nullopt);
    StandInWorld(false);
}

// A canvas that stands in the world is fogged and bent with it, where its material's shader takes them.
void CanvasPainter::StandInWorld(bool inWorld) {
    if (inWorld == _isInWorld) return;
    // The waiting quads were gathered under the old state and must be drawn in it.
    Flush();
    _isInWorld = inWorld;
    _context->SetInWorld(inWorld);
}

// A renderer draws at once and not through the batch, so the quads that lie under it are flushed
// first.
void CanvasPainter::PaintRenderer(const CanvasItem& item) {
    Flush();
    StandInWorld(false);
    SetClip(item.Clip);
    // Depth is cleared for the first renderer of a Paint only: the scene's depth no longer cuts
    // into the canvas, while the renderers that follow share one depth buffer.
    if (!std::exchange(_hasClearedDepth, true)) _context->ClearDepth();
    _context->Draw(*item.Renderer);
}

void CanvasPainter::PaintGraphic(const CanvasItem& item, size_t index) {
    Graphic& graphic = *item.Graphic;
    const UiMesh& mesh = graphic.Mesh();
    Brush brush{.ToWorld = graphic.GetTransform().LocalToWorld(), .Tint = graphic.Tint()};
    brush.Tint.a *= item.Alpha;
    if (mesh.Vertices.empty() || brush.Tint.a < Invisible) return;
    // Must come before the first call that ends in ToPixels, which reads the bending flag set
    // here.
    BendAsDrawn(item);
    const std::optional<Rect> viewed = ViewedPart(mesh, brush.ToWorld, item.Clip);
    if (!viewed || (_limit && !Intersection(*viewed, *_limit))) return;
    const bool isHidden = IsCovered(*viewed, index);
    // Recorded before the hidden ones are dropped, so that the record can list them as hidden.
    if (Drawn().IsOn) Record(graphic, mesh, brush.ToWorld, isHidden);
    if (isHidden) return;

    brush.PixelsPerUnit = PixelsPerUnit(brush.ToWorld);
    // An element scaled to nothing gives 0. The test is written this way round so that a NaN fails
    // it too.
    if (!(brush.PixelsPerUnit > 0)) return;
    brush.Material = graphic.Material() ? graphic.Material() : _defaultMaterial;

    StandInWorld(item.Root->Mode == RenderMode::World);
    SetClip(item.Clip);
    std::optional<PicturePlace> picture;
    for (int index = 0; index < mesh.QuadCount(); ++index) {
        const std::span<const UiVertex, 4> quad(&mesh.Vertices[index * 4], 4);
        // One visible corner is enough to keep a quad, as its colour fades across from there.
        if (std::ranges::all_of(quad, [](const UiVertex& vertex) { return vertex.Color.a < Invisible; })) continue;
        if (quad[0].Glyph) {
            AddLetter(quad, brush);
            // A letter is looked up in the same _pictures, which can clear its atlas, so a place
            // found before the letter is not used after it.
            picture.reset();
            continue;
        }
        // Looked up once for a run of picture quads, and not at all for a graphic that holds only
        // letters.
        if (!picture) picture = PictureOf(item, brush.PixelsPerUnit);
        AddQuad(quad, brush, *picture, Vector2(0));
    }
}

// A texture goes before a sprite. With neither, a graphic with its own material gets no texture,
// and one without gets the solid picture.
PicturePlace CanvasPainter::PictureOf(const CanvasItem& item, float pixelsPerUnit) {
    const Graphic& graphic = *item.Graphic;
    if (Texture* texture = graphic.MainTexture()) return {.Texture = texture, .Opaque = texture->IsOpaque()};
    const Sprite* sprite = graphic.MainSprite();
    if (!sprite) return graphic.Material() ? PicturePlace{} : _pictures.Solid();

    // An element's own scale counts only in doublings, or a panel that pops in would be rasterised in every frame.
    const float canvasScale = item.Root->ScaleFactor();
    // Subtracting 0.4 before rounding up lets an element grow by about a third before the next
    // size is used. A scale of 1.3 gives ceil(0.38 - 0.4) = 0 and keeps the size; 1.5 gives
    // ceil(0.58 - 0.4) = 1 and doubles it. The limits allow a quarter to eight times the canvas's
    // size.
    const float doublings = Math::Clamp(std::ceil(std::log2(pixelsPerUnit / canvasScale) - 0.4f), -2, 3);
    return _pictures.Of(*sprite, sprite->Size() * graphic.SpriteScale() * canvasScale * std::exp2(doublings));
}

// The same bend as in content/Shaders/Include/Vertex.glsl, for a canvas that stands in the world: a far label that
// the road's curve brings into view is drawn, and one that it takes out of view costs nothing.
void CanvasPainter::BendAsDrawn(const CanvasItem& item) {
    // A renderer has no graphic here and so never bends, and neither does a graphic in the default
    // material.
    const Material* material = item.Graphic ? item.Graphic->Material() : nullptr;
    _isBending = _bend.Bends() && material && item.Root->Mode == RenderMode::World && material->Shader() &&
                 material->Shader()->Bends;
}

// Without a camera, world units already are pixels. With one, the range from -1 to 1 is spread
// over the viewport: in one that starts at 100 and is 800 wide, -1 lands on 100, 0 on 500 and 1 on
// 900. The bend is added before the projection, as it depends on the world depth.
Vector2 CanvasPainter::ToPixels(const Matrix4& toWorld, Vector3 local) const {
    Vector4 world = toWorld * Vector4(local, 1);
    if (!_camera) return world;
    if (_isBending) world += Vector4(_bend.OffsetAt(world.z), 0, 0);
    const Vector4 clip = _viewProjection * world;
    return _viewport.Min() + _viewport.Size() * (Vector2(clip) / clip.w * 0.5f + 0.5f);
}

// Measures one local unit along each axis and takes the longer, so an element squeezed on one axis
// is still drawn finely enough for the other.
float CanvasPainter::PixelsPerUnit(const Matrix4& toWorld) const {
    const Vector2 origin = ToPixels(toWorld, Math::Zero);
    return std::max(glm::distance(origin, ToPixels(toWorld, Math::Right)),
                    glm::distance(origin, ToPixels(toWorld, Math::Up)));
}

// Projects the four corners of the mesh's flat bounding box in place of every vertex, and leaves
// out depth within the mesh. All four are needed because a turned or tilted box can have its
// extremes at any of them. A clip takes the place of the viewport as the limit.
std::optional<Rect> CanvasPainter::ViewedPart(const UiMesh& mesh, const Matrix4& toWorld,
                                              const std::optional<Rect>& clip) const {
    Vector2 min(Math::Infinity);
    Vector2 max(-Math::Infinity);
    for (const UiVertex& vertex : mesh.Vertices) {
        min = glm::min(min, Vector2(vertex.Position));
        max = glm::max(max, Vector2(vertex.Position));
    }
    Vector2 least(Math::Infinity);
    Vector2 most(-Math::Infinity);
    for (const Vector2& corner : {min, max, Vector2(min.x, max.y), Vector2(max.x, min.y)}) {
        const Vector2 pixel = ToPixels(toWorld, Vector3(corner, 0));
        least = glm::min(least, pixel);
        most = glm::max(most, pixel);
    }
    return Intersection(Rect::FromCorners(least - CullingMargin, most + CullingMargin), clip.value_or(_viewport));
}

std::optional<Rect> CanvasPainter::ViewedPart(const Renderer& renderer, const std::optional<Rect>& clip) const {
    const Bounds bounds = renderer.WorldBounds();
    Vector2 min(Math::Infinity);
    Vector2 max(-Math::Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the signs, so the loop meets each corner once: 5 is
        // binary 101 and gives (1, -1, 1). The bounds are in world space already, hence the
        // identity matrix below.
        const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector2 point = ToPixels(Matrix4(1), bounds.Center + bounds.Extents * signs);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Intersection(Rect::FromCorners(min - CullingMargin, max + CullingMargin), clip.value_or(_viewport));
}

// Keeps each cover's index in the full list, which IsCovered compares with the index that Paint
// counts. In a view of 800 by 600 a cover needs at least 60000 pixels.
void CanvasPainter::FindCovers(std::span<const CanvasItem> items) {
    _covers.clear();
    const float least = _viewport.width * _viewport.height * LeastCover;
    for (size_t index = 0; index < items.size(); ++index) {
        const CanvasItem& item = items[index];
        if (item.Camera != _camera || !item.Graphic) continue;
        const std::optional<Rect> cover = OpaquePart(item);
        if (cover && cover->width * cover->height >= least) _covers.push_back({index, *cover});
    }
}

// Only the common case is worth the check: one level quad of an opaque picture, in the canvas's own material, with
// nothing to make it see-through.
std::optional<Rect> CanvasPainter::OpaquePart(const CanvasItem& item) {
    BendAsDrawn(item);
    Graphic& graphic = *item.Graphic;
    const UiMesh& mesh = graphic.Mesh();
    constexpr float Opaque = 1 - Invisible;
    // A letter is ruled out because its quad is see-through around the ink.
    if (graphic.Material() || mesh.QuadCount() != 1 || mesh.Vertices[0].Glyph) return std::nullopt;
    if (item.Alpha < Opaque || graphic.Tint().a < Opaque) return std::nullopt;
    if (std::ranges::any_of(mesh.Vertices, [](const UiVertex& vertex) { return vertex.Color.a < Opaque; }))
        return std::nullopt;

    const Matrix4 toWorld = graphic.GetTransform().LocalToWorld();
    std::array<Vector2, 4> corners;
    for (int corner = 0; corner < 4; ++corner) corners[corner] = ToPixels(toWorld, mesh.Vertices[corner].Position);
    const auto same = [](float one, float other) { return std::abs(one - other) <= Level; };
    // Corners 0 and 1 must share a height, as must 2 and 3, while 0 and 3 share a side, as do 1
    // and 2. A mirrored quad or one turned by 180 degrees passes, and one turned by 90 does not.
    const bool isLevel = same(corners[0].y, corners[1].y) && same(corners[2].y, corners[3].y) &&
                         same(corners[0].x, corners[3].x) && same(corners[1].x, corners[2].x);
    const float pixelsPerUnit = PixelsPerUnit(toWorld);
    // The picture comes last, so that it is asked for only when the cheaper tests have passed.
    if (!isLevel || !(pixelsPerUnit > 0) || !PictureOf(item, pixelsPerUnit).Opaque) return std::nullopt;

    // In a level quad corners 0 and 2 lie opposite each other, so they give its box even when it
    // is mirrored.
    const Vector2 min = glm::min(corners[0], corners[2]);
    const Vector2 max = glm::max(corners[0], corners[2]);
    return Intersection(Rect::FromCorners(min, max), item.Clip.value_or(_viewport));
}

// Lists what is visible now, with a hash of its look and its pixels, and reports the difference
// from the list of the last call. The comparison is skipped where everything counts as changed,
// but the new list is still kept for the next call.
void CanvasPainter::FindChanges(std::span<const CanvasItem> items, ScreenChanges& changes) {
    if (!changes.IsKept) return;
    LookThrough(nullptr, changes.Size);
    _seeing.clear();
    for (size_t index = 0; index < items.size(); ++index) {
        const CanvasItem& item = items[index];
        // A camera that draws into a texture tells its changes by the texture's.
        if ((item.Camera && item.Camera->TargetTexture) || item.Alpha < Invisible) continue;
        // The view is set up again only when the camera changes, and the sorted list keeps most
        // items of a camera together.
        if (item.Camera != _camera) LookThrough(item.Camera, changes.Size);
        BendAsDrawn(item);
        // The frame number serves as the look, so it differs from the last frame's and the pixels
        // are reported again.
        if (item.Renderer) {
            // Particles and meshes on a canvas are taken to move in every frame.
            if (const std::optional<Rect> viewed = ViewedPart(*item.Renderer, item.Clip))
                _seeing.push_back({item.Renderer, static_cast<uint64_t>(Graphics::FramesDrawn()), *viewed});
            continue;
        }
        Graphic& graphic = *item.Graphic;
        const UiMesh& mesh = graphic.Mesh();
        if (mesh.Vertices.empty() || graphic.Tint().a * item.Alpha < Invisible) continue;
        const std::optional<Rect> viewed = ViewedPart(mesh, graphic.GetTransform().LocalToWorld(), item.Clip);
        if (!viewed) continue;
        // Comes before LookOf, which reads the texture's version.
        if (Texture* texture = graphic.MainTexture()) texture->Prepare();
        // The kept picture shows it, though only a frame that draws over it asks for its picture.
        if (const Sprite* sprite = graphic.MainSprite()) _pictures.KeepShown(*sprite);
        _seeing.push_back({&graphic, LookOf(item, index), *viewed});
    }
    // Compare walks both lists side by side and relies on this order.
    std::ranges::sort(_seeing, {}, &Seen::Key);
    // A recording lists every graphic, and a picture that has moved in the atlas shows through the places of others.
    if (Drawn().IsOn || !_hasSeen || _seenGeneration != _pictures.Generation()) changes.Everything = true;
    if (!changes.Everything) Compare(changes);
    // Swapping keeps the storage of both lists; the old one is emptied at the start of the next
    // call.
    std::swap(_seen, _seeing);
    _hasSeen = true;
    _seenGeneration = _pictures.Generation();
}

// Gathers the covers of all cameras and the overlay in one pass, before anything is drawn, and
// hands them to the renderer with the depth at which each is drawn. The overlay's is infinity, as
// in the items' order.
void CanvasPainter::CoverScreen(std::span<const CanvasItem> items, Vector2 screen) {
    _screenCovers.clear();
    LookThrough(nullptr, screen);
    for (const CanvasItem& item : items) {
        if (!item.Graphic || (item.Camera && item.Camera->TargetTexture)) continue;
        // A canvas whose camera is off is not drawn, and covers nothing.
        if (item.Camera && std::ranges::find(Camera::All(), item.Camera) == Camera::All().end()) continue;
        if (item.Camera != _camera) LookThrough(item.Camera, screen);
        const std::optional<Rect> cover = OpaquePart(item);
        if (cover && cover->width * cover->height >= _viewport.width * _viewport.height * LeastCover)
            _screenCovers.push_back({item.Camera ? item.Camera->Depth : Math::Infinity, *cover});
    }
    Graphics::SetScreenCovers(_screenCovers);
}

// Everything that works in pixels reads what is set here. The overlay gets an identity matrix, no
// bend and a viewport from 0 to the screen's size. Bending stays off until BendAsDrawn decides it
// for an item.
void CanvasPainter::LookThrough(const Engine::Camera* camera, Vector2 screen) {
    _camera = camera;
    _viewport = camera ? camera->PixelRect() : Rect::FromCorners(Vector2(0), screen);
    _viewProjection = camera ? camera->ProjectionMatrix() * camera->ViewMatrix() : Matrix4(1);
    _isBending = false;
    _bend = camera ? WorldBend::Of(*camera) : WorldBend();
}

// Merges two lists sorted by key. With A, B and D before and B and C now, A is passed on the way
// to B and reported as gone, an unchanged B is skipped, C is reported as new, and the last loop
// reports D. Something that has changed or moved reports both its old and its new pixels, so that
// the place it left is redrawn too.
void CanvasPainter::Compare(ScreenChanges& changes) const {
    auto before = _seen.begin();
    for (const Seen& now : _seeing) {
        for (; before != _seen.end() && before->Key < now.Key; ++before) changes.Add(before->Pixels);
        const bool wasThere = before != _seen.end() && before->Key == now.Key;
        if (wasThere && before->Look == now.Look && before->Pixels == now.Pixels) {
            ++before;
            continue;
        }
        changes.Add(now.Pixels);
        if (wasThere) changes.Add((before++)->Pixels);
    }
    for (; before != _seen.end(); ++before) changes.Add(before->Pixels);
}

// What the painter takes from the item, its graphic and its mesh, with the place in the order of drawing: a graphic
// that comes to lie over another changes both.
uint64_t CanvasPainter::LookOf(const CanvasItem& item, size_t index) {
    Graphic& graphic = *item.Graphic;
    LookHash look;
    look.Add(static_cast<uint64_t>(index));
    look.Add(_camera);
    for (int column = 0; column < 4; ++column) look.Add(_viewProjection[column]);
    const Matrix4 toWorld = graphic.GetTransform().LocalToWorld();
    for (int column = 0; column < 4; ++column) look.Add(toWorld[column]);
    look.Add(graphic.Tint().ToVector());
    look.Add(item.Alpha);
    // Four times -1 stands for no clip.
    look.Add(item.Clip ? Vector4(item.Clip->Min(), item.Clip->Max()) : Vector4(-1));
    // Another material may take anything into account, even the time.
    if (graphic.Material()) look.Add(static_cast<uint64_t>(Graphics::FramesDrawn()));
    if (const Texture* texture = graphic.MainTexture()) {
        // The version goes in beside the address, so new contents in the same texture count as a
        // change.
        look.Add(texture);
        look.Add(texture->Version());
    }
    // These are the values from which PictureOf chooses the size of the sprite's picture, apart
    // from the matrices added above.
    if (const Sprite* sprite = graphic.MainSprite()) {
        look.Add(sprite);
        look.Add(graphic.SpriteScale());
        look.Add(item.Root->ScaleFactor());
    }
    for (const UiVertex& vertex : graphic.Mesh().Vertices) {
        look.Add(vertex.Position);
        look.Add(vertex.Color.ToVector());
        look.Add(vertex.Uv);
        look.Add(vertex.Uv2);
        look.Add(vertex.Glyph);
        look.Add(vertex.Spread);
    }
    return look.Value;
}

// One cover has to hide the whole rect; several that do so together do not count. The rect
// includes the culling margin, so a graphic must lie well inside the cover, except where the view
// or a clip cuts the margin off.
bool CanvasPainter::IsCovered(const Rect& pixels, size_t index) const {
    return std::ranges::any_of(
        _covers, [&](const Cover& cover) { return cover.Item > index && Contains(cover.Pixels, pixels); });
}

// Adds up the boxes of the quads within the viewport, without regard to masks. Overlapping quads
// count twice: two of 100 by 50 in one place give 10000 pixels.
void CanvasPainter::Record(const Graphic& graphic, const UiMesh& mesh, const Matrix4& toWorld, bool hidden) {
    float pixels = 0;
    for (int index = 0; index < mesh.QuadCount(); ++index) {
        Vector2 min(Math::Infinity);
        Vector2 max(-Math::Infinity);
        for (int corner = 0; corner < 4; ++corner) {
            const Vector2 point = ToPixels(toWorld, mesh.Vertices[index * 4 + corner].Position);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        if (const std::optional<Rect> seen = Intersection(Rect::FromCorners(min, max), _viewport))
            pixels += seen->width * seen->height;
    }
    Drawn().Graphics.push_back({graphic.GetTransform().Path(), pixels, hidden});
}

void CanvasPainter::AddLetter(std::span<const UiVertex, 4> quad, const Brush& brush) {
    // The size of the ink in texels, from the texture coordinates. The vectors below then tell how
    // far one texel reaches in the element's own units, across and up.
    const Vector2 texels{quad[1].Uv.x - quad[0].Uv.x, quad[0].Uv.y - quad[3].Uv.y};
    if (texels.x <= 0 || texels.y <= 0) return;
    const Vector3 across = (quad[1].Position - quad[0].Position) / texels.x;
    const Vector3 up = (quad[0].Position - quad[3].Position) / texels.y;
    const float unitsPerTexel = glm::length(across);
    if (unitsPerTexel <= 0) return;

    // The edge fades over one pixel, and must do so within the field's reach.
    const float fade = std::min(1 / (unitsPerTexel * brush.PixelsPerUnit), 2.0f * Glyph::InnerReach);
    // The spread is turned from units into texels and capped, so that it and half the fade stay
    // within the field's outer reach.
    const float spread = std::min(quad[0].Spread / unitsPerTexel, Glyph::OuterReach - fade / 2);
    // Scales and shifts the field's value so that it passes 0.5 at the spread's edge and goes from
    // 0 to 1 over the fade. Were both reaches 4, with a fade of 0.5 and no spread, the gain would
    // be 16 and the bias -7.5, so a value of 0.5 would give 8 - 7.5 = 0.5.
    const float gain = (Glyph::OuterReach + Glyph::InnerReach) / fade;
    const float bias = 0.5f - (Glyph::OuterReach - spread) / fade;

    // The mesh holds the ink's box; the quad grows by just what the spread and the fade need.
    constexpr Vector2 Outwards[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    std::array<UiVertex, 4> grown;
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2 growth = Outwards[corner] * (spread + fade / 2);
        grown[corner] = quad[corner];
        // Position and texture coordinates move by the same number of texels, so the letter is not
        // stretched. A spread of 1 with a fade of 0.5 adds 1.25 texels on each side.
        grown[corner].Position += across * growth.x + up * growth.y;
        grown[corner].Uv += growth;
    }
    // The gain is passed less 1, so that the zeros given for pictures stand for a gain of 1 and no
    // bias.
    AddQuad(grown, brush, _pictures.Of(*quad[0].Glyph), {gain - 1, bias});
}

void CanvasPainter::AddQuad(std::span<const UiVertex, 4> quad, const Brush& brush, const PicturePlace& place,
                            Vector2 contrast) {
    if (place.Texture != _texture || brush.Material != _material) {
        // Flush draws with the stored texture and material, so it has to run before they are
        // replaced.
        Flush();
        _texture = place.Texture;
        _material = brush.Material;
    }
    // Vertices are put into world space here, which lets elements with different transforms share
    // one batch.
    for (const UiVertex& vertex : quad) {
        _vertices.push_back({.Position = brush.ToWorld * Vector4(vertex.Position, 1),
                             .Uv = place.Offset + vertex.Uv * place.Scale,
                             .Tint = ToPixel(vertex.Color * brush.Tint),
                             .Extra = {vertex.Uv2, contrast}});
    }
}

void CanvasPainter::SetClip(const std::optional<Rect>& clip) {
    // Neighbours under the same mask stay in one batch.
    if (clip == _clip) return;
    Flush();
    _clip = clip;
    // The scissor counts from the viewport's corner: a clip at 150 in a viewport that starts at
    // 100 is set at 50.
    _context->SetScissor(
        clip ? std::optional(Rect{clip->x - _viewport.x, clip->y - _viewport.y, clip->width, clip->height})
             : std::nullopt);
}

void CanvasPainter::Flush() {
    if (_vertices.empty()) return;
    const size_t indexCount = _vertices.size() / 4 * 6;
    // Each quad's indices follow the same pattern, so the list only ever grows and a smaller batch
    // uses its beginning. Three quads have 12 vertices and need 18 indices; the second quad is
    // added when the list holds 6, starts at vertex 4 and gets 4, 5, 6, 4, 6, 7.
    while (_indices.size() < indexCount) {
        const auto first = static_cast<uint32_t>(_indices.size() / 6 * 4);
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    _context->Draw(Batch{.Vertices = _vertices,
                         .Indices = std::span(_indices).first(indexCount),
                         .Picture = _texture,
                         .Material = _material});
    _vertices.clear();
}

} // namespace Korvalen::Engine
