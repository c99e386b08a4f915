/*
 * Describes the boss fight controller as a component without fields whose callbacks do nothing.
 * Crashes, paid continues and the end of a run pass through without effect, and no jetpack landing
 * is ever reported.
 */
#include "runner/world/bossfight/BossFightController.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(BossFightController, Engine::Component) {}

void BossFightController::OnUpdate(float deltaTime) {}
void BossFightController::OnCrash() {}
void BossFightController::PayToContinue() {}
void BossFightController::EndRun() {}
void BossFightController::WillEndBossFightSequence() {}
void BossFightController::EndBossFightSequence() {}

bool BossFightController::IsPlayerLandingWithJetpack() const {
    return false;
}

} // namespace Korvalen::Brisklane
