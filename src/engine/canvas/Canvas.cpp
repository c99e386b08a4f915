/*
 * Keeps the active canvases fitted, laid out and ready to draw. Two frame steps run the same
 * guarded update, which scales and fits the canvases that are shown and then rebuilds layout and
 * meshes until neither has work left or the passes run out. Whether a canvas covers the screen,
 * and through which camera, depends on its root, the outermost canvas above it. A shared version
 * number tells canvases when a remembered root may be out of date.
 */
#include "engine/canvas/Canvas.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <utility>

namespace Korvalen::Engine {
namespace {

/// Layout can change meshes and the reverse, but elements that keep resizing each other must not hang the frame.
constexpr int MaxUpdatePasses = 10;

struct CanvasState {
    std::vector<Canvas*> Enabled;
    Event<> BeforeRender;
    bool IsUpdating = false;
    /// Canvases added and destroyed, from 1 so that no version is ever 0.
    uint64_t Changes = 1;
};

void UpdateUntilSettled() {
    const std::vector<Canvas*>& canvases = Canvas::All();
    // An index stays usable if the list grows during the loop, where an iterator might not.
    for (size_t index = 0; index < canvases.size(); ++index) {
        Canvas& canvas = *canvases[index];
        // A word on a hidden sign waits, at no cost, for its sign to show.
        if (!canvas.IsBoardShown()) continue;
        // The scaler goes first, so that the fit below already uses its factor.
        if (auto* scaler = FindRunning<CanvasScaler>(canvas.GetTransform())) scaler->Apply();
        canvas.FitToScreen();
    }
    for (int pass = 0; pass < MaxUpdatePasses; ++pass) {
        // Meshes are rebuilt only in a pass where layout had nothing to do, so they are not built
        // for sizes about to change. The loop ends once both report no work.
        if (!Layout::RebuildMarked() && !Graphic::RebuildDirtyMeshes()) break;
    }
}

void RaiseBeforeRender() {
    // Listeners are called after the update, so they see settled sizes and positions.
    Canvas::ForceUpdate();
    Canvas::BeforeRender().Raise();
}

bool HasGraphicBelow(const Transform& element) {
    // Stops at the first graphic found. A child that is switched off rules out its whole branch.
    return FindRunning<Graphic>(element) || std::ranges::any_of(element.Children(), [](const Transform* child) {
               return child->Owner().IsActiveSelf() && HasGraphicBelow(*child);
           });
}

float ViewHeightAt(const Camera& camera, float distance) {
    // OrthographicSize is half the height. In perspective, a 60 degree view at distance 10 is 2 *
    // 10 * tan(30°), about 11.5 units high.
    return 2 * (camera.Orthographic ? camera.OrthographicSize
                                    : distance * std::tan(camera.FieldOfView * Math::DegToRad / 2));
}

const FrameStep beforeRenderStep(Phase::BeforeRender, &RaiseBeforeRender);
const FrameStep layoutStep(Phase::Layout, &Canvas::ForceUpdate);

} // namespace

DESCRIBE_ENUM(RenderMode, Overlay, Camera, World);

DESCRIBE(Canvas, UiBehaviour) {
    FIELD(Mode);
    FIELD(WorldCamera);
    FIELD(PlaneDistance);
    FIELD(SortingOrder);
    FIELD(OverrideSorting);
    FIELD(ReferencePixelsPerUnit);
}

DESCRIBE(GraphicRaycaster, UiBehaviour) {}

Event<>& Canvas::BeforeRender() {
    return Static<CanvasState>().BeforeRender;
}

void Canvas::ForceUpdate() {
    bool& isUpdating = Static<CanvasState>().IsUpdating;
    // A request made from within an update returns at once instead of starting another inside it.
    if (isUpdating) return;
    isUpdating = true;
    // An exception must not get past this call, or the flag would stay set and no later update
    // would run.
    RunLoggingErrors(UpdateUntilSettled);
    isUpdating = false;
}

const std::vector<Canvas*>& Canvas::All() {
    return Static<CanvasState>().Enabled;
}

Canvas* Canvas::Of(const Transform& element) {
    return element.GetComponentInParent<Canvas>().Get();
}

uint64_t Canvas::ArrangementVersion() {
    return Static<CanvasState>().Changes + SceneGraph::Instance().Reparentings();
}

Canvas::Canvas() {
    ++Static<CanvasState>().Changes;
}

// A running canvas keeps its root: a sign's label stands deep in its block, and the search looks at every component
// of every ancestor, for each canvas, several times a frame.
const Canvas& Canvas::Root() const {
    const uint64_t version = ArrangementVersion();
    // Only a running canvas trusts or stores the remembered root; others search each time.
    if (_rootVersion == version && IsActiveAndEnabled()) return *_root;
    const Ref<Transform> parent = GetTransform().Parent();
    // Starts at the parent, so that the canvas does not find itself.
    const Canvas* outer = parent ? Of(*parent) : nullptr;
    const Canvas& root = outer ? outer->Root() : *this;
    if (IsActiveAndEnabled()) {
        _root = &root;
        _rootVersion = version;
    }
    return root;
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    WorldCamera = camera;
    FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    // CoverScreen divides by the factor, so zero and negative values are ignored.
    if (factor > 0 && Assign(_scaleFactor, factor)) FitToScreen();
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root.Mode == RenderMode::Overlay) return nullptr;
    // In Camera mode a missing camera gives null, which the callers treat like an overlay. Only a
    // World canvas goes on to look for another camera.
    if (root.WorldCamera || root.Mode == RenderMode::Camera) return root.WorldCamera.Get();
    if (Camera* main = Camera::Main()) return main;
    // Without a main camera, the first on the screen that draws the canvas's layer.
    Camera* first = nullptr;
    for (Camera* camera : Camera::All()) {
        if (camera->TargetTexture || !camera->CullingMask.Contains(root.Owner().Layer)) continue;
        // The lowest depth wins, and on a tie the camera that comes first in the list.
        if (!first || camera->Depth < first->Depth) first = camera;
    }
    return first;
}

Rect Canvas::PixelRect() const {
    const Camera* camera = EventCamera();
    return camera ? camera->PixelRect() : Rect::FromCorners(Vector2(0), Screen::Size());
}

bool Canvas::HasGraphics() const {
    return HasGraphicBelow(GetTransform());
}

bool Canvas::IsBoardShown() const {
    return !_board || _board->IsEnabled();
}

// Found once, when it may have changed, so that the frames only ask whether the board is on.
void Canvas::FindBoard() {
    const Ref<Transform> parent = GetTransform().Parent();
    // Only a root canvas in the world can have a board; without one, IsBoardShown is true.
    _board = Mode == RenderMode::World && parent && IsRoot() ? parent->GetComponentInParent<Renderer>() : nullptr;
}

void Canvas::FitToScreen() {
    if (Owner().IsTemplate()) return;
    if (IsRoot()) {
        // The flag is cleared as it is read, so the reset happens once and later changes to the
        // nested canvas are kept.
        if (Mode != RenderMode::World) CoverScreen();
    } else if (std::exchange(_isFittedToScreen, false)) {
        // It has just become part of another canvas, whose units apply from now on.
        Engine::RectTransform& rect = RectTransform();
        rect.SetLocalPosition(Math::Zero);
        rect.SetLocalRotation(Math::Identity);
        rect.SetLocalScale(Math::One);
        rect.Fill();
    }
}

void Canvas::CoverScreen() {
    // At least one pixel each way, because the height is a divisor below.
    const Vector2 pixels = glm::max(PixelRect().Size(), Vector2(1));
    Vector3 position(pixels / 2.0f, 0);
    Quaternion rotation = Math::Identity;
    float scale = _scaleFactor;
    if (const Camera* camera = EventCamera()) {
        const Transform& eye = camera->GetTransform();
        position = eye.Position() + eye.Forward() * PlaneDistance;
        rotation = eye.Rotation();
        // The height of the view at the plane divided by its pixels gives the world size of one
        // pixel there, so the canvas fills the view at any distance.
        scale *= ViewHeightAt(*camera, PlaneDistance) / pixels.y;
    }

    Engine::RectTransform& rect = RectTransform();
    const Vector3 parentScale = rect.Parent() ? rect.Parent()->WorldScale() : Math::One;
    // Divides out the parent's scale so that the canvas has the intended size in the world. The
    // lower bound avoids dividing by a scale of zero.
    const Vector3 localScale = scale / glm::max(glm::abs(parentScale), Vector3(1e-6f));
    rect.SetPivot(Vector2(0.5f));
    // Scale and size balance out: a factor of 2 on 1920 by 1080 pixels gives 960 by 540 units,
    // each two pixels wide.
    rect.SetSize(pixels / _scaleFactor);
    // This runs at every update, so values are written only when they differ and a resting canvas
    // is left untouched.
    if (rect.LocalScale() != localScale) rect.SetLocalScale(localScale);
    if (rect.Position() != position || rect.Rotation() != rotation) rect.SetPositionAndRotation(position, rotation);
    _isFittedToScreen = true;
}

void Canvas::OnActivated() {
    CanvasPainter::Install();
    Static<CanvasState>().Enabled.push_back(this);
    FindBoard();
    FitToScreen();
}

void Canvas::OnParentChanged() {
    // A new parent may bring another board and may also make this canvas a root or a nested one,
    // so both are worked out again.
    FindBoard();
    FitToScreen();
}

void Canvas::OnDeactivated() {
    std::erase(Static<CanvasState>().Enabled, this);
}

void Canvas::OnDestroyed() {
    // Outdates the remembered roots, so that no canvas follows a pointer to this one after it is
    // gone.
    ++Static<CanvasState>().Changes;
}

} // namespace Korvalen::Engine
