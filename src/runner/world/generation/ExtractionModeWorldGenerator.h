#pragma once

#include "data/modes/ExtractionModeLiveOps.h"
#include "engine/core/math/Random.h"
#include "runner/world/generation/SpecialModeGeneratorController.h"

#include <map>
#include <optional>

namespace Korvalen::Brisklane {

/// Names the stages of the extraction world: the van's, the three numbered ones, and the extraction point's, the
/// jackpot's and the tutorial jackpot's among its checkpoint stages.
class ExtractionWorldConfigWrapper {
public:
    explicit ExtractionWorldConfigWrapper(WorldConfig& world) : _world(&world) {}

    WorldConfig& World() const { return *_world; }
    WorldStage& GetEmptyStage() const;
    WorldStage& GetStage1() const;
    WorldStage& GetStage2() const;
    WorldStage& GetStage3() const;
    WorldStage& GetExtractionPointStage() const;
    WorldStage& GetJackpotStage() const;
    WorldStage& GetTutorialJackpotStage() const;

private:
    WorldConfig* _world;
};

/// Lays out an extraction run: the van's block, then three stages of turns, each turn a number of ordinary blocks
/// closed by an extraction point. The third stage goes on for ever and now and then puts in a jackpot; on reaching it
/// a player who has not met one is shown the tutorial jackpot. Generation runs ahead of the player, so the player's
/// own stage and progress move only as he passes extraction points and enters blocks.
class ExtractionModeWorldGenerator : public AbstractSpecialModeWorldGenerator {
public:
    static constexpr float JackpotChance = 0.03f;

    explicit ExtractionModeWorldGenerator(GameController& game) : _game(&game) {}

    bool MatchGenerator(RunnerMode mode, WorldConfig* world) override;
    bool CustomWorldStageGeneration() const override { return true; }
    bool CustomLevelBlockGeneration() const override;
    WorldStage* GetNextWorldStage() override;
    LevelBlockWithLane* GetNextLevelBlock(WorldStage& stage) override;
    void OnStartRun() override;
    void PostLevelBlockGenerated(LevelBlockWithLane* block) override;
    void OnLevelBlockEntered(LevelBlockWithLane* block) override;
    void OnLevelBlockExited(LevelBlockWithLane* block) override;
    void OnZPositionReset(float offsetZ) override;
    void OnPreGameExtend() override;

    ExtractionModeStage PlayerCurrentStage() const { return _playerCurrentStage; }
    /// How far the player is along the turn towards the next extraction point, from 0 to 1.
    float GetPlayerExtractingProgress() const;
    static bool IsValidPlayerStage(ExtractionModeStage stage);
    /// What an extraction point pays, from the end of its block's name; Diamonds when that names nothing.
    static ExtractionPointRewardType RewardOfBlockName(std::string_view name);

    /// For tests: the stages' layout in place of the event's, and the source of the jackpots.
    void SetGenerationConfig(std::map<ExtractionModeStage, ExtractionStageConfig> config) {
        _generationConfig = std::move(config);
    }
    Engine::RandomSource& Random();

private:
    void GenerateNextExtractionLevelBlock();
    void MoveStage();
    void CheckShouldSpawnJackpot();
    void RefreshCurrentPlayerStage();
    void TryUpdateTurnTrackLength();
    const ExtractionStageConfig* StageConfigOf(ExtractionModeStage stage) const;
    float PlayerZ() const;
    void ShowPlayerStage() const;

    GameController* _game;
    /// Made at its first draw, so that runs of other kinds draw from the shared source as before.
    std::optional<Engine::RandomSource> _random;
    std::map<ExtractionModeStage, ExtractionStageConfig> _generationConfig;
    std::optional<ExtractionWorldConfigWrapper> _worldConfigWrapper;
    ExtractionModeStage _currentStage = ExtractionModeStage::StageStart;
    int _levelBlockCount = 0;
    int _stageLoopCount = 0;
    bool _spawnExtraction = false;
    bool _spawnJackpot = false;
    bool _spawnTutorialJackpot = false;
    std::optional<ExtractionStageConfig> _stageConfig;
    LevelBlockWithLane* _nextExtractionLevelBlock = nullptr;
    LevelBlockWithLane* _tutorialJackpotLevelBlock = nullptr;
    int _blocksSinceExtractionPoint = -1;
    ExtractionModeStage _playerCurrentStage = ExtractionModeStage::Stage1;
    float _blockZOffset = 0;
    bool _shouldUpdateTrackLength = true;
    float _blockLength = 0;
    float _trackLengthInTurn = 0;
};

} // namespace Korvalen::Brisklane
