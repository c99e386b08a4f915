/*
 * Build turns rows of letters into a road with placeables on it. Measuring comes first, because
 * the road, the scenery and the pieces all need the block's length or the column starts. The road
 * comes before the pieces, since it makes the gap list of each lane that a hole then adds to.
 * Sorting waits until everything is placed, and the layout's leftover keys are read into the block
 * last.
 */
#include "runner/world/kit/BlockBuilder.h"

#include "engine/assets/Codec.h"
#include "engine/core/Cast.h"
#include "engine/core/math/Hash.h"
#include "engine/core/math/Sort.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/moving/TriggeredMoveObstacle.h"
#include "runner/placeables/obstacles/moving/TriggeredObstacle.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include <sstream>

namespace Korvalen::Brisklane {

namespace {

using Engine::Node;

constexpr char EmptyCell = '.';
/// A layout that is only this share of a strip of scenery too long is squeezed; any other is stretched.
constexpr float SqueezeAllowance = 0.2f;
/// The share of a jump, around its top, that an arc of gold covers.
constexpr float ArcCoverage = 0.8f;

// Splits at any whitespace, so indentation and blank lines vanish and a space cannot stand for an
// empty cell.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; stream >> line;) lines.push_back(line);
    return lines;
}

// The kit keeps one prototype for all blocks, so each placed piece needs its own copy. The dynamic
// type and the address of the whole object are passed on, so that the copy keeps the fields of the
// derived proxy class.
std::shared_ptr<PlaceableObjectProxyReference> CopyOf(const PlaceableObjectProxyReference& proxy) {
    return std::static_pointer_cast<PlaceableObjectProxyReference>(Engine::Detail::CloneSharedRecord(
        dynamic_cast<const void*>(&proxy), typeid(proxy), typeid(PlaceableObjectProxyReference), {}));
}

} // namespace

// The seed comes from the block's name, which must therefore be set before the builder is made,
// and from the rounded speed.
BlockBuilder::BlockBuilder(TrackKit& kit, LevelBlockWithLane& block, const Node& layout, float speed)
    : _kit(kit), _block(block), _layout(layout), _speed(std::max(speed, 1.0f)),
      _random(Engine::StableHash(block.Name) + int64_t{Math::RoundToInt(speed)}),
      _lanes(Lines(layout.At("Lanes").Text())), _lead(Engine::ReadOr(layout["Lead"], 0.0f)) {}

// Splits at the last slash; a path without one gives a null node. A layout that is plain text
// becomes a map with only "Lanes", so the builder handles a single form.
Node BlockBuilder::FindLayout(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    const Node layout = Engine::Assets::LoadNode(path.substr(0, slash))[path.substr(slash + 1)];
    return layout.IsScalar() ? layout.MakeMap({{"Lanes", layout}}) : layout;
}

void BlockBuilder::Build() {
    MeasureColumns();
    LayRoad();
    if (Engine::ReadOr(_layout["Scenery"], true)) PlaceScenery();
    for (size_t lane = 0; lane < _lanes.size(); ++lane) PlaceLine(_lanes[lane], LaneX(lane));
    if (_layout["Marks"]) PlaceLine(_layout["Marks"].Text(), 0);
    Engine::InsertionSort(_block.Placeables2, [](const auto& proxy) { return proxy->Position.z; });

    // The remaining keys are the block's own fields.
    Engine::LoadContext context;
    // A new key that the builder itself reads must be added here, or it will be passed on as a
    // field of the block.
    const Node fields = _layout.Without({"Lanes", "Marks", "Margin", "Lead", "Scenery", "Successors"});
    Engine::TypeInfo::Of(typeid(LevelBlockWithLane)).Read(&_block, fields, context);
}

bool BlockBuilder::IsRigid(size_t column) const {
    return std::ranges::any_of(_lanes, [&](const std::string& lane) {
        // Looks at this column and the next, because a joint also fixes the column of the piece it
        // carries on. In "A=." the first two columns are rigid and the third is elastic.
        return lane.substr(column, 2).find_first_of(_kit.Joints) != std::string::npos;
    });
}

/// The block must end with a strip of scenery, so the columns that are free to do so stretch until it does.
void BlockBuilder::MeasureColumns() {
    // Equal lengths are checked first, since IsRigid takes a substring of each lane at the same
    // column.
    const size_t columns = _lanes.empty() ? 0 : _lanes[0].size();
    if (columns == 0 || std::ranges::any_of(_lanes, [&](const auto& lane) { return lane.size() != columns; }))
        _layout["Lanes"].Fail("the lanes of a layout must be equally long");

    const int margin = Engine::ReadOr(_layout["Margin"], _kit.Margin);
    float rigidLength = 0;
    int elasticColumns = 2 * margin;
    for (size_t column = 0; column < columns; ++column) {
        if (IsRigid(column))
            rigidLength += _kit.ColumnLength;
        else
            ++elasticColumns;
    }

    // With the kit's defaults, speed 22 and ten free columns, a column wants 2 + 10 * 0.1 = 3.
    // With the margins that makes 16 * 3 = 48, or 2.4 strips, which becomes 3 strips of 20, so
    // each column gets 60 / 16 = 3.75.
    const float wanted = _kit.ColumnLength + std::max(_speed - _kit.BaseSpeed, 0.0f) * _kit.ColumnGrowth;
    const float strips = (rigidLength + wanted * elasticColumns) / _kit.SceneryLength;
    // 2.15 strips round to 2 and squeeze the elastic columns, while 2.4 round to 3 and stretch
    // them. Even a tiny layout gets one strip.
    const float length = std::max(std::ceil(strips - SqueezeAllowance), 1.0f) * _kit.SceneryLength;
    const float elastic = (length - rigidLength) / std::max(elasticColumns, 1);

    _length = _lead + length;
    float z = _lead + elastic * margin;
    for (size_t column = 0; column < columns; ++column) {
        _columnStarts.push_back(z);
        z += IsRigid(column) ? _kit.ColumnLength : elastic;
    }
}

float BlockBuilder::LaneX(size_t lane) const {
    // Centres the lanes around zero: three lanes of width 1.25 lie at -1.25, 0 and 1.25.
    return (static_cast<float>(lane) - static_cast<float>(_lanes.size() - 1) / 2) * _kit.LaneWidth;
}

void BlockBuilder::LayRoad() {
    for (size_t lane = 0; lane < _lanes.size(); ++lane) {
        const Vector3 start{LaneX(lane), 0, 0};
        _block.ParametricCurveSection.CurvePaths.emplace_back().Curves2.push_back(
            std::make_shared<LinearCurveReference>(start, start + Math::Forward * _length));
    }
    _block.Gaps.resize(_lanes.size());
}

void BlockBuilder::PlaceLine(const std::string& line, float x) {
    if (line.size() > _columnStarts.size()) _layout["Marks"].Fail("there are more marks than columns");
    for (size_t column = 0; column < line.size(); ++column) {
        if (line[column] == EmptyCell) continue;
        // Each piece draws a number, even with a single variant, so adding a piece to a letter
        // shifts the picks that follow.
        for (const TrackKit::Piece& piece : _kit.PiecesOf(line[column], _layout["Lanes"]))
            Place(piece, _random.Next(), {x, 0, _columnStarts[column]});
    }
}

/// Variants take turns, so that the same one never stands twice in a row.
void BlockBuilder::PlaceScenery() {
    // The measured length is a whole number of strips, so rounding merely removes floating-point
    // error.
    const int strips = Math::RoundToInt((_length - _lead) / _kit.SceneryLength);
    for (const TrackKit::Piece& piece : _kit.SceneryPieces()) {
        const size_t first = _random.Next();
        for (int strip = 0; strip < strips; ++strip)
            Place(piece, first + strip, {0, 0, _lead + strip * _kit.SceneryLength});
    }
}

void BlockBuilder::Place(const TrackKit::Piece& piece, size_t variant, Vector3 position) {
    const auto& [source, prototype] = piece.Variants[variant % piece.Variants.size()];
    const Ref<Hole> hole = source.As<Hole>();
    for (int copy = 0; copy < piece.Copies; ++copy) {
        const auto proxy = CopyOf(*prototype);
        proxy->Position = position + piece.Offset + CopyOffset(piece, copy);
        // A legend gives the trigger and the target from the placeable itself.
        if (auto* moving = Engine::CastTo<TriggeredMoveObstacleProxyReference>(proxy.get())) {
            moving->TriggerPosition += proxy->Position;
            moving->TargetPosition += proxy->Position;
        }
        if (auto* triggered = Engine::CastTo<TriggeredObstacleProxyReference>(proxy.get()))
            triggered->TriggerPosition += proxy->Position;
        if (auto* timed = Engine::CastTo<TimedTriggeredObstacleProxyReference>(proxy.get())) {
            timed->StartPosition += proxy->Position;
            timed->ToPosition += proxy->Position;
        }
        _block.Placeables2.push_back(proxy);
        // Only now is the final position known, with offset and copy included, so each copy of a
        // hole cuts its own gap.
        if (hole && hole->CreateGap() && !hole->IsInsideDifferentObstacle)
            CutGap(proxy->Position, hole->ObstacleSize.z);
    }
}

Vector3 BlockBuilder::CopyOffset(const TrackKit::Piece& piece, int copy) const {
    if (!piece.FollowsJump) return piece.Step * static_cast<float>(copy);

    // From -1 at take-off to 1 at the landing.
    const float phase = piece.Copies > 1 ? ArcCoverage * (2.0f * copy / (piece.Copies - 1) - 1) : 0;
    // Five copies get phases -0.8, -0.4, 0, 0.4 and 0.8. With a jump height of 2 they hang at
    // 0.72, 1.68, 2, 1.68 and 0.72; at speed 12 and a jump of one second, the outer ones lie 4.8
    // before and after the middle. The piece's own position thus marks the top of the jump, where
    // a lone copy goes.
    return {0, _kit.JumpHeight * (1 - phase * phase), phase * _speed * _kit.JumpSeconds / 2};
}

void BlockBuilder::CutGap(Vector3 position, float length) {
    // Reverses LaneX, so marks, which are placed at x = 0, fall in the middle one of three lanes.
    const int lane = Math::RoundToInt((position.x - LaneX(0)) / _kit.LaneWidth);
    if (lane < 0 || lane >= std::ssize(_lanes) || position.z < 0 || position.z + length > _length)
        _layout["Lanes"].Fail("a hole reaches beyond the road, and so cannot have its gap");
    // Gaps are kept as shares of the whole block, lead included: a hole of length 3 at 15 in a
    // block of 60 becomes 0.25 to 0.3.
    _block.Gaps[lane].push_back(Vector2(position.z, position.z + length) / _length);
}

} // namespace Korvalen::Brisklane
