/*
 * Describes the asset that holds the route-training settings and the bots' chances, and brings
 * loaded values into range. After an asset is read, the AfterRead hook calls Normalize on it, so
 * the other methods then work on clamped fields. IsValid checks the fields without changing them.
 * CreatePolicyDimensions and TrainingSignatureOf both draw on the bucket and phase counts: one
 * sizes a policy with them, the other hashes them into its stamp.
 */
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"

#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "engine/assets/Describe.h"
#include "engine/core/Enum.h"
#include "engine/core/math/Math.h"
#include "foundation/util/io/CryptoUtils.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(RunnerPathBotStrength, Smart, Normal, Dummy);

DESCRIBE(GlobalRunnerPathTrainingConfig, Engine::Asset) {
    FIELD(DefaultTrainingSimulationSpeed);
    FIELD(TimingWaitSimulationSpeed);
    FIELD(SavePolicyEveryRuns);
    FIELD(ProgressBucketCount);
    FIELD(TimingPhaseSampleCount);
    FIELD(TimingPeriodSeconds);
    FIELD(EnableLogs);
    FIELD(EnableKinematicsTrace);
    FIELD(EnableCollisionTrace);
    FIELD(EnableOABotRuntimeDiagnostics);
    FIELD(TraceProgressBucket);
    FIELD(TraceLane);
    FIELD(SmartOptionalActionChance);
    FIELD(NormalOptionalActionChance);
    FIELD(DummyOptionalActionChance);
    // Runs once the fields have been read, so hand-edited values such as a ProgressBucketCount of
    // 0 become usable (here 1) before the asset is used.
    type.AfterRead(
        [](GlobalRunnerPathTrainingConfig& config, const Engine::Node&, Engine::LoadContext&) { config.Normalize(); });
}

namespace RunnerPathBotStrengthUtility {

// The bounds follow the enumerators' values, 0 to 2. A strength added to the enumeration would
// turn into Smart here until the upper bound is raised. A stored value of 7, for example, comes
// back as Smart.
RunnerPathBotStrength Normalize(RunnerPathBotStrength strength) {
    const int value = static_cast<int>(strength);
    return value >= 0 && value <= 2 ? strength : RunnerPathBotStrength::Smart;
}

// These numbers repeat the initial values of the three chance fields in the class, so a change to
// one belongs in both. Smart and any value outside the enumeration share the default branch and
// get 0.
float GetDefaultOptionalActionChance(RunnerPathBotStrength strength) {
    switch (strength) {
    case RunnerPathBotStrength::Dummy: return 0.85f;
    case RunnerPathBotStrength::Normal: return 0.15f;
    default: return 0;
    }
}

float GetOptionalActionChance(RunnerPathBotStrength strength, float smartOptionalActionChance,
                              float normalOptionalActionChance, float dummyOptionalActionChance) {
    // Smart is the fallback, so an unknown strength needs no Normalize call first. The clamp below
    // covers callers that pass chances of their own: 1.3 becomes 1.
    const float chance = strength == RunnerPathBotStrength::Normal  ? normalOptionalActionChance
                         : strength == RunnerPathBotStrength::Dummy ? dummyOptionalActionChance
                                                                    : smartOptionalActionChance;
    return Math::Clamp01(chance);
}

} // namespace RunnerPathBotStrengthUtility

float GlobalRunnerPathTrainingConfig::GetOptionalActionChance(RunnerPathBotStrength strength) const {
    return RunnerPathBotStrengthUtility::GetOptionalActionChance(strength, SmartOptionalActionChance,
                                                                 NormalOptionalActionChance, DummyOptionalActionChance);
}

// The text is emptied first because the result is read from it: an empty error means valid. The
// chain stops at the first failure, so one call reports one problem.
bool GlobalRunnerPathTrainingConfig::IsValid(std::string& error) const {
    error.clear();
    if (DefaultTrainingSimulationSpeed <= 0)
        error = "DefaultTrainingSimulationSpeed must be greater than 0.";
    else if (TimingWaitSimulationSpeed <= 0)
        error = "TimingWaitSimulationSpeed must be greater than 0.";
    else if (SavePolicyEveryRuns < 1)
        error = "SavePolicyEveryRuns must be greater than 0.";
    else if (ProgressBucketCount < 1)
        error = "ProgressBucketCount must be greater than 0.";
    else if (TimingPhaseSampleCount < 1)
        error = "TimingPhaseSampleCount must be greater than 0.";
    else if (TimingPeriodSeconds <= 0)
        error = "TimingPeriodSeconds must be greater than 0.";
    else if (TriggerBucketCount() < 1)
        error = "RunnerPathTriggerBucket must define at least one value.";
    return error.empty();
}

// Uses the counts as they stand, without clamping, so Normalize should have run or IsValid have
// passed. The lane count comes from the caller and is not checked here.
RunnerPathPolicyDimensions GlobalRunnerPathTrainingConfig::CreatePolicyDimensions(int laneCount) const {
    return RunnerPathPolicyDimensions::Create(
        laneCount, ProgressBucketCount, TimingPhaseSampleCount, 1, TriggerBucketCount(),
        RunnerPathKinematicBuckets::LandingBucketCount, RunnerPathKinematicBuckets::VerticalBucketCount,
        RunnerPathKinematicBuckets::AirSwipeBucketCount, static_cast<int>(RunnerPathActions.size()));
}

// The result is a hash of one formatted text, so a change to its wording, order or number format
// alters the signature just as a changed setting does. Simulation speeds, save interval and trace
// switches are left out, and changing them keeps existing stamps matching.
std::string GlobalRunnerPathTrainingConfig::TrainingSignatureOf(const std::string& layoutSignature) const {
    // Only what shapes the policy: the block, the state space and the movement, not the bots' chances.
    return Enterprise::CryptoUtils::ComputeSha256(fmt::format("{} revision={} progress={} phases={} period={}",
                                                              layoutSignature, KinematicsRevision, ProgressBucketCount,
                                                              TimingPhaseSampleCount, TimingPeriodSeconds));
}

// The floors agree with the conditions in IsValid: 0.0001 passes the greater-than-0 tests and 1
// passes the count tests. If a floor is changed, the matching test has to be kept in step.
void GlobalRunnerPathTrainingConfig::Normalize() {
    DefaultTrainingSimulationSpeed = std::max(DefaultTrainingSimulationSpeed, MinimumSimulationSpeed);
    TimingWaitSimulationSpeed = std::max(TimingWaitSimulationSpeed, MinimumSimulationSpeed);
    SavePolicyEveryRuns = std::max(SavePolicyEveryRuns, 1);
    ProgressBucketCount = std::max(ProgressBucketCount, 1);
    TimingPhaseSampleCount = std::max(TimingPhaseSampleCount, 1);
    TimingPeriodSeconds = std::max(TimingPeriodSeconds, MinimumSimulationSpeed);
    // Negative values below -1 collapse to -1, the value that switches the filter off.
    TraceProgressBucket = std::max(TraceProgressBucket, -1);
    TraceLane = std::max(TraceLane, -1);
    SmartOptionalActionChance = Math::Clamp01(SmartOptionalActionChance);
    NormalOptionalActionChance = Math::Clamp01(NormalOptionalActionChance);
    DummyOptionalActionChance = Math::Clamp01(DummyOptionalActionChance);
}

} // namespace Korvalen::Brisklane
