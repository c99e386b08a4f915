#include "runner/world/blocks/LaneMesh.h"

#include "engine/assets/Describe.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "runner/world/blocks/LaneMeshGenerator.h"

namespace Korvalen::Brisklane {

DESCRIBE(LaneMesh, ActivatablePoolTemplateBase) {}

void LaneMesh::OnInit(TemplatePoolManager& pools) {
    ActivatablePoolTemplateBase::OnInit(pools);
    LaneMeshData.Allocate();

    _mesh = std::make_shared<Engine::Mesh>();
    Engine::MeshData& drawn = _mesh->Edit();
    drawn.Vertices.reserve(LaneMeshData::MaxVertices);
    drawn.Uv.reserve(LaneMeshData::MaxVertices);
    drawn.Indices.reserve(LaneMeshData::MaxIndices);
    Renderer = Owner().GetOrAddComponent<Engine::MeshRenderer>();
    Renderer->SetMesh(_mesh.get());
}

void LaneMesh::CreateMeshGeometryForLeftMostLane(const LevelBlockWithLane& block, const ExtrudeMeshData& profile,
                                                 Vector3 previousEndTangent, Vector3 previousEndPosition,
                                                 int numberOfPreviousLanes, bool ignoreHoles) {
    LaneMeshGenerator::GenerateNewMesh(block, profile, LaneMeshData,
                                       {previousEndPosition, previousEndTangent, numberOfPreviousLanes}, ignoreHoles);
    NumOfBorderVertices = static_cast<int>(profile.VertexPositions.size()) - 1;
}

void LaneMesh::CreateMeshGeometry(const LevelBlockWithLane& block, const ExtrudeMeshData& profile,
                                  const LaneMesh& previousMesh, int laneIndex, bool ignoreHoles) {
    LaneMeshGenerator::MatchNewMeshToPrevious(previousMesh.LaneMeshData, block, profile, LaneMeshData, laneIndex,
                                              ignoreHoles);
    NumOfBorderVertices = previousMesh.NumOfBorderVertices;
    _mesh->Clear();
    Renderer->SetEnabled(false);
}

void LaneMesh::RedrawMesh(std::span<const Ref<LaneMesh>> lanes) {
    Engine::MeshData& drawn = _mesh->Edit();
    drawn.Clear();
    for (const Ref<LaneMesh>& lane : lanes) {
        const auto& data = lane->LaneMeshData;
        const int verticesBefore = static_cast<int>(drawn.Vertices.size());
        const int count = data.NumberOfVertices + 1;
        drawn.Vertices.insert(drawn.Vertices.end(), data.Vertices.begin(), data.Vertices.begin() + count);
        drawn.Uv.insert(drawn.Uv.end(), data.Uv.begin(), data.Uv.begin() + count);
        for (int i = 0; i <= data.NumberOfIndices; ++i) drawn.Indices.push_back(data.Indices[i] + verticesBefore);
    }
}

void LaneMesh::OffsetAndReapplyVertices(Vector3 offset) {
    for (int i = 0; i <= LaneMeshData.NumberOfVertices; ++i) LaneMeshData.Vertices[i] += offset;
    LaneMeshData.StartPosition += offset;
    LaneMeshData.EndPosition += offset;
    for (Vector3& vertex : _mesh->Edit().Vertices) vertex += offset;
}

int LaneMesh::GetNextNonGapIndex(int index) const {
    for (int step = 0; step < NumOfBorderVertices; ++step) index += IsGapIndex(index + 2) ? 2 : 1;
    return index;
}

int LaneMesh::GetPrevNonGapIndex(int index) const {
    for (int step = 0; step <= NumOfBorderVertices; ++step) index -= IsGapIndex(index - 2) ? 2 : 1;
    return index;
}

} // namespace Korvalen::Brisklane
