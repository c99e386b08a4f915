#include "engine/core/Cast.h"
#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockEntry.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

bool IsWanted(const LevelBlockItem& item, const std::vector<std::string>& names) {
    const auto* block = Engine::CastTo<const LevelBlockBase>(item.ItemValue);
    return block && std::ranges::any_of(
                        names, [&](const std::string& name) { return block->Name.find(name) != std::string::npos; });
}

/// The blocks that each stage had before the first `force-blocks`.
std::map<const LevelBlockEntry*, std::vector<LevelBlockItem>>& Originals() {
    static std::map<const LevelBlockEntry*, std::vector<LevelBlockItem>> originals;
    return originals;
}

/// Keeps to the blocks whose names contain one of the words, in every stage of the world that has some, and goes
/// on to the first such stage. For trying out blocks that the runner would otherwise meet only by chance; a later
/// call chooses again from all of them.
const Command ForceBlocks("force-blocks", "NAME...", [](Session&, Arguments& arguments) {
    std::vector<std::string> names;
    while (!arguments.IsEmpty()) names.push_back(arguments.Word());
    GameController& game = *GameController::Instance();
    WorldStreamingController& streaming = *game.WorldStreamingController;

    std::optional<int> first;
    auto& stages = game.CurrentWorld().Stages;
    for (int index = 0; index < std::ssize(stages); ++index) {
        if (!stages[index].LevelBlock()) continue;
        auto& items = stages[index].LevelBlock()->LevelBlockItems.SelectionItems;
        items = Originals().try_emplace(stages[index].LevelBlock(), items).first->second;
        if (std::ranges::none_of(items, [&](const auto& item) { return IsWanted(item, names); })) continue;
        std::erase_if(items, [&](const auto& item) { return !IsWanted(item, names); });
        stages[index].LevelBlock()->LevelBlockItems.Reset();
        if (!first) first = index;
    }
    if (!first) throw Failure("No stage of {} has a block named like {}", game.CurrentWorld().WorldName, names.front());
    if (*first > streaming.CurrentStageIndex) streaming.GoToNextStage(*first - streaming.CurrentStageIndex - 1);
});

} // namespace
} // namespace Korvalen::Playtest
