#pragma once

#include "engine/core/Ref.h"
#include "events/RunnerReskins.h"

namespace Korvalen::Brisklane {

/// Chooses the seasonal look of a run.
class RunnerReskinManager : public Engine::Trackable {
public:
    void Init();
    static RunnerReskins GetCurrentActiveReskin();
    static bool ShouldShowSportsGameplayReskins();
    static bool EnableMiniWorldFootballReskin();
    void UpdateReskinsAvailability();
    void IncreaseNumberOfRuns();
};

} // namespace Korvalen::Brisklane
