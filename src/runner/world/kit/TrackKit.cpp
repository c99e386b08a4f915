/*
 * Turns the kit's nodes into level blocks. An entry's lists lead to layout paths, each path to a
 * block that BlockBuilder fills, and the builder comes back here for the pieces of each letter.
 * Templates, pieces, letter sources and the blocks reached through lists or successors are made on
 * first use and then kept. Pieces are therefore shared between blocks, and whoever places one must
 * copy its proxy rather than change it.
 */
#include "runner/world/kit/TrackKit.h"

#include "bots/policy/RunnerPathBlockPolicy.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Describe.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Cast.h"
#include "foundation/util/io/CryptoUtils.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/kit/BlockBuilder.h"

#include <set>

namespace Korvalen::Brisklane {

namespace {

using Engine::Node;

// Ties each key of a block list to the member of the entry that it fills. A new group needs a row
// here, or Fill rejects its key.
const std::pair<const char*, LevelBlockEntrySerializator LevelBlockEntry::*> Groups[] = {
    {"Normal", &LevelBlockEntry::LevelBlockItems},
    {"Special", &LevelBlockEntry::SpecialLevelBlockItems},
    {"ToSideWorld", &LevelBlockEntry::TransitionLevelBlockItems},
    {"ToSpecialWorld", &LevelBlockEntry::SpecialWorldsTransitionLevelBlockItems},
    {"ToChase", &LevelBlockEntry::CoonChaseTransitionLevelBlockItems},
    {"ToBossFight", &LevelBlockEntry::BossFightTransitionLevelBlockItems},
    {"FinishLine", &LevelBlockEntry::FinishLineLevelBlock},
};

/// A list's items; anything else is a list of one.
std::span<const Node> ItemsOf(const Node& node) {
    // For a single item the span points at the argument itself, so it is valid only as long as
    // that node.
    return !node || node.IsList() ? node.Items() : std::span(&node, 1);
}

/// The paths of the layouts that a list names, each by itself or by its file.
std::vector<Node> LayoutPaths(const Node& list) {
    std::vector<Node> paths;
    for (const Node& path : ItemsOf(list)) {
        // A path that names a layout counts as that layout, even if a file exists under the same
        // path.
        const bool isFile = Engine::Assets::Exists(path.Text()) && !BlockBuilder::FindLayout(path.Text());
        if (!isFile) {
            paths.push_back(path);
            continue;
        }
        const Node file = Engine::Assets::LoadNode(path.Text());
        for (const auto& [name, layout] : file.Entries()) paths.push_back(path.MakeScalar(path.Text() + '/' + name));
    }
    return paths;
}

/// Loads a template by its path, or makes one that is written in place.
Ref<PlaceableObject> LoadTemplate(const Node& source, const std::string& name, const std::string& prefix) {
    Ref<PlaceableObject> placeable;
    if (source.IsScalar()) {
        placeable = Engine::ReadOr(source, placeable);
    } else {
        placeable = Engine::BuildTemplate(source, name, [](Engine::SceneObject&) {}).GetComponent<PlaceableObject>();
    }
    if (!placeable) source.Fail(fmt::format("{} is no placeable", name));
    // A template loaded by path is identified by that path alone, whichever kit names it. One
    // written in place gets the kit's prefix, which keeps equal names in different kits apart.
    placeable->Identify(source.IsScalar() ? source.Text() : prefix + name);
    return placeable;
}

/// A node's content as text, for a digest.
void AppendNode(std::string& text, const Node& node) {
    if (!node) return;
    if (node.IsScalar()) {
        text += node.Text();
        return;
    }
    if (node.IsList()) {
        for (const Node& item : node.Items()) {
            // The brackets keep item borders visible: "ab", "c" gives [ab][c], while "a", "bc"
            // gives [a][bc]. Without them both would add the same text to the digest.
            text += '[';
            AppendNode(text, item);
            text += ']';
        }
        return;
    }
    for (const auto& [key, value] : node.Entries()) {
        text += key;
        text += '{';
        AppendNode(text, value);
        text += '}';
    }
}

/// The source of the templates that a legend entry names, for a digest: what the kit says of each, on top of the
/// library entries that it comes from, with the parameters that the kit gives them.
void AppendTemplates(std::string& text, const Node& templates, const Node& node) {
    if (!node) return;
    if (!node.IsScalar()) {
        if (node.IsList())
            for (const Node& item : node.Items()) AppendTemplates(text, templates, item);
        else
            for (const auto& [key, value] : node.Entries()) AppendTemplates(text, templates, value);
        return;
    }
    // The walk reaches scalars at any depth, numbers and field values included, and skips those
    // that are not template names.
    if (!templates.Has(node.Text())) return;
    const Node source = templates[node.Text()];
    auto& files = Engine::ContentFiles::Instance();
    if (!source.IsScalar()) {
        AppendNode(text, source.Has("from") ? files.Flattened(source) : source);
        return;
    }
    AppendNode(text, source);
    // Of a template in another format only the path, added above, enters the digest; a YAML one
    // adds its expanded content too.
    if (const auto place = files.Locate(source.Text()); place.File && place.File->IsYaml())
        AppendNode(text, files.Flattened(files.Expanded(place)));
}

template <class Proxy>
Proxy& ProxyAs(const TrackKit::Piece::Variant& variant, const Node& place) {
    auto* proxy = Engine::CastTo<Proxy>(variant.Proxy.get());
    if (!proxy) place.Fail(fmt::format("{} cannot hold other placeables in this way", variant.Template->Name()));
    return *proxy;
}

} // namespace

DESCRIBE(TrackKit, Engine::Asset) {
    REQUIRED(Prefix);
    REQUIRED(Templates);
    REQUIRED(Legend);
    FIELD(Scenery);
    FIELD(RoutePolicies);
    FIELD(SceneryLength);
    FIELD(LaneWidth);
    FIELD(ColumnLength);
    FIELD(ColumnGrowth);
    FIELD(BaseSpeed);
    FIELD(Joints);
    FIELD(Margin);
    FIELD(JumpSeconds);
    FIELD(JumpHeight);
}

std::string TrackKit::RoutePolicyPath(const std::string& block, float speed) const {
    // The speed is rounded, so with the folder "routes" a block "IceGap" at 12.4 gives
    // "routes/IceGap_12".
    return fmt::format("{}/{}_{}", RoutePolicies, block, Math::RoundToInt(speed));
}

LevelBlockEntry& TrackKit::MakeEntry(const Node& blocks, float speed) {
    auto& entry = Engine::Assets::Create<LevelBlockEntry>();
    Fill(entry, blocks, speed);
    return entry;
}

void TrackKit::Fill(LevelBlockEntry& entry, const Node& blocks, float speed) {
    // A bare list of layouts is treated as the "Normal" group, so the loop sees a single form.
    const Node lists = blocks.IsMap() ? blocks : blocks.MakeMap({{"Normal", blocks}});
    for (const auto& [key, value] : lists.Entries()) {
        // These two are settings rather than groups, and are read after the loop.
        if (key == "Order" || key == "ChangeCurve") continue;
        const auto group = std::ranges::find_if(Groups, [&](const auto& known) { return key == known.first; });
        if (group == std::end(Groups)) value.Fail(fmt::format("\"{}\" is no group of blocks", key));
        FillGroup(entry.*group->second, value, speed);
    }
    entry.LevelBlockItems.SelectionMode = Engine::ReadOr(lists["Order"], SelectionGroupMode::DravosShuffle);
    // Without the key the entry keeps the value it had, whereas a missing "Order" resets the
    // selection mode to the default. The groups are appended to, so filling an entry twice adds to
    // its items.
    entry.ChangeCurve = Engine::ReadOr(lists["ChangeCurve"], entry.ChangeCurve);
}

void TrackKit::FillGroup(LevelBlockEntrySerializator& group, const Node& paths, float speed) {
    for (const Node& path : LayoutPaths(paths)) group.SelectionItems.emplace_back().ItemValue = &Block(path, speed);
}

LevelBlockWithLane& TrackKit::Block(const Node& path, float speed) {
    // The slot is filled before Build runs, because Build follows successors back into this
    // method. When A leads to B and B to A, the second request for A finds the pointer and the
    // recursion ends; that block may still be unfinished, but only its address is taken. The
    // reference stays valid while deeper calls insert, as a std::map does not move its elements.
    LevelBlockWithLane*& block = _blocks[{path.Text(), speed}];
    if (!block) {
        block = &Engine::Assets::Create<LevelBlockWithLane>();
        Build(*block, path, speed);
    }
    return *block;
}

void TrackKit::Build(LevelBlockWithLane& block, const Node& path, float speed) {
    const Node layout = BlockBuilder::FindLayout(path.Text());
    if (!layout) path.Fail(fmt::format("there is no layout \"{}\"", path.Text()));

    // Must come before the builder, which seeds its random picks with the name. Only the part
    // after the last slash is used: "Cave/Gap" under the prefix "Ice" becomes "IceGap".
    block.Name = Prefix + path.Text().substr(path.Text().rfind('/') + 1);
    BlockBuilder(*this, block, layout, speed).Build();
    // What route training depends on: the layout, the pieces of its letters, their templates and the speed.
    std::string trained = fmt::format("{} speed={} ", Prefix, speed);
    // The key is appended before its content, and a missing key still leaves its name. Other
    // layout keys do not affect the signature; anything new that changes what is placed should be
    // added here.
    for (const char* key : {"Lanes", "Marks", "Lead", "Margin", "Scenery"}) AppendNode(trained += key, layout[key]);
    // A set gives each letter once and in a fixed order, wherever it stands in the layout.
    std::set<char> letters;
    for (const char* key : {"Lanes", "Marks"})
        if (layout[key]) letters.insert(layout[key].Text().begin(), layout[key].Text().end());
    for (const char letter : letters) trained += LetterSource(letter);
    // Set after the builder has read the layout's own fields, so a value given there cannot
    // replace it.
    block.RunnerPathLayoutSignature = Enterprise::CryptoUtils::ComputeSha256(trained);
    if (!RoutePolicies.empty())
        block.PathPolicy = Engine::Assets::Load<RunnerPathBlockPolicy>(RoutePolicyPath(block.Name, speed));
    // Successors are built for the same speed as this block, and go through the cache so that
    // loops end.
    for (const Node& next : LayoutPaths(layout["Successors"])) block.Sucessors.push_back(&Block(next, speed));
}

const std::string& TrackKit::LetterSource(char letter) {
    if (const auto known = _letterSources.find(letter); known != _letterSources.end()) return known->second;
    std::string text;
    // A letter outside the legend, such as the empty cell or a line break, yields empty text here,
    // whereas PiecesOf fails on it.
    if (const std::string key(1, letter); Legend.Has(key)) {
        AppendNode(text += key, Legend[key]);
        AppendTemplates(text, Templates, Legend[key]);
    }
    return _letterSources[letter] = std::move(text);
}

const std::vector<TrackKit::Piece>& TrackKit::PiecesOf(char letter, const Node& place) {
    if (const auto known = _pieces.find(letter); known != _pieces.end()) return known->second;

    const std::string key(1, letter);
    if (!Legend.Has(key)) place.Fail(fmt::format("the legend of {} has no \"{}\"", Prefix, letter));
    // The right side is evaluated first, so if reading throws, no empty entry stays behind to be
    // taken for a known letter.
    return _pieces[letter] = ReadPieces(Legend[key]);
}

const std::vector<TrackKit::Piece>& TrackKit::SceneryPieces() {
    // The optional tells scenery not yet read from a kit that has none, which would otherwise be
    // read again for each block.
    if (!_scenery) _scenery = ReadPieces(Scenery);
    return *_scenery;
}

Ref<PlaceableObject> TrackKit::Template(const Node& name) {
    if (const auto known = _templates.find(name.Text()); known != _templates.end()) return known->second;
    if (!Templates[name.Text()]) name.Fail(fmt::format("the kit has no template \"{}\"", name.Text()));
    return _templates[name.Text()] = LoadTemplate(Templates[name.Text()], name.Text(), Prefix);
}

std::vector<TrackKit::Piece> TrackKit::ReadPieces(const Node& node) {
    std::vector<Piece> pieces;
    for (const Node& item : ItemsOf(node))
        pieces.push_back(ReadPiece(item.IsScalar() ? item.MakeMap({{"place", item}}) : item));
    return pieces;
}

TrackKit::Piece TrackKit::ReadPiece(const Node& node) {
    Piece piece;
    // Several names under "place" make variants of one piece: each has its own template and proxy,
    // but they share the offset, the copies and the remaining fields.
    for (const Node& name : ItemsOf(node.At("place"))) piece.Variants.push_back(ReadVariant(name, node));
    if (piece.Variants.empty()) node.Fail("there is nothing to place");

    piece.Offset = Engine::ReadOr(node["at"], piece.Offset);
    piece.Step = Engine::ReadOr(node["step"], piece.Step);
    // "arc" does two jobs: its presence selects the jump curve, and its value is the number of
    // copies. "copies" is then not read, and "step" has no effect on placement.
    piece.FollowsJump = node.Has("arc");
    piece.Copies = Engine::ReadOr(node[piece.FollowsJump ? "arc" : "copies"], piece.Copies);
    return piece;
}

TrackKit::Piece::Variant TrackKit::ReadVariant(const Node& name, const Node& piece) {
    Piece::Variant variant{Template(name)};

    // What is left of a piece are the fields of the proxy class that its template asks for.
    const Node proxyType = name.MakeScalar(Engine::TypeInfo::Of(variant.Template->CorrespondingType()).Name);
    // The keys removed here are those read elsewhere in ReadPiece and ReadVariant. A new one must
    // join them, or it would be passed on as a proxy field.
    const Node fields = piece.Without({"place", "at", "copies", "step", "arc", "members", "choices"});
    variant.Proxy = Engine::ReadOr(fields.MergedWith(piece.MakeMap({{"type", proxyType}})), variant.Proxy);
    // Links the proxy to its template; the position is left for the builder to set on each copy.
    variant.Proxy->HashId = variant.Template->HashId;

    for (const Piece& member : ReadPieces(piece["members"])) {
        auto& group = ProxyAs<ObstacleGroupProxyReference>(variant, piece);
        // A member keeps its own offset as its position, since the builder moves just the group's
        // proxy. Only the first variant counts, and a member's copies and step are not used.
        member.Variants[0].Proxy->Position = member.Offset;
        // Taken before the push, so it equals the index of the member about to be added: 2 after
        // three members.
        group.LastColliderIndex = static_cast<uint8_t>(group.CollidableProxy.size());
        group.CollidableProxy.push_back(member.Variants[0].Proxy);
    }
    for (const Node& choice : ItemsOf(piece["choices"]))
        ProxyAs<SpawnPointProxyReference>(variant, piece).Items.push_back({Template(choice)->HashId});
    return variant;
}

} // namespace Korvalen::Brisklane
