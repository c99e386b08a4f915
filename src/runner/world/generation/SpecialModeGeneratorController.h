#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Error.h"
#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

class GameController;
class LevelBlockWithLane;
class WorldConfig;
class WorldStage;

/// Lays the track out for a mode that has rules of its own.
class AbstractSpecialModeWorldGenerator {
public:
    virtual ~AbstractSpecialModeWorldGenerator() = default;

    virtual bool MatchGenerator(RunnerMode mode, WorldConfig* world) = 0;

    /// While these hold, the two operations below replace the usual choice.
    virtual bool CustomWorldStageGeneration() const { return false; }
    virtual bool CustomLevelBlockGeneration() const { return false; }
    virtual WorldStage* GetNextWorldStage() { throw Engine::NotSupportedError("This generator chooses no stages"); }
    virtual LevelBlockWithLane* GetNextLevelBlock(WorldStage& stage) {
        throw Engine::NotSupportedError("This generator chooses no level blocks");
    }

    virtual void OnStartRun() {}
    virtual void PostLevelBlockGenerated(LevelBlockWithLane* block) {}
    virtual void OnLevelBlockEntered(LevelBlockWithLane* block) {}
    virtual void OnLevelBlockExited(LevelBlockWithLane* block) {}
    virtual void OnZPositionReset(float offsetZ) {}
    virtual void OnPreGameExtend() {}
};

/// Holds the generators of the special modes, for one run controller.
class SpecialModeGeneratorController {
public:
    explicit SpecialModeGeneratorController(GameController& game);
    ~SpecialModeGeneratorController();

    /// None when the usual generation applies.
    AbstractSpecialModeWorldGenerator* TryMatch(RunnerMode mode, WorldConfig* world);

private:
    std::vector<std::unique_ptr<AbstractSpecialModeWorldGenerator>> _specialModeWorldGenerators;
};

} // namespace Korvalen::Brisklane
