/*
 * Adapts the subway's two entry hooks to an extraction run: the first tells the mode state and
 * then prepares the runner's descent along the active subway, the second records the entry in the
 * run's data.
 */
#include "runner/placeables/obstacles/ExtractionPoint.h"

#include "engine/assets/Describe.h"
#include "runner/GameController.h"
#include "runner/RunModeState.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

DESCRIBE(ExtractionPoint, Subway) {}

void ExtractionPoint::OnSubwayEntered() {
    GameController& game = Game();
    game.ModeState().OnExtractionPointEntered();
    // `CurrentActiveSubway` is dereferenced untested, so it must be set before this hook runs.
    game.CharacterPathKinematics->PrepareForSubwayDescend(game.CurrentActiveSubway->SubwayLength,
                                                          game.CurrentActiveSubway->Position());
}

bool ExtractionPoint::OnTunnelEntered() {
    Run().ExtractionPointEntered = true;
    ++Run().ExtractionPointCountPlayerEntered;
    return true;
}

} // namespace Korvalen::Brisklane
