/*
 * Turns a contradiction met during a run into either one closed policy edge or a stop of the whole
 * run. A caller reports a state that was reached but cannot hold, or an unresolved action that is
 * blocked, and the code walks back through _trajectory to pick the decision to charge. The chosen
 * step goes through TryMarkBlameStep, which asks _policy to mark the edge DeadEnd or InvalidCrash
 * and remembers the edge on success. When no step qualifies or the policy refuses, a reason string
 * travels back up and the entry methods hand it to StopForStateAliasing. The TryMark methods do
 * not set the stop flag themselves, so whoever calls them must act on a false result.
 */
#include "bots/agent/RunnerPathRunExplorer.h"

#include "engine/core/Enum.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

// Blame only ever falls on a decision this run took while its edge was still open: what earlier runs proved is never
// written over. Where no such decision can be found, the discretised state must be hiding a difference, and the run
// stops as state aliasing with the conflicting edge kept for the probes.

namespace {

using Status = RunnerPathEdgeStatus;
using Selection = RunnerPathTrainingActionSelection;

std::string Text(const RunnerPathState& state) {
    return RunnerPathBlockPolicy::FormatState(state);
}

template <Engine::Enumeration E>
std::string Name(E value) {
    return Engine::EnumName(value);
}

} // namespace

// Records the stop without touching the probe preset. Callers whose blame search has already
// captured a preset use this overload, so that the conflicting edge stored there survives.
void RunnerPathRunExplorer::StopForStateAliasing(const std::string& reason) {
    _stoppedByStateAliasing = true;
    // The kinematics context is added to the stored reason here, so callers pass the bare reason;
    // appending it beforehand would make it appear twice.
    _stateAliasingReason = reason + FormatKinematicsContext();
    Log([&] { return "state aliasing stop reason='" + _stateAliasingReason + "'"; });
}

// For callers that know the conflicting edge themselves. The preset receives the reason as passed
// in, while the stop reason stored afterwards also carries the kinematics context.
void RunnerPathRunExplorer::StopForStateAliasing(const std::string& reason, const RunnerPathState& sourceState,
                                                 RunnerPathAction action, const std::string& expectedOutcome,
                                                 const std::string& observedOutcome) {
    CaptureStateAliasProbePreset(sourceState, action, reason, expectedOutcome, observedOutcome);
    StopForStateAliasing(reason);
}

void RunnerPathRunExplorer::CaptureStateAliasProbePreset(const RunnerPathState& sourceState, RunnerPathAction action,
                                                         const std::string& reason, const std::string& expectedOutcome,
                                                         const std::string& observedOutcome) {
    // Replaces the whole preset, so a later capture discards the earlier edge. The flag below
    // tells a captured preset from a default one and has to be set together with it.
    _stateAliasProbePreset = {sourceState, action, reason, expectedOutcome, observedOutcome};
    _hasStateAliasProbePreset = true;
    Log([&] {
        return fmt::format("state aliasing probe preset source={} action={} reason='{}'", Text(sourceState),
                           Name(action), reason);
    });
}

// Keeps a single edge: a second call overwrites the first. It is called after the policy has
// accepted a mark, so a refused mark leaves the previous values in place.
void RunnerPathRunExplorer::RememberResolvedFailureEdge(const RunnerPathState& state, RunnerPathAction action) {
    _resolvedFailureState = state;
    _resolvedFailureAction = action;
    _hasResolvedFailureEdge = true;
}

// Looks at the last step alone. An empty trajectory counts as not transient, and the emptiness
// test must come first because back() is undefined on an empty container.
bool RunnerPathRunExplorer::IsInTransientContinuation() const {
    return !_trajectory.empty() && _trajectory.back().IsTransient;
}

// Walks backwards and copies the first step that is not transient, without asking whether its edge
// was open; the caller has to check that. On failure step is left untouched and index ends at -1.
bool RunnerPathRunExplorer::TryFindLatestNonTransientStep(RunnerPathDecisionStep& step, int& index) const {
    // The size is cast to int before subtracting, so an empty trajectory starts at -1 and the loop
    // is skipped.
    for (index = static_cast<int>(_trajectory.size()) - 1; index >= 0; --index) {
        if (_trajectory[index].IsTransient) continue;
        step = _trajectory[index];
        return true;
    }
    return false;
}

// Searches in two passes, both from newest to oldest, and accepts a step by its status at
// selection time rather than its present status. Step and index are written together on success.
// An empty trajectory gives routeStart -1, so neither pass runs and the result is false.
bool RunnerPathRunExplorer::TryFindPhysicalIncompatibilityBlameStep(RunnerPathDecisionStep& step, int& index) const {
    // The latest open decision before the run began following a known route to success; only when every open
    // decision lies on that route is one of the route's own steps to blame.
    const int count = static_cast<int>(_trajectory.size());
    // Ends on the last step that was not chosen as ValidRouteToSuccess. Only the unbroken tail of
    // such steps is skipped; one further back, followed by another kind of selection, stays in the
    // first pass. With five steps where 3 and 4 follow the route, routeStart is 2; if all five do,
    // it is -1.
    int routeStart = count - 1;
    while (routeStart >= 0 && _trajectory[routeStart].Selection == Selection::ValidRouteToSuccess) --routeStart;
    const auto take = [&](int i) {
        if (!_trajectory[i].WasProvisionalWhenSelected()) return false;
        step = _trajectory[i];
        index = i;
        return true;
    };
    // First pass, over the steps before the tail. With routeStart 2 it tries 2, 1, 0, so if 2 was
    // already settled and 1 was open, step 1 is blamed even when 4 was open too.
    for (int i = routeStart; i >= 0; --i)
        if (take(i)) return true;
    // Second pass, over the tail itself. In the same example it tries 4 and then 3, and is reached
    // only if 2, 1 and 0 were all settled when selected.
    for (int i = count - 1; i > routeStart; --i)
        if (take(i)) return true;
    index = -1;
    return false;
}

// Shared last step of the blame searches: logs the choice, asks the policy to close the edge, and
// stores the outcome. True means the edge was marked. False means the policy refused; the edge is
// then captured for the probes, but stopping the run is left to the caller. An index of -1 means
// the position is not reported, and the log leaves out blameIndex.
bool RunnerPathRunExplorer::TryMarkBlameStep(BlameMark mark, const RunnerPathState& blockedState,
                                             const std::string& conflict, const RunnerPathDecisionStep& step, int index,
                                             const std::string& blameLine, std::string& aliasingReason) {
    // Read before marking, so the log shows the status the edge had up to now next to the one it
    // had when selected. The two can differ if the edge was resolved in between.
    const Status current = _policy.GetEdgeStatus(step.State, step.Action);
    Log([&] {
        const std::string where = index >= 0 ? fmt::format("blameIndex={} ", index) : std::string{};
        return fmt::format("{} blockedState={} conflict='{}' blamedState={} action={} {}selection={} "
                           "statusWhenSelected={} currentStatus={}; marking {}{}",
                           blameLine, Text(blockedState), conflict, Text(step.State), Name(step.Action), where,
                           Name(step.Selection), Name(step.StatusWhenSelected), Name(current),
                           mark == BlameMark::DeadEnd ? "DeadEnd" : "InvalidCrash", FormatKinematicsContext());
    });
    // Any mark other than DeadEnd takes the InvalidCrash branch, so a new BlameMark value would
    // need its own case here and in the texts above and below.
    const bool marked =
        mark == BlameMark::DeadEnd
            ? _policy.TryMarkEdgeDeadEnd(step.State, step.Action, aliasingReason, PolicyLog(), false)
            : _policy.TryMarkEdgeInvalidCrash(step.State, step.Action, aliasingReason, PolicyLog(), false);
    if (marked) {
        RememberResolvedFailureEdge(step.State, step.Action);
        return true;
    }
    const std::string observed = mark == BlameMark::DeadEnd ? "observed DeadEnd from blocked state "
                                                            : "observed InvalidCrash from blocked state ";
    // Must follow the marking attempt, because aliasingReason is handed to the policy there and
    // its text is reused in the preset.
    CaptureStateAliasProbePreset(step.State, step.Action, aliasingReason, "stored edge status",
                                 observed + Text(blockedState));
    return false;
}

// Blames an earlier decision for a physical conflict, not necessarily the one that led directly
// into the blocked state. After a transient step the search is narrower: the nearest non-transient
// decision is the sole candidate, and the route-aware search is not used.
bool RunnerPathRunExplorer::TryMarkPhysicalIncompatibilityBlameEdgeInvalid(const RunnerPathState& blockedState,
                                                                           const std::string& conflict,
                                                                           std::string& aliasingReason) {
    if (IsInTransientContinuation())
        return TryMarkLatestNonTransientBlameEdgeInvalid(blockedState, conflict, aliasingReason);
    RunnerPathDecisionStep step;
    int index = -1;
    // No edge is known in this case, so no preset is captured; the reason text is all the caller
    // gets.
    if (!TryFindPhysicalIncompatibilityBlameStep(step, index)) {
        aliasingReason = "state aliasing detected blockedState=" + Text(blockedState) + " " + conflict +
                         " but no current-run provisional edge could be invalidated";
        Log([&] {
            return fmt::format("physical incompatibility has no current-run blame edge blockedState={} conflict='{}' "
                               "trajectoryLength={}{}",
                               Text(blockedState), conflict, _trajectory.size(), FormatKinematicsContext());
        });
        return false;
    }
    return TryMarkBlameStep(BlameMark::InvalidCrash, blockedState, conflict, step, index,
                            "physical incompatibility blame", aliasingReason);
}

// DeadEnd counterpart of the InvalidCrash search above, with the same choice of step. The two must
// keep the same selection rules, or the same trajectory would blame different edges depending on
// the mark.
bool RunnerPathRunExplorer::TryMarkCurrentRunBlameEdgeDeadEnd(const RunnerPathState& blockedState,
                                                              const std::string& conflict,
                                                              std::string& aliasingReason) {
    if (IsInTransientContinuation())
        return TryMarkLatestNonTransientBlameEdgeDeadEnd(blockedState, conflict, aliasingReason);
    RunnerPathDecisionStep step;
    int index = -1;
    if (!TryFindPhysicalIncompatibilityBlameStep(step, index)) {
        aliasingReason = "state aliasing detected blockedState=" + Text(blockedState) + " " + conflict +
                         " but no current-run provisional edge could be marked dead-end";
        Log([&] {
            return fmt::format("dead-end has no current-run blame edge blockedState={} conflict='{}' "
                               "trajectoryLength={}{}",
                               Text(blockedState), conflict, _trajectory.size(), FormatKinematicsContext());
        });
        return false;
    }
    return TryMarkBlameStep(BlameMark::DeadEnd, blockedState, conflict, step, index, "dead-end blame", aliasingReason);
}

bool RunnerPathRunExplorer::TryMarkLatestNonTransientBlameEdgeInvalid(const RunnerPathState& blockedState,
                                                                      const std::string& conflict,
                                                                      std::string& aliasingReason) {
    return TryMarkLatestNonTransientBlameEdge(BlameMark::InvalidCrash, blockedState, conflict, aliasingReason);
}

bool RunnerPathRunExplorer::TryMarkLatestNonTransientBlameEdgeDeadEnd(const RunnerPathState& blockedState,
                                                                      const std::string& conflict,
                                                                      std::string& aliasingReason) {
    return TryMarkLatestNonTransientBlameEdge(BlameMark::DeadEnd, blockedState, conflict, aliasingReason);
}

// Handles a conflict that shows up after transient steps, where the last real decision answers for
// what followed. For example, with a decision at index 1 and transient steps at 2 and 3, index 1
// is charged.
bool RunnerPathRunExplorer::TryMarkLatestNonTransientBlameEdge(BlameMark mark, const RunnerPathState& blockedState,
                                                               const std::string& conflict,
                                                               std::string& aliasingReason) {
    const bool deadEnd = mark == BlameMark::DeadEnd;
    RunnerPathDecisionStep step;
    int index = -1;
    if (!TryFindLatestNonTransientStep(step, index)) {
        aliasingReason = "state aliasing detected blockedState=" + Text(blockedState) + " " + conflict +
                         (deadEnd ? " after transient airborne continuation but no prior non-transient edge could be "
                                    "marked dead-end"
                                  : " after transient airborne continuation but no prior non-transient edge could be "
                                    "invalidated");
        Log([&] {
            return fmt::format("transient continuation has no prior non-transient {}blame edge blockedState={} "
                               "conflict='{}' trajectoryLength={}{}",
                               deadEnd ? "dead-end " : "", Text(blockedState), conflict, _trajectory.size(),
                               FormatKinematicsContext());
        });
        return false;
    }
    // A settled edge ends the search instead of sending it further back. Even if an older step was
    // open, the result is false, since blaming it would skip over the decision that the transient
    // steps continue.
    if (!step.WasProvisionalWhenSelected()) {
        const Status current = _policy.GetEdgeStatus(step.State, step.Action);
        aliasingReason = fmt::format("state aliasing detected blockedState={} {} after transient airborne "
                                     "continuation but prior non-transient edge state={} action={} was not "
                                     "provisional statusWhenSelected={} currentStatus={}",
                                     Text(blockedState), conflict, Text(step.State), Name(step.Action),
                                     Name(step.StatusWhenSelected), Name(current));
        Log([&] {
            return fmt::format("transient continuation prior non-transient edge is not provisional {}blockedState={} "
                               "conflict='{}' blamedState={} action={} blameIndex={} selection={} "
                               "statusWhenSelected={} currentStatus={}{}",
                               deadEnd ? "for dead-end " : "", Text(blockedState), conflict, Text(step.State),
                               Name(step.Action), index, Name(step.Selection), Name(step.StatusWhenSelected),
                               Name(current), FormatKinematicsContext());
        });
        // Here the edge is known although it may not be changed, so it is kept with its present
        // status as the expectation and the blocked state as the observation.
        CaptureStateAliasProbePreset(step.State, step.Action, aliasingReason, "stored/current status " + Name(current),
                                     "blocked state " + Text(blockedState));
        return false;
    }
    return TryMarkBlameStep(mark, blockedState, conflict, step, index,
                            deadEnd ? "transient continuation dead-end blame" : "transient continuation blame",
                            aliasingReason);
}

// Charges the edge that led directly into the blocked state. Unlike the wider search, it does not
// move on to an older open decision when that edge was already settled; it looks further back only
// when the last step is transient.
bool RunnerPathRunExplorer::TryMarkIncomingPhysicalIncompatibilityEdgeInvalid(const RunnerPathState& blockedState,
                                                                              const std::string& conflict,
                                                                              std::string& aliasingReason) {
    // Tested here as well as through _hasPreviousAction in the caller, because back() below needs
    // at least one step.
    if (_trajectory.empty()) {
        aliasingReason = "state aliasing detected blockedState=" + Text(blockedState) + " " + conflict +
                         " but no incoming edge could be invalidated";
        Log([&] {
            return fmt::format("physical incompatibility has no incoming edge blockedState={} conflict='{}' "
                               "trajectoryLength={}{}",
                               Text(blockedState), conflict, _trajectory.size(), FormatKinematicsContext());
        });
        return false;
    }
    const RunnerPathDecisionStep step = _trajectory.back();
    if (step.IsTransient) {
        Log([&] {
            return fmt::format("physical incompatibility incoming edge is transient blockedState={} conflict='{}' "
                               "transientState={} action={}; searching prior blame edge{}",
                               Text(blockedState), conflict, Text(step.State), Name(step.Action),
                               FormatKinematicsContext());
        });
        // The last step is transient at this point, so this call takes its transient branch and
        // ends at the latest non-transient decision.
        return TryMarkPhysicalIncompatibilityBlameEdgeInvalid(blockedState, conflict, aliasingReason);
    }
    if (!step.WasProvisionalWhenSelected()) {
        const Status current = _policy.GetEdgeStatus(step.State, step.Action);
        aliasingReason = fmt::format("state aliasing detected blockedState={} {} but incoming edge state={} action={} "
                                     "was not provisional statusWhenSelected={} currentStatus={}",
                                     Text(blockedState), conflict, Text(step.State), Name(step.Action),
                                     Name(step.StatusWhenSelected), Name(current));
        Log([&] {
            return fmt::format("physical incompatibility incoming edge is not provisional blockedState={} "
                               "conflict='{}' incomingState={} action={} selection={} statusWhenSelected={} "
                               "currentStatus={}{}",
                               Text(blockedState), conflict, Text(step.State), Name(step.Action), Name(step.Selection),
                               Name(step.StatusWhenSelected), Name(current), FormatKinematicsContext());
        });
        CaptureStateAliasProbePreset(step.State, step.Action, aliasingReason, "stored/current status " + Name(current),
                                     "blocked state " + Text(blockedState));
        return false;
    }
    // Passes -1 because the step is the last one of the trajectory, so its position adds nothing
    // to the log.
    return TryMarkBlameStep(BlameMark::InvalidCrash, blockedState, conflict, step, -1,
                            "physical incompatibility incoming blame", aliasingReason);
}

// Resolves an open action that cannot be carried out from the current state, in three cases: the
// action rules itself out, an earlier decision is to blame, or the run has only just started. The
// result is false in all of them, so a caller learns what happened from the stop flag or the
// remembered failure edge, not from the return value.
bool RunnerPathRunExplorer::StopForBlockedUnresolvedAction(const RunnerPathState& state, RunnerPathAction action,
                                                           RunnerPathEdgeStatus status,
                                                           const RunnerPathActionReason& getSelfInvalidationReason) {
    Log([&] {
        return fmt::format("unresolved action blocked by current kinematics state={} action={} status={}; resolving "
                           "current-run blame{}",
                           Text(state), Name(action), Name(status), FormatKinematicsContext());
    });
    // The callback may be empty. That, like an empty string returned from it, means the action
    // does not rule itself out, and blame moves to the decisions before it.
    const std::string selfReason = getSelfInvalidationReason ? getSelfInvalidationReason(action) : "";
    std::string reason;
    if (!selfReason.empty()) {
        // The action is impossible from here: its own edge is the one to close.
        Log([&] {
            return fmt::format("blocked unresolved action is self-invalidating state={} action={} status={} "
                               "reason='{}'; marking InvalidCrash{}",
                               Text(state), Name(action), Name(status), selfReason, FormatKinematicsContext());
        });
        // The edge marked here belongs to the current state and is not looked up in the
        // trajectory. If the policy refuses, the same edge becomes the probe preset.
        if (_policy.TryMarkEdgeInvalidCrash(state, action, reason, PolicyLog(), false))
            RememberResolvedFailureEdge(state, action);
        else
            StopForStateAliasing(reason, state, action, "blocked unresolved self-invalidation",
                                 "observed InvalidCrash");
    } else if (_hasPreviousAction) {
        const std::string conflict =
            fmt::format("unresolved action {} ({}) is blocked by current kinematics", Name(action), Name(status));
        // Uses the overload without an edge: a refused mark has already captured the blamed step,
        // and naming the blocked action here would overwrite it.
        if (!TryMarkPhysicalIncompatibilityBlameEdgeInvalid(state, conflict, reason)) StopForStateAliasing(reason);
    } else {
        reason = fmt::format("state aliasing detected state={} action={} status={} unresolved action is blocked at "
                             "run start and no incoming edge can be blamed",
                             Text(state), Name(action), Name(status));
        // With no earlier action there is nothing to charge, so the blocked edge itself is kept
        // for the probes.
        StopForStateAliasing(reason, state, action, "unresolved status " + Name(status), "blocked at run start");
    }
    return false;
}

// True means the incoming or an earlier edge was closed and the run has not been stopped here.
// False always comes with the state aliasing stop set, so the caller need not stop the run again.
bool RunnerPathRunExplorer::RejectReachedStateAsPhysicallyIncompatible(const RunnerPathState& state,
                                                                       const std::string& conflict) {
    Log([&] {
        return "physically incompatible reached state=" + Text(state) + " conflict='" + conflict + "'" +
               FormatKinematicsContext();
    });
    // A conflict in the very first state has no decision behind it. The run stops without a probe
    // preset, since there is no edge to put in one.
    if (!_hasPreviousAction) {
        StopForStateAliasing("state aliasing detected state=" + Text(state) + " " + conflict +
                             " but no incoming edge can be blamed");
        return false;
    }
    std::string reason;
    if (TryMarkIncomingPhysicalIncompatibilityEdgeInvalid(state, conflict, reason)) return true;
    StopForStateAliasing(reason);
    return false;
}

} // namespace Korvalen::Brisklane
