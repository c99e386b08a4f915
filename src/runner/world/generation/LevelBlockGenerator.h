#pragma once

#include "engine/core/Dep.h"

namespace Korvalen::Brisklane {

class GameController;
class LevelBlockWithLane;
class RareEventSelector;
class RunnerReskinManager;
class RunnerStateData;
class UniverseConfig;
class WorldConfig;
class WorldStage;

struct RunnerConfiguration;

/// A rule that has a say in how the track goes on. By default it objects to nothing and asks for nothing.
class LevelBlockGenerator {
public:
    virtual ~LevelBlockGenerator() = default;

    virtual void Initialize(GameController* game) { _game = game; }
    virtual bool IsLevelBlockValid(const LevelBlockWithLane& block) { return true; }
    virtual bool CanExitWorld(const WorldConfig* world, bool lastStageSpawned, bool lastLevelBlockInStageSpawned) {
        return false;
    }
    virtual bool CanGoToNextStage(const WorldConfig* world, bool lastLevelBlockInStageSpawned) { return false; }
    /// The world whose jetpack stage a flight uses.
    virtual WorldConfig* GetJetPackStage() { return nullptr; }

protected:
    RunnerStateData& Run() const;
    const RunnerConfiguration& Configuration() const;
    UniverseConfig& Universe() const;
    /// The runner is fast enough, a coin toss agrees, and it is this world's turn.
    bool IsRareWorldDue(float minimumSpeed, RareEventSelector& selector, const WorldConfig* world) const;

    Dep<GameController> _game;
};

/// Lets football, firework and trash segments through by event and by chance.
class SpecialSegmentLevelBlockGenerator : public LevelBlockGenerator {
public:
    /// Whether the block's name marks it as a special segment with this tag, such as "_F_".
    static bool HasTag(const LevelBlockWithLane& block, std::string_view tag);
    static bool IsSpecialSegment(const LevelBlockWithLane& block);

    bool IsLevelBlockValid(const LevelBlockWithLane& block) override;
};

class BossFightLevelBlockGenerator : public LevelBlockGenerator {
public:
    bool CanSpawnBossFightEntrance(const WorldStage& stage, RareEventSelector& selector, const WorldConfig* world);

    bool CanExitWorld(const WorldConfig* world, bool lastStageSpawned, bool lastLevelBlockInStageSpawned) override;
    bool CanGoToNextStage(const WorldConfig* world, bool lastLevelBlockInStageSpawned) override;
    WorldConfig* GetJetPackStage() override;

private:
    bool IsFightOver(bool lastStageSpawned, bool lastLevelBlockInStageSpawned) const;
};

class RaccoonChaseLevelBlockGenerator : public LevelBlockGenerator {
public:
    static constexpr float MinimumRequiredSpeed = 16;

    bool CanSpawnRaccoonChaseEntrance(const WorldStage& stage, RareEventSelector& selector, const WorldConfig* world);
    bool CanExitWorld(const WorldConfig* world, bool lastStageSpawned, bool lastLevelBlockInStageSpawned) override;
};

class SpecialSideWorldLevelBlockGenerator : public LevelBlockGenerator {
public:
    bool CanSpawnSpecialWorldEntrance();
    bool CanExitWorld(const WorldConfig* world, bool lastStageSpawned, bool lastLevelBlockInStageSpawned) override;
};

class SideWorldLevelBlockGenerator : public LevelBlockGenerator {
public:
    bool CanExitWorld(const WorldConfig* world, bool lastStageSpawned, bool lastLevelBlockInStageSpawned) override;
};

} // namespace Korvalen::Brisklane
