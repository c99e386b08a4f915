/*
 * Decides which stage and block an extraction track continues with, and separately follows how far
 * the player has got. MatchGenerator must accept the world before OnStartRun, which resets the run
 * and draws the first extraction point. For generation, GetNextWorldStage and GetNextLevelBlock
 * read the spawn flags, then PostLevelBlockGenerated counts the block and sets the flags for the
 * next one. For the player, OnLevelBlockExited and OnLevelBlockEntered move the progress. The two
 * sides meet in _nextExtractionLevelBlock, which generation hands out and the player's exit
 * replaces, and in _currentStage, which the player's stage is copied from at an extraction point.
 */
#include "runner/world/generation/ExtractionModeWorldGenerator.h"

#include "data/run/IExtractionModeHud.h"
#include "data/run/IRunnerHud.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Enum.h"
#include "modes/extraction/ExtractionModeRunnerPanel.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"

#include <charconv>

namespace Korvalen::Brisklane {

namespace {

using Stage = ExtractionModeStage;

// Turns a world with too few stages into a ContentError that names the list and index, instead of
// an out-of-range access. The index counts from 0, so numbered stage 1 is index 0.
WorldStage& StageAt(std::vector<WorldStage>& stages, size_t index, const char* kind) {
    if (index >= stages.size()) throw Engine::ContentError("The extraction world has no {} stage {}", kind, index);
    return stages[index];
}

} // namespace

// The world's stages

WorldStage& ExtractionWorldConfigWrapper::GetEmptyStage() const {
    return _world->VanStage;
}

WorldStage& ExtractionWorldConfigWrapper::GetStage1() const {
    return StageAt(_world->Stages, 0, "numbered");
}

WorldStage& ExtractionWorldConfigWrapper::GetStage2() const {
    return StageAt(_world->Stages, 1, "numbered");
}

WorldStage& ExtractionWorldConfigWrapper::GetStage3() const {
    return StageAt(_world->Stages, 2, "numbered");
}

// The checkpoint list is read by position: extraction point, jackpot, tutorial jackpot. Reordering
// it in the content changes what gets spawned.
WorldStage& ExtractionWorldConfigWrapper::GetExtractionPointStage() const {
    return StageAt(_world->CheckpointStages, 0, "checkpoint");
}

WorldStage& ExtractionWorldConfigWrapper::GetJackpotStage() const {
    return StageAt(_world->CheckpointStages, 1, "checkpoint");
}

WorldStage& ExtractionWorldConfigWrapper::GetTutorialJackpotStage() const {
    return StageAt(_world->CheckpointStages, 2, "checkpoint");
}

// Choosing stages and blocks

bool ExtractionModeWorldGenerator::MatchGenerator(RunnerMode mode, WorldConfig* world) {
    if (mode != RunnerMode::Extraction || !world) return false;
    // The wrapper keeps a pointer to the world, so the world must outlive it. A refused match
    // leaves the previous wrapper in place.
    _worldConfigWrapper.emplace(*world);
    return true;
}

bool ExtractionModeWorldGenerator::CustomLevelBlockGeneration() const {
    return _spawnExtraction || _spawnJackpot || _spawnTutorialJackpot;
}

// Needs the wrapper from MatchGenerator, because drawing the first extraction point reads the
// world.
void ExtractionModeWorldGenerator::OnStartRun() {
    _stageConfig.reset();
    _currentStage = Stage::StageStart;
    _levelBlockCount = 0;
    _stageLoopCount = 0;
    _spawnExtraction = _spawnJackpot = _spawnTutorialJackpot = false;
    const auto event = _game->ModeState().ExtractionEvent();
    // Replaces any layout given earlier through SetGenerationConfig. Without an event the map is
    // empty, no stage has turns, and PostLevelBlockGenerated moves the stage on after each block
    // until Stage3.
    _generationConfig = event ? event->LevelGeneration : decltype(_generationConfig){};
    _tutorialJackpotLevelBlock = nullptr;
    // Starts at -1 so that leaving the van's block brings it to 0 and the first turn is measured
    // from the block after it.
    _blocksSinceExtractionPoint = -1;
    _playerCurrentStage = Stage::Stage1;
    _blockZOffset = 0;
    _shouldUpdateTrackLength = true;
    _trackLengthInTurn = 0;
    GenerateNextExtractionLevelBlock();
    ShowPlayerStage();
}

// Draws the extraction point ahead of time, so that the panel can show its reward while the player
// is still on the way to it.
void ExtractionModeWorldGenerator::GenerateNextExtractionLevelBlock() {
    WorldStage& stage = _worldConfigWrapper->GetExtractionPointStage();
    LevelBlockEntry& entry = Need(stage.LevelBlock());
    const std::string& world = _worldConfigWrapper->World().WorldName;
    // Until the player has met one, the extraction points are the tutorial's variants.
    _nextExtractionLevelBlock =
        AsBlockWithLane(_game->RunnerStateData->IsExtractionPointTutorialDone ? entry.GetLevelBlock(world)
                                                                              : entry.GetSpecialLevelBlock(world));
    if (_game->UiController)
        Need(_game->UiController->FindPart<IExtractionModeHud>())
            .ExtractionPanel()
            .SetNextExtractionReward(RewardOfBlockName(_nextExtractionLevelBlock->Name));
}

// Reads the part after the last underscore, first as an enum name, then as a number. A name ending
// in "_2" gives the member with value 2, while "_2x", "_-1" and a trailing underscore with nothing
// after it give Diamonds.
ExtractionPointRewardType ExtractionModeWorldGenerator::RewardOfBlockName(std::string_view name) {
    const size_t underscore = name.rfind('_');
    const std::string_view last = underscore == std::string_view::npos ? name : name.substr(underscore + 1);
    if (const auto byName = Engine::ParseEnum<ExtractionPointRewardType>(last)) return *byName;
    int number = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
    // The whole text must be digits of a value in range. DoubleBricks is the highest value
    // accepted, so a member added after it needs this bound moved.
    const bool isMember = error == std::errc{} && end == last.data() + last.size() && number >= 0 &&
                          number <= static_cast<int>(ExtractionPointRewardType::DoubleBricks);
    return isMember ? static_cast<ExtractionPointRewardType>(number) : ExtractionPointRewardType::Diamonds;
}

WorldStage* ExtractionModeWorldGenerator::GetNextWorldStage() {
    const ExtractionWorldConfigWrapper& world = *_worldConfigWrapper;
    // The extraction point goes first because it can be pending together with the tutorial
    // jackpot: the end of Stage2 sets both flags. The tutorial jackpot then follows it as the
    // first block of Stage3.
    if (_spawnExtraction) return &world.GetExtractionPointStage();
    if (_spawnTutorialJackpot) return &world.GetTutorialJackpotStage();
    if (_spawnJackpot) return &world.GetJackpotStage();
    switch (_currentStage) {
    case Stage::StageStart: return &world.GetEmptyStage();
    case Stage::Stage1: return &world.GetStage1();
    case Stage::Stage2: return &world.GetStage2();
    case Stage::Stage3: return &world.GetStage3();
    default: break;
    }
    throw Engine::NotSupportedError("Do not know how to generate next WorldStage for {}",
                                    Engine::EnumName(_currentStage));
}

LevelBlockWithLane* ExtractionModeWorldGenerator::GetNextLevelBlock(WorldStage& stage) {
    // The flag stays set here, since PostLevelBlockGenerated uses it to recognise the extraction
    // point and leave it out of the turn's count. The jackpot flags are cleared here instead, so
    // those blocks count like ordinary ones.
    if (_spawnExtraction) return _nextExtractionLevelBlock;
    _spawnJackpot = false;
    LevelBlockWithLane* block =
        AsBlockWithLane(Need(stage.LevelBlock()).GetLevelBlock(_worldConfigWrapper->World().WorldName));
    if (_spawnTutorialJackpot) {
        // Remembered so that OnLevelBlockEntered can tell when the player really reaches it; only
        // then is the tutorial marked as done.
        _tutorialJackpotLevelBlock = block;
        _spawnTutorialJackpot = false;
    }
    return block;
}

// With 5 blocks per turn and 2 turns per stage, the fifth block asks for an extraction point and
// ends turn one. The tenth asks for another and also moves the stage, so that point is laid after
// _currentStage has changed. Without a stage entry, as for the van's block at the start, the stage
// moves at once.
void ExtractionModeWorldGenerator::PostLevelBlockGenerated(LevelBlockWithLane*) {
    if (_stageConfig) {
        if (_spawnExtraction) {
            _spawnExtraction = false;
            return;
        }
        // The jackpot is drawn only while the turn has blocks left, so it never competes with the
        // extraction point that closes the turn.
        if (++_levelBlockCount < _stageConfig->BlocksPerTurn) return CheckShouldSpawnJackpot();
        _spawnExtraction = true;
        _levelBlockCount = 0;
        ++_stageLoopCount;
        // A negative TurnsPerStage makes the stage endless.
        if (_stageConfig->TurnsPerStage < 0 || _stageLoopCount < _stageConfig->TurnsPerStage) return;
    }
    MoveStage();
}

void ExtractionModeWorldGenerator::MoveStage() {
    _levelBlockCount = 0;
    _stageLoopCount = 0;
    switch (_currentStage) {
    case Stage::StageStart: _currentStage = Stage::Stage1; break;
    case Stage::Stage1: _currentStage = Stage::Stage2; break;
    case Stage::Stage2:
        _currentStage = Stage::Stage3;
        if (!_game->RunnerStateData->IsExtractionJackpotTutorialDone) _spawnTutorialJackpot = true;
        break;
    // The last stage repeats: the counters are back at 0 and its entry is loaded again.
    case Stage::Stage3: break;
    default: throw Engine::NotSupportedError("Do not know how to move stage for {}", Engine::EnumName(_currentStage));
    }
    const ExtractionStageConfig* config = StageConfigOf(_currentStage);
    _stageConfig = config ? std::optional(*config) : std::nullopt;
}

void ExtractionModeWorldGenerator::CheckShouldSpawnJackpot() {
    if (_currentStage == Stage::Stage3 && Random().NextDouble() <= JackpotChance) _spawnJackpot = true;
}

Engine::RandomSource& ExtractionModeWorldGenerator::Random() {
    // The first call creates the source, so a run that never reaches a Stage3 draw does not make
    // one.
    if (!_random) _random.emplace();
    return *_random;
}

const ExtractionStageConfig* ExtractionModeWorldGenerator::StageConfigOf(ExtractionModeStage stage) const {
    const auto found = _generationConfig.find(stage);
    return found == _generationConfig.end() ? nullptr : &found->second;
}

// The player's progress

void ExtractionModeWorldGenerator::OnLevelBlockExited(LevelBlockWithLane* block) {
    if (!block) return;
    // Compared by pointer with the block drawn in advance. Its count as passed, the drawing of the
    // next one and the stage refresh must all happen after this test, because the drawing
    // overwrites the pointer.
    if (block != _nextExtractionLevelBlock) {
        ++_blocksSinceExtractionPoint;
        return;
    }
    ++_game->RunnerStateData->ExtractionPointBlockCountPlayerPassed;
    GenerateNextExtractionLevelBlock();
    RefreshCurrentPlayerStage();
}

// Takes over the generator's stage, which may already be ahead of the point just passed. The turn
// is measured again only when the stage has changed, at the next block entered.
void ExtractionModeWorldGenerator::RefreshCurrentPlayerStage() {
    _blocksSinceExtractionPoint = 0;
    if (_currentStage == _playerCurrentStage || !IsValidPlayerStage(_currentStage)) return;
    _playerCurrentStage = _currentStage;
    ShowPlayerStage();
    _shouldUpdateTrackLength = true;
}

void ExtractionModeWorldGenerator::OnLevelBlockEntered(LevelBlockWithLane* block) {
    // The progress within a block is measured from where the player entered it.
    _blockZOffset = PlayerZ();
    TryUpdateTurnTrackLength();
    if (block && block == _tutorialJackpotLevelBlock) {
        _tutorialJackpotLevelBlock = nullptr;
        _game->RunnerStateData->IsExtractionJackpotTutorialDone = true;
    }
}

void ExtractionModeWorldGenerator::TryUpdateTurnTrackLength() {
    // Without an active block the flag stays set, so the next block entered tries again.
    if (!_shouldUpdateTrackLength || !_game->ActiveLevelBlockBehaviour) return;
    _shouldUpdateTrackLength = false;
    const LaneMeshData& lane = _game->ActiveLevelBlockBehaviour->GetCurrentLaneMesh()->LaneMeshData;
    // One block's length stands for all blocks of the turn: 60 long with 5 blocks per turn makes a
    // turn of 300.
    _blockLength = lane.EndPosition.z - lane.StartPosition.z;
    // A stage without an entry has no turns to measure: its progress stays at 0.
    const ExtractionStageConfig* config = StageConfigOf(_playerCurrentStage);
    _trackLengthInTurn = config ? _blockLength * static_cast<float>(config->BlocksPerTurn) : 0;
}

// With blocks of 60, a turn of 300, 2 blocks passed and 30 into the third, the result is (30 +
// 120) / 300 = 0.5. On the van's block the count of -1 can make it negative, which the clamp turns
// into 0.
float ExtractionModeWorldGenerator::GetPlayerExtractingProgress() const {
    // Also keeps the division below from dividing by 0 before a turn is measured.
    if (_trackLengthInTurn == 0) return 0;
    const float progress =
        (PlayerZ() - _blockZOffset + _blockLength * static_cast<float>(_blocksSinceExtractionPoint)) /
        _trackLengthInTurn;
    if (progress < 0) return 0;
    return progress > 1 ? 1 : progress;
}

// Moves the entry point along with the player, so that a shift of both by the same offset leaves
// the progress unchanged.
void ExtractionModeWorldGenerator::OnZPositionReset(float offsetZ) {
    _blockZOffset += offsetZ;
}

void ExtractionModeWorldGenerator::OnPreGameExtend() {
    // Keeps the distance already covered if the player's Z starts again from 0: entered at 50 and
    // now at 80, the offset becomes -30, and 0 - (-30) is still 30.
    _blockZOffset -= PlayerZ();
}

bool ExtractionModeWorldGenerator::IsValidPlayerStage(ExtractionModeStage stage) {
    return stage == Stage::Stage1 || stage == Stage::Stage2 || stage == Stage::Stage3;
}

float ExtractionModeWorldGenerator::PlayerZ() const {
    return _game->CharacterPathKinematics->RelativeZPosition();
}

void ExtractionModeWorldGenerator::ShowPlayerStage() const {
    if (_game->UiController)
        Need(_game->UiController->FindPart<IExtractionModeHud>())
            .ExtractionPanel()
            .SetCurrentPlayerStage(_playerCurrentStage);
}

// The generators

SpecialModeGeneratorController::SpecialModeGeneratorController(GameController& game) {
    _specialModeWorldGenerators.push_back(std::make_unique<ExtractionModeWorldGenerator>(game));
}

SpecialModeGeneratorController::~SpecialModeGeneratorController() = default;

// The first generator that accepts wins. The pointer belongs to this controller; null means that
// no special mode applies.
AbstractSpecialModeWorldGenerator* SpecialModeGeneratorController::TryMatch(RunnerMode mode, WorldConfig* world) {
    for (const auto& generator : _specialModeWorldGenerators)
        if (generator->MatchGenerator(mode, world)) return generator.get();
    return nullptr;
}

} // namespace Korvalen::Brisklane
