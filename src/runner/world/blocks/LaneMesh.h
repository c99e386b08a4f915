#pragma once

#include "runner/world/blocks/LaneMeshData.h"
#include "runner/world/pools/PoolTemplateBase.h"

namespace Korvalen::Engine {
class Mesh;
class MeshRenderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class ExtrudeMeshData;
class LevelBlockWithLane;

/// The pooled road of one lane, whose rings of vertices the runner walks. A block's left-most one draws all its lanes.
class LaneMesh : public ActivatablePoolTemplateBase {
public:
    Brisklane::LaneMeshData LaneMeshData;
    /// The vertices of one ring.
    int NumOfBorderVertices = 0;
    Ref<Engine::MeshRenderer> Renderer;

    void OnInit(TemplatePoolManager& pools) override;

    void CreateMeshGeometryForLeftMostLane(const LevelBlockWithLane& block, const ExtrudeMeshData& profile,
                                           Vector3 previousEndTangent, Vector3 previousEndPosition,
                                           int numberOfPreviousLanes, bool ignoreHoles);
    void CreateMeshGeometry(const LevelBlockWithLane& block, const ExtrudeMeshData& profile,
                            const LaneMesh& previousMesh, int laneIndex, bool ignoreHoles);
    /// Draws these lanes, itself among them, as one mesh.
    void RedrawMesh(std::span<const Ref<LaneMesh>> lanes);
    void OffsetAndReapplyVertices(Vector3 offset);

    /// The one vertex that belongs to no ring: the lane's centre at its start.
    static bool IsGapIndex(int index) { return index == 0; }
    /// The same point of the profile in the next ring.
    int GetNextNonGapIndex(int index) const;
    int GetPrevNonGapIndex(int index) const;

private:
    std::shared_ptr<Engine::Mesh> _mesh;
};

} // namespace Korvalen::Brisklane
