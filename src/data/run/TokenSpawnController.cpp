/*
 * Makes the random decision on whether a token appears.
 */
#include "data/run/TokenSpawnController.h"

#include "engine/core/math/Random.h"

namespace Korvalen::Brisklane {

bool TokenSpawnController::CanSpawn() const {
    // The draw comes last, so a controller that fails the earlier tests uses up no random number.
    // The test for more than 0 keeps a zero probability from passing on a draw of exactly 0.
    return Enabled && Pickup && SpawnProbability > 0 && Engine::Random::Value() <= SpawnProbability;
}

} // namespace Korvalen::Brisklane
