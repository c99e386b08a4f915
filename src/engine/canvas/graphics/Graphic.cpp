/*
 * Keeps an element's mesh, tint and canvas current. A change marks the mesh dirty and puts a
 * running graphic in a shared queue, once however often it changes; `RebuildDirtyMeshes` works
 * that queue off, while `Mesh` rebuilds on the spot for a caller that asks sooner. Modifiers run
 * on the fresh mesh after `PopulateMesh`. The colour is written into the vertices and needs a
 * rebuild, whereas a cross-fade moves only `_tint` and needs none.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

#include <utility>

namespace Korvalen::Engine {
namespace {

// The two lists are swapped before the work starts, so a graphic that gets dirty during a rebuild
// lands in `Waiting` and the list being walked never grows.
struct MeshQueue {
    std::vector<Ref<Graphic>> Waiting;
    std::vector<Ref<Graphic>> InWork;
};

} // namespace

DESCRIBE(Graphic, UiBehaviour) {
    type.Property("Color", &Graphic::Color, &Graphic::SetColor);
    type.Property("Alpha", [](const Graphic& graphic) { return graphic.Color().a; }, &Graphic::SetAlpha);
    type.Property("Material", &Graphic::Material, &Graphic::SetMaterial);
    FIELD(RaycastTarget);
    FIELD(TouchMargin);
}

DESCRIBE(TouchArea, Graphic) {}

void Graphic::SetColor(const Engine::Color& color) {
    if (Assign(_color, color)) SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha) {
    SetColor(_color.WithAlpha(alpha));
}

Material* Graphic::Material() const {
    return _material.Get();
}

void Graphic::SetMaterial(Engine::Material* material) {
    _material = material;
}

void Graphic::SetOwnMaterial(std::shared_ptr<Engine::Material> material) {
    _material = material.get();
    _ownMaterial = std::move(material);
}

void Graphic::CrossFadeColor(const Engine::Color& tint, float seconds, bool ignoreTimeScale, bool useAlpha) {
    _fade.Stop();
    // Without `useAlpha` the alpha already aimed at stays: red at alpha 1, asked for while the
    // target's alpha is 0.5, becomes red at 0.5.
    _tintTarget = useAlpha ? tint : tint.WithAlpha(_tintTarget.a);
    if (seconds <= 0 || !IsActiveAndEnabled() || _tint == _tintTarget) {
        _tint = _tintTarget;
        return;
    }
    _fade = StartRoutine(Fade(seconds, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // Builds on the target and not on the current tint, so a colour fade that this call cuts short
    // still ends at its colour.
    CrossFadeColor(_tintTarget.WithAlpha(alpha), seconds, ignoreTimeScale);
}

Task<> Graphic::Fade(float seconds, bool ignoreTimeScale) {
    const Engine::Color start = _tint;
    for (float elapsed = 0; elapsed < seconds; elapsed += ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) {
        _tint = Math::Lerp(start, _tintTarget, elapsed / seconds);
        co_await NextFrame();
    }
    // The loop ends before it draws the full share, so it is this line that lands exactly on the
    // target.
    _tint = _tintTarget;
}

// A running graphic keeps its canvas, which its sizes and meshes ask for whenever they are rebuilt: the HUD's digits
// change their pictures in most frames of a run.
Canvas* Graphic::Canvas() const {
    if (!IsActiveAndEnabled()) return Engine::Canvas::Of(GetTransform());
    const uint64_t version = Engine::Canvas::ArrangementVersion();
    if (std::exchange(_canvasVersion, version) != version) _canvas = Engine::Canvas::Of(GetTransform());
    return _canvas;
}

const UiMesh& Graphic::Mesh() {
    // A sprite or texture can be freed without a word to those that show it.
    _meshIsDirty |= Assign(_hasPicture, MainSprite() || MainTexture());
    // Cleared before the work, so that a modifier which marks the mesh dirty meanwhile causes
    // another rebuild.
    if (std::exchange(_meshIsDirty, false)) {
        _mesh.Clear();
        PopulateMesh(_mesh);
        ForEachRunning<MeshModifier>(GetTransform(), [this](MeshModifier& modifier) { modifier.ModifyMesh(_mesh); });
    }
    return _mesh;
}

void Graphic::SetVerticesDirty() {
    _meshIsDirty = true;
    if (IsActiveAndEnabled() && !std::exchange(_isQueued, true)) Static<MeshQueue>().Waiting.emplace_back(this);
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::MarkForRebuild(RectTransform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

bool Graphic::RebuildDirtyMeshes() {
    MeshQueue& queue = Static<MeshQueue>();
    if (queue.Waiting.empty()) return false;
    std::swap(queue.Waiting, queue.InWork);
    for (const Ref<Graphic>& graphic : queue.InWork) {
        if (!graphic) continue;
        // Cleared even for a graphic that is switched off by now. Its mesh stays dirty, and
        // `OnActivated` can queue it again.
        graphic->_isQueued = false;
        if (graphic->IsActiveAndEnabled()) RunLoggingErrors([&] { graphic->Mesh(); });
    }
    queue.InWork.clear();
    return true;
}

void Graphic::PopulateMesh(UiMesh& mesh) {
    const Rect rect = RectTransform().LocalRect();
    mesh.AddQuad(rect.Min(), rect.Max(), _color);
}

void Graphic::OnDeactivated() {
    _fade.Stop();
    // A stopped fade would leave the tint halfway, so it jumps to where it was heading.
    _tint = _tintTarget;
    Layout::MarkForRebuild(RectTransform());
}

} // namespace Korvalen::Engine
