/*
 * Chooses the stage of each new level block. A call first offers the place to the special stages
 * in a fixed order: the van or tutorial, the opening of a side world, a requested checkpoint, the
 * way back to the main world. Otherwise it counts the block and gives a start stage or the current
 * stage, moving on when that is over. Leaving a side world takes two calls: one raises
 * AddTransitionToMainWorld, a later one switches worlds and returns the transition.
 */
#include "runner/world/WorldStreamingController.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/AnimationPreloadConfig.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/generation/LevelBlockGeneratorFactory.h"
#include "runner/world/personalization/RunnerPersonalizationManager.h"

namespace Korvalen::Brisklane {

namespace {

/// The van's speed, unless the tutorial follows it.
constexpr float NormalVanSpeed = 12;
constexpr int FirstPersonalizedSpeed = 12;
constexpr int LastPersonalizedSpeed = 22;
constexpr int SpeedStep = 2;

} // namespace

WorldStage& WorldStreamingController::GetNextWorldStage(bool loadCheckpointStage, int& numberOfLevelBlocksRunTrough,
                                                        bool allowSpecialSegments, float playerSpeed,
                                                        bool& isNormalStage) {
    // The flag is taken down even when special segments are not allowed, so only the first call
    // after entering a side world can open it.
    const bool isEnteringSideWorld = std::exchange(_loadTransitionBlock, false) && allowSpecialSegments;
    const bool wantsCheckpoint = loadCheckpointStage || IsCheckpointPending;

    WorldStage* special = TryGetOpeningStage(allowSpecialSegments, numberOfLevelBlocksRunTrough);
    if (!special)
        special = TryGetSideWorldOpeningStage(isEnteringSideWorld, wantsCheckpoint, numberOfLevelBlocksRunTrough);
    if (!special) special = TryGetCheckpointStage(wantsCheckpoint);
    if (!special && allowSpecialSegments) special = TryGetWayBackToMainWorld(playerSpeed);
    isNormalStage = special == nullptr;
    if (special) return *special;

    // The count includes the block now being chosen: with a _runLength of 3, blocks 1 to 3 belong
    // to the stage and the fourth finds it over. Special stages returned above are not counted
    // here; the tutorials count for themselves.
    ++NumberOfLevelBlocksPerStage;
    ++numberOfLevelBlocksRunTrough;
    if (WorldStage* startStage = TryGetStartWorldStage()) return *startStage;

    if (_runLength < 1) {
        _runLength = GetCurrentStage().NumberOfLevels;
        _combinedRunLength += _runLength;
    }
    if constexpr (BuildConfig::IsProdOrDevel) ApplyDeveloperSwitches();

    const std::optional<int> personalLength = PersonalizedStageLength(Math::ToInt(GetCurrentStage().PlayerSpeed));
    const bool isPersonalEnd = personalLength && *personalLength < NumberOfLevelBlocksPerStage;
    // Asked before the stage can change, since it looks at the current index. It tests the count
    // with >= where the line below uses >: with a length of 3, the way out is raised with block 3,
    // and block 4 can be the transition.
    TryToLeaveWorld(isPersonalEnd);

    const bool isStageOver = isPersonalEnd || (NumberOfLevelBlocksPerStage > _runLength && _runLength > 0);
    if (!_game->LevelBlockGeneratorFactory->CanGoToNextStage(CurrentWorldConfig, isStageOver)) return GetCurrentStage();

    // The count stays past the length after this checkpoint, so the next call finds the stage over
    // again, owes nothing and can move on.
    const bool owesCheckpoint =
        Run().RunMode->HasCheckpointPerStage() && !_wasCheckpointSpawnedForCurrentFloorIsLavaStage;
    if (WorldStage* checkpoint = TryGetCheckpointStage(owesCheckpoint)) {
        isNormalStage = false;
        return *checkpoint;
    }
    // A personalised stage lasts its personal length, also when that is the longer one.
    if (isPersonalEnd || !personalLength) GoToNextStage(isPersonalEnd ? CountStagesToSkip() : 0);
    return GetCurrentStage();
}

/// The van, then the tutorial.
WorldStage* WorldStreamingController::TryGetOpeningStage(bool allowSpecialSegments, int& blockCount) {
    RunnerTutorialController& tutorial = *_game->RunnerTutorialController;
    if (allowSpecialSegments && !_startWorldVisited && !_introSequenceLoaded && Run().RunMode->HasVanAndCheckpoints()) {
        if (!tutorial.ShouldLoadTutorialLevel() && IsInMainWorld())
            CurrentWorldConfig->VanStage.PlayerSpeed = NormalVanSpeed;
        _introSequenceLoaded = true;
        return &CurrentWorldConfig->VanStage;
    }
    if (!tutorial.ShouldLoadTutorialLevel() || !IsInMainWorld() || !Run().RunMode->IsEndless()) return nullptr;

    tutorial.NextRunTutorialLevel();
    ++NumberOfLevelBlocksPerStage;
    ++blockCount;
    return &CurrentWorldConfig->TutorialStages;
}

/// The way up from the subway, then the boss fight's tutorial.
WorldStage* WorldStreamingController::TryGetSideWorldOpeningStage(bool isEntering, bool wantsCheckpoint,
                                                                  int& blockCount) {
    if (!Run().RunMode->IsEndless()) return nullptr;

    if (isEntering && CurrentWorldConfig->SmallTransitionStage.LevelBlock()) {
        if (wantsCheckpoint) _game->LastCheckpointLevelBlockIndex = 0;
        // Set, not added to: the sum for this visit starts with this stage. As the length is now
        // known, GetNextWorldStage does not add it again.
        _runLength = _combinedRunLength = GetCurrentStage().NumberOfLevels;
        AddTransitionToMainWorld = false;
        return &CurrentWorldConfig->SmallTransitionStage;
    }

    BossFightTutorialController& tutorial = *_game->BossFightTutorialController;
    if (CurrentWorldConfig != _universe->BossFightWorld || !tutorial.ShouldLoadTutorialLevel()) return nullptr;
    tutorial.NextRunTutorialLevel();
    // Set for each tutorial block, so that a tutorial of any length uses up one block of the
    // stage. In the main world's tutorial each block counts.
    NumberOfLevelBlocksPerStage = 1;
    ++blockCount;
    return &CurrentWorldConfig->TutorialStages;
}

WorldStage* WorldStreamingController::TryGetCheckpointStage(bool isWanted) {
    const auto& stages = CurrentWorldConfig->CheckpointStages;
    const bool hasCheckpoint = CurrentStageIndex < std::ssize(stages) && stages[CurrentStageIndex].LevelBlock();
    if (!isWanted || !hasCheckpoint || !Run().RunMode->HasVanAndCheckpoints()) return nullptr;

    // Marked for requested checkpoints too, so a stage that got one early owes none at its end.
    _wasCheckpointSpawnedForCurrentFloorIsLavaStage = true;
    return &GetCheckpointStage();
}

WorldStage* WorldStreamingController::TryGetWayBackToMainWorld(float playerSpeed) {
    if (IsInMainWorld() || !AddTransitionToMainWorld || !Run().RunMode->IsEndless()) return nullptr;

    auto& waysBack = CurrentWorldConfig->BigTransitionStages;
    // Taken before the switch, which changes CurrentWorldConfig. A world may have fewer ways back
    // than stages: index 3 with two ways back gives the last, 1.
    WorldStage& stage = waysBack.at(std::min<size_t>(_currentSideWorldStageIndex, waysBack.size() - 1));
    // The switch still needs _combinedRunLength to find the main world's stage, so it is cleared
    // only afterwards. The -1 makes the next normal block read the length of that stage.
    SwitchToMainWorld(playerSpeed);
    AddTransitionToMainWorld = false;
    _runLength = -1;
    _combinedRunLength = 0;
    return &stage;
}

WorldStage* WorldStreamingController::TryGetStartWorldStage() {
    // Only StartRun clears this mark: once it is set, no world gives start stages for the rest of
    // the run.
    if (CurrentWorldConfig->StartWorldStages.empty()) _startWorldVisited = true;
    if (_startWorldVisited) return nullptr;

    WorldStage& stage = CurrentWorldConfig->StartWorldStages.at(GetStartWorldStageIndexForCurrentRun());
    const int personalLength = PersonalizedStageLength(Math::ToInt(stage.PlayerSpeed)).value_or(stage.NumberOfLevels);
    const int length = std::min(stage.NumberOfLevels, personalLength);
    // The block that ends the start stage below is drawn from it as well. Counting from 1 with a
    // length of 4, blocks 1 to 4 return here and the fifth ends it; in an obstacle arena the
    // fourth does.
    if (NumberOfLevelBlocksPerStage <= (_universe->IsObstacleArenaWorld(CurrentWorldConfig) ? length - 1 : length))
        return &stage;

    // In a side world the way back can now be the next block, by the first of its transitions. The
    // main world ignores the flag.
    AddTransitionToMainWorld = _startWorldVisited = true;
    NumberOfLevelBlocksPerStage = 1;
    _currentSideWorldStageIndex = 0;
    _runLength = stage.NumberOfLevels;
    _combinedRunLength += _runLength;
    // Until here the index chose among the start stages; the ordinary ones begin at 0, unless the
    // run is locked to one stage.
    if (!Run().LockWorldStageForRun) CurrentStageIndex = 0;
    _mainWorldRestoreStageIndex += CurrentWorldConfig->StartWorldLevelSkips;
    return &stage;
}

void WorldStreamingController::ApplyDeveloperSwitches() {
    // The request is used up in the main world too, where it does nothing.
    if (std::exchange(ForceWorldExit, false) && !IsInMainWorld()) ExitSideWorld();

    const bool isChase = CurrentWorldConfig == _universe->RacoonChaseWorld;
    if (isChase && GameController::Switches().TestShortCoonChase && CurrentWorldConfig->Stages.size() > 1)
        CurrentStageIndex = 1;
}

/// None outside the main world, and for a speed that is not personalised.
std::optional<int> WorldStreamingController::PersonalizedStageLength(int speed) const {
    if (!IsInMainWorld() || speed < FirstPersonalizedSpeed || speed > LastPersonalizedSpeed) return std::nullopt;

    RunnerPersonalizationManager& personalization = RunnerPersonalizationManager::Current();
    if (!personalization.IsSpeedPersonalizationAllowedForSpeed(speed)) return std::nullopt;
    // A length of 0 is an answer of its own, a stage to be skipped, and differs from none.
    return personalization.CurrentSpeedPersonalizationLevelSpeedSetting.at(speed);
}

/// The stages after this one whose personal length is 0.
int WorldStreamingController::CountStagesToSkip() const {
    // Goes by speed alone, taking each stage as 2 faster than the one before. At speed 14, with
    // lengths of 0 for 16 and 18 and 5 for 20, it gives 2. Past the last personalised speed the
    // length is none, which does not equal 0, so the loop ends.
    const int speed = Math::ToInt(GetCurrentStage().PlayerSpeed);
    int skipped = 0;
    while (PersonalizedStageLength(speed + (skipped + 1) * SpeedStep) == 0) ++skipped;
    return skipped;
}

void WorldStreamingController::TryToLeaveWorld(bool isPersonalEnd) {
    const bool isLastStage = CurrentStageIndex >= std::ssize(CurrentWorldConfig->Stages) - 1;
    const bool isLastBlock = NumberOfLevelBlocksPerStage >= _runLength || isPersonalEnd;
    if (!_game->LevelBlockGeneratorFactory->CanExitWorld(CurrentWorldConfig, isLastStage, isLastBlock)) return;

    AnimationPreloadConfig::Instance().TryUnloadAnimationsForPropType(
        CurrentWorldConfig->PreloadAnimationsForSpecifiedPropType);
    ExitSideWorld();
}

} // namespace Korvalen::Brisklane
