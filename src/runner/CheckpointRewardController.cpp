/*
 * Tells whether the coming block gets a checkpoint and draws its reward by weight. Both answers
 * depend on the tutorial flags in RunnerStateData and on the game controller passed to Init, which
 * must therefore come first.
 */
#include "runner/CheckpointRewardController.h"

#include "data/run/RunnerConfiguration.h"
#include "engine/core/math/Random.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/world/CheckpointConfig.h"

#include <ranges>

namespace Korvalen::Brisklane {

namespace {

constexpr CheckpointReward VaultCheckpointReward{1, 1, CurrencyType::Vault};

/// How many rewards at the end of the list the player is not ready for.
int HeldBackRewards(const RunnerStateData& run) {
    return !run.IsMainTutorialDone ? 4 : !run.IsVaultTutorialDone ? 3 : 0;
}

} // namespace

bool CheckpointRewardController::CanSpawnCheckpoint() const {
    const RunnerStateData& run = *_gameController->RunnerStateData;
    if (!run.RunMode->HasCheckpointRewards()) return false;

    const CheckpointConfig& config = Need(_gameController->RunnerConfiguration->CheckpointConfig);
    const int block = _gameController->LastLoadedLevelBlockIndex;
    // One rule is enough: the pre-tutorial block until the tutorial vault is picked up, a listed
    // position, or enough blocks since the last checkpoint.
    return (block == config.PreTutorialSpawnPosition && !run.IsTutorialVaultPickedUp) ||
           std::ranges::count(config.CheckpointPositions, block) > 0 ||
           block - _gameController->LastCheckpointLevelBlockIndex >= config.RepeatableSpawnPosition;
}

const std::vector<CheckpointReward>& CheckpointRewardController::GetCheckpointRewardsForIndex(int) const {
    return Need(_gameController->RunnerConfiguration->CheckpointConfig).CheckpointRewards;
}

std::optional<CheckpointReward> CheckpointRewardController::GetCheckpointRewardForIndex(int blockIndex) const {
    const RunnerStateData& run = *_gameController->RunnerStateData;
    if (run.IsMainTutorialDone && !run.IsTutorialVaultPickedUp) return VaultCheckpointReward;

    const auto& rewards = GetCheckpointRewardsForIndex(blockIndex);
    // The lower bound covers a list shorter than what is held back: 6 rewards less 4 leave 2,
    // while 3 less 4 leave none instead of a negative count.
    const auto offered = rewards | std::views::take(std::max<int>(std::ssize(rewards) - HeldBackRewards(run), 0));
    float total = 0;
    for (const CheckpointReward& reward : offered) total += reward.Probability;

    // Probabilities are weights and need not add up to 1. With weights 1 and 3 and a random 0.5,
    // draw goes 2, 1, -2 and the second reward wins.
    float draw = total * Engine::Random::Value();
    for (const CheckpointReward& reward : offered) {
        draw -= reward.Probability;
        if (draw <= 0) return reward;
    }
    // Reached with nothing on offer, or if rounding leaves draw just above zero.
    return std::nullopt;
}

} // namespace Korvalen::Brisklane
