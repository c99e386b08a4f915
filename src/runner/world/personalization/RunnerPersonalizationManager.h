#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "foundation/Enterprise.h"
#include "runner/world/personalization/PersonalizedRunFunction.h"
#include <map>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class IPreferences;

} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class TutorialManager;

namespace Config {
struct GameBackendConfiguration;
struct RunPersonalizationConfig;
struct SpeedLevelAmountFunction;
} // namespace Config

/// What analytics learn of a finished endless run.
struct PersonalizedRunReport {
    int64_t RunDurationUntilFirstCrash = 0;
    std::string CharacterId;
    std::string WorldId;
    int64_t Multiplier = 0;
    int64_t Score = 0;
    std::string FinishType;
    /// The measurements before this run.
    std::string WeightedRunDurations;
    /// -1 for a run that was not measured.
    float AdjustedRunDuration = -1;
    float Skill = 0;
    float MaxAverageRunDuration = 0;
    bool Canceled = false;
    bool UsedCanceled = false;
    int RunSeq = 0;
    int RunFin = 0;
};

/// Estimates the player's skill from the length of recent endless runs, and tunes the next ones to it.
class RunnerPersonalizationManager : public Engine::Trackable {
public:
    static constexpr const char* RunDurationMeasurementsKey = "RunDurationMeasurements";
    static constexpr const char* RunDurationMaxAverageKey = "RunDurationMaxAverage";
    static constexpr int MaximumNumberOfAllowedSpeedPersonalizationMeasurements = 10;

    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<IPreferences> Preferences;
    Dep<Brisklane::TutorialManager> TutorialManager;

    // The settings in force, for others to read
    float CurrentWeightPower = 1;
    float CurrentSkillLevelMaxValueForOptionalLevelBlocks = -1;
    float CurrentArtificialOptionalLevelBlockFailRate = 0;
    IncludeExitedRunsInAverageBehavior CurrentIncludeExitedRunsInAverageBehavior{};
    bool CurrentCalculateSkillBasedOnMaxAverage = false;
    bool CurrentInterpolateBeforeApplyingWeightPower = false;
    bool AllowDravosShuffle = true;
    /// The most level blocks that a stage of each speed may last; -1 leaves it as it is.
    std::map<int, int> CurrentSpeedPersonalizationLevelSpeedSetting{{12, -1}, {14, -1}, {16, -1},
                                                                    {18, -1}, {20, -1}, {22, -1}};
    /// Seconds.
    float MaxAverageRunDuration = 0;
    float LastMeasuredRunDuration = 0;
    /// The latest from the backend, which may not be in force yet.
    std::shared_ptr<Config::RunPersonalizationConfig> RunPersonalizationBackendConfig;

    /// The manager that was initialised last; before that, one with the defaults.
    static RunnerPersonalizationManager& Current();
    static IncludeExitedRunsInAverageBehavior ParseIncludeExitedRunsInAverageBehavior(std::string_view value);

    void Init();
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    /// Puts a new configuration in force and works the stage lengths out; for the start of a run.
    void UpdateCurrentSpeedPersonalizationGroup();

    bool IsRunnerPersonalizationActive() const { return _skillFunction.IsValid(); }
    bool IsSpeedPersonalizationAllowedForSpeed(int speed);
    /// From 0 to 1. The first answer holds until `ResetCachedSkillValue`.
    float GetSkillValue(bool useMaxAverageValue);
    void ResetCachedSkillValue();

    std::string GetRunDurationMeasurements() const;
    /// None without measurements.
    std::optional<float> GetAverageRunDurationForLastNRuns() const;
    float DebugGetAverageRunDurationForLastNRunsCached();
    /// Stores the seconds of one more run.
    void RecalculateAverageRunDurationForLastNRuns(float runDuration);
    void TryUpdateMaxAverageRunDuration();
    void AddSpeedPersonalizationEvent(const PersonalizedRunReport& report) const;

private:
    void ApplyConfiguration(const Config::RunPersonalizationConfig& config);
    int CalculateLevelCount(const Config::SpeedLevelAmountFunction& function);
    std::vector<float> ReadMeasurements() const;

    bool _newConfigPending = false;
    bool _sentException = false;
    std::string _id;
    PersonalizedRunFunction _skillFunction;
    PersonalizedRunFunction _adjustedRunDurationFunction;
    bool _adjustsByAverage = false;
    float _initialSkillValue = 1;
    int _numberOfRunsToAverage = 5;
    float _ignoreAfterSkillValue = -1;
    std::optional<float> _cachedSkillValue;
    std::optional<float> _cachedAverageRunDuration;
};

} // namespace Korvalen::Brisklane
