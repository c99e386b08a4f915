#include "engine/render/Graphics.h"

#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LookHash.h"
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
/// Beyond this share of the screen, the parts that changed are drawn as a whole.
constexpr float MostPartOfScreen = 0.6f;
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
    /// What the screen's one camera that draws a scene drew in the kept picture, in order of look, and its id (0 for
    /// none); and what it draws in this frame. Each is known only while that camera's view stays as it was.
    std::vector<SceneMark> SceneSeen;
    bool IsSceneSeen = false;
    int SceneCamera = 0;
    std::vector<SceneMark> SceneSeeing;
    bool IsSceneSeeing = false;
};

/// The screen's camera that draws a scene, with what it draws gathered once for the frame: the frame finds what
/// changed from it, and draws from it each part of the screen that it draws again.
struct SceneView {
    Camera* Viewer = nullptr;
    std::optional<Painter> Brush;
    std::optional<DrawList> List;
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

void FillList(DrawList& list, const Camera& camera) {
    list.SortByDistance = camera.OpaqueSort != OpaqueSortMode::NoDistanceSort;
    for (Renderer* renderer : Renderer::All())
        if (!renderer->DrawnByCanvas && camera.CullingMask.Contains(renderer->Owner().Layer)) renderer->Submit(list);
    for (const QueuedDraw& draw : std::span(State().Queue).first(State().QueuedCount)) {
        const bool isForCamera = draw.CameraId == 0 || draw.CameraId == camera.InstanceId();
        if (draw.Shape && isForCamera && camera.CullingMask.Contains(draw.Layer)) AddQueuedDraw(list, draw);
    }
}

Viewpoint ViewpointOf(Camera& camera) {
    Sky* sky = Sky::For(camera);
    return {camera.ViewMatrix(), camera.ProjectionMatrix(), camera.Atmosphere, sky ? &sky->ShaderValues() : nullptr};
}

void Clear(Painter& painter, const Camera& camera) {
    if (camera.Clear == ClearMode::SolidColor) painter.ClearColor(camera.BackgroundColor);
    if (camera.Clear == ClearMode::Sky) painter.ClearToSky();
    if (camera.Clear != ClearMode::Nothing) painter.ClearDepth();
}

void DrawCamera(Camera& camera, Gl::Framebuffer& target, const std::optional<Rect>& limit = std::nullopt) {
    camera.PreRender.Raise();
    Painter painter(target, camera.PixelRect(), ViewpointOf(camera), &camera);
    if (limit) painter.SetLimit(*limit);
    Clear(painter, camera);
    {
        DrawList list(painter, Culling::ToView);
        FillList(list, camera);
        list.Draw(camera.Clear == ClearMode::Sky);
    }
    painter.LeaveAtmosphere();
    State().CameraDrawn.Raise(painter);
}

/// Draws a part of the view from the list gathered for the frame; `isWhole` draws everything in the list, as a
/// camera drawn afresh does, where a part draws only what may show in it.
void DrawSceneView(SceneView& scene, const Rect& part, bool isWhole) {
    Camera& camera = *scene.Viewer;
    Painter& painter = *scene.Brush;
    painter.SetLimit(part);
    painter.EnterAtmosphere(camera.Atmosphere);
    Clear(painter, camera);
    scene.List->Draw(camera.Clear == ClearMode::Sky, isWhole ? std::nullopt : std::optional(part));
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

/// What the covers drawn over a camera of this depth leave of a part of its view: what lies beside those that reach
/// across it, and none where one holds it all.
std::optional<Rect> Uncovered(Vector2 min, Vector2 max, float depth) {
    const auto cut = [](float& low, float& high, float coverLow, float coverHigh) {
        if (coverLow <= low && coverHigh > low) {
            low = coverHigh;
            return true;
        }
        if (coverHigh >= high && coverLow < high) {
            high = coverLow;
            return true;
        }
        return false;
    };
    for (bool isCut = true; isCut && min.x < max.x && min.y < max.y;) {
        isCut = false;
        for (const ScreenCover& cover : State().Covers) {
            const Vector2 from = cover.Pixels.Min(), to = cover.Pixels.Max();
            if (cover.Depth <= depth) continue;
            if (from.x <= min.x && to.x >= max.x && cut(min.y, max.y, from.y, to.y)) isCut = true;
            if (from.y <= min.y && to.y >= max.y && cut(min.x, max.x, from.x, to.x)) isCut = true;
        }
    }
    if (min.x >= max.x || min.y >= max.y) return std::nullopt;
    return Rect::FromCorners(min, max);
}

std::optional<Rect> UncoveredPart(const Camera& camera, std::optional<Rect> limit) {
    const Rect view = camera.PixelRect();
    return Uncovered(limit ? glm::max(view.Min(), limit->Min()) : view.Min(),
                     limit ? glm::min(view.Max(), limit->Max()) : view.Max(), camera.Depth);
}

void DrawOntoScreen(std::span<const Ref<Camera>> cameras, Gl::Framebuffer& picture, const std::optional<Rect>& limit,
                    SceneView& scene) {
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || camera->TargetTexture) continue;
        const std::optional<Rect> part = UncoveredPart(*camera, limit);
        // Wholly covered, it has nothing to show.
        if (!part) continue;
        if (camera.Get() == scene.Viewer && scene.List)
            DrawSceneView(scene, *part, !limit);
        else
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

void AddBlock(LookHash& look, const PropertyBlock& block) {
    for (const PropertyBlock::Entry& entry : block.Entries()) {
        look.Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(entry.Id)));
        look.Add(entry.Value);
        look.Add(entry.Array);
        look.Add(entry.Picture.Get());
    }
}

/// What the air of a scene takes from outside it: the shaders' globals and the camera's sky.
void AddAir(LookHash& look, const Camera& camera) {
    look.Add(static_cast<uint64_t>(camera.Atmosphere));
    AddBlock(look, Shader::Globals());
    for (const std::string& keyword : Shader::GlobalKeywords().Enabled()) look.Add(keyword);
    if (Sky* sky = Sky::For(camera)) AddBlock(look, sky->ShaderValues());
}

/// What the screen's cameras do besides what they draw, which their canvases and the scene that one of them may
/// draw tell; none when more than one draws a scene. `sceneCamera` gets that one.
std::optional<uint64_t> ScreenCamerasLook(std::span<const Ref<Camera>> cameras, Camera*& sceneCamera) {
    LookHash look;
    sceneCamera = nullptr;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || camera->TargetTexture) continue;
        if (DrawsScene(*camera)) {
            if (sceneCamera) {
                sceneCamera = nullptr;
                return std::nullopt;
            }
            sceneCamera = camera.Get();
            AddAir(look, *camera);
        }
        const Rect pixels = camera->PixelRect();
        look.Add(static_cast<uint64_t>(camera->InstanceId()));
        look.Add(static_cast<uint64_t>(camera->Clear));
        look.Add(Vector4(pixels.Min(), pixels.Max()));
        look.Add(camera->BackgroundColor.ToVector());
        look.Add(camera->ProjectionMatrix() * camera->ViewMatrix());
    }
    return look.Value;
}

/// Gathers what the scene camera draws; and how each thing looks, when the view is still as it was in the kept
/// picture, so that this frame or the next can be compared with it. While the view moves, as in a run, that costs
/// nothing.
void GatherScene(Camera& camera, Gl::Framebuffer& target, SceneView& scene, bool isStill) {
    camera.PreRender.Raise();
    scene.Viewer = &camera;
    scene.Brush.emplace(target, camera.PixelRect(), ViewpointOf(camera), &camera);
    scene.List.emplace(*scene.Brush, Culling::ToView);
    FillList(*scene.List, camera);
    std::vector<SceneMark>& marks = State().SceneSeeing;
    marks.clear();
    State().IsSceneSeeing = isStill;
    if (!isStill) return;
    scene.List->Mark(camera.PixelRect(), marks);
    std::ranges::sort(marks, {}, &SceneMark::Look);
}

/// Adds where the scene's marks differ from those of the kept picture, less what covers hide.
void CompareScenes(ScreenChanges& changes, float depth) {
    const auto add = [&](const Rect& pixels) {
        if (const std::optional<Rect> part = Uncovered(pixels.Min(), pixels.Max(), depth)) changes.Add(*part);
    };
    const std::vector<SceneMark>& seen = State().SceneSeen;
    auto before = seen.begin();
    for (const SceneMark& now : State().SceneSeeing) {
        for (; before != seen.end() && before->Look < now.Look; ++before) add(before->Pixels);
        if (before != seen.end() && before->Look == now.Look) {
            ++before;
            continue;
        }
        add(now.Pixels);
    }
    for (; before != seen.end(); ++before) add(before->Pixels);
}

/// What of the screen has to be drawn: all of it, or the parts that changed since the last frame when the screen's
/// cameras draw only canvases, now and then. None when nothing did.
ScreenChanges ChangedParts(bool isKept, std::optional<uint64_t> camerasLook, const Rect& whole,
                           const Camera* sceneCamera) {
    FrameState& state = State();
    const int sceneId = sceneCamera ? sceneCamera->InstanceId() : 0;
    const bool isSceneKnown =
        !sceneCamera || (state.SceneCamera == sceneId && state.IsSceneSeen && state.IsSceneSeeing);
    const bool isWhole = !camerasLook || !state.IsScreenReusable || state.ScreenCameras != *camerasLook ||
                         state.ScreenGeneration != Gl::Device::Generation() || !isSceneKnown;
    ScreenChanges changes{.IsKept = isKept, .Everything = isWhole, .Size = whole.Size()};
    if (!isWhole && sceneCamera) CompareScenes(changes, sceneCamera->Depth);
    state.FindingChanges.Raise(changes);
    if (isKept) {
        state.IsScreenReusable = camerasLook.has_value();
        state.ScreenCameras = camerasLook.value_or(0);
        state.ScreenGeneration = Gl::Device::Generation();
        state.SceneCamera = camerasLook ? sceneId : 0;
        state.IsSceneSeen = sceneCamera && state.IsSceneSeeing;
        std::swap(state.SceneSeen, state.SceneSeeing);
    }
    return changes;
}

/// In whole pixels of the screen.
std::optional<Rect> OnScreen(const Rect& region, const Rect& whole) {
    const Vector2 min = glm::max(glm::floor(region.Min()), whole.Min());
    const Vector2 max = glm::min(glm::ceil(region.Max()), whole.Max());
    if (min.x >= max.x || min.y >= max.y) return std::nullopt;
    return Rect::FromCorners(min, max);
}

/// What a picture of the screen is drawn with: one sample without anti-aliasing, and never more than the device takes.
int ScreenSamples() {
    const int asked = Graphics::AntiAliasing();
    if (asked <= 1) return 1;
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::clamp(asked, 1, std::max(static_cast<int>(most), 1));
}

Gl::Framebuffer& DrawScreen(int samples) {
    auto& picture = samples == ScreenSamples() ? State().ScreenPicture : State().ShotPicture;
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
    Camera* sceneCamera = nullptr;
    std::optional<uint64_t> camerasLook = ScreenCamerasLook(cameras, sceneCamera);
    if (isNew || !isKept) camerasLook.reset();
    // The cameras whose textures the screen shows draw first, or wait to be asked, so that the canvases can tell
    // which of them changed.
    DrawIntoTextures(cameras, samples);
    SceneView scene;
    if (sceneCamera) GatherScene(*sceneCamera, *picture, scene, camerasLook && *camerasLook == State().ScreenCameras);
    // A camera that waits for its texture draws in the middle of what follows, and could submit anew what the
    // gathered list still points into: its marks are kept, and the scene is drawn afresh.
    if (!State().Deferred.empty()) {
        scene.List.reset();
        scene.Brush.reset();
    }
    const ScreenChanges changes = ChangedParts(isKept, camerasLook, whole, camerasLook ? sceneCamera : nullptr);
    const auto draw = [&](const std::optional<Rect>& limit) {
        Painter overlay(*picture, whole, flat);
        if (limit) overlay.SetLimit(*limit);
        overlay.ClearColor(Color::Black);
        overlay.ClearDepth();
        DrawOntoScreen(cameras, *picture, limit, scene);
        overlay.ClearDepth();
        State().OverlayDrawing.Raise(overlay);
    };
    // Parts that add up to most of the screen cost more than the whole, since whatever lies across them is drawn
    // in each.
    float changed = 0;
    for (int index = 0; index < changes.RegionCount; ++index)
        changed += changes.Regions[index].width * changes.Regions[index].height;
    const bool isWhole = changes.Everything || changed > MostPartOfScreen * whole.width * whole.height;
    if (isWhole) draw(std::nullopt);
    for (int index = 0; !isWhole && index < changes.RegionCount; ++index)
        if (const std::optional<Rect> part = OnScreen(changes.Regions[index], whole)) draw(part);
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
    Gl::Framebuffer& picture = DrawScreen(ScreenSamples());
    if (Gl::Device::HasWindow())
        picture.CopyToWindow();
    else
        Gl::Device::EndFrame();
    Gl::Program::CountFrameWithoutCompiling();
    Gl::Device::CountFrame();
    Mesh::LetIdleArraysGo();
}

void Graphics::DrawOnce(Camera& camera) {
    if (!camera.TargetTexture) throw InvalidOperationError("Camera {} has no target texture", camera.ObjectName());
    State().Preparing.Raise();
    DrawIntoTexture(camera, ScreenSamples());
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
    if (!State().Samples && IsOpen()) State().Samples = Gl::Device::IsSoftware() ? 0 : SmoothSamples;
    return State().Samples.value_or(0);
}

void Graphics::SetAntiAliasing(int samples) {
    State().Samples = samples > 1 ? samples : 0;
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

namespace {

Rect Union(const Rect& one, const Rect& other) {
    return Rect::FromCorners(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

/// What joining two rectangles draws beyond them, where they do not overlap; below zero where they do.
float JoiningCost(const Rect& one, const Rect& other) {
    const Rect both = Union(one, other);
    const bool overlap = one.x <= other.x + other.width && other.x <= one.x + one.width &&
                         one.y <= other.y + other.height && other.y <= one.y + one.height;
    return overlap ? -1 : Area(both) - Area(one) - Area(other);
}

} // namespace

void ScreenChanges::Add(const Rect& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return;
    if (RegionCount == static_cast<int>(Regions.size())) {
        // The new one goes with whichever region it costs least to join, or two regions make room for it.
        int nearest = 0;
        for (int index = 1; index < RegionCount; ++index)
            if (JoiningCost(Regions[index], pixels) < JoiningCost(Regions[nearest], pixels)) nearest = index;
        float cheapest = JoiningCost(Regions[nearest], pixels);
        int first = -1, second = -1;
        for (int one = 0; one < RegionCount; ++one) {
            for (int other = one + 1; other < RegionCount; ++other) {
                if (JoiningCost(Regions[one], Regions[other]) >= cheapest) continue;
                cheapest = JoiningCost(Regions[one], Regions[other]);
                first = one;
                second = other;
            }
        }
        if (first < 0) {
            Regions[nearest] = Union(Regions[nearest], pixels);
            Join(nearest, nearest);
            return;
        }
        Join(first, second);
    }
    Regions[RegionCount++] = pixels;
    Join(RegionCount - 1, RegionCount - 1);
}

// Joins two regions into the first, then whatever the result overlaps.
void ScreenChanges::Join(int one, int other) {
    if (one != other) {
        Regions[one] = Union(Regions[one], Regions[other]);
        Regions[other] = Regions[--RegionCount];
        if (one == RegionCount) one = other;
    }
    for (int index = 0; index < RegionCount; ++index) {
        if (index == one || JoiningCost(Regions[index], Regions[one]) >= 0) continue;
        Join(std::min(index, one), std::max(index, one));
        return;
    }
}

Event<DrawContext&>& Graphics::OverlayDrawing() {
    return State().OverlayDrawing;
}

} // namespace Korvalen::Engine
