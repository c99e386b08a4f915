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

void DrawCamera(Camera& camera, Gl::Framebuffer& target) {
    camera.PreRender.Raise();
    Sky* sky = Sky::For(camera);
    const Viewpoint viewpoint{camera.ViewMatrix(), camera.ProjectionMatrix(), camera.Atmosphere,
                              sky ? &sky->ShaderValues() : nullptr};
    Painter painter(target, camera.PixelRect(), viewpoint, &camera);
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

Gl::Framebuffer& DrawScreen(int samples) {
    auto& picture = samples == Graphics::AntiAliasing() ? State().ScreenPicture : State().ShotPicture;
    const int width = std::max(1, Screen::Width()), height = std::max(1, Screen::Height());
    if (!picture || !picture->Matches(width, height, samples))
        picture = std::make_unique<Gl::Framebuffer>(width, height, samples);

    Painter::Statistics() = {};
    State().ScreenSamples = samples;
    ++State().FramesDrawn;
    State().Preparing.Raise();
    const Rect whole = Rect::FromCorners({0, 0}, {width, height});
    const Viewpoint flat{.View = glm::translate(Matrix4(1), {-whole.Center(), OverlayDepthRange}),
                         .Projection = glm::orthoLH_NO(-whole.width / 2, whole.width / 2, -whole.height / 2,
                                                       whole.height / 2, 0.0f, 2 * OverlayDepthRange)};
    Painter overlay(*picture, whole, flat);
    overlay.ClearColor(Color::Black);
    overlay.ClearDepth();
    for (const Ref<Camera>& camera : CamerasInOrder()) {
        if (!camera) continue;
        if (camera->TargetTexture && !camera->TargetTexture->IsInUse()) {
            camera->TargetTexture->Defer(camera.Get());
            State().Deferred.push_back(camera->TargetTexture);
        } else if (camera->TargetTexture) {
            DrawIntoTexture(*camera, samples);
        } else {
            DrawCamera(*camera, *picture);
            camera->PostRender.Raise();
        }
    }
    overlay.ClearDepth();
    State().OverlayDrawing.Raise(overlay);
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

Event<>& Graphics::Preparing() {
    return State().Preparing;
}

Event<DrawContext&>& Graphics::CameraDrawn() {
    return State().CameraDrawn;
}

Event<DrawContext&>& Graphics::OverlayDrawing() {
    return State().OverlayDrawing;
}

} // namespace Korvalen::Engine
