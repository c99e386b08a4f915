#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"
#include <array>

namespace Korvalen::Brisklane {

/// The cross-section of a world's lanes, and how the road's texture lies on them.
class ExtrudeMeshData : public Engine::Asset {
public:
    /// The profile, whose first point is the lane's centre: x sideways, y up.
    std::vector<Vector3> VertexPositions;
    /// The points of the profile between which the runner runs.
    std::array<int, 2> EdgeIndices{1, 2};
    /// The width of a lane.
    float ExtrudeMeshWidth = 0;

    /// After this distance the texture turns round and runs backwards.
    float UvMaxDistance = 1;
    /// The texture's lower half and outer quarters hold the road's sides.
    bool SideFaceTexture = true;
    bool CutTextureSides = true;
    /// The lanes share the texture's width.
    bool SplitTexture = false;
    /// Each lane starts further along the texture, by its entry of `LaneOffsets`.
    bool OffsetedTextures = false;
    std::vector<float> LaneOffsets{0, 0.2f, 0.1f, 0.1f, 0.1f};
};

} // namespace Korvalen::Brisklane
