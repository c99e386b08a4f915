/*
 * Ties components to drawing and to changes of the screen. Two of them listen to an event while
 * they are active, and pair the Add in OnActivated with a RemoveAll in OnDeactivated so that no
 * event keeps calling an inactive component. The third lays a picture over its camera's view.
 */
#include "ui/toolkit/images/RenderHooks.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Cast.h"
#include "services/device/ResolutionDetectionSystem.h"

namespace Korvalen::Brisklane {

DESCRIBE(DynamicRawImage, Engine::RawImage) {}
DESCRIBE(OnPostRenderCallback, Engine::Component) {}
DESCRIBE(MobileDontClearEffect, Engine::Component) {}

void DynamicRawImage::AdjustRenderTextureSize(const Rect& screen) {
    // A texture of another kind gives null here and keeps its size.
    if (auto* target = Engine::CastTo<Engine::RenderTexture>(Texture()))
        target->Resize(Math::RoundToInt(screen.width), Math::RoundToInt(screen.height));
}

void DynamicRawImage::OnActivated() {
    RawImage::OnActivated();
    ResolutionDetectionSystem::ResolutionChanged().Add(this, &DynamicRawImage::AdjustRenderTextureSize);
}

void DynamicRawImage::OnDeactivated() {
    ResolutionDetectionSystem::ResolutionChanged().RemoveAll(this);
    RawImage::OnDeactivated();
}

void OnPostRenderCallback::OnActivated() {
    GetComponent<Engine::Camera>()->PostRender.Add(this, [this] {
        // OnCall is checked at each call, so it may be set or cleared while the component is
        // active.
        if (OnCall) OnCall();
    });
}

void OnPostRenderCallback::OnDeactivated() {
    // Activation needs a camera on the same object, but here it may be gone already.
    if (const auto camera = GetComponent<Engine::Camera>()) camera->PostRender.RemoveAll(this);
}

void MobileDontClearEffect::SetLastFrame(std::shared_ptr<Engine::Texture> frame) {
    _lastFrame = std::move(frame);
    // One cover is made at the first call and used again. It gets a bare pointer, so _lastFrame
    // has to keep the picture alive.
    if (!_cover) _cover = CreateCover();
    _cover->SetTexture(_lastFrame.get());
}

Ref<Engine::RawImage> MobileDontClearEffect::CreateCover() {
    const auto object = Engine::SceneObject::Create<Engine::RectTransform>("LastFrame", &GetTransform());
    const auto canvas = object->AddComponent<Engine::Canvas>();
    canvas->Mode = Engine::RenderMode::Camera;
    // The highest possible order sorts the cover above other canvases; with RaycastTarget off it
    // does not catch their touches.
    canvas->SortingOrder = std::numeric_limits<int>::max();
    canvas->SetWorldCamera(GetComponent<Engine::Camera>());
    const auto cover = object->AddComponent<Engine::RawImage>();
    cover->RaycastTarget = false;
    return cover;
}

} // namespace Korvalen::Brisklane
