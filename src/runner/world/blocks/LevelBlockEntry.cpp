/*
 * Draws the blocks of a stage from weighted groups, and gathers every block that those groups can
 * lead to. An item's value may itself be an entry, so GetLevelBlock can pass from one entry to the
 * next before a block comes back. RefreshPersonalizationFactor stores one fail rate in all items
 * of a group, and Weight reads it from there, so the weights are only as fresh as the last
 * refresh. Transitions go another way: they are picked straight from the item list, without the
 * group's own GetItem.
 */
#include "runner/world/blocks/LevelBlockEntry.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "foundation/util/StaticRandom.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/kit/TrackKit.h"
#include "runner/world/personalization/RunnerPersonalizationManager.h"

namespace Korvalen::Brisklane {

namespace {

// Speed 12 belongs to slot 0 of LevelBlockItemsBySpeed, and with a step of 2 the seventh slot is
// 12 + 6 * 2 = 24.
constexpr int SlowestStageSpeed = 12;
constexpr int StageSpeedStep = 2;

// Weighing has no world name at hand, so "unknown" is passed. In a LevelBlockEntry the name only
// goes into the error text of Draw.
LevelBlockBase& BlockOf(const LevelBlockItem& item) {
    return Need(Need(item.ItemValue).GetLevelBlock("unknown"));
}

LevelBlockBase* Draw(LevelBlockEntrySerializator& group, const std::string& worldName) {
    // An empty group is caught before GetItem, so that it ends in the same error as an item
    // without a value.
    const LevelBlockItem* item = group.IsEmpty() ? nullptr : group.GetItem();
    if (!item || !item->ItemValue) {
        throw Engine::InvalidOperationError(
            "No levelblock in this stage or missing level block, talk with level designers. world: {}", worldName);
    }
    return item->ItemValue->GetLevelBlock(worldName);
}

// Walks depth first and adds each block once, in the order of discovery. A nested entry is
// flattened by its own AllBlocks, and its blocks pass through here again so that duplicates drop
// out.
void Collect(AbstractLevelBlockEntry* value, std::vector<LevelBlockWithLane*>& blocks) {
    if (auto* entry = Engine::CastTo<LevelBlockEntry>(value)) {
        for (LevelBlockWithLane* block : entry->AllBlocks()) Collect(block, blocks);
    }
    auto* block = Engine::CastTo<LevelBlockWithLane>(value);
    if (!block || std::ranges::count(blocks, block)) return;
    // The block must be listed before its successors are visited, because successors may form a
    // loop. With A leading to B and B back to A, the second visit to A finds it listed and stops.
    blocks.push_back(block);
    for (LevelBlockWithLane* successor : block->Sucessors) Collect(successor, blocks);
}

/// An entry that belongs to no stage: `BuiltFrom: {World: Worlds/Town, Blocks: Blocks/Easy, Speed: 12}`.
void BuildFromLayouts(LevelBlockEntry& entry, const Engine::Node& node, Engine::LoadContext& context) {
    node.AllowKeys({"World", "Blocks", "Speed"});
    const WorldConfig* world = Engine::Read<WorldConfig*>(node.At("World"), context);
    // The world is read only for its kit, which does the filling, so a world named here must have
    // one.
    Need(world->Kit).Fill(entry, node.At("Blocks"), node.At("Speed").AsFloat());
}

} // namespace

DESCRIBE_ENUM(TransitionType, NormalSideWorld, CoonChaseWorld, SpecialSideWorld, FinishLine, BossFightWorld);

DESCRIBE(LevelBlockItem) {
    DescribeSelectionItem(type);
}

DESCRIBE(LevelBlockEntrySerializator) {
    DescribeSelectionGroup(type);
}

DESCRIBE(LevelBlockEntry, AbstractLevelBlockEntry) {
    FIELD(ChangeCurve);
    type.Key("BuiltFrom", &BuildFromLayouts);
}

DESCRIBE(SpecialLevelBlockGroup, Engine::Asset) {
    FIELD(GroupId);
    FIELD(LevelBlockItemsBySpeed);
}

LevelBlockWithLane* AsBlockWithLane(LevelBlockBase* block) {
    auto* withLane = Engine::CastTo<LevelBlockWithLane>(&Need(block));
    if (!withLane) throw Engine::InvalidCastError("The level block {} has no lanes", block->Name);
    return withLane;
}

double LevelBlockItem::Weight() const {
    return BlockOf(*this).PersonalizedWeight(PersonalizationFactor, RandomWeight);
}

void LevelBlockEntrySerializator::RefreshPersonalizationFactor() {
    float lowestFailRate = RunnerPersonalizationManager::Current().CurrentArtificialOptionalLevelBlockFailRate;
    // A block for unskilled users doesn't lower the rate, yet it receives the result like the
    // others. Starting at 0.3, with a normal block at 0.2 and an unskilled one at 0.1, all items
    // get 0.2.
    for (const LevelBlockItem& item : SelectionItems) {
        const LevelBlockBase& block = BlockOf(item);
        if (!block.OnlyEnableForUnskilledUsers) lowestFailRate = std::min(lowestFailRate, block.AnalyticsFailRate);
    }
    for (LevelBlockItem& item : SelectionItems) item.PersonalizationFactor = lowestFailRate;
}

bool LevelBlockEntrySerializator::AllowDravosShuffle() const {
    return RunnerPersonalizationManager::Current().AllowDravosShuffle;
}

LevelBlockBase* LevelBlockEntry::GetLevelBlock(const std::string& worldName) {
    return Draw(LevelBlockItems, worldName);
}

LevelBlockBase* LevelBlockEntry::GetSpecialLevelBlock(const std::string& worldName) {
    return Draw(SpecialLevelBlockItems, worldName);
}

LevelBlockWithLane* LevelBlockEntry::GetFinishLineLevelBlock(const std::string& worldName) {
    return AsBlockWithLane(Draw(FinishLineLevelBlock, worldName));
}

LevelBlockEntrySerializator& LevelBlockEntry::GetTransitionLevelBlockList(TransitionType type) {
    switch (type) {
    case TransitionType::BossFightWorld: return BossFightTransitionLevelBlockItems;
    case TransitionType::SpecialSideWorld: return SpecialWorldsTransitionLevelBlockItems;
    case TransitionType::CoonChaseWorld: return CoonChaseTransitionLevelBlockItems;
    // NormalSideWorld and FinishLine both end here. The finish line's own blocks are drawn by
    // GetFinishLineLevelBlock instead.
    default: return TransitionLevelBlockItems;
    }
}

LevelBlockWithLane* LevelBlockEntry::GetTransitionLevelBlock(const std::string& worldName, float stageSpeed,
                                                             TransitionType type) {
    const auto& items = GetTransitionLevelBlockList(type).SelectionItems;
    // The list has to be tested before an element is picked from it. A picked item without a value
    // gets a separate message, which tells an unfilled slot from an unfilled list.
    if (items.empty()) {
        throw Engine::InvalidOperationError("No {} transition levelblocks in this stage world: {}, stage: {}",
                                            Engine::EnumName(type), worldName, stageSpeed);
    }
    AbstractLevelBlockEntry* value = StaticRandom::NextElement(items).ItemValue;
    if (!value) {
        throw Engine::InvalidOperationError("No {} transition levelblock in this stage or missing level block, talk "
                                            "with level designers. world: {}, stage: {}",
                                            Engine::EnumName(type), worldName, stageSpeed);
    }
    return AsBlockWithLane(value->GetLevelBlock(worldName));
}

void LevelBlockEntry::Reset() {
    LevelBlockItems.Reset();
    SpecialLevelBlockItems.Reset();
}

std::vector<LevelBlockWithLane*> LevelBlockEntry::AllBlocks() {
    std::vector<LevelBlockWithLane*> blocks;
    // A group missing from this list would keep its blocks, and whatever follows only them, out of
    // the result.
    for (const auto* group :
         {&LevelBlockItems, &SpecialLevelBlockItems, &TransitionLevelBlockItems, &CoonChaseTransitionLevelBlockItems,
          &BossFightTransitionLevelBlockItems, &SpecialWorldsTransitionLevelBlockItems, &FinishLineLevelBlock}) {
        for (const LevelBlockItem& item : group->SelectionItems) Collect(item.ItemValue, blocks);
    }
    return blocks;
}

// Returns copies in order of speed and keeps duplicates, so changes to the result don't reach the
// groups.
std::vector<LevelBlockItem> SpecialLevelBlockGroup::GetLevelBlocks() const {
    std::vector<LevelBlockItem> items;
    for (const auto& group : LevelBlockItemsBySpeed) std::ranges::copy(group.SelectionItems, std::back_inserter(items));
    return items;
}

LevelBlockEntrySerializator* SpecialLevelBlockGroup::GetLevelBlocksBySpeed(int speed) {
    // Speed 16 gives (16 - 12) / 2 = slot 2. Speeds 10 and 13 stop here, and 26 gives slot 7,
    // which is past the end. The pointer leads into this asset's own array and must not outlive
    // it.
    if (speed < SlowestStageSpeed || speed % StageSpeedStep != 0) return nullptr;
    const int index = (speed - SlowestStageSpeed) / StageSpeedStep;
    return index < std::ssize(LevelBlockItemsBySpeed) ? &LevelBlockItemsBySpeed[index] : nullptr;
}

} // namespace Korvalen::Brisklane
