#pragma once

#include "foundation/json/JsonRecord.h"

#include <memory>

namespace Korvalen::Brisklane::Config {

/// What one continue costs. Past the last step, that step repeats.
struct SaveMeStep {
    bool WatchVideo = false;
    int Price = 0; // dynamite
    Json::Text IapId;

    JSON_RECORD(SaveMeStep);
};

/// One power-up's weight in the draw of a single booster.
struct SaveMeBackendSingleBoosterFrequencyConfig {
    Json::Text Booster;
    float Weight = 0;

    JSON_RECORD(SaveMeBackendSingleBoosterFrequencyConfig);
};

/// The power-ups that come with a continue, by name.
struct SaveMeBackendBoostersConfig {
    bool DisableFreeText = false;
    bool DisableMultipleBoosters = false;
    bool DisableSingleBooster = false;
    Json::List<std::string> MultipleBoostersCombination;
    Json::List<std::string> FallbackMultipleBoostersCombination;
    Json::List<SaveMeBackendSingleBoosterFrequencyConfig> SingleBoostersFrequency;

    JSON_RECORD(SaveMeBackendBoostersConfig);
};

/// Tuning of the offer to continue after a crash.
struct SaveMeBackendConfig {
    Json::List<SaveMeStep> SaveMeStepsConfig;
    bool ContinueRunLocalizedTextEnabled = false;
    float SaveMeTimer = 0; // seconds; 0 keeps the default
    bool DisableSaveMeDynamites = true;
    std::optional<int> NumberOfSaveMeBeforeTutorial; // none: never
    std::shared_ptr<SaveMeBackendBoostersConfig> BoostersConfig;

    JSON_RECORD(SaveMeBackendConfig);
};

/// When the purchase of unlimited continues is offered.
struct InfiniteSaveMeIAPConfig {
    bool IsInfiniteSaveMeActive = false;
    bool ShowRemoveAds = false;
    int RunIndexActivation = 0;
    int ShowInterval = 0;

    JSON_RECORD(InfiniteSaveMeIAPConfig);
};

} // namespace Korvalen::Brisklane::Config
