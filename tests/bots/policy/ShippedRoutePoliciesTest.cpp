/*
 * Walks the runtime table of each policy asset under "Policies" as a bot would, feeding every
 * chosen next state back in until a choice has none. The walks begin from each combination of
 * observed start, trigger bucket and lane. The first failed assertion ends the whole test, so
 * later policies then go unchecked.
 */
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using ShippedRoutePoliciesTest = EngineTest;

/// The arena's bots follow the table alone: from every start that training saw, Smart and without chance, it must lead
/// to the block's end with every step's next state in it.
TEST_F(ShippedRoutePoliciesTest, EachArenaTableLeadsFromEveryStartToTheEnd) {
    const std::vector<std::string> paths = Engine::Assets::List("Policies");
    // With no policies found, the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto& policy = Engine::Assets::Require<RunnerPathBlockPolicy>(path);
        const int lanes = policy.SerializedOABotRuntimeTableActiveLaneCount;
        std::string error;
        ASSERT_TRUE(policy.TryPrepareOABotRuntimeUse(lanes, error)) << error;
        for (const auto& seed : policy.SerializedObservedStartTimedObstacleBuckets) {
            for (int trigger = 0; trigger < policy.TriggerSuccessBucketCount; ++trigger) {
                for (int lane = 0; lane < lanes; ++lane) {
                    RunnerPathState state{0, lane, seed.TimingPhaseSample, seed.TimedObstacleBucket, trigger, 0, 0, 0};
                    for (int step = 0;; ++step) {
                        // The loop has no end condition of its own, so this bound catches a table
                        // that leads in a circle: with 10 progress buckets a walk may take at most
                        // 40 steps.
                        ASSERT_LT(step, policy.ProgressBucketCount() * 4) << "no end from " << state.Text();
                        RunnerPathRuntimeActionSelection selection;
                        ASSERT_TRUE(policy.TryChooseOABotRuntimeActionFromTable(
                            state, lanes, RunnerPathBotStrength::Smart, 0, nullptr, {}, selection))
                            << state.Text();
                        // A choice without a next state is the end of the walk, and the only way
                        // out that passes.
                        if (!selection.HasNextState) break;
                        state = selection.NextState;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace Korvalen::Brisklane
