#include "engine/render/Graphics.h"

#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surfaces.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <bit>

namespace Korvalen::Engine {

namespace {

constexpr int SmoothSamples = 4;
constexpr float OverlayDepthRange = 2000;
const PropertyId InstanceDataId = "_InstanceData";

struct QueuedDraw {
    Ref<Mesh> Shape;
    Matrix4 Transform{1};
    Ref<Material> Surface;
    int Layer = 0;
    /// 0 for every camera.
    int CameraId = 0;
    PropertyBlock Properties;
};

struct FrameState {
    Event<> Preparing;
    Event<DrawContext&> CameraDrawn;
    Event<ScreenChanges&> FindingChanges;
    Event<DrawContext&> OverlayDrawing;
    /// Entries beyond `QueuedCount` are kept for their storage.
    std::vector<QueuedDraw> Queue;
    size_t QueuedCount = 0;
    std::optional<int> Samples;
    std::unique_ptr<Gl::Framebuffer> ScreenPicture;
    /// A screenshot's, while its samples differ from the frames'; made for each shot, so that the frames keep theirs.
    std::unique_ptr<Gl::Framebuffer> ShotPicture;
    DrawStatistics LastFrame;
    int64_t FramesDrawn = 0;
    /// Those of the screen being drawn, which the textures that it shows follow.
    int ScreenSamples = 1;
    /// The target textures whose cameras wait in this frame.
    std::vector<Ref<RenderTexture>> Deferred;
    /// Whether the screen's picture holds the whole of the last frame, on this device, drawn by cameras that drew
    /// nothing but canvases; and what those cameras did.
    bool IsScreenReusable = false;
    unsigned ScreenGeneration = 0;
    uint64_t ScreenCameras = 0;
    std::vector<ScreenCover> Covers;
};

FrameState& State() {
    return Static<FrameState>();
}

// The queue lasts until the next frame begins, so that a screenshot taken between frames still shows it.
const FrameStep forgetQueuedDraws(Phase::Input, [] { State().QueuedCount = 0; }, -1000);

void AddQueuedDraw(DrawList& list, const QueuedDraw& draw) {
    const Material& material = draw.Surface ? *draw.Surface : Material::Plain("World");
    const PropertyBlock::Entry* instances = draw.Properties.Find(InstanceDataId);
    if (!instances) {
        list.AddMesh(*draw.Shape, draw.Transform, material, &draw.Properties);
        return;
    }
    const PropertyBlock* others = draw.Properties.Count() > 1 ? &draw.Properties : nullptr;
    const int count = std::min(static_cast<int>(instances->Array.size() / 3), draw.Shape->InstanceSlots);
    for (int i = 0; i < count; ++i) {
        const Vector4* rows = &instances->Array[i * 3];
        if (rows[0] == Vector4(0) && rows[1] == Vector4(0)) continue;
        const Matrix4 placement = glm::transpose(Matrix4(rows[0], rows[1], rows[2], {0, 0, 0, 1}));
        list.AddMesh(*draw.Shape, draw.Transform * placement, material, others);
    }
}

void DrawScene(Painter& painter, const Camera& camera) {
    DrawList list(painter, Culling::ToView);
    list.SortByDistance = camera.OpaqueSort != OpaqueSortMode::NoDistanceSort;
    for (Renderer* renderer : Renderer::All())
        if (!renderer->DrawnByCanvas && camera.CullingMask.Contains(renderer->Owner().Layer)) renderer->Submit(list);
    for (const QueuedDraw& draw : std::span(State().Queue).first(State().QueuedCount)) {
        const bool isForCamera = draw.CameraId == 0 || draw.CameraId == camera.InstanceId();
        if (draw.Shape && isForCamera && camera.CullingMask.Contains(draw.Layer)) AddQueuedDraw(list, draw);
    }
    list.Draw(camera.Clear == ClearMode::Sky);
}

void DrawCamera(Camera& camera, Gl::Framebuffer& target, const std::optional<Rect>& limit = std::nullopt) {
    camera.PreRender.Raise();
    Sky* sky = Sky::For(camera);
    const Viewpoint viewpoint{camera.ViewMatrix(), camera.ProjectionMatrix(), camera.Atmosphere,
                              sky ? &sky->ShaderValues() : nullptr};
    Painter painter(target, camera.PixelRect(), viewpoint, &camera);
    if (limit) painter.SetLimit(*limit);
    if (camera.Clear == ClearMode::SolidColor) painter.ClearColor(camera.BackgroundColor);
    if (camera.Clear == ClearMode::Sky) painter.ClearToSky();
    if (camera.Clear != ClearMode::Nothing) painter.ClearDepth();
    DrawScene(painter, camera);
    painter.LeaveAtmosphere();
    State().CameraDrawn.Raise(painter);
}

void DrawIntoTexture(Camera& camera, int samples) {
    Gl::Framebuffer& target = camera.TargetTexture->FramebufferToDraw(samples);
    DrawCamera(camera, target);
    target.Resolve();
    const bool isOpaqueClear =
        camera.Clear == ClearMode::Sky || (camera.Clear == ClearMode::SolidColor && camera.BackgroundColor.a >= 1);
    camera.TargetTexture->MarkDrawn(isOpaqueClear && camera.Viewport == Rect{0, 0, 1, 1});
    camera.PostRender.Raise();
}

/// Those that draw into textures come first, so that the others show this frame's pictures.
std::vector<Ref<Camera>> CamerasInOrder() {
    std::vector<Ref<Camera>> cameras(Camera::All().begin(), Camera::All().end());
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
        return std::tuple(!camera->TargetTexture, camera->Depth, camera->InstanceId());
    });
    return cameras;
}

/// Draws the cameras that draw into textures, or has them wait until something samples their texture.
void DrawIntoTextures(std::span<const Ref<Camera>> cameras, int samples) {
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !camera->TargetTexture) continue;
        if (camera->TargetTexture->IsInUse()) {
            DrawIntoTexture(*camera, samples);
        } else {
            camera->TargetTexture->Defer(camera.Get());
            State().Deferred.push_back(camera->TargetTexture);
        }
    }
}

/// What the covers of higher depths leave of the camera's view: what lies below or above those as wide as it is.
std::optional<Rect> UncoveredPart(const Camera& camera, std::optional<Rect> limit) {
    const Rect view = camera.PixelRect();
    Vector2 min = limit ? glm::max(view.Min(), limit->Min()) : view.Min();
    Vector2 max = limit ? glm::min(view.Max(), limit->Max()) : view.Max();
    for (bool isCut = true; isCut && min.y < max.y;) {
        isCut = false;
        for (const ScreenCover& cover : State().Covers) {
            const Rect& pixels = cover.Pixels;
            if (cover.Depth <= camera.Depth || pixels.x > min.x || pixels.x + pixels.width < max.x) continue;
            if (pixels.y <= min.y && pixels.y + pixels.height > min.y) {
                min.y = pixels.y + pixels.height;
                isCut = true;
            } else if (pixels.y + pixels.height >= max.y && pixels.y < max.y) {
                max.y = pixels.y;
                isCut = true;
            }
        }
    }
    if (min.x >= max.x || min.y >= max.y) return std::nullopt;
    return Rect::FromCorners(min, max);
}

void DrawOntoScreen(std::span<const Ref<Camera>> cameras, Gl::Framebuffer& picture, const std::optional<Rect>& limit) {
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || camera->TargetTexture) continue;
        const std::optional<Rect> part = UncoveredPart(*camera, limit);
        // Wholly covered, it has nothing to show.
        if (!part) continue;
        DrawCamera(*camera, picture, part == camera->PixelRect() ? std::nullopt : part);
        camera->PostRender.Raise();
    }
}

/// Whether a camera draws anything but canvases, which tell their own changes.
bool DrawsScene(const Camera& camera) {
    for (const Renderer* renderer : Renderer::All())
        if (!renderer->DrawnByCanvas && camera.CullingMask.Contains(renderer->Owner().Layer)) return true;
    for (const QueuedDraw& draw : std::span(State().Queue).first(State().QueuedCount)) {
        const bool isForCamera = draw.CameraId == 0 || draw.CameraId == camera.InstanceId();
        if (draw.Shape && isForCamera && camera.CullingMask.Contains(draw.Layer)) return true;
    }
    return false;
}

/// What the screen's cameras do besides their canvases; none when one of them draws a scene.
std::optional<uint64_t> ScreenCamerasLook(std::span<const Ref<Camera>> cameras) {
    uint64_t look = 0xcbf29ce484222325ull;
    const auto add = [&](std::span<const float> numbers) {
        for (const float number : numbers) look = (look ^ std::bit_cast<uint32_t>(number)) * 0x100000001b3ull;
    };
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || camera->TargetTexture) continue;
        if (DrawsScene(*camera)) return std::nullopt;
        const Rect pixels = camera->PixelRect();
        const Matrix4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
        const float facts[] = {static_cast<float>(camera->InstanceId()),
                               static_cast<float>(camera->Clear),
                               pixels.x,
                               pixels.y,
                               pixels.width,
                               pixels.height};
        add(facts);
        const Vector4 background = camera->BackgroundColor.ToVector();
        add(std::span(&background[0], 4));
        add(std::span(&viewProjection[0][0], 16));
    }
    return look;
}

/// What of the screen has to be drawn: all of it, or the part that changed since the last frame when the screen's
/// cameras draw only canvases, now and then. None when nothing did.
std::optional<Rect> ChangedPart(bool isKept, std::optional<uint64_t> camerasLook, const Rect& whole) {
    FrameState& state = State();
    const bool isWhole = !camerasLook || !state.IsScreenReusable || state.ScreenCameras != *camerasLook ||
                         state.ScreenGeneration != Gl::Device::Generation();
    ScreenChanges changes{.IsKept = isKept, .Everything = isWhole, .Size = whole.Size()};
    state.FindingChanges.Raise(changes);
    if (isKept) {
        state.IsScreenReusable = camerasLook.has_value();
        state.ScreenCameras = camerasLook.value_or(0);
        state.ScreenGeneration = Gl::Device::Generation();
    }
    if (changes.Everything) return whole;
    if (!changes.Region) return std::nullopt;
    const Vector2 min = glm::max(glm::floor(changes.Region->Min()), whole.Min());
    const Vector2 max = glm::min(glm::ceil(changes.Region->Max()), whole.Max());
    if (min.x >= max.x || min.y >= max.y) return std::nullopt;
    return Rect::FromCorners(min, max);
}

Gl::Framebuffer& DrawScreen(int samples) {
    auto& picture = samples == Graphics::AntiAliasing() ? State().ScreenPicture : State().ShotPicture;
    const bool isKept = &picture == &State().ScreenPicture;
    const int width = std::max(1, Screen::Width()), height = std::max(1, Screen::Height());
    bool isNew = false;
    if (!picture || !picture->Matches(width, height, samples)) {
        picture = std::make_unique<Gl::Framebuffer>(width, height, samples);
        isNew = true;
    }

    Painter::Statistics() = {};
    State().ScreenSamples = samples;
    ++State().FramesDrawn;
    State().Preparing.Raise();
    const Rect whole = Rect::FromCorners({0, 0}, {width, height});
    const Viewpoint flat{.View = glm::translate(Matrix4(1), {-whole.Center(), OverlayDepthRange}),
                         .Projection = glm::orthoLH_NO(-whole.width / 2, whole.width / 2, -whole.height / 2,
                                                       whole.height / 2, 0.0f, 2 * OverlayDepthRange)};
    const std::vector<Ref<Camera>> cameras = CamerasInOrder();
    std::optional<uint64_t> camerasLook = ScreenCamerasLook(cameras);
    if (isNew || !isKept) camerasLook.reset();
    // The cameras whose textures the screen shows draw first, or wait to be asked, so that the canvases can tell
    // which of them changed.
    DrawIntoTextures(cameras, samples);
    if (const std::optional<Rect> part = ChangedPart(isKept, camerasLook, whole)) {
        const std::optional<Rect> limit = part == whole ? std::nullopt : part;
        Painter overlay(*picture, whole, flat);
        if (limit) overlay.SetLimit(*limit);
        overlay.ClearColor(Color::Black);
        overlay.ClearDepth();
        DrawOntoScreen(cameras, *picture, limit);
        overlay.ClearDepth();
        State().OverlayDrawing.Raise(overlay);
    }
    for (const Ref<RenderTexture>& texture : State().Deferred)
        if (texture) texture->Defer(nullptr);
    State().Deferred.clear();
    picture->Resolve();
    State().LastFrame = Painter::Statistics();
    return *picture;
}

} // namespace

void Graphics::PrepareWindow() {
    Gl::Device::RequestContextAttributes();
}

void Graphics::Open(SDL_Window* window) {
    Gl::Device::Open(window);
}

void Graphics::Close() {
    Gl::Device::Close();
}

bool Graphics::IsOpen() {
    return Gl::Device::IsOpen();
}

std::string Graphics::DeviceName() {
    return Gl::Device::Name();
}

void Graphics::DrawFrame() {
    Gl::Device::Require();
    Gl::Framebuffer& picture = DrawScreen(AntiAliasing());
    if (Gl::Device::HasWindow())
        picture.CopyToWindow();
    else
        glFinish();
    Gl::Program::CountFrameWithoutCompiling();
}

void Graphics::DrawOnce(Camera& camera) {
    if (!camera.TargetTexture) throw InvalidOperationError("Camera {} has no target texture", camera.ObjectName());
    State().Preparing.Raise();
    DrawIntoTexture(camera, AntiAliasing());
}

void Graphics::DrawDeferred(Camera& camera) {
    DrawIntoTexture(camera, State().ScreenSamples);
}

int64_t Graphics::FramesDrawn() {
    return State().FramesDrawn;
}

Bitmap Graphics::Screenshot() {
    Bitmap shot = DrawScreen(SmoothSamples).Read(true);
    State().ShotPicture.reset();
    return shot;
}

Bitmap Graphics::LastFrame() {
    return State().ScreenPicture ? State().ScreenPicture->Read(true) : Bitmap();
}

void Graphics::ForgetLastFrame() {
    State().IsScreenReusable = false;
}

DrawStatistics Graphics::Statistics() {
    return State().LastFrame;
}

int Graphics::AntiAliasing() {
    if (!State().Samples && IsOpen()) State().Samples = Gl::Device::IsSoftware() ? 1 : SmoothSamples;
    return State().Samples.value_or(1);
}

void Graphics::SetAntiAliasing(int samples) {
    State().Samples = samples > 1 ? SmoothSamples : 1;
}

void Graphics::DrawMesh(Mesh& mesh, const Matrix4& transform, Material* material, int layer, Camera* camera,
                        const PropertyBlock* properties) {
    FrameState& state = State();
    if (state.QueuedCount == state.Queue.size()) state.Queue.emplace_back();
    QueuedDraw& draw = state.Queue[state.QueuedCount++];
    draw.Shape = &mesh;
    draw.Transform = transform;
    draw.Surface = material;
    draw.Layer = layer;
    draw.CameraId = camera ? camera->InstanceId() : 0;
    if (properties)
        draw.Properties = *properties;
    else
        draw.Properties.Clear();
}

void Graphics::SetScreenCovers(std::span<const ScreenCover> covers) {
    State().Covers.assign(covers.begin(), covers.end());
}

Event<>& Graphics::Preparing() {
    return State().Preparing;
}

Event<DrawContext&>& Graphics::CameraDrawn() {
    return State().CameraDrawn;
}

Event<ScreenChanges&>& Graphics::FindingChanges() {
    return State().FindingChanges;
}

void ScreenChanges::Add(const Rect& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return;
    Region = Region ? Rect::FromCorners(glm::min(Region->Min(), pixels.Min()), glm::max(Region->Max(), pixels.Max()))
                    : pixels;
}

Event<DrawContext&>& Graphics::OverlayDrawing() {
    return State().OverlayDrawing;
}

} // namespace Korvalen::Engine
