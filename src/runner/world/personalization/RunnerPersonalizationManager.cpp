/*
 * Turns the durations of recent runs into an average, the average into a skill value, and either
 * of them into level counts per speed. The durations live in the preferences as one
 * semicolon-separated list, which is read again for each average, next to the highest average
 * reached so far. A backend configuration is only parked when it arrives;
 * `UpdateCurrentSpeedPersonalizationGroup` puts it in force and then fills the level counts. The
 * skill is cached on first use, so a newly stored run or a new configuration shows in it only
 * after `ResetCachedSkillValue`.
 */
#include "runner/world/personalization/RunnerPersonalizationManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "config/GameBackendConfiguration.h"
#include "engine/core/Static.h"
#include "engine/core/math/Math.h"
#include "engine/core/text/Format.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/logging/KvLog.h"
#include "foundation/util/BuildConfig.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/TutorialManager.h"
#include <fmt/ranges.h>
#include <numeric>
#include <sstream>

namespace Korvalen::Brisklane {

namespace {

// Marks a speed without a level count. `IsSpeedPersonalizationAllowedForSpeed` accepts every count
// from 0 up, so this has to stay negative.
constexpr int NotPersonalized = -1;

struct Managers {
    RunnerPersonalizationManager Default;
    Ref<RunnerPersonalizationManager> Initialized;
};

// Absent parameters become an empty list, which the function class treats as too few, so callers
// need no check of their own. A `ceiling` of 1 leaves the raw value undivided.
PersonalizedRunFunction MakeFunction(const Json::Text& type, const Json::List<double>& parameters, double ceiling,
                                     double min, double max) {
    return {parameters.value_or(std::vector<double>()), ceiling, type.value_or(""), min, max};
}

} // namespace

// Until `Init` has run, callers get an instance that answers from its field defaults: its skill
// function is invalid, so its skill is 1, and no speed has a level count.
RunnerPersonalizationManager& RunnerPersonalizationManager::Current() {
    Managers& managers = Engine::Static<Managers>();
    return managers.Initialized ? *managers.Initialized : managers.Default;
}

IncludeExitedRunsInAverageBehavior
RunnerPersonalizationManager::ParseIncludeExitedRunsInAverageBehavior(std::string_view value) {
    using enum IncludeExitedRunsInAverageBehavior;
    // Any text other than the two names tested here means that exited runs are included.
    if (value == "never") return NeverIncludeExitedRuns;
    return value == "onlyExceedingAverage" ? IncludeExitedRunsIfExceedingAverageRunDuration : AlwaysIncludeExitedRuns;
}

void RunnerPersonalizationManager::Init() {
    Engine::Static<Managers>().Initialized = this;
    // Runs before any configuration is applied, so this first average spans the default of 5 runs.
    TryUpdateMaxAverageRunDuration();
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this,
                                                                        &RunnerPersonalizationManager::OnGridUpdate);
}

void RunnerPersonalizationManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    // Holds the configuration without applying it, so an update that arrives during a run leaves
    // the settings of that run alone. A missing `ConfigKv` clears the held configuration.
    RunPersonalizationBackendConfig =
        configuration.ConfigKv ? configuration.ConfigKv->RunPersonalizationConfig : nullptr;
    _newConfigPending = true;
}

void RunnerPersonalizationManager::UpdateCurrentSpeedPersonalizationGroup() {
    // The local shared pointer keeps the configuration alive to the end of this method, even if
    // `OnGridUpdate` replaces the member meanwhile.
    const auto config = RunPersonalizationBackendConfig;
    // Applied once per update; later calls skip this and only work the level counts out again from
    // the newest measurements.
    if (std::exchange(_newConfigPending, false) && config) ApplyConfiguration(*config);

    auto& levelCounts = CurrentSpeedPersonalizationLevelSpeedSetting;
    // Clears every speed first, so one that the configuration no longer mentions does not keep the
    // count of an earlier call.
    for (auto& [speed, count] : levelCounts) count = NotPersonalized;
    if (!config || !config->SpeedLevelAmountFunctions) return;

    for (const Config::SpeedLevelAmountFunction& function : *config->SpeedLevelAmountFunctions) {
        // The `contains` test keeps the index operator from adding speeds to the map. If two
        // functions name the same speed, the later one wins.
        if (function.Parameters && levelCounts.contains(function.Speed))
            levelCounts[function.Speed] = CalculateLevelCount(function);
    }
}

void RunnerPersonalizationManager::ApplyConfiguration(const Config::RunPersonalizationConfig& config) {
    _id = config.Id.value_or("");
    _skillFunction =
        MakeFunction(config.SkillFunctionType, config.SkillFunctionParameters, config.NormalizationCeiling, 0, 1);
    // Clamped because `GetSkillValue` returns this value directly, without the limits of a
    // function.
    _initialSkillValue = Math::Clamp01(config.InitialSkillLevel);
    _ignoreAfterSkillValue = config.IgnoreAfterSkillValue;
    // At least 1, since the average divides by it, and at most 10, since no more durations are
    // stored.
    _numberOfRunsToAverage =
        std::clamp(config.NumberOfRunsToAverage, 1, MaximumNumberOfAllowedSpeedPersonalizationMeasurements);

    AllowDravosShuffle = config.UseDravosShuffle;
    // A negative power stands for the neutral 1; 0 is kept as given.
    CurrentWeightPower = config.WeightPower < 0 ? 1 : config.WeightPower;
    CurrentSkillLevelMaxValueForOptionalLevelBlocks = config.SkillLevelMaxValueForOptionalLevelBlocks;
    CurrentArtificialOptionalLevelBlockFailRate = config.ArtificialOptionalLevelBlockFailRate;
    CurrentIncludeExitedRunsInAverageBehavior =
        ParseIncludeExitedRunsInAverageBehavior(config.IncludeExitedRunsInAverageBehavior.value_or(""));
    CurrentCalculateSkillBasedOnMaxAverage = config.CalculateSkillBasedOnMaxAverage;
    CurrentInterpolateBeforeApplyingWeightPower = config.InterpolateBeforeApplyingWeightPower;

    const auto& adjustment = config.AdjustedRunDurationFunctionConfig;
    _adjustsByAverage = adjustment && adjustment->Input == "averageOrAvgMaxRunDuration";
    // Reset first, so that a configuration without an adjustment switches off the one before it,
    // and durations are then stored unscaled.
    _adjustedRunDurationFunction = {};
    if (adjustment) {
        _adjustedRunDurationFunction = MakeFunction(adjustment->SkillFunctionType, adjustment->SkillFunctionParameters,
                                                    1, adjustment->Min, adjustment->Max);
    }
}

int RunnerPersonalizationManager::CalculateLevelCount(const Config::SpeedLevelAmountFunction& function) {
    // The average is the default input, for any `Input` other than the two names below.
    std::optional<float> input = GetAverageRunDurationForLastNRuns();
    if (function.Input == "skill") input = GetSkillValue(CurrentCalculateSkillBasedOnMaxAverage);
    // Only the inputs taken from durations can stop here, as the skill has a value even without
    // measurements. The maximum average is chosen after this test, so it too needs at least one
    // measurement.
    if (!input) return NotPersonalized;
    if (function.Input == "maxAverageRunDuration") input = MaxAverageRunDuration;

    // The accepted range includes `IgnoreBefore` and excludes `IgnoreAfter`. With 30 and 60, an
    // input of 30 or 59.9 gets a count, while 29.9 and 60 do not. A negative limit is off.
    if (function.IgnoreAfter >= 0 && *input >= function.IgnoreAfter) return NotPersonalized;
    if (function.IgnoreBefore >= 0 && *input < function.IgnoreBefore) return NotPersonalized;
    return Math::ToInt(
        MakeFunction(function.Type, function.Parameters, 1, function.Min, function.Max).CalculateValue(*input));
}

bool RunnerPersonalizationManager::IsSpeedPersonalizationAllowedForSpeed(int speed) {
    const bool isStageSpeed = speed >= 12 && speed <= 24 && speed % 2 == 0;
    // The exchange comes last, so only a speed that is really reported uses up the single report
    // of this manager. The report does not decide the answer: 15 is reported, then refused below
    // because the map has no entry for it.
    if (!isStageSpeed && BuildConfig::IsProdOrDevel && !std::exchange(_sentException, true)) {
        KvLog::Report.NotifyException(
            Engine::ArgumentError("Handled: IsSpeedPersonalizationAllowedForSpeed: invalid speed: {}", speed));
    }
    const auto count = CurrentSpeedPersonalizationLevelSpeedSetting.find(speed);
    return count != CurrentSpeedPersonalizationLevelSpeedSetting.end() && count->second >= 0;
}

// The skill is 1 when the function is invalid, or when there are no measurements and the run
// tutorial is done. Before that, a player without measurements gets the configured initial skill.
float RunnerPersonalizationManager::GetSkillValue(bool useMaxAverageValue) {
    if (_cachedSkillValue) return *_cachedSkillValue;

    float skill = 1;
    if (_skillFunction.IsValid()) {
        if (const auto average = GetAverageRunDurationForLastNRuns())
            skill = static_cast<float>(
                _skillFunction.CalculateValue(useMaxAverageValue ? MaxAverageRunDuration : *average));
        else if (!TutorialManager->IsRunTutorialDone())
            skill = _initialSkillValue;
    }
    // From this threshold on, the skill counts as full. With 0.8, a skill of 0.85 becomes 1 and
    // 0.79 stays; 0 or less turns the rule off.
    if (_ignoreAfterSkillValue > 0 && skill >= _ignoreAfterSkillValue) skill = 1;
    return _cachedSkillValue.emplace(skill);
}

void RunnerPersonalizationManager::ResetCachedSkillValue() {
    _cachedSkillValue.reset();
    _cachedAverageRunDuration.reset();
}

std::string RunnerPersonalizationManager::GetRunDurationMeasurements() const {
    return Preferences->GetString(RunDurationMeasurementsKey);
}

std::vector<float> RunnerPersonalizationManager::ReadMeasurements() const {
    std::vector<float> durations;
    std::istringstream stored(GetRunDurationMeasurements());
    for (std::string piece; std::getline(stored, piece, ';');) {
        const auto duration = Engine::TryParseFloat(piece);
        // Pieces that are no finite number are dropped, because a single NaN or infinity would
        // spoil every average that includes it.
        if (duration && std::isfinite(*duration)) durations.push_back(*duration);
    }
    return durations;
}

std::optional<float> RunnerPersonalizationManager::GetAverageRunDurationForLastNRuns() const {
    const std::vector<float> durations = ReadMeasurements();
    if (durations.empty()) return std::nullopt;
    // New durations are appended, so the latest are at the end. With 40, 50 and 60 stored and 2
    // runs to average, the result is (50 + 60) / 2 = 55.
    const int count = std::min(_numberOfRunsToAverage, static_cast<int>(durations.size()));
    return std::accumulate(durations.end() - count, durations.end(), 0.0f) / count;
}

float RunnerPersonalizationManager::DebugGetAverageRunDurationForLastNRunsCached() {
    // Without measurements, 0 is cached and holds until `ResetCachedSkillValue`. The skill
    // calculation does not read this cache.
    if (!_cachedAverageRunDuration) _cachedAverageRunDuration = GetAverageRunDurationForLastNRuns().value_or(0);
    return *_cachedAverageRunDuration;
}

void RunnerPersonalizationManager::RecalculateAverageRunDurationForLastNRuns(float runDuration) {
    // The factor comes from the runs before this one, as the new duration is not stored yet. A run
    // of 50 seconds with a factor of 1.2 is stored as 60.
    if (_adjustedRunDurationFunction.IsValid()) {
        const bool useMax = CurrentCalculateSkillBasedOnMaxAverage;
        const float average = useMax ? MaxAverageRunDuration : GetAverageRunDurationForLastNRuns().value_or(0);
        runDuration *= _adjustedRunDurationFunction.CalculateValue(_adjustsByAverage ? average : GetSkillValue(useMax));
    }
    LastMeasuredRunDuration = runDuration;

    std::vector<float> durations = ReadMeasurements();
    durations.push_back(runDuration);
    // The oldest go first. With 10 stored, the new one makes 11 and the front one is dropped.
    while (durations.size() > MaximumNumberOfAllowedSpeedPersonalizationMeasurements)
        durations.erase(durations.begin());
    // The separator must match the one that `ReadMeasurements` splits at.
    Preferences->Set(RunDurationMeasurementsKey, fmt::format("{}", fmt::join(durations, ";")));
    // Has to follow the write, since it reads the list back from the preferences.
    TryUpdateMaxAverageRunDuration();
}

void RunnerPersonalizationManager::TryUpdateMaxAverageRunDuration() {
    const auto average = GetAverageRunDurationForLastNRuns();
    if (!average) return;

    // Starts from the stored maximum and only ever raises it. With 48 stored, an average of 55 is
    // written as the new maximum, while 40 leaves 48 in force.
    MaxAverageRunDuration = Preferences->GetFloat(RunDurationMaxAverageKey);
    if (*average <= MaxAverageRunDuration) return;
    MaxAverageRunDuration = *average;
    Preferences->Set(RunDurationMaxAverageKey, MaxAverageRunDuration);
}

void RunnerPersonalizationManager::AddSpeedPersonalizationEvent(const PersonalizedRunReport& report) const {
    // The id is that of the configuration in force when the event is sent; all other values come
    // from the report.
    const Config::SpeedPersonalizationBqEventCustomData data{.Id = _id,
                                                             .ResAdjusted = report.AdjustedRunDuration,
                                                             .Skill = report.Skill,
                                                             .WeightedResList = report.WeightedRunDurations,
                                                             .Canceled = report.Canceled,
                                                             .UsedCancel = report.UsedCanceled,
                                                             .RunSeqNum = report.RunSeq,
                                                             .RunFinNum = report.RunFin,
                                                             .MaxAvgRunDur = report.MaxAverageRunDuration};
    BigQueryEventBuilder::Create("run", "finish-personalized")
        .SetElapsedTime(report.RunDurationUntilFirstCrash)
        .SetP1(report.CharacterId)
        .SetP2(report.WorldId)
        .SetP3(report.Multiplier)
        .SetP4(report.Score)
        .SetP5(report.FinishType)
        .SetCustomData(Json::Serialize(data))
        .Add();
}

} // namespace Korvalen::Brisklane
