/*
 * Turns the lanes of a block into triangles by carrying a profile along each lane's curves.
 * WalkRings decides where the cross-sections fall, and RingWriter appends the vertices of each and
 * joins it to the one before unless a hole lies between. GenerateNewMesh sets the left-most lane
 * down where the road so far ends; MatchNewMeshToPrevious copies a finished lane sideways, vertex
 * by vertex. That copy goes by index alone, so lanes are generated from left to right and their
 * walks have to yield the same rings.
 */
#include "runner/world/blocks/LaneMeshGenerator.h"

#include "engine/assets/Describe.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "runner/world/blocks/LevelBlockWithLane.h"

namespace Korvalen::Brisklane {

namespace {

/// Of a curve's parameter. Without it, rounding would add a sliver of a ring before holes and at the end.
constexpr float Epsilon = 0.00001f;
/// Curves that lie further apart are separate strips.
constexpr float MaxJointDistance = 0.1f;

/// One cross-section on the way along a lane.
struct Ring {
    const ParametricCurveReference* Curve = nullptr;
    float T = 0;
    Vector3 Tangent{0};
    /// It begins a strip.
    bool IsStart = false;
    /// From 0 to 1 along the texture.
    float TextureProgress = 0;
};

/// The first edge of a hole, in any lane, that lies after `t`; 1 when there is none.
float NextGapBoundary(const LevelBlockWithLane& block, float t) {
    // The holes of all lanes count, not just those of the lane being walked. A hole in one lane
    // gives its neighbours a ring there too, which keeps their vertex indices alike.
    float next = 1;
    for (const auto& lane : block.Gaps) {
        for (const Vector2& gap : lane) {
            for (const float edge : {gap.x, gap.y}) {
                if (edge > t + Epsilon) next = std::min(next, edge);
            }
        }
    }
    return next;
}

// Asks about the face that ends at `t`, not about the point. With a hole from 0.4 to 0.5, the ring
// at 0.4 is outside and still finishes the road before the hole; the ring at 0.5 is inside, so the
// face across the hole is left out.
bool IsInGap(const LevelBlockWithLane& block, int lane, float t) {
    if (lane >= std::ssize(block.Gaps)) return false;
    return std::ranges::any_of(block.Gaps[lane],
                               [t](Vector2 gap) { return gap.x + Epsilon < t && t <= gap.y + Epsilon; });
}

/// Moves `t` on to the end of the texture tile or the next boundary, whichever is first.
void FindCurrentTOnLinear(const LevelBlockWithLane& block, float tile, float length, float& t, float& inTile) {
    // With a tile of 10 and a length of 40, a walk from 0 aims for 0.25. A hole from 0.1 to 0.2
    // stops it at 0.1 with 4 of the tile used, at 0.2 with 8, and then at 0.25 with the full 10. A
    // boundary within Epsilon of the tile's end counts as both.
    const float tileEnd = t + (tile - inTile) / length;
    const float boundary = NextGapBoundary(block, t);
    inTile = boundary < tileEnd - Epsilon ? inTile + (boundary - t) * length : tile;
    t = boundary <= tileEnd + Epsilon ? boundary : tileEnd;
}

// A strip's first ring is visited at 0. A curve that carries on from the one before gets no ring
// there, since that curve's last ring already stands in the place. The used part of the tile runs
// on from curve to curve as well.
template <class Visit>
void WalkRings(const LevelBlockWithLane& block, const ExtrudeMeshData& profile, int lane, Visit visit) {
    const float tile = profile.UvMaxDistance;
    float inTile = 0;
    bool isTextureForward = true;
    const ParametricCurveReference* previous = nullptr;
    for (const auto& curve : block.ParametricCurveSection.CurvePaths.at(lane).Curves2) {
        const float length = glm::distance(curve->Evaluate(0), curve->Evaluate(1));
        bool isStart = !previous || glm::distance(previous->Evaluate(1), curve->Evaluate(0)) > MaxJointDistance;
        for (float t = 0; t < 1; isStart = false) {
            const Vector3 tangent = Math::Normalized(curve->EvaluateTangent(t));
            if (!isStart) FindCurrentTOnLinear(block, tile, length, t, inTile);
            visit(Ring{curve.get(), t, tangent, isStart, isTextureForward ? inTile / tile : 1 - inTile / tile});
            // The next tile runs backwards, so both tiles have the same v at this ring and it
            // needs no second set of vertices.
            if (inTile >= tile) {
                inTile = 0;
                isTextureForward = !isTextureForward;
            }
        }
        previous = curve.get();
    }
}

/// Appends the rings of one lane to its arrays.
class RingWriter {
public:
    RingWriter(const LevelBlockWithLane& block, const ExtrudeMeshData& profile, LaneMeshData& mesh, int lane,
               bool ignoreGaps)
        : _block(block), _profile(profile), _mesh(mesh), _lane(lane), _ignoreGaps(ignoreGaps),
          _ringSize(static_cast<int>(profile.VertexPositions.size()) - 1), _surface(SurfaceRange()) {
        mesh.NumberOfVertices = mesh.NumberOfIndices = -1;
    }

    /// `place` gives a vertex from its index in the profile and its index in the mesh.
    template <class Place>
    void Write(const Ring& ring, Place place) {
        // Only a strip's first ring includes the centre, point 0. With five profile points it
        // takes vertices 0 to 4, and the next ring takes 5 to 8.
        const int first = _mesh.NumberOfVertices + 1;
        for (int point = ring.IsStart ? 0 : 1; point <= _ringSize; ++point) {
            const int index = ++_mesh.NumberOfVertices;
            LaneMeshGenerator::RequireRoom(_block, index + 1, 0);
            _mesh.Vertices[index] = place(point, index);
            _mesh.Uv[index] = {TextureU(point), TextureV(ring)};
        }
        // After a hole or a strip's start `_joinedLast` is false, which makes the next joined ring
        // close the open end of its piece.
        const bool joins = !ring.IsStart && (_ignoreGaps || !IsInGap(_block, _lane, ring.T));
        if (joins) JoinToPreviousRing(first, !_joinedLast);
        _joinedLast = joins;
        ++_ring;
    }

private:
    /// The u of the lane's left and right edges.
    Vector2 SurfaceRange() const {
        constexpr float Cut = 0.03f;
        const int lanes = static_cast<int>(_block.Gaps.size());
        const bool isFirst = _lane == 0;
        const bool isLast = !isFirst && _lane >= lanes - 1;
        if (_profile.SideFaceTexture)
            return {isFirst && lanes >= 2 ? 0.25f + Cut : 0.25f, isLast ? 0.75f - Cut : 0.75f};

        // Lane 1 of 4 gets 0.25 to 0.5 of a split texture. With the sides cut as well, lane 0 gets
        // 0.03 to 0.25 and lane 3 gets 0.75 to 0.97.
        Vector2 range{0, 1};
        if (_profile.SplitTexture && lanes >= 1) range = Vector2(_lane, _lane + 1) / static_cast<float>(lanes);
        if (_profile.CutTextureSides) range += Vector2(isFirst ? Cut : 0, isLast ? -Cut : 0);
        return range;
    }

    // With edges 1 and 2, point 1 takes the left end of the surface's range and point 2 the right
    // end.
    float TextureU(int point) const {
        const auto [left, right] = _profile.EdgeIndices;
        if (point < left || point > right) return point == _ringSize - 1 ? 1 : 0;
        const int across = right == 1 ? 0 : (point - left) / (right - 1);
        return Math::Lerp(_surface.x, _surface.y, static_cast<float>(across));
    }

    float TextureV(const Ring& ring) const {
        // An offset takes its share of what is left above the start: from 0.5, an offset of 0.2
        // makes v run from 0.6 to 1.
        float start = _profile.SideFaceTexture ? 0.5f : 0;
        if (_profile.OffsetedTextures && _lane < std::ssize(_profile.LaneOffsets))
            start += (1 - start) * _profile.LaneOffsets[_lane];
        return Math::Lerp(start, 1, ring.TextureProgress);
    }

    /// `closesStart` where the ring before starts a piece, whose end shows behind a hole or the block's start.
    void JoinToPreviousRing(int first, bool closesStart) {
        // In a ring of four whose first vertex is 5, `before` is 1 and `last` is 8. The start is
        // closed by 1-2-4 and 2-3-4, the profile's last side by 4-8-5 and 4-5-1, and its first
        // side by 2-1-5 and 2-5-6. The order of the corners decides which way a face looks.
        const int before = first - _ringSize;
        const int last = first + _ringSize - 1;
        if (closesStart) {
            AddTriangle(before, before + 1, first - 1);
            AddTriangle(before + 1, before + 2, first - 1);
        }
        // The side that closes the profile.
        AddTriangle(first - 1, last, first);
        AddTriangle(first - 1, first, before);
        const auto [left, right] = _profile.EdgeIndices;
        for (int vertex = first; vertex < last; ++vertex) {
            const int point = vertex - first + 1;
            const int ring = point >= left && point < right ? _ring : -1;
            AddTriangle(vertex - _ringSize + 1, vertex - _ringSize, vertex, ring);
            AddTriangle(vertex - _ringSize + 1, vertex, vertex + 1, ring);
        }
    }

    /// `topRing` is the ring that ends a face of the lane's top, or -1.
    void AddTriangle(int a, int b, int c, int topRing = -1) {
        // `NumberOfIndices` is the last index written, so adding 4 gives the count once this
        // triangle is in.
        LaneMeshGenerator::RequireRoom(_block, 0, _mesh.NumberOfIndices + 4);
        _mesh.TopRings[static_cast<size_t>(_mesh.NumberOfIndices + 1) / 3] = static_cast<int16_t>(topRing);
        for (const int vertex : {a, b, c}) _mesh.Indices[++_mesh.NumberOfIndices] = vertex;
    }

    const LevelBlockWithLane& _block;
    const ExtrudeMeshData& _profile;
    LaneMeshData& _mesh;
    const int _lane;
    const bool _ignoreGaps;
    const int _ringSize;
    // SurfaceRange reads the members above, so this one has to stay declared after them.
    const Vector2 _surface;
    bool _joinedLast = false;
    int _ring = 0;
};

// Point 0 is the centre and belongs to no ring, so an edge cannot be below 1. A tile of length 0
// would keep the walk standing at the same `t`.
void CheckProfile(ExtrudeMeshData& profile, const Engine::Node& node, Engine::LoadContext&) {
    const auto [left, right] = profile.EdgeIndices;
    const int points = static_cast<int>(profile.VertexPositions.size());
    if (points < 4 || left < 1 || right <= left || right >= points)
        node.Fail("a profile needs the lane's centre and at least three more points, the edges among them");
    if (profile.UvMaxDistance <= 0) node.Fail("UvMaxDistance must be above 0");
}

} // namespace

DESCRIBE(ExtrudeMeshData, Engine::Asset) {
    REQUIRED(VertexPositions);
    REQUIRED(ExtrudeMeshWidth);
    FIELD(EdgeIndices);
    FIELD(UvMaxDistance);
    FIELD(SideFaceTexture);
    FIELD(CutTextureSides);
    FIELD(SplitTexture);
    FIELD(OffsetedTextures);
    FIELD(LaneOffsets);
    type.AfterRead(&CheckProfile);
}

// Has to run before a lane is generated, because RequireRoom compares with the constants and not
// with the arrays' real sizes.
void LaneMeshData::Allocate() {
    Vertices.resize(MaxVertices);
    Uv.resize(MaxVertices);
    Indices.resize(MaxIndices);
    TopRings.resize(MaxIndices / 3);
}

// Takes counts, not last indices; a count equal to the maximum still fits.
void LaneMeshGenerator::RequireRoom(const LevelBlockWithLane& block, int vertices, int indices) {
    if (vertices > LaneMeshData::MaxVertices || indices > LaneMeshData::MaxIndices)
        throw Engine::ContentError("The level block {} is too long or has too many holes for its mesh", block.Name);
}

void LaneMeshGenerator::GenerateNewMesh(const LevelBlockWithLane& block, const ExtrudeMeshData& profile,
                                        LaneMeshData& mesh, const Joint& joint, bool ignoreGaps) {
    const ParametricCurveReference& firstCurve = *block.ParametricCurveSection.CurvePaths.at(0).Curves2.at(0);
    const Vector3 origin = firstCurve.Evaluate(0);
    // Turns the block so that its first tangent carries on the road's last one.
    const Quaternion turn = Math::FromToRotation(Math::Normalized(firstCurve.EvaluateTangent(0)), joint.Tangent);
    // A single lane runs down the middle, and so is not where the left-most of several starts.
    const Vector3 start = joint.Position + Vector3(joint.NumberOfLanes == 1 ? origin.x : 0, 0, 0);
    const auto toWorld = [&](Vector3 local) { return turn * local + start - origin; };

    mesh.StartPosition = toWorld(origin + profile.VertexPositions[0]);
    RingWriter writer(block, profile, mesh, 0, ignoreGaps);
    WalkRings(block, profile, 0, [&](const Ring& ring) {
        const Vector3 centre = ring.Curve->Evaluate(ring.T);
        const Quaternion facing = Math::FromToRotation(Math::Forward, ring.Tangent);
        const auto place = [&](int point, int) { return toWorld(centre + facing * profile.VertexPositions[point]); };
        writer.Write(ring, place);
        // Written anew at each ring, so the values of the last ring are the ones that stay.
        mesh.EndPosition = place(0, 0);
        mesh.EndTangent = turn * ring.Tangent;
    });
}

void LaneMeshGenerator::MatchNewMeshToPrevious(const LaneMeshData& previous, const LevelBlockWithLane& block,
                                               const ExtrudeMeshData& profile, LaneMeshData& mesh, int laneIndex,
                                               bool ignoreGaps) {
    // Profile indices serve as mesh indices here because the first ring is written with the centre
    // at 0. Edges at x -1.5 and 1.5 give a shift of 3, which puts this lane's left edge on its
    // neighbour's right one.
    const Vector3 shift = previous.Vertices[profile.EdgeIndices[1]] - previous.Vertices[profile.EdgeIndices[0]];
    RingWriter writer(block, profile, mesh, laneIndex, ignoreGaps);
    // The lane's own curves decide only the ring steps, the texture and the holes.
    WalkRings(block, profile, laneIndex, [&](const Ring& ring) {
        writer.Write(ring, [&](int, int index) { return previous.Vertices[index] + shift; });
    });
    mesh.StartPosition = previous.StartPosition + shift;
    mesh.EndPosition = previous.EndPosition + shift;
    mesh.EndTangent = previous.EndTangent;
}

} // namespace Korvalen::Brisklane
