#include "app/Main.h"
#include "data/run/RunnerConfiguration.h"
#include "engine/core/Cast.h"
#include "engine/core/Loop.h"
#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/controllers/WorldControllers.h"
#include "runner/world/kit/TrackKit.h"

#include <map>
#include <set>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// Every block that the toured worlds' stages can draw, each at its own stage's speed, and those that the runner has
/// left behind him without crashing. A block that two stages draw at one speed is one stop. A flight's blocks hang in
/// the sky, off the track, and are got through once the runner has flown past their end.
struct BlockTour : Engine::Trackable {
    struct Stop {
        std::string Block;
        float Speed = 0;
        auto operator<=>(const Stop&) const = default;
    };

    std::vector<Stop> Stops;
    std::set<Stop> Passed;
    /// The speed that each toured stage had when it was laid out: the van's is changed as the run starts.
    std::map<const WorldStage*, float> Speeds;
    /// The speed of the flights' stage, by block.
    std::map<const LevelBlockWithLane*, float> Flights;
    /// Stages whose road is there to be flown over: the boss fight's under the plane. A block of any other stage that
    /// the runner flew over, if only in part, is not got through, nor one that he ran while he could not crash.
    std::set<const WorldStage*> FlownOver;
    const LevelBlockBehaviour* FlownBlock = nullptr;
    const LevelBlockBehaviour* SparedBlock = nullptr;

    void Reset() {
        const Ref<GameController> game = GameController::Instance();
        game->OnLevelBlockChanged.RemoveAll(this);
        Engine::Loop::On(Engine::Phase::LateUpdate).RemoveAll(this);
        Stops.clear();
        Passed.clear();
        Speeds.clear();
        Flights.clear();
        FlownOver.clear();
        FlownBlock = SparedBlock = nullptr;
    }

    void OnLevelBlockChanged(LevelBlockBehaviour* left) {
        const Ref<GameController> game = GameController::Instance();
        const bool wasFlown =
            std::exchange(FlownBlock, nullptr) == left && left && !FlownOver.contains(left->WorldStage);
        const bool wasSpared = std::exchange(SparedBlock, nullptr) == left;
        if (!left || !left->LevelBlock || game->CharacterPathKinematics->GameOver || wasFlown || wasSpared) return;
        const auto speed = Speeds.find(left->WorldStage);
        Passed.insert({left->LevelBlock->Name, speed == Speeds.end() ? left->WorldStage->PlayerSpeed : speed->second});
    }

    void OnFrame() {
        // Football, fireworks and litter come by configured chances, which each run takes afresh; where the tour
        // draws them, it must meet each.
        if (RunnerManager* runs = Main::Instance()->RunnerManager.Get())
            runs->Configuration().SpecialSegmentWorldConfig = {1, 1, 1};
        const Ref<GameController> game = GameController::Instance();
        if (!game || !game->CharacterPathKinematics) return;
        const CharacterPathKinematics& runner = *game->CharacterPathKinematics;
        if (runner.GameOver) return;
        if (runner.GodMode) {
            SparedBlock = game->ActiveLevelBlockBehaviour.Get();
            return;
        }
        if (!runner.IsInJetPack()) return;
        FlownBlock = game->ActiveLevelBlockBehaviour.Get();
        for (const auto& block : game->JetPackSpawnedLevelBlockBehaviours) {
            if (!block->LevelBlock || block->LastEndPosition.z > runner.WorldSpacePosition.z) continue;
            if (const auto flight = Flights.find(block->LevelBlock); flight != Flights.end())
                Passed.insert({block->LevelBlock->Name, flight->second});
        }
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
    const auto* block = Engine::CastTo<const LevelBlockBase>(item.ItemValue);
    return words.empty() || (block && std::ranges::any_of(words, [&](const std::string& word) {
                                 return block->Name.find(word) != std::string::npos;
                             }));
}

/// Takes the plane out of the power-ups that the blocks may offer, so that the runner flies over none of them; the
/// flights are toured with the `power-up` cheat.
void OfferNoPlanes(const std::vector<LevelBlockItem>& items, int planeHashId) {
    for (const LevelBlockItem& item : items) {
        auto* block = Engine::CastTo<LevelBlockWithLane>(item.ItemValue);
        if (!block) continue;
        for (const auto& proxy : block->Placeables2) {
            if (auto* point = Engine::CastTo<SpawnPointProxyReference>(proxy.get()))
                std::erase_if(point->Items, [&](const auto& choice) { return choice.SpawnHashID == planeHashId; });
        }
    }
}

/// How a toured stage's length is set: to the number of blocks laid out, to at least that, or left alone for a stage
/// whose length is not counted in blocks (checkpoints, flights, the ways up and back).
enum class Length { LaidOut, AtLeastLaidOut, Unchanged };

/// Each stage draws its blocks, its special ones among them, in their authored order, each once, and a block that
/// others follow once before each of them, so that one run meets every block at its stage's speed. Given words, only
/// the blocks named like one of them.
void LayOut(WorldStage& stage, BlockTour& tour, const std::vector<std::string>& words, Length length,
            int planeHashId = 0) {
    if (!stage.LevelBlock()) return;
    LevelBlockEntry& entry = *stage.LevelBlock();
    std::vector<LevelBlockItem> items;
    std::vector<LevelBlockItem> drawn = entry.LevelBlockItems.SelectionItems;
    std::ranges::copy(entry.SpecialLevelBlockItems.SelectionItems, std::back_inserter(drawn));
    for (const LevelBlockItem& item : drawn) {
        if (!IsNamedLike(item, words)) continue;
        auto* block = Engine::CastTo<LevelBlockWithLane>(item.ItemValue);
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
        const auto* block = Engine::CastTo<LevelBlockWithLane>(item.ItemValue);
        if (!block) continue;
        const BlockTour::Stop stop{block->Name, stage.PlayerSpeed};
        if (!std::ranges::count(tour.Stops, stop)) tour.Stops.push_back(stop);
    }
    tour.Speeds[&stage] = stage.PlayerSpeed;
    if (length != Length::Unchanged) OfferNoPlanes(items, planeHashId);
    entry.LevelBlockItems.SelectionItems = std::move(items);
    entry.LevelBlockItems.SelectionMode = Enterprise::SelectionGroupMode::Sequential;
    entry.SpecialLevelBlockItems.SelectionItems.clear();
    const int laidOut = static_cast<int>(entry.LevelBlockItems.SelectionItems.size());
    if (length == Length::LaidOut) stage.NumberOfLevels = laidOut;
    if (length == Length::AtLeastLaidOut) stage.NumberOfLevels = std::max(stage.NumberOfLevels, laidOut);
}

/// The flights of every world take their blocks from the main world's sky, but for the boss fight's plane.
void LayOutFlights(WorldConfig& world, BlockTour& tour, const std::vector<std::string>& words) {
    for (WorldStage& stage : world.JetPackStages) {
        LayOut(stage, tour, words, Length::Unchanged);
        if (!stage.LevelBlock() || !tour.Speeds.contains(&stage)) continue;
        for (const LevelBlockItem& item : stage.LevelBlock()->LevelBlockItems.SelectionItems) {
            if (const auto* block = Engine::CastTo<const LevelBlockWithLane>(item.ItemValue))
                tour.Flights[block] = stage.PlayerSpeed;
        }
    }
}

/// The main world first, then every other world of the universe; a world may stand twice.
std::vector<WorldConfig*> EveryWorld(const UniverseConfig& universe) {
    std::vector<WorldConfig*> worlds = universe.SecondaryWorlds();
    worlds.insert(worlds.begin(), universe.MainWorld);
    return worlds;
}

WorldConfig& WorldNamed(const UniverseConfig& universe, const std::string& name) {
    for (WorldConfig* world : EveryWorld(universe)) {
        if (world && world->WorldName == name) return *world;
    }
    throw Failure("There is no world {}.", name);
}

/// Before a run: lays out the main world's stages, or those of the world named, for `track.untried`; given words as
/// well, only its blocks named like them. The main world's van, checkpoints and flights are toured with it, and a
/// side world's way up and ways back, and its van when named. The boss fight is toured from a run, with the truck's and
/// the plane's blocks that its controller picks for this player; its flight ends when the plane goes down.
const Command TourCommand("tour", "[WORLD [NAME...]]", [](Session&, Arguments& arguments) {
    const Ref<GameController> game = GameController::Instance();
    if (!game) throw Engine::InvalidOperationError("The run's scene is not loaded");
    const UniverseConfig& universe = Need(game->UniverseConfig);
    WorldConfig& world = arguments.IsEmpty() ? Need(universe.MainWorld) : WorldNamed(universe, arguments.Word());
    std::vector<std::string> words;
    while (!arguments.IsEmpty()) words.push_back(arguments.Word());

    BlockTour& tour = Tour();
    tour.Reset();
    const bool isMainWorld = &world == universe.MainWorld;
    const bool isBossFight = &world == universe.BossFightWorld;
    if (isBossFight) {
        if (!game->RunnerConfiguration) throw Failure("The boss fight is toured from a run, which picks its stages.");
        Need(world.DefaultWorldController).OnSoftWorldLoad();
    }
    // The kit knows its templates once the world's blocks are built, which a tour before the run comes to first.
    world.BuildBlocks();
    const auto& templates = Need(world.Kit).UsedTemplates();
    const auto plane = templates.find("Plane");
    const int planeHashId = plane == templates.end() ? 0 : plane->second->HashId;
    // A visit that is left after its stage needs the stage's own length at least, to be out of the way up before the
    // way back comes into view; so does the boss fight, to be won.
    const bool keepsLength = isBossFight || world.SmallTransitionStage.LevelBlock();
    for (WorldStage& stage : world.Stages) {
        LayOut(stage, tour, words, keepsLength ? Length::AtLeastLaidOut : Length::LaidOut, planeHashId);
        if (isBossFight && &stage != &world.Stages.front()) tour.FlownOver.insert(&stage);
    }
    for (WorldStage& stage : world.CheckpointStages) LayOut(stage, tour, words, Length::Unchanged);
    if (isMainWorld) {
        LayOut(world.VanStage, tour, words, Length::Unchanged);
        LayOutFlights(world, tour, words);
    } else {
        // Only a run from the world's yard meets its van, which is toured when it is named.
        if (!words.empty()) LayOut(world.VanStage, tour, words, Length::Unchanged);
        LayOut(world.SmallTransitionStage, tour, words, Length::Unchanged);
        for (WorldStage& stage : world.BigTransitionStages) LayOut(stage, tour, words, Length::Unchanged);
    }
    if (isBossFight) LayOutFlights(world, tour, words);
    if (tour.Stops.empty()) throw Failure(fmt::format("No stage of {} has a block to tour", world.WorldName));

    game->OnLevelBlockChanged.Add(
        &tour, [](LevelBlockBehaviour* left, LevelBlockBehaviour*) { Tour().OnLevelBlockChanged(left); });
    Engine::Loop::On(Engine::Phase::LateUpdate).Add(&tour, [] { Tour().OnFrame(); });
});

/// Every block that the content holds, one a line: its world, the kind of stage that draws it, the stage's speed and
/// its name.
const Command ListBlocks("list-blocks", "", [](Session&, Arguments&) {
    const Ref<GameController> game = GameController::Instance();
    if (!game) throw Engine::InvalidOperationError("The run's scene is not loaded");
    const UniverseConfig& universe = Need(game->UniverseConfig);
    std::set<WorldConfig*> seen;
    for (WorldConfig* world : EveryWorld(universe)) {
        if (!world || !seen.insert(world).second) continue;
        const auto list = [&](const char* kind, WorldStage& stage) {
            if (!stage.LevelBlock()) return;
            for (LevelBlockWithLane* block : stage.LevelBlock()->AllBlocks())
                fmt::print("{} {} {} {}\n", world->WorldName, kind, stage.PlayerSpeed, block->Name);
        };
        list("van", world->VanStage);
        list("tutorial", world->TutorialStages);
        list("way-up", world->SmallTransitionStage);
        for (WorldStage& stage : world->StartWorldStages) list("start", stage);
        for (WorldStage& stage : world->Stages) list("stage", stage);
        for (WorldStage& stage : world->CheckpointStages) list("checkpoint", stage);
        for (WorldStage& stage : world->BigTransitionStages) list("way-back", stage);
        for (WorldStage& stage : world->JetPackStages) list("flight", stage);
        for (WorldStage& stage : world->ContinueStages) list("continue", stage);
    }
});

/// How many blocks of the tour the runner has not yet got through, and the first few of them.
const Value Untried("track.untried", [](std::string_view) -> Reading {
    const std::vector<std::string> names = Tour().Untried();
    if (names.empty()) return "0";
    const auto shown = std::span(names).first(std::min<size_t>(names.size(), 6));
    return fmt::format("{} ({}{})", names.size(), fmt::join(shown, ", "), names.size() > shown.size() ? ", ..." : "");
});

/// Whether the tour holds the block NAME, at any speed.
const Value Toured("toured.", [](std::string_view name) -> Reading {
    const auto& stops = Tour().Stops;
    return std::ranges::any_of(stops, [&](const BlockTour::Stop& stop) { return stop.Block == name; }) ? "yes" : "no";
});

} // namespace
} // namespace Korvalen::Playtest
