// Prepares a route policy the size of an obstacle arena's for the path agent and for the arena bots, and prints how
// long each took and how much memory the process holds: it must stay at a few MB, since the dense table of such a
// policy would hold over a hundred million edges.

#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathBlockPolicy.h"

#include <chrono>
#include <fmt/core.h>
#include <fstream>
#include <string>

namespace {

using namespace Korvalen::Brisklane;

// Reads the resident size that Linux reports in kB: `VmRSS: 20480 kB` gives 20. `std::stod` skips
// the blanks before the number and stops at the unit. Where the file or the line is absent, the
// answer is 0.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Every grounded state runs on to the next boundary, or changes lane where the count allows, and the last boundary
/// ends the block: about as many edges as training leaves on such a block.
void Fill(RunnerPathBlockPolicy& policy, int wantedEdges) {
    const RunnerPathPolicyDimensions d = policy.GetSerializedDimensions();
    const auto edge = [&](const RunnerPathState& from, RunnerPathAction action) {
        // Each state owns a run of `ActionCount` consecutive indices, one for each action. With 5
        // actions, action 2 of state 7 has index 7 * 5 + 2 = 37.
        return RunnerPathBlockPolicy::GetStateIndex(d, from) * d.ActionCount + static_cast<int>(action);
    };
    // The first round gives each state its edge for staying in lane, and the second adds changes
    // to the right. The wanted count must cover the whole first round, or the last boundary, which
    // comes at its end, would lack its terminal edges.
    for (int round = 0; round < 2; ++round) {
        for (int p = 0; p < d.ProgressBucketCount; ++p) {
            for (int lane = 0; lane < d.LaneCount; ++lane) {
                for (int phase = 0; phase < d.TimingPhaseBucketCount; ++phase) {
                    for (int timed = 0; timed < d.TimedObstacleBucketCount; ++timed) {
                        for (int trigger = 0; trigger < d.TriggerBucketCount; ++trigger) {
                            // Checked before each edge is added, so the list never grows past the
                            // wanted count.
                            if (std::ssize(policy.SerializedEdges) >= wantedEdges) return;
                            const RunnerPathState state{p, lane, phase, timed, trigger, 0, 0, 0};
                            if (p + 1 == d.ProgressBucketCount) {
                                // A terminal edge has no next state, hence the -1. It is written
                                // in the first round only, as the second would repeat it.
                                if (round == 0)
                                    policy.SerializedEdges.push_back({edge(state, RunnerPathAction::Stay),
                                                                      RunnerPathEdgeStatus::SuccessTerminal, -1});
                                continue;
                            }
                            RunnerPathState next = state;
                            next.ProgressBucket = p + 1;
                            RunnerPathAction action = RunnerPathAction::Stay;
                            if (round == 1) {
                                // The rightmost lane has no lane to its right: with 3 lanes, only
                                // lanes 0 and 1 get this edge.
                                if (lane + 1 >= d.LaneCount) continue;
                                action = RunnerPathAction::Right;
                                next.Lane = lane + 1;
                            }
                            policy.SerializedEdges.push_back({edge(state, action), RunnerPathEdgeStatus::Valid,
                                                              RunnerPathBlockPolicy::GetStateIndex(d, next)});
                        }
                    }
                }
            }
        }
    }
}

// The steady clock is not moved by changes to the system time, so a span cannot come out negative.
double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

int main() {
    constexpr int Lanes = 3;
    constexpr int TimedBuckets = 40;
    constexpr int StoredEdges = 30000;
    // Taken before the policy exists, as the base against which the later two readings are
    // compared.
    const double startMegabytes = ResidentMegabytes();

    RunnerPathBlockPolicy policy;
    policy.Name = "ArenaSized";
    const RunnerPathPolicyDimensions d = GlobalRunnerPathTrainingConfig().CreatePolicyDimensions(Lanes);
    policy.SerializedPolicyVersion = RunnerPathBlockPolicy::CurrentPolicyVersion;
    policy.SerializedLaneCount = d.LaneCount;
    policy.SerializedProgressBucketCount = d.ProgressBucketCount;
    policy.SerializedTimingPhaseBucketCount = d.TimingPhaseBucketCount;
    // The one dimension not taken from the training configuration. `d` keeps the configuration's
    // own count, so the dimensions are read back from the policy wherever the real size matters.
    policy.SerializedTimedObstacleBucketCount = TimedBuckets;
    policy.SerializedTriggerBucketCount = d.TriggerBucketCount;
    policy.SerializedLandingBucketCount = d.LandingBucketCount;
    policy.SerializedVerticalBucketCount = d.VerticalBucketCount;
    policy.SerializedAirSwipeBucketCount = d.AirSwipeBucketCount;
    policy.SerializedActionCount = d.ActionCount;
    policy.CoverageComplete = true;
    policy.SerializedTimedObstacleSignatures = RunnerPathBlockPolicy::CreateDefaultTimedObstacleSignatureRegistry(1);
    // Adds signatures numbered 1 to 39 to what the default registry supplies, in step with the 40
    // timed buckets declared above.
    for (int bucket = 1; bucket < TimedBuckets; ++bucket)
        policy.SerializedTimedObstacleSignatures.push_back({bucket, 0, 0});
    Fill(policy, StoredEdges);
    const RunnerPathPolicyDimensions dimensions = policy.GetSerializedDimensions();
    fmt::print("policy: {} lanes, {} x {} x {} buckets, {} timed buckets, {} stored edges, {} edges if dense\n",
               dimensions.LaneCount, dimensions.ProgressBucketCount, dimensions.TimingPhaseBucketCount,
               dimensions.TriggerBucketCount, dimensions.TimedObstacleBucketCount, policy.SerializedEdges.size(),
               dimensions.TableSize());
    // Read after filling and before any preparation, which separates the cost of the stored edges
    // from that of the runtime tables.
    const double filledMegabytes = ResidentMegabytes();

    std::string error;
    auto started = std::chrono::steady_clock::now();
    // Failure ends the benchmark with status 1 and the policy's own message, since later figures
    // would mean nothing without a prepared policy.
    if (!policy.TryPrewarmRuntimeRouteCache(Lanes, error)) {
        fmt::print("play: {}\n", error);
        return 1;
    }
    fmt::print("play: prepared with its route cache ({} routes) in {:.1f} ms\n",
               policy.GetRuntimeRouteCache(Lanes).Count(), Milliseconds(started));

    started = std::chrono::steady_clock::now();
    // The order matters: the table is built first, and preparing it for use is tried only if that
    // succeeded. The time printed covers both steps.
    if (!policy.TryRebuildOABotRuntimeTable(Lanes, error) || !policy.TryPrepareOABotRuntimeUse(Lanes, error)) {
        fmt::print("bots: {}\n", error);
        return 1;
    }
    fmt::print("bots: table of {} entries built and prepared in {:.1f} ms\n", policy.OABotRuntimeActionEntryCount(),
               Milliseconds(started));

    started = std::chrono::steady_clock::now();
    RunnerPathRuntimeActionSelection selection;
    int chosen = 0;
    for (int i = 0; i < 10000; ++i) {
        // The remainders spread the decisions over many grounded states: i = 100 asks for progress
        // 2, lane 1, phase 4, timed bucket 20 and trigger 0. The pattern repeats after 840 steps,
        // so each state is asked for about 12 times.
        const RunnerPathState state{i % 14, i % 3, i % 6, i % TimedBuckets, i % 2, 0, 0, 0};
        // The answer is added as 0 or 1, so `chosen` counts the decisions for which the table had
        // an action.
        chosen += policy.TryChooseOABotRuntimeActionFromTable(state, Lanes, RunnerPathBotStrength::Normal, 0.15f,
                                                              nullptr, nullptr, selection);
    }
    fmt::print("bots: 10000 decisions ({} chosen) in {:.1f} ms\n", chosen, Milliseconds(started));
    // The last figure is read only here, so it includes whatever the decisions left in memory as
    // well as both prepared forms.
    fmt::print("memory: {:.1f} MB at start, {:.1f} MB with the stored policy, {:.1f} MB prepared for both\n",
               startMegabytes, filledMegabytes, ResidentMegabytes());
    return 0;
}
