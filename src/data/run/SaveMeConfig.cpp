/*
 * Registers the fields of the save-me assets with the engine's description macros and turns the
 * backend's booster names into pick-up types.
 */
#include "data/run/SaveMeConfig.h"

#include "engine/assets/Describe.h"
#include "engine/core/Error.h"

namespace Korvalen::Brisklane {

DESCRIBE(SaveMeOption) {
    FIELD(ShowWatchVideo);
    FIELD(SaveMePrice);
}

DESCRIBE(GlobalSaveMeConfig, Engine::Asset) {
    FIELD(ContinueRunLocalizedTextEnabled);
    FIELD(DefaultTimerDuration);
    FIELD(DisableDynamites);
    FIELD(NumberOfCrashesBeforeTutorial);
    FIELD(DefaultOptions);
    FIELD(BoostersRevealDelayDuration);
    FIELD(TotalMultipleBoostersCombination);
    FIELD(MinSingleBoostersFrequency);
}

// The match is exact and case-sensitive: "doubleCoins" gives DoubleCoins, while "DoubleCoins" or
// an empty name throws. A new booster needs its own line here before the backend may send it.
PickupBoostType SaveMeBoostTypes::GetBoostType(std::string_view name) {
    if (name == "plane") return PickupBoostType::Plane;
    if (name == "helmet") return PickupBoostType::Helmet;
    if (name == "magnet") return PickupBoostType::Magnet;
    if (name == "multiplier") return PickupBoostType::Multiplier;
    if (name == "doubleCoins") return PickupBoostType::DoubleCoins;
    throw Engine::ArgumentError("Unknown booster \"{}\"", name);
}

} // namespace Korvalen::Brisklane
