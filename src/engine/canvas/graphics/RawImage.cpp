/*
 * Draws a texture across the element's whole rectangle as a single quad, with the UV rectangle
 * choosing the part shown. The setters mark the mesh dirty only when Assign reports a change.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {

DESCRIBE(RawImage, Graphic) {
    type.Property("Texture", &RawImage::Texture, &RawImage::SetTexture);
    type.Property("UvRect", &RawImage::UvRect, &RawImage::SetUvRect);
    type.Shorthand({"Texture"});
}

Texture* RawImage::Texture() const {
    return _texture.Get();
}

void RawImage::SetTexture(Engine::Texture* texture) {
    if (Assign(_texture, texture)) SetVerticesDirty();
}

void RawImage::SetOwnTexture(std::shared_ptr<Engine::Texture> texture) {
    // The element turns to the new texture before the next line can free the one it owned until
    // now.
    SetTexture(texture.get());
    _ownTexture = std::move(texture);
}

void RawImage::SetUvRect(const Rect& uvRect) {
    if (Assign(_uvRect, uvRect)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    // A 256x128 texture with a UV size of (-0.5, 1) gives 128x128; a mirrored part still has a
    // positive size.
    if (_texture) RectTransform().SetSize(Vector2(_texture->Width(), _texture->Height()) * glm::abs(_uvRect.Size()));
}

void RawImage::PopulateMesh(UiMesh& mesh) {
    const Rect rect = RectTransform().LocalRect();
    if (_texture) mesh.AddQuad(rect.Min(), rect.Max(), Color(), _uvRect.Min(), _uvRect.Max());
}

} // namespace Korvalen::Engine
