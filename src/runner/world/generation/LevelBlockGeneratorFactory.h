/*
 * Declares the composite through which callers reach all the block rules. It owns the five
 * generators by value and the selectors they are given, so these live exactly as long as the
 * factory. Initialize has to run first, as it passes the game on to the generators.
 */
#pragma once

#include "runner/world/TransitionType.h"
#include "runner/world/generation/LevelBlockGenerator.h"
#include "runner/world/generation/RareEventSelector.h"
#include "runner/world/generation/SpecialSideWorldSelector.h"
#include <array>

namespace Korvalen::Brisklane {

/// The chain of all generators, asked as one.
class LevelBlockGeneratorFactory : public LevelBlockGenerator {
public:
    // The type is qualified because the member bears the same name. Initialize of the factory does
    // not set this selector up: it needs its own Initialize, and until then its list of rare
    // worlds is empty.
    Brisklane::RareEventSelector RareEventSelector;
    Brisklane::SpecialSideWorldSelector SpecialSideWorldSelector;

    void Initialize(GameController* game) override;
    bool IsLevelBlockValid(const LevelBlockWithLane& block) override;
    bool CanExitWorld(const WorldConfig* world, bool lastStageSpawned, bool lastLevelBlockInStageSpawned) override;
    bool CanGoToNextStage(const WorldConfig* world, bool lastLevelBlockInStageSpawned) override;
    WorldConfig* GetJetPackStage() override;

    /// Where the next transition block would lead.
    TransitionType GetTransitionType(const WorldStage& stage, const UniverseConfig& universe);

private:
    // Built anew at each call, so the pointers refer to the members of the object that was asked,
    // even after a copy.
    std::array<LevelBlockGenerator*, 5> Generators();

    SpecialSegmentLevelBlockGenerator _specialSegment;
    BossFightLevelBlockGenerator _bossFight;
    RaccoonChaseLevelBlockGenerator _raccoonChase;
    SpecialSideWorldLevelBlockGenerator _specialSideWorld;
    SideWorldLevelBlockGenerator _sideWorld;
};

} // namespace Korvalen::Brisklane
