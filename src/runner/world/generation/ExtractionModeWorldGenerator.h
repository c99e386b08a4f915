#pragma once

#include "data/modes/ExtractionModeLiveOps.h"
#include "runner/world/generation/SpecialModeGeneratorController.h"

namespace Korvalen::Brisklane {



/// Lays out an extraction run: three stages of turns, each of which ends in an extraction point.
class ExtractionModeWorldGenerator : public AbstractSpecialModeWorldGenerator {
public:
    /// The track is generated ahead, and may be a stage further.
    ExtractionModeStage PlayerCurrentStage() const { return _playerCurrentStage; }
    /// How far it is to the next extraction point, from 0 to 1.
    float GetPlayerExtractingProgress() const;

private:
    ExtractionModeStage _playerCurrentStage = ExtractionModeStage::Stage1;
};

} // namespace Korvalen::Brisklane
