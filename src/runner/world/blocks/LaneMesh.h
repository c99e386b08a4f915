#pragma once

#include "runner/world/blocks/LaneMeshData.h"
#include "runner/world/pools/PoolTemplateBase.h"

namespace Korvalen::Engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class ExtrudeMeshData;
class LevelBlockWithLane;
struct RoadView;

/// The pooled road of one lane, whose rings of vertices the runner walks. A block's left-most one draws all its lanes.
/// The top of the road near the camera, where its texture never shows smaller than it is, goes to a renderer of its
/// own that samples the texture without mipmaps: a software renderer spends much of the road's time choosing them.
class LaneMesh : public ActivatablePoolTemplateBase {
public:
    Brisklane::LaneMeshData LaneMeshData;
    /// The vertices of one ring.
    int NumOfBorderVertices = 0;
    /// Draws the road's sides, and its top where `NearTopRenderer` does not.
    Ref<Engine::MeshRenderer> Renderer;
    Ref<Engine::MeshRenderer> NearTopRenderer;

    void OnInit(TemplatePoolManager& pools) override;

    void CreateMeshGeometryForLeftMostLane(const LevelBlockWithLane& block, const ExtrudeMeshData& profile,
                                           Vector3 previousEndTangent, Vector3 previousEndPosition,
                                           int numberOfPreviousLanes, bool ignoreHoles);
    void CreateMeshGeometry(const LevelBlockWithLane& block, const ExtrudeMeshData& profile,
                            const LaneMesh& previousMesh, int laneIndex, bool ignoreHoles);
    /// Draws these lanes, itself among them, as one mesh, all of it with the block's material until `FitToView`.
    void RedrawMesh(std::span<const Ref<LaneMesh>> lanes);
    void OffsetAndReapplyVertices(Vector3 offset);
    void SetShown(bool shown);
    /// For the lane that draws: hands the rings of the top that `view` sees at the texture's full size, from the
    /// start of the block up to the first that it does not, to `NearTopRenderer`.
    void FitToView(const RoadView& view);
    /// `NearTopRenderer` draws the faces of the top that end at a ring before this one (the first ring ends none).
    int NearTopRings() const { return _nearTopRings; }

    /// The one vertex that belongs to no ring: the lane's centre at its start.
    static bool IsGapIndex(int index) { return index == 0; }
    /// The same point of the profile in the next ring.
    int GetNextNonGapIndex(int index) const;
    int GetPrevNonGapIndex(int index) const;

private:
    /// How many rings from the start the view sees at full size, at most `limit`.
    int CountFullSizeRings(const RoadView& view, const Engine::Material& material, int limit) const;
    /// Shares the triangles out between the two meshes.
    void Compose();

    std::shared_ptr<Engine::Mesh> _mesh;
    std::shared_ptr<Engine::Mesh> _nearTop;
    /// Of all the lanes drawn: their triangles, and the ring that ends each of the top's, or -1.
    std::vector<int> _indices;
    std::vector<int16_t> _topRings;
    int _rings = 0;
    int _nearTopRings = 0;
};

} // namespace Korvalen::Brisklane
