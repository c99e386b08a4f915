#pragma once

#include "engine/assets/Assets.h"
#include "runner/kinematics/route/RunnerPathState.h"

#include <string>

namespace Korvalen::Brisklane {

/// How strong a policy-driven runner plays: the chance that it takes a worse action than the best.
enum class RunnerPathBotStrength { Smart, Normal, Dummy };

namespace RunnerPathBotStrengthUtility {

/// Any value outside the enumeration plays as `Smart`.
RunnerPathBotStrength Normalize(RunnerPathBotStrength strength);
float GetDefaultOptionalActionChance(RunnerPathBotStrength strength);
/// The strength's chance, clamped to [0, 1].
float GetOptionalActionChance(RunnerPathBotStrength strength, float smartOptionalActionChance,
                              float normalOptionalActionChance, float dummyOptionalActionChance);

} // namespace RunnerPathBotStrengthUtility

/// The settings of route training and the bots' chances of a worse action. The running game reads only the chances,
/// the arena bots' diagnostics switch and the trace filter; the rest serves the trainer.
class GlobalRunnerPathTrainingConfig : public Engine::Asset {
public:
    static constexpr float MinimumSimulationSpeed = 0.0001f;
    /// Bumped with every change to how a policy-driven runner moves: it makes every trained policy stale.
    static constexpr int KinematicsRevision = 3;

    float DefaultTrainingSimulationSpeed = 2;
    float TimingWaitSimulationSpeed = 10;
    int SavePolicyEveryRuns = 25;
    int ProgressBucketCount = 15;
    int TimingPhaseSampleCount = 6;
    /// Seconds.
    float TimingPeriodSeconds = 6;
    bool EnableLogs = false;
    bool EnableKinematicsTrace = false;
    bool EnableCollisionTrace = false;
    bool EnableOABotRuntimeDiagnostics = false;
    /// -1 traces any.
    int TraceProgressBucket = -1;
    int TraceLane = -1;
    float SmartOptionalActionChance = 0;
    float NormalOptionalActionChance = 0.15f;
    float DummyOptionalActionChance = 0.85f;

    /// The number of trigger buckets: triggered or not.
    static int TriggerBucketCount() { return 2; }

    float GetOptionalActionChance(RunnerPathBotStrength strength) const;
    /// The first setting that cannot work, in the order of the fields.
    bool IsValid(std::string& error) const;
    /// What a new policy of a block with that many lanes starts with; timed-obstacle buckets come later.
    RunnerPathPolicyDimensions CreatePolicyDimensions(int laneCount) const;
    /// Brings every value into its range, as the asset's editing does.
    void Normalize();
    /// What a policy trained on a block of this layout signature, under these settings, is to be stamped with.
    std::string TrainingSignatureOf(const std::string& layoutSignature) const;
};

} // namespace Korvalen::Brisklane
