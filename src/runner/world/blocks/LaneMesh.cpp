/*
 * Draws the road of a level block. Each lane generates its own LaneMeshData, and RedrawMesh joins
 * the data of all given lanes into the meshes of the one lane that draws. That lane splits its
 * triangles over two renderers: the nearest rings of the top go to a twin material, the rest keep
 * their own. FitToView decides how many rings are near, and Compose deals out the triangles again
 * when that number changes. Lanes are created from left to right, as each one is matched to the
 * lane before it.
 */
#include "runner/world/blocks/LaneMesh.h"

#include "engine/assets/Describe.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "runner/world/blocks/LaneMeshGenerator.h"
#include "runner/world/blocks/RoadView.h"

namespace Korvalen::Brisklane {

namespace {

/// A sampler keeps to the full-size texture up to level 0.5; the rest leaves room for how a renderer estimates the
/// level from neighbouring pixels.
constexpr float FullSizeLevel = 0.4f;

} // namespace

DESCRIBE(LaneMesh, ActivatablePoolTemplateBase) {}

void LaneMesh::OnInit(TemplatePoolManager& pools) {
    ActivatablePoolTemplateBase::OnInit(pools);
    LaneMeshData.Allocate();

    _mesh = std::make_shared<Engine::Mesh>();
    Engine::MeshData& drawn = _mesh->Edit();
    // Room for the largest lane is taken once, when the pooled object is set up.
    drawn.Vertices.reserve(LaneMeshData::MaxVertices);
    drawn.Uv.reserve(LaneMeshData::MaxVertices);
    drawn.Indices.reserve(LaneMeshData::MaxIndices);
    Renderer = Owner().GetOrAddComponent<Engine::MeshRenderer>();
    Renderer->SetMesh(_mesh.get());

    // Only the lane that draws fills these, so they grow as it needs.
    _nearTop = std::make_shared<Engine::Mesh>();
    const Ref<Engine::SceneObject> top = Engine::SceneObject::Create("NearTop", &GetTransform());
    top->Layer = Owner().Layer;
    NearTopRenderer = top->AddComponent<Engine::MeshRenderer>();
    NearTopRenderer->SetMesh(_nearTop.get());
    // After the sides: where a side's upper edge meets the top at one depth, the top is what shows.
    NearTopRenderer->SortingOrder = 1;
    NearTopRenderer->SetEnabled(false);
}

void LaneMesh::CreateMeshGeometryForLeftMostLane(const LevelBlockWithLane& block, const ExtrudeMeshData& profile,
                                                 Vector3 previousEndTangent, Vector3 previousEndPosition,
                                                 int numberOfPreviousLanes, bool ignoreHoles) {
    LaneMeshGenerator::GenerateNewMesh(block, profile, LaneMeshData,
                                       {previousEndPosition, previousEndTangent, numberOfPreviousLanes}, ignoreHoles);
    // The profile's first point is the lane's centre and no border: 5 points give 4.
    NumOfBorderVertices = static_cast<int>(profile.VertexPositions.size()) - 1;
}

void LaneMesh::CreateMeshGeometry(const LevelBlockWithLane& block, const ExtrudeMeshData& profile,
                                  const LaneMesh& previousMesh, int laneIndex, bool ignoreHoles) {
    LaneMeshGenerator::MatchNewMeshToPrevious(previousMesh.LaneMeshData, block, profile, LaneMeshData, laneIndex,
                                              ignoreHoles);
    // Needs the previous lane to be finished, for its data as much as for this number.
    NumOfBorderVertices = previousMesh.NumOfBorderVertices;
    // This lane's geometry is drawn by another. A pooled lane may still hold what it drew in an
    // earlier use, so that is cleared and hidden.
    _mesh->Clear();
    _nearTop->Clear();
    _indices.clear();
    _topRings.clear();
    _rings = _nearTopRings = 0;
    SetShown(false);
}

void LaneMesh::RedrawMesh(std::span<const Ref<LaneMesh>> lanes) {
    Engine::MeshData& drawn = _mesh->Edit();
    drawn.Clear();
    _indices.clear();
    _topRings.clear();
    _rings = _nearTopRings = 0;
    for (const Ref<LaneMesh>& lane : lanes) {
        const auto& data = lane->LaneMeshData;
        const int verticesBefore = static_cast<int>(drawn.Vertices.size());
        // NumberOfVertices and NumberOfIndices hold the last index used, not a count: a
        // NumberOfIndices of 5 means 6 indices, so 2 triangles and 2 entries of TopRings.
        const int count = data.NumberOfVertices + 1;
        drawn.Vertices.insert(drawn.Vertices.end(), data.Vertices.begin(), data.Vertices.begin() + count);
        drawn.Uv.insert(drawn.Uv.end(), data.Uv.begin(), data.Uv.begin() + count);
        // Shifted by the vertices of the lanes before it, as all lanes now share one list.
        for (int i = 0; i <= data.NumberOfIndices; ++i) _indices.push_back(data.Indices[i] + verticesBefore);
        const auto rings = std::span(data.TopRings).first(static_cast<size_t>(data.NumberOfIndices + 1) / 3);
        _topRings.insert(_topRings.end(), rings.begin(), rings.end());
        for (const int16_t ring : rings) _rings = std::max(_rings, ring + 1);
    }
    Engine::MeshData& near = _nearTop->Edit();
    near.Clear();
    // Both meshes get the full vertex list, so an index means the same in either and Compose has
    // only indices to move.
    near.Vertices.assign(drawn.Vertices.begin(), drawn.Vertices.end());
    near.Uv.assign(drawn.Uv.begin(), drawn.Uv.end());
    Compose();
}

void LaneMesh::OffsetAndReapplyVertices(Vector3 offset) {
    // The lane's data and the drawn copies move together: later lanes are matched to the data. In
    // a lane that does not draw, the two meshes are empty.
    for (int i = 0; i <= LaneMeshData.NumberOfVertices; ++i) LaneMeshData.Vertices[i] += offset;
    LaneMeshData.StartPosition += offset;
    LaneMeshData.EndPosition += offset;
    for (Vector3& vertex : _mesh->Edit().Vertices) vertex += offset;
    for (Vector3& vertex : _nearTop->Edit().Vertices) vertex += offset;
}

void LaneMesh::SetShown(bool shown) {
    Renderer->SetEnabled(shown);
    NearTopRenderer->SetEnabled(shown && !_nearTop->Data().Indices.empty());
}

void LaneMesh::FitToView(const RoadView& view) {
    if (!Renderer->IsEnabled()) return;
    Engine::Material& material = *Renderer->SharedMaterial();
    Engine::Material* twin = FullSizeTwin(material);
    if (twin && NearTopRenderer->AssignedMaterial() != twin) NearTopRenderer->SetSharedMaterial(twin);
    // Without a twin no ring is near, and Compose puts the whole top back into the main mesh.
    const int rings = twin ? CountFullSizeRings(view, material, _rings) : 0;
    if (rings == _nearTopRings) return;
    _nearTopRings = rings;
    Compose();
}

int LaneMesh::CountFullSizeRings(const RoadView& view, const Engine::Material& material, int limit) const {
    const Engine::Texture& texture = *material.MainTexture();
    // Turns a difference in texture coordinates into texels: at a scale of 1 and a width of 1024,
    // 0.25 is 256 texels.
    const Vector2 texels = material.MainTextureScale() *
                           Vector2(static_cast<float>(texture.Width()), static_cast<float>(texture.Height()));
    const std::vector<Vector3>& vertices = _mesh->Data().Vertices;
    const std::vector<Vector2>& uv = _mesh->Data().Uv;
    // A face of the top is two triangles: (ring before's right, its left, this ring's left), then (ring before's
    // right, this ring's left, this ring's right).
    for (size_t triangle = 0; triangle + 1 < _topRings.size(); ++triangle) {
        const int ring = _topRings[triangle];
        // Triangles off the top have a negative ring. Rings at or past the limit cannot lower it,
        // so they need no measuring.
        if (ring < 0 || ring >= limit || _topRings[triangle + 1] != ring) continue;
        const int* first = &_indices[triangle * 3];
        // In order: the ring before's left and right, then this ring's left and right.
        const std::array<int, 4> corners{first[1], first[0], first[2], first[5]};
        ++triangle;
        const Vector3 across = vertices[corners[3]] - vertices[corners[2]];
        const Vector3 along = vertices[corners[2]] - vertices[corners[0]];
        const Vector2 texelsAcross = (uv[corners[3]] - uv[corners[2]]) * texels;
        const Vector2 texelsAlong = (uv[corners[2]] - uv[corners[0]]) * texels;
        // All four corners have to pass, as the level differs between them.
        const bool isFullSize = std::ranges::all_of(corners, [&](int corner) {
            return view.TextureLevel(vertices[corner], across, along, texelsAcross, texelsAlong) < FullSizeLevel;
        });
        // The limit is shared by all lanes and only falls: if one lane fails at ring 6 and the
        // next at 4, the result is 4 and rings 0 to 3 are near in both.
        if (!isFullSize) limit = ring;
    }
    return limit;
}

void LaneMesh::Compose() {
    Engine::MeshData& rest = _mesh->Edit();
    Engine::MeshData& near = _nearTop->Edit();
    rest.Indices.clear();
    near.Indices.clear();
    for (size_t triangle = 0; triangle < _topRings.size(); ++triangle) {
        const int ring = _topRings[triangle];
        // Each triangle lands in just one mesh, or it would be drawn twice. With 3 near rings, 0
        // to 2 go to the near mesh; _indices stays whole for the next split.
        std::vector<int>& to = ring >= 0 && ring < _nearTopRings ? near.Indices : rest.Indices;
        to.insert(to.end(), &_indices[triangle * 3], &_indices[triangle * 3] + 3);
    }
    NearTopRenderer->SetEnabled(Renderer->IsEnabled() && !near.Indices.empty());
}

int LaneMesh::GetNextNonGapIndex(int index) const {
    // A step is 2 where the index two further on is a gap index, else 1. With 2 border vertices,
    // 10 gives 12 without gaps, and 13 if 12 alone is one.
    for (int step = 0; step < NumOfBorderVertices; ++step) index += IsGapIndex(index + 2) ? 2 : 1;
    return index;
}

int LaneMesh::GetPrevNonGapIndex(int index) const {
    // Takes one step more than GetNextNonGapIndex: with 2 border vertices and no gaps, 10 gives 7.
    for (int step = 0; step <= NumOfBorderVertices; ++step) index -= IsGapIndex(index - 2) ? 2 : 1;
    return index;
}

} // namespace Korvalen::Brisklane
