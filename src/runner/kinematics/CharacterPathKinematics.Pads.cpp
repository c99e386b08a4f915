/*
 * Finds bouncy pads ahead of the runner during deterministic movement and applies the bounce of
 * the pad that was touched. A touched pad is stored as pending, and TryApplyPendingBouncyPad later
 * bounces, keeps or forgets it. The arc queries look ahead instead: they search the obstacle lists
 * for the nearest pad in the block and the runner's path, and report whether its trigger continues
 * or blocks the arc. Both public-looking queries rest on the same search, so they agree on which
 * pad is nearest.
 */
#include "runner/kinematics/CharacterPathKinematics.h"
#include "engine/core/Cast.h"
#include "runner/GameController.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

// Shared slack for comparing distances, so that rounding neither drops a pad on the block's edge
// nor swaps two pads that are equally far away.
constexpr float DistanceTolerance = AbstractCharacterPathKinematics::DeterministicPathDistanceTolerance;

} // namespace

// The pad is stored both here and through SetPendingRunnerPathBouncyPadBounce.
// OnBouncyPadTriggerExit clears both, so the two must be kept in step.
void CharacterPathKinematics::RegisterPendingBouncyPad(BouncyPad& pad) {
    _hasPendingForceJumpUp = true;
    _pendingForceJumpUpBouncyPad = &pad;
    _pendingForceJumpUpMultiplier = pad.JumpMultiplier;
    SetPendingRunnerPathBouncyPadBounce(&pad);
    if (CanLogRunnerPathBouncyPadDiagnostics())
        LogRunnerPathBouncyPadDiagnostic(
            fmt::format("bouncyPadPendingRegistered multiplier={:.3f}", pad.JumpMultiplier), &pad);
}

// Called after TryApplyPendingForceJumpUp has already cleared the pending flag. A result that may
// still succeed has to set it again, or the pad would never be retried; success or a final refusal
// forgets the pad.
bool CharacterPathKinematics::TryApplyPendingBouncyPad() {
    BouncyPad* pad = _pendingForceJumpUpBouncyPad.Get();
    if (!pad) return false;
    RunnerPathBouncyPadBounceStatus status;
    if (TryApplyPendingRunnerPathBouncyPadBounce(pad, true, status)) {
        _pendingForceJumpUpBouncyPad = nullptr;
        OnJumpUp.Raise();
        return true;
    }
    if (IsRecoverableRunnerPathBouncyPadBounceStatus(status)) {
        // Tried again after the next slice or frame, until the trigger is reached or the jump comes down.
        _hasPendingForceJumpUp = true;
        return false;
    }
    _pendingForceJumpUpBouncyPad = nullptr;
    return false;
}

// Sorts out pads that cannot matter: inactive ones, those outside the block, those not ahead of
// the runner, and those beside its path. The null check also covers placeables that are no
// BouncyPad.
bool CharacterPathKinematics::CanConsiderRunnerPathBouncyPadPassiveContinuation(const BouncyPad* pad, float blockMinZ,
                                                                                float blockMaxZ, float laneMinX,
                                                                                float laneMaxX) const {
    if (!pad || !pad->Owner().IsActiveInHierarchy()) return false;
    const float triggerZ = GetRunnerPathBouncyPadTriggerZ(*pad);
    if (triggerZ < blockMinZ - DistanceTolerance || triggerZ > blockMaxZ + DistanceTolerance) return false;
    float distance = 0;
    // Written as a negation so that a NaN distance is rejected too.
    if (!TryGetRunnerPathBouncyPadTriggerPathDistance(pad, distance) || !(distance > DistanceTolerance)) return false;
    const float halfWidth = GetRunnerPathBouncyPadHalfWidth(*pad);
    const float padX = pad->Position().x;
    // Touching edges count as overlap. A pad at x 2 with half width 0.5 covers 1.5 to 2.5, so a
    // path from -0.4 to 0.4 misses it, while one from 1 to 1.5 meets it.
    return padX + halfWidth >= laneMinX && padX - halfWidth <= laneMaxX;
}

// Returns true for a blocked pad as well, with an UnsafeContact outcome and blocksArcContinuation
// set. False means that no pad was found or that the search could not run, and the outputs then
// stay at their cleared values.
bool CharacterPathKinematics::TryGetNearestRunnerPathBouncyPadArcEvent(
    const Brisklane::LevelBlockBehaviour* block, RunnerPathDeterministicVerticalArcOutcome& outcome,
    BouncyPad*& nearestPad, bool& blocksArcContinuation) {
    outcome = {};
    nearestPad = nullptr;
    blocksArcContinuation = false;
    float startZ = 0, endZ = 0;
    RunnerPathDeterministicVerticalArcType arcType;
    std::string arcReason;
    if (!IsRunnerPathDeterministicKinematicsEnabled() || !CollisionController || !GameController ||
        !RunnerPathProgressBucket::TryGetRange(block, startZ, endZ) ||
        !TryGetRunnerPathDeterministicVerticalArcType(arcType, arcReason))
        return false;

    const float halfWidth = CollisionController->BoxExtents.x;
    // The strip is as wide as the runner's collision box, centred on the current lane position; it
    // is not the width of the lane.
    const float laneMinX = CurrentLanePosition.x - halfWidth, laneMaxX = CurrentLanePosition.x + halfWidth;
    // Sorted because a block's range may run towards smaller z.
    const float blockMinZ = std::min(startZ, endZ), blockMaxZ = std::max(startZ, endZ);
    float nearestDistance = 0;
    const auto visit = [&](PlaceableObject* placeable) {
        auto* pad = Engine::CastTo<BouncyPad>(placeable);
        if (!CanConsiderRunnerPathBouncyPadPassiveContinuation(pad, blockMinZ, blockMaxZ, laneMinX, laneMaxX)) return;
        float distance = 0;
        // The result needs no check, since the filter just above succeeded with the same lookup.
        TryGetRunnerPathBouncyPadTriggerPathDistance(pad, distance);
        // A pad must be nearer by more than the tolerance to win, so ties keep the first one seen,
        // and a pad present in both lists changes nothing.
        if (nearestPad && !(distance < nearestDistance - DistanceTolerance)) return;
        nearestPad = pad;
        nearestDistance = distance;

        std::string diagnostics;
        const bool continues = TryGetRunnerPathBouncyPadPassiveContinuation(pad, diagnostics, false);
        const float triggerZ = GetRunnerPathBouncyPadTriggerZ(*pad);
        // Starts clean because a farther pad may have filled it. If a blocked pad at 8 is followed
        // by a good one at 5, only the one at 5 shows in the result.
        outcome = {};
        outcome.Kind = continues ? RunnerPathDeterministicVerticalArcOutcomeKind::BouncyPadTrigger
                                 : RunnerPathDeterministicVerticalArcOutcomeKind::UnsafeContact;
        outcome.ArcType = arcType;
        outcome.PathDistance = distance;
        outcome.WorldZ = triggerZ;
        // A missing prediction does not reject the pad; the outcome only says that it has none.
        outcome.HasPrediction = TryGetRunnerPathLandingPrediction(distance, triggerZ, outcome.Prediction);
        outcome.EventObjectName = pad->Name();
        outcome.EventObjectType = "BouncyPad";
        outcome.Reason = continues ? "bouncyPadTriggerAhead" : "bouncyPadTriggerBlocked";
        blocksArcContinuation = !continues;
    };
    const auto visitList = [&](const PlaceableList& placeables) {
        for (const Ref<PlaceableObject>& placeable : placeables) {
            if (!placeable) continue;
            if (const auto* group = Engine::CastTo<const ObstacleGroup>(placeable.Get())) {
                // Groups are opened one level deep, so a pad inside a group nested in another
                // group is not seen.
                for (const Ref<PlaceableObject>& member : group->CollidableObjects) visit(member.Get());
            } else {
                visit(placeable.Get());
            }
        }
    };
    visitList(GameController->LowFarAwayObjects);
    visitList(GameController->NearObstacles);
    return nearestPad != nullptr;
}

bool CharacterPathKinematics::TryGetRunnerPathDeterministicBouncyPadArcEvent(
    const Brisklane::LevelBlockBehaviour* block, RunnerPathDeterministicVerticalArcOutcome& outcome,
    bool& blocksArcContinuation, bool) {
    BouncyPad* pad = nullptr;
    return TryGetNearestRunnerPathBouncyPadArcEvent(block, outcome, pad, blocksArcContinuation);
}

// Narrower than the arc event query: if the nearest pad is blocked it returns false, and does not
// fall back to a farther pad.
bool CharacterPathKinematics::TryGetRunnerPathDeterministicBouncyPadTriggerSliceCandidate(
    const Brisklane::LevelBlockBehaviour* block, BouncyPad*& bouncyPad, float& pathDistance) {
    bouncyPad = nullptr;
    pathDistance = 0;
    RunnerPathDeterministicVerticalArcOutcome outcome;
    BouncyPad* pad = nullptr;
    bool blocks = false;
    if (!TryGetNearestRunnerPathBouncyPadArcEvent(block, outcome, pad, blocks) ||
        outcome.Kind != RunnerPathDeterministicVerticalArcOutcomeKind::BouncyPadTrigger)
        return false;
    bouncyPad = pad;
    pathDistance = outcome.PathDistance;
    return true;
}

} // namespace Korvalen::Brisklane
