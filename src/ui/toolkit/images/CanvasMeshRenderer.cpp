/*
 * Draws a mesh as a canvas graphic by copying its triangles, scaled and tinted, into the UI mesh.
 * Setters only mark the vertices dirty; PopulateMesh does the copying.
 */
#include "ui/toolkit/images/CanvasMeshRenderer.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CanvasMeshRenderer, Engine::Graphic) {
    type.Field("Mesh", &CanvasMeshRenderer::SourceMesh);
    FIELD(MaterialTemplate);
    FIELD(Texture);
    FIELD(Scale);
    FIELD(SnapRectangle);
    type.Shorthand({"Mesh", "Scale"});
}

void CanvasMeshRenderer::SetMesh(Engine::Mesh* mesh) {
    SourceMesh = mesh;
    Refresh();
}

void CanvasMeshRenderer::SetTexture(Engine::Texture* texture) {
    Texture = texture;
    SetVerticesDirty();
}

void CanvasMeshRenderer::SetMaterial(Engine::Material* material) {
    // Works on a clone, so that changes to it do not reach the material passed in.
    SetOwnMaterial(material ? material->Clone() : nullptr);
}

void CanvasMeshRenderer::SetMaterialAndTexture(Engine::Material* material, Engine::Texture* texture) {
    SetMaterial(material);
    SetTexture(texture);
}

void CanvasMeshRenderer::Refresh() {
    // Doubling the upper corner gives the full size only for a mesh centred on its origin: a
    // corner at (3, 2) with scale 10 gives 60 by 40. The absolute value allows for a mirroring
    // scale.
    if (SourceMesh && SnapRectangle)
        RectTransform().SetSize(glm::abs(Vector2(SourceMesh->LocalBounds().Max()) * Scale * 2.0f));
    SetVerticesDirty();
}

void CanvasMeshRenderer::PopulateMesh(Engine::UiMesh& mesh) {
    if (!SourceMesh) return;
    const Engine::MeshData& data = SourceMesh->Data();
    const auto corner = [&](size_t place) {
        const int index = data.Indices[place];
        return Engine::UiVertex{.Position = data.Vertices.at(index) * Scale,
                                .Color = data.Colors.empty() ? Color() : Color() * data.Colors.at(index),
                                .Uv = data.Uv.empty() ? Vector2(0) : data.Uv.at(index)};
    };
    // Leftover indices are ignored: seven make two triangles. Adding to place avoids the unsigned
    // wrap that size minus 2 would have on an empty list.
    for (size_t place = 0; place + 2 < data.Indices.size(); place += 3)
        mesh.AddTriangle(corner(place), corner(place + 1), corner(place + 2));
}

void CanvasMeshRenderer::OnActivated() {
    Graphic::OnActivated();
    Refresh();
}

} // namespace Korvalen::Brisklane
