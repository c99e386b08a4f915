#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/Mesh.h"

namespace Korvalen::Brisklane {

/// Draws a mesh among a screen's elements, in its place in their order.
class CanvasMeshRenderer : public Engine::Graphic {
public:
    Engine::Mesh* SourceMesh = nullptr;
    Engine::Material* MaterialTemplate = nullptr;
    Engine::Texture* Texture = nullptr;
    /// Canvas units for a unit of the mesh.
    float Scale = 1000;
    /// Gives the element the mesh's size.
    bool SnapRectangle = true;

    Engine::Mesh* GetMesh() const { return SourceMesh; }
    void SetMesh(Engine::Mesh* mesh);
    Engine::Texture* GetTexture() const { return Texture; }
    void SetTexture(Engine::Texture* texture);
    /// Draws with a copy of it.
    void SetMaterial(Engine::Material* material);
    void SetMaterialAndTexture(Engine::Material* material, Engine::Texture* texture);
    void Refresh();

    Engine::Texture* MainTexture() const override { return Texture; }

protected:
    void PopulateMesh(Engine::UiMesh& mesh) override;
    void OnCreated() override { SetMaterial(MaterialTemplate); }
    void OnActivated() override;
};

} // namespace Korvalen::Brisklane
