#pragma once

#include "runner/world/blocks/LaneMeshData.h"

namespace Korvalen::Brisklane {

class ExtrudeMeshData;
class LevelBlockWithLane;

/// Sweeps a world's profile along the lanes of a block. There is a ring of vertices at the end of every texture tile
/// and at the edges of every hole; a hole has its rings but no faces.
namespace LaneMeshGenerator {

/// Where the road so far ends.
struct Joint {
    Vector3 Position{0};
    Vector3 Tangent{0, 0, 1};
    int NumberOfLanes = 0;
};

/// The left-most lane, continued from `joint`.
void GenerateNewMesh(const LevelBlockWithLane& block, const ExtrudeMeshData& profile, LaneMeshData& mesh,
                     const Joint& joint, bool ignoreGaps);
/// A further lane: the one on its left, moved over by its width.
void MatchNewMeshToPrevious(const LaneMeshData& previous, const LevelBlockWithLane& block,
                            const ExtrudeMeshData& profile, LaneMeshData& mesh, int laneIndex, bool ignoreGaps);

/// Throws, naming the block, when a lane mesh cannot hold so much.
void RequireRoom(const LevelBlockWithLane& block, int vertices, int indices);

} // namespace LaneMeshGenerator

} // namespace Korvalen::Brisklane
