#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"

#include <set>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// Every block that the main world's stages can draw, each at its own stage's speed, and those that the runner has
/// left behind him without crashing.
struct BlockTour : Engine::Trackable {
    struct Stop {
        const WorldStage* Stage;
        const LevelBlockWithLane* Block;
        auto operator<=>(const Stop&) const = default;
    };

    std::vector<Stop> Stops;
    std::set<Stop> Passed;

    void OnLevelBlockChanged(LevelBlockBehaviour* left) {
        const Ref<GameController> game = GameController::Instance();
        if (left && left->LevelBlock && !game->CharacterPathKinematics->GameOver)
            Passed.insert({left->WorldStage, left->LevelBlock});
    }

    std::vector<std::string> Untried() const {
        std::vector<std::string> names;
        for (const Stop& stop : Stops) {
            if (!Passed.contains(stop))
                names.push_back(fmt::format("{}@{}", stop.Block->Name, stop.Stage->PlayerSpeed));
        }
        return names;
    }
};

BlockTour& Tour() {
    static BlockTour tour;
    return tour;
}

/// Each stage draws its blocks in their authored order, each once, and a block that others follow once before each of
/// them, so that one run meets every block at its stage's speed.
void LayOut(WorldStage& stage, BlockTour& tour) {
    LevelBlockEntry& entry = Need(stage.LevelBlock);
    std::vector<LevelBlockItem> items;
    for (const LevelBlockItem& item : entry.LevelBlockItems.SelectionItems) {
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
    // The ways out to other worlds are toured in those worlds' own tests.
    for (const LevelBlockItem& item : items) {
        const BlockTour::Stop stop{&stage, dynamic_cast<LevelBlockWithLane*>(item.ItemValue)};
        if (stop.Block && !std::ranges::count(tour.Stops, stop)) tour.Stops.push_back(stop);
    }
    entry.LevelBlockItems.SelectionItems = std::move(items);
    entry.LevelBlockItems.SelectionMode = Enterprise::SelectionGroupMode::Sequential;
    entry.SpecialLevelBlockItems.SelectionItems.clear();
    stage.NumberOfLevels = static_cast<int>(entry.LevelBlockItems.SelectionItems.size());
}

/// Before a run: lays out the main world's stages for `track.untried`. Checkpoints and flights keep their own order, as
/// they hold nothing to run into.
const Command TourCommand("tour", "", [](Session&, Arguments&) {
    const Ref<GameController> game = GameController::Instance();
    if (!game) throw Engine::InvalidOperationError("The run's scene is not loaded");
    BlockTour& tour = Tour();
    tour = {};
    for (WorldStage& stage : Need(Need(game->UniverseConfig).MainWorld).Stages) LayOut(stage, tour);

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
