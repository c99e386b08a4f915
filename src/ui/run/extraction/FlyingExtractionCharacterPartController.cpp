/*
 * Remembers the run and the part type of a flight, and raises that part's UI counter in the run's
 * state when the flight reaches the bar.
 */
#include "ui/run/extraction/FlyingExtractionCharacterPartController.h"

#include "data/run/RunnerStateData.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(FlyingExtractionCharacterPartController, FlyingPickupController) {}

void FlyingExtractionCharacterPartController::SetAndPlay(const Flight& flight, RunnerStateData& run,
                                                         ExtractionCharacterPartType partType) {
    // Stored before the base starts the flight, so that an arrival can't count for an earlier
    // flight's run or type.
    _runnerStateData = &run;
    _characterPartType = partType;
    FlyingPickupController::SetAndPlay(flight);
}

void FlyingExtractionCharacterPartController::OnBarReached() {
    switch (static_cast<int>(_characterPartType)) {
    case 0: ++_runnerStateData->ExtractionCharacterPartType0CollectedUi; break;
    case 1: ++_runnerStateData->ExtractionCharacterPartType1CollectedUi; break;
    default: throw Engine::NotSupportedError("The HUD counts no such character part");
    }
}

} // namespace Korvalen::Brisklane
