#pragma once

#include "data/run/PickupBoostType.h"
#include "engine/assets/Assets.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

/// What one continue of a run costs.
struct SaveMeOption {
    bool ShowWatchVideo = false;
    /// Dynamite.
    int SaveMePrice = 0;
    /// The pack to propose when dynamite is short.
    std::optional<std::string> IapId;
};

/// The built-in settings of the offer to continue after a crash. Times are seconds.
struct GlobalSaveMeConfig : Engine::Asset {
    bool ContinueRunLocalizedTextEnabled = false;
    float DefaultTimerDuration = 3;
    bool DisableDynamites = true;
    int NumberOfCrashesBeforeTutorial = -1;
    std::vector<SaveMeOption> DefaultOptions;
    float BoostersRevealDelayDuration = 0;
    /// The length that a backend's combination of boosters must have.
    int TotalMultipleBoostersCombination = 0;
    /// The fewest single boosters that the backend must weigh.
    int MinSingleBoostersFrequency = 0;
};

/// The settings in force, from the defaults or the backend.
struct SaveMeConfig {
    bool ContinueRunLocalizedTextEnabled = false;
    float TimerDuration = 0;
    bool DisableDynamites = false;
    int NumberOfCrashesBeforeTutorial = 0;
    /// One for each continue of a run; the last repeats.
    std::vector<SaveMeOption> Options;
    /// Of the backend's section; -1 for the defaults.
    int Hash = -1;
    bool AreBoostersEnabled = false;
    bool DisableMultipleBoosters = false;
    bool DisableSingleBooster = false;
    std::vector<PickupBoostType> MultipleBoostersCombination;
    std::vector<PickupBoostType> FallbackMultipleBoostersCombination;
    std::map<PickupBoostType, float> SingleBoostersFrequency;
    bool DisableBoostersFreeText = false;
    /// It came from the backend.
    bool IsBe = false;
};

/// The boosters that come with one offer.
struct SaveMeBoostersData {
    bool AreBoostersEnabled = false;
    bool IsFreeTextDisabled = false;
    bool CanUseMultipleBoosters = false;
    PickupBoostType SingleBooster{};
    std::vector<PickupBoostType> MultipleBoosters;
};

namespace SaveMeBoostTypes {
/// The power-up behind one of the backend's booster names. Throws ArgumentError for any other text.
PickupBoostType GetBoostType(std::string_view name);
} // namespace SaveMeBoostTypes

} // namespace Korvalen::Brisklane
