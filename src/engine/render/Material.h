#pragma once

#include "engine/render/Shader.h"

#include <optional>

namespace Korvalen::Engine {

/// A shader with values for its properties. Properties left unset read as the shader's defaults.
class Material : public Asset, public PropertyBlock, public std::enable_shared_from_this<Material> {
public:
    KeywordSet Keywords;

    Material() = default;
    explicit Material(Engine::Shader* shader) { SetShader(shader); }

    /// The shared material that has nothing but the named shader's defaults.
    static Material& Plain(std::string_view shaderName);
    /// A private copy. A renderer that is given it keeps it alive.
    std::shared_ptr<Material> Clone() const;

    Engine::Shader* Shader() const { return _shader; }
    void SetShader(Engine::Shader* shader);
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _queue = queue; }

    /// "_Color", "_MainTex" and "_MainTex_ST".
    Color MainColor() const;
    void SetMainColor(const Color& color);
    Texture* MainTexture() const;
    void SetMainTexture(Texture* texture);
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);
    Vector2 MainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);

private:
    Engine::Shader* _shader = nullptr;
    std::optional<int> _queue;
};

} // namespace Korvalen::Engine
