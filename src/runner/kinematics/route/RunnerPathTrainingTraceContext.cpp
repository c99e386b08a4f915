/*
 * Keeps one shared record of the edge being traced in training and of the lane change decided on
 * it, and answers whether to trace and with what text. BeginEdge opens an edge,
 * SetActiveLaneChangeDecisionTrace may then attach a decision, and EndEdge drops both. The hazard
 * test and the diagnostics read that decision through lane bit masks, and report false while none
 * is enabled.
 */
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"

#include "engine/core/Enum.h"
#include "engine/core/Static.h"

namespace Korvalen::Brisklane::RunnerPathTrainingTraceContext {

namespace {

const char* Truth(bool value) {
    return value ? "True" : "False";
}

} // namespace

Context& Current() {
    return Engine::Static<Context>();
}

// The training flag alone is not enough: kinematics or collision tracing must be on as well.
bool AnyTraceEnabled() {
    const Context& context = Current();
    return context.TrainingTraceActive && (context.KinematicsTraceEnabled || context.CollisionTraceEnabled);
}

bool ActiveActionIsLaneChange() {
    const RunnerPathAction action = Current().ActiveAction;
    return action == RunnerPathAction::Left || action == RunnerPathAction::Right;
}

// Bit i stands for lane i, so lane 2 of 3 gives 4. A lane outside the active ones gives 0 and adds
// nothing to a combined mask; the limit of 31 keeps the shift clear of the sign bit.
int GetLaneMask(int lane, int activeLaneCount) {
    return lane >= 0 && lane < activeLaneCount && lane < 31 ? 1 << lane : 0;
}

// Tests the lane left and the lane entered together. Going from lane 1 to lane 2 of 3 sweeps 2 | 4
// = 6, so a blocking mask of 4 counts as a hazard. Support lanes play no part.
bool ActiveLaneChangeSweptLaneHasTimedObstacleHazard() {
    const LaneChangeDecision& decision = Current().ActiveLaneChange;
    if (!decision.Enabled) return false;
    const int swept = GetLaneMask(decision.CurrentLane, decision.ActiveLaneCount) |
                      GetLaneMask(decision.TargetLane, decision.ActiveLaneCount);
    return (swept & (decision.Signature.BlockingLaneMask | decision.Signature.DuckRequiredLaneMask)) != 0;
}

// A negative filter matches every bucket or lane; otherwise both filters must match.
bool ShouldTraceEdge(int progressBucket, int lane) {
    const Context& context = Current();
    return AnyTraceEnabled() && (context.TraceProgressBucket < 0 || context.TraceProgressBucket == progressBucket) &&
           (context.TraceLane < 0 || context.TraceLane == lane);
}

// Does not ask whether tracing is enabled. The previous edge's decision goes first, so it can't be
// reported under the new edge.
void BeginEdge(const std::string& blockName, int progressBucket, int lane, RunnerPathAction action) {
    ClearActiveLaneChangeDecisionTrace();
    Context& context = Current();
    context.EdgeTraceActive = true;
    context.ActiveBlockName = blockName;
    context.ActiveProgressBucket = progressBucket;
    context.ActiveLane = lane;
    context.ActiveAction = action;
}

void EndEdge() {
    Context& context = Current();
    context.EdgeTraceActive = false;
    context.ActiveBlockName.clear();
    context.ActiveProgressBucket = context.ActiveLane = -1;
    // With Stay in place, ActiveActionIsLaneChange is false between edges.
    context.ActiveAction = RunnerPathAction::Stay;
    ClearActiveLaneChangeDecisionTrace();
}

// Besides ending the edge, switches the trace flags off and opens both filters to -1, so they must
// be set again before ShouldTraceEdge can be true.
void Clear() {
    Context& context = Current();
    context.TrainingTraceActive = context.KinematicsTraceEnabled = context.CollisionTraceEnabled = false;
    context.TraceProgressBucket = context.TraceLane = -1;
    EndEdge();
}

void ClearActiveLaneChangeDecisionTrace() {
    Current().ActiveLaneChange = {};
}

// Needs an edge opened by BeginEdge, which would wipe a decision set earlier. Without one, or for
// an action other than Left or Right, the old decision is still cleared and none replaces it.
void SetActiveLaneChangeDecisionTrace(const RunnerPathState& state, RunnerPathAction action, int activeLaneCount,
                                      const RunnerPathTimedObstacleSignature& signature, bool policyValid,
                                      bool runtimeEligible) {
    ClearActiveLaneChangeDecisionTrace();
    if (!Current().EdgeTraceActive || (action != RunnerPathAction::Left && action != RunnerPathAction::Right)) return;
    // Values are matched by position, so their order must follow the fields of the decision. The
    // target lane isn't clamped: Left from lane 0 gives -1, whose mask is 0.
    Current().ActiveLaneChange = {true,
                                  state.Lane,
                                  action == RunnerPathAction::Left ? state.Lane - 1 : state.Lane + 1,
                                  activeLaneCount,
                                  state.TimingPhaseBucket,
                                  state.TimedObstacleBucket,
                                  state.TriggerBucket,
                                  signature,
                                  policyValid,
                                  runtimeEligible};
}

std::string FormatActiveEdge() {
    const Context& context = Current();
    return fmt::format("traceEdge block='{}' progressBucket={} lane={} action={}", context.ActiveBlockName,
                       context.ActiveProgressBucket, context.ActiveLane, Engine::EnumName(context.ActiveAction));
}

// Empties the text even when it returns false, so a caller's old contents never survive.
bool TryGetActiveLaneChangeSignatureDiagnostics(std::string& diagnostics) {
    diagnostics.clear();
    const LaneChangeDecision& d = Current().ActiveLaneChange;
    if (!d.Enabled) return false;
    const int current = GetLaneMask(d.CurrentLane, d.ActiveLaneCount);
    const int target = GetLaneMask(d.TargetLane, d.ActiveLaneCount);
    const int swept = current | target;
    const int blocking = d.Signature.BlockingLaneMask;
    const int duck = d.Signature.DuckRequiredLaneMask;
    // Each mask test passes a nonzero overlap as true: a swept mask of 6 against a duck mask of 2
    // prints True.
    diagnostics = fmt::format(
        "laneChangePolicyState currentLane={}/{} targetLane={}/{} timingPhase={} timedObstacle={} trigger={} "
        "signature={} currentMask=0x{:X} targetMask=0x{:X} sweptMask=0x{:X} supportMask=0x{:X} currentBlocked={} "
        "targetBlocked={} sweptBlocked={} currentDuckRequired={} targetDuckRequired={} sweptDuckRequired={} "
        "policyValid={} runtimeEligible={}",
        d.CurrentLane, d.ActiveLaneCount, d.TargetLane, d.ActiveLaneCount, d.TimingPhaseBucket, d.TimedObstacleBucket,
        d.TriggerBucket, d.Signature.Text(), static_cast<unsigned>(current), static_cast<unsigned>(target),
        static_cast<unsigned>(swept), static_cast<unsigned>(d.Signature.SupportLaneMask), Truth(current & blocking),
        Truth(target & blocking), Truth(swept & blocking), Truth(current & duck), Truth(target & duck),
        Truth(swept & duck), Truth(d.PolicyValid), Truth(d.RuntimeEligible));
    return true;
}

} // namespace Korvalen::Brisklane::RunnerPathTrainingTraceContext
