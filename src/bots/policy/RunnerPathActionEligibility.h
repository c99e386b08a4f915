#pragma once

#include "runner/kinematics/route/RunnerPathState.h"

#include <string>

namespace Korvalen::Brisklane {

class AbstractCharacterPathKinematics;

/// Whether a policy-driven runner can take a decision now, and whether its kinematics can carry out an action now:
/// the predicate that the policies' choices take. A missing runner can do nothing.
namespace RunnerPathActionEligibility {

bool CanEvaluatePolicyDecision(const AbstractCharacterPathKinematics* runner);
bool IsActionEligible(const AbstractCharacterPathKinematics* runner, RunnerPathAction action, int activeLaneCount);
bool CanStartRunnerPathJump(const AbstractCharacterPathKinematics* runner);
bool CanStartDeterministicRunnerPathJump(const AbstractCharacterPathKinematics* runner);
bool IsDeterministicRunnerPathJumpStrictGroundBlocked(const AbstractCharacterPathKinematics* runner);
bool TryGetDeterministicRunnerPathRampSupportRestrictionReason(const AbstractCharacterPathKinematics* runner,
                                                               std::string& reason);
bool TryGetDeterministicRunnerPathActionBlockedByRampSupportReason(const AbstractCharacterPathKinematics* runner,
                                                                   RunnerPathAction action, std::string& reason);
bool TryGetDeterministicRunnerPathBouncyPadSideStepBlockReason(const AbstractCharacterPathKinematics* runner,
                                                               RunnerPathAction action, std::string& reason);
/// One sideways swipe is allowed in a jump.
bool TryGetDeterministicRunnerPathAirSwipeBlockReason(const AbstractCharacterPathKinematics* runner,
                                                      RunnerPathAction action, std::string& reason);
bool CanUseGroundedSuccessContinuation(const AbstractCharacterPathKinematics* runner);
bool CanUseKnownSuccessContinuation(const AbstractCharacterPathKinematics* runner);
bool CanMarkSuccessTerminal(const AbstractCharacterPathKinematics* runner, RunnerPathAction lastAction);

} // namespace RunnerPathActionEligibility

} // namespace Korvalen::Brisklane
