#pragma once

#include "foundation/util/collections/SelectionGroup.h"
#include "runner/world/TransitionType.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include <array>

namespace Korvalen::Brisklane {

struct LevelBlockItem : SelectionItem<AbstractLevelBlockEntry*> {
    double Weight() const override;
    bool operator==(const LevelBlockItem& other) const { return ItemValue == other.ItemValue; }
};

/// Level blocks to draw from, weighted by the player's skill.
class LevelBlockEntrySerializator : public SelectionGroup<LevelBlockItem> {
public:
    bool IsEmpty() const { return SelectionItems.empty(); }

protected:
    void RefreshPersonalizationFactor() override;
    bool AllowDravosShuffle() const override;
};

/// The blocks of one stage.
class LevelBlockEntry : public AbstractLevelBlockEntry {
public:
    LevelBlockEntrySerializator LevelBlockItems;
    LevelBlockEntrySerializator SpecialLevelBlockItems;
    LevelBlockEntrySerializator TransitionLevelBlockItems;
    LevelBlockEntrySerializator CoonChaseTransitionLevelBlockItems;
    LevelBlockEntrySerializator BossFightTransitionLevelBlockItems;
    LevelBlockEntrySerializator SpecialWorldsTransitionLevelBlockItems;
    LevelBlockEntrySerializator FinishLineLevelBlock;
    /// The bends of the world along a race track.
    std::vector<Vector4> ChangeCurve;

    LevelBlockBase* GetLevelBlock(const std::string& worldName) override;
    LevelBlockBase* GetSpecialLevelBlock(const std::string& worldName);
    LevelBlockWithLane* GetTransitionLevelBlock(const std::string& worldName, float stageSpeed, TransitionType type);
    LevelBlockWithLane* GetFinishLineLevelBlock(const std::string& worldName);
    void Reset() override;

    bool HasSpecialLevelBlocks() const { return !SpecialLevelBlockItems.IsEmpty(); }
    LevelBlockEntrySerializator& GetLevelBlockList() { return LevelBlockItems; }
    LevelBlockEntrySerializator& GetSpecialLevelBlockList() { return SpecialLevelBlockItems; }
    LevelBlockEntrySerializator& GetTransitionLevelBlockList(TransitionType type);
    /// The blocks of every group, and all that may follow them.
    std::vector<LevelBlockWithLane*> AllBlocks();
};

/// The variants of one kind of special segment for the stage speeds 12, 14, ... 24.
class SpecialLevelBlockGroup : public Engine::Asset {
public:
    std::string GroupId;
    std::array<LevelBlockEntrySerializator, 7> LevelBlockItemsBySpeed;

    std::vector<LevelBlockItem> GetLevelBlocks() const;
    /// None for any other speed.
    LevelBlockEntrySerializator* GetLevelBlocksBySpeed(int speed);
};

/// The block as the kind that has a road; anything else throws.
LevelBlockWithLane* AsBlockWithLane(LevelBlockBase* block);

} // namespace Korvalen::Brisklane
