#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Node.h"
#include "engine/core/math/Math.h"
#include <map>

namespace Korvalen::Brisklane {

class LevelBlockEntry;
class LevelBlockEntrySerializator;
class LevelBlockWithLane;
class PlaceableObject;
class PlaceableObjectProxyReference;

/// What a world's level blocks are made of. Layouts are lane maps that any world may use; the kit says what their
/// letters stand for, lines them with its scenery and spaces them for a stage's speed. See docs/content/worlds.md.
class TrackKit : public Engine::Asset {
public:
    /// Something that a letter, or the scenery, puts on the track.
    struct Piece {
        /// One of these is placed: its template, and a proxy with everything but the position.
        struct Variant {
            Ref<PlaceableObject> Template;
            std::shared_ptr<PlaceableObjectProxyReference> Proxy;
        };

        std::vector<Variant> Variants;
        /// From the start of the letter's column, in the middle of its lane.
        Vector3 Offset{0};
        int Copies = 1;
        /// From one copy to the next, unless they follow the arc of a jump.
        Vector3 Step{0};
        bool FollowsJump = false;
    };

    /// Starts the names of its blocks, and so must differ from world to world.
    std::string Prefix;
    /// Names for templates: each a resource path, or a template written in place.
    Engine::Node Templates;
    /// The pieces of each letter.
    Engine::Node Legend;
    /// Pieces that are repeated all along a block.
    Engine::Node Scenery;
    /// The folder of the trained route policies of this kit's blocks, if it has any: a block built for a stage of speed
    /// S follows `FOLDER/NAME_S` when that is there.
    std::string RoutePolicies;
    float SceneryLength = 20;
    float LaneWidth = 1.25f;

    /// The length of a column at `BaseSpeed`, and what each further unit of speed adds.
    float ColumnLength = 2;
    float ColumnGrowth = 0.1f;
    float BaseSpeed = 12;
    /// Letters that carry on the piece before them. Their columns keep `ColumnLength` at any speed.
    std::string Joints = "=*";
    /// Empty columns before and after each layout.
    int Margin = 3;
    /// The runner's jump, for gold to follow.
    float JumpSeconds = 1;
    float JumpHeight = 2;

    /// Where the route policy of the block named so, built for a stage of that speed, lies.
    std::string RoutePolicyPath(const std::string& block, float speed) const;

    /// `blocks` lists layouts, or has such a list for each group of an entry.
    LevelBlockEntry& MakeEntry(const Engine::Node& blocks, float speed);
    void Fill(LevelBlockEntry& entry, const Engine::Node& blocks, float speed);
    /// `path` names one layout.
    void Build(LevelBlockWithLane& block, const Engine::Node& path, float speed);

    /// A letter that the legend lacks fails at `place`.
    const std::vector<Piece>& PiecesOf(char letter, const Engine::Node& place);
    const std::vector<Piece>& SceneryPieces();
    /// The templates of the blocks built so far, by name.
    const std::map<std::string, Ref<PlaceableObject>>& UsedTemplates() const { return _templates; }

private:
    void FillGroup(LevelBlockEntrySerializator& group, const Engine::Node& paths, float speed);
    LevelBlockWithLane& Block(const Engine::Node& path, float speed);
    Ref<PlaceableObject> Template(const Engine::Node& name);
    std::vector<Piece> ReadPieces(const Engine::Node& node);
    Piece ReadPiece(const Engine::Node& node);
    Piece::Variant ReadVariant(const Engine::Node& name, const Engine::Node& piece);
    /// What a letter of the legend stands for, with the source of its templates, as digested for route training.
    const std::string& LetterSource(char letter);

    std::map<std::string, Ref<PlaceableObject>> _templates;
    std::map<char, std::vector<Piece>> _pieces;
    std::optional<std::vector<Piece>> _scenery;
    std::map<char, std::string> _letterSources;
    /// By layout and speed.
    std::map<std::pair<std::string, float>, LevelBlockWithLane*> _blocks;
};

} // namespace Korvalen::Brisklane
