#pragma once

#include "engine/core/math/Random.h"
#include "runner/world/kit/TrackKit.h"

namespace Korvalen::Brisklane {

/// Turns one layout into a level block: its road, the gaps under its holes, and its proxies from near to far.
class BlockBuilder {
public:
    BlockBuilder(TrackKit& kit, LevelBlockWithLane& block, const Engine::Node& layout, float speed);

    /// The layout at "File/Name", as a map; null when there is none.
    static Engine::Node FindLayout(std::string_view path);

    void Build();

private:
    void MeasureColumns();
    bool IsRigid(size_t column) const;
    void LayRoad();
    void PlaceLine(const std::string& line, float x);
    void PlaceScenery();
    void Place(const TrackKit::Piece& piece, size_t variant, Vector3 position);
    Vector3 CopyOffset(const TrackKit::Piece& piece, int copy) const;
    void CutGap(Vector3 position, float length);
    float LaneX(size_t lane) const;

    TrackKit& _kit;
    LevelBlockWithLane& _block;
    const Engine::Node _layout;
    const float _speed;
    /// Picks among variants, the same way at every launch.
    Engine::RandomSource _random;
    /// From the left; each has a letter for every column.
    std::vector<std::string> _lanes;
    std::vector<float> _columnStarts;
    /// Bare road before the layout and the scenery.
    float _lead = 0;
    float _length = 0;
};

} // namespace Korvalen::Brisklane
