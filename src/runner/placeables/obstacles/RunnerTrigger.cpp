/*
 * Tells the game that a collidable has passed a gate and plays the gate's sounds. The proxy may
 * replace the template's trigger type during placement, and that type then decides both what is
 * reported and whether the gate may be cleared. A finish line adds a second sound when the run
 * mode calls the run won.
 */
#include "runner/placeables/obstacles/RunnerTrigger.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

DESCRIBE(RunnerTriggerProxyReference, ObstacleProxyReference) {
    FIELD(Trigger);
}

DESCRIBE(RunnerTrigger, Obstacle) {
    FIELD(Trigger);
    FIELD(AudioEventOnTrigger);
}

DESCRIBE(FinishLine, RunnerTrigger) {
    FIELD(AudioEventOnCrossed);
}

void RunnerTriggerProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                          Vector3 characterPosition) const {
    ObstacleProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    if (Trigger) Engine::Need(Engine::CastTo<RunnerTrigger>(&placeable)).Trigger = *Trigger;
}

const std::type_info& RunnerTrigger::CorrespondingType() const {
    return typeid(RunnerTriggerProxyReference);
}

bool RunnerTrigger::DontClear() const {
    using enum RunnerTriggerType;
    constexpr std::array EndsOfRides{EndBoarding, EndWingsuit, EndCart, EndSwim, EndSpacesuit, EndBicycle};
    // EndCart is found once, so the answer is true; Tutorial is found zero times and gives false.
    return std::ranges::count(EndsOfRides, Trigger) > 0;
}

void RunnerTrigger::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    AudioEventOnTrigger.PlayOnPosition(&GetTransform());
    Game().OnRunnerTriggerEnter(Trigger, &collidable);
}

void FinishLine::OnCustomTriggerEnter(CollidableObject& collidable) {
    // The base reports the crossing first, so the win check below sees whatever that report
    // changed in the run.
    RunnerTrigger::OnCustomTriggerEnter(collidable);
    if (Run().RunMode->IsWonAtFinishLine(Run())) AudioEventOnCrossed.PlayOnPosition(&GetTransform());
}

} // namespace Korvalen::Brisklane
