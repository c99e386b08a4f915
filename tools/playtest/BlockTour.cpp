#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/controllers/WorldControllers.h"

#include <set>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// Every block that the toured worlds' stages can draw, each at its own stage's speed, and those that the runner has
/// left behind him without crashing. A block that two stages draw at one speed is one stop.
struct BlockTour : Engine::Trackable {
    struct Stop {
        std::string Block;
        float Speed = 0;
        auto operator<=>(const Stop&) const = default;
    };

    std::vector<Stop> Stops;
    std::set<Stop> Passed;

    void OnLevelBlockChanged(LevelBlockBehaviour* left) {
        const Ref<GameController> game = GameController::Instance();
        if (left && left->LevelBlock && !game->CharacterPathKinematics->GameOver)
            Passed.insert({left->LevelBlock->Name, left->WorldStage->PlayerSpeed});
    }

    std::vector<std::string> Untried() const {
        std::vector<std::string> names;
        for (const Stop& stop : Stops) {
            if (!Passed.contains(stop)) names.push_back(fmt::format("{}@{}", stop.Block, stop.Speed));
        }
        return names;
    }
};

BlockTour& Tour() {
    static BlockTour tour;
    return tour;
}

bool IsNamedLike(const LevelBlockItem& item, const std::vector<std::string>& words) {
    const auto* block = dynamic_cast<const LevelBlockBase*>(item.ItemValue);
    return words.empty() || (block && std::ranges::any_of(words, [&](const std::string& word) {
                                 return block->Name.find(word) != std::string::npos;
                             }));
}

/// Each stage draws its blocks, its special ones among them, in their authored order, each once, and a block that
/// others follow once before each of them, so that one run meets every block at its stage's speed. Given words, only
/// the blocks named like one of them. The boss fight's stages keep their length if that is the longer, as the fight
/// needs it to be won.
void LayOut(WorldStage& stage, BlockTour& tour, const std::vector<std::string>& words, bool keepLength) {
    LevelBlockEntry& entry = Need(stage.LevelBlock);
    std::vector<LevelBlockItem> items;
    std::vector<LevelBlockItem> drawn = entry.LevelBlockItems.SelectionItems;
    std::ranges::copy(entry.SpecialLevelBlockItems.SelectionItems, std::back_inserter(drawn));
    for (const LevelBlockItem& item : drawn) {
        if (!IsNamedLike(item, words)) continue;
        auto* block = dynamic_cast<LevelBlockWithLane*>(item.ItemValue);
        std::vector<LevelBlockWithLane*> successors;
        if (block) std::swap(successors, block->Sucessors);
        if (successors.empty()) items.push_back(item);
        for (LevelBlockWithLane* successor : successors) {
            items.push_back(item);
            items.push_back(item);
            items.back().ItemValue = successor;
        }
    }
    // A stage with none of them keeps its blocks and is not toured.
    if (items.empty()) return;
    // The ways out to other worlds are toured in those worlds' own tests.
    for (const LevelBlockItem& item : items) {
        const auto* block = dynamic_cast<LevelBlockWithLane*>(item.ItemValue);
        if (!block) continue;
        const BlockTour::Stop stop{block->Name, stage.PlayerSpeed};
        if (!std::ranges::count(tour.Stops, stop)) tour.Stops.push_back(stop);
    }
    entry.LevelBlockItems.SelectionItems = std::move(items);
    entry.LevelBlockItems.SelectionMode = Enterprise::SelectionGroupMode::Sequential;
    entry.SpecialLevelBlockItems.SelectionItems.clear();
    const int laidOut = static_cast<int>(entry.LevelBlockItems.SelectionItems.size());
    stage.NumberOfLevels = keepLength ? std::max(stage.NumberOfLevels, laidOut) : laidOut;
}

WorldConfig& WorldNamed(const UniverseConfig& universe, const std::string& name) {
    std::vector<WorldConfig*> worlds{universe.MainWorld, universe.BossFightWorld, universe.RacoonChaseWorld};
    worlds.insert(worlds.end(), universe.SideWorlds.begin(), universe.SideWorlds.end());
    worlds.insert(worlds.end(), universe.SpecialWorlds.begin(), universe.SpecialWorlds.end());
    for (WorldConfig* world : worlds) {
        if (world && world->WorldName == name) return *world;
    }
    throw Failure("There is no world {}.", name);
}

/// Before a run: lays out the main world's stages, or those of the world named, for `track.untried`; given words as
/// well, only its blocks named like them. Checkpoints and flights keep their own order, as they hold nothing to run
/// into; so do the ways into and out of a side world, which every visit passes. The boss fight is toured from a run,
/// with the truck's blocks that its controller picks for this player; its flight ends when the plane goes down.
const Command TourCommand("tour", "[WORLD [NAME...]]", [](Session&, Arguments& arguments) {
    const Ref<GameController> game = GameController::Instance();
    if (!game) throw Engine::InvalidOperationError("The run's scene is not loaded");
    const UniverseConfig& universe = Need(game->UniverseConfig);
    WorldConfig& world = arguments.IsEmpty() ? Need(universe.MainWorld) : WorldNamed(universe, arguments.Word());
    std::vector<std::string> words;
    while (!arguments.IsEmpty()) words.push_back(arguments.Word());

    BlockTour& tour = Tour();
    tour = {};
    const bool isBossFight = &world == universe.BossFightWorld;
    if (isBossFight) {
        if (!game->RunnerConfiguration) throw Failure("The boss fight is toured from a run, which picks its stages.");
        Need(world.DefaultWorldController).OnSoftWorldLoad();
    }
    for (WorldStage& stage : world.Stages) LayOut(stage, tour, words, isBossFight);
    if (tour.Stops.empty()) throw Failure(fmt::format("No stage of {} has a block to tour", world.WorldName));

    game->OnLevelBlockChanged.Add(
        &tour, [](LevelBlockBehaviour* left, LevelBlockBehaviour*) { Tour().OnLevelBlockChanged(left); });
});

/// How many blocks of the tour the runner has not yet got through, and the first few of them.
const Value Untried("track.untried", [](std::string_view) -> Reading {
    const std::vector<std::string> names = Tour().Untried();
    if (names.empty()) return "0";
    const auto shown = std::span(names).first(std::min<size_t>(names.size(), 6));
    return fmt::format("{} ({}{})", names.size(), fmt::join(shown, ", "), names.size() > shown.size() ? ", ..." : "");
});

} // namespace
} // namespace Korvalen::Playtest
