#pragma once

#include "ui/run/hud/FlyingPickupPool.h"

namespace Korvalen::Brisklane {

enum class ExtractionCharacterPartType;

/// A character part that flies to the extraction loot panel; the part's counter there rises when it arrives.
class FlyingExtractionCharacterPartController : public FlyingPickupController {
public:
    void SetAndPlay(const Flight& flight, RunnerStateData& run, ExtractionCharacterPartType partType);
    void OnBarReached() override;

private:
    Dep<RunnerStateData> _runnerStateData;
    ExtractionCharacterPartType _characterPartType{};
};

} // namespace Korvalen::Brisklane
