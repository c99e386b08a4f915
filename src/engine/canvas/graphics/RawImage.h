#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Texture.h"

namespace Korvalen::Engine {

/// Shows a texture, such as a download or what a camera renders; nothing while it has none.
class RawImage : public Graphic {
public:
    Engine::Texture* Texture() const;
    void SetTexture(Engine::Texture* texture);
    /// As above, and keeps the texture alive.
    void SetOwnTexture(std::shared_ptr<Engine::Texture> texture);
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect);
    void SetNativeSize();

    Engine::Texture* MainTexture() const override { return Texture(); }

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    Ref<Engine::Texture> _texture;
    std::shared_ptr<Engine::Texture> _ownTexture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Korvalen::Engine
