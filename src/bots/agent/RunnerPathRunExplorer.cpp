/*
 * Drives one training run through a block's edge graph, picking an action at each reached state
 * and writing what was learned to the policy. TryChooseAction first settles how the runner came to
 * the present state, then asks the policy for an action and appends it to the trajectory. An
 * ordinary decision stays open until a later call shows its next state; if its edge was
 * provisional, the transition then waits in the pending list. CompleteRun reads the trajectory and
 * that list, storing transitions as valid after success and as observed after failure. Once state
 * aliasing has stopped the run, CompleteRun writes nothing to the policy.
 */
#include "bots/agent/RunnerPathRunExplorer.h"

#include "engine/core/Enum.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(RunnerPathTrainingActionSelection, None, UnknownEdge, ValidRouteToUnresolved, KnownSuccessTerminal,
              ValidRouteToSuccess, ObservedTransition, BlockedUnresolved, TransientContinuation);
DESCRIBE_ENUM(RunnerPathUnresolvedTerminalOutcome, None, CrashBeforeDecision);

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

RunnerPathDecisionStep::RunnerPathDecisionStep(const RunnerPathState& state, RunnerPathAction action,
                                               RunnerPathEdgeStatus status, RunnerPathTrainingActionSelection selection,
                                               std::string sourceRestrictedRampSupportReason, bool isTransient)
    : State(state), Action(action), StatusWhenSelected(status), Selection(selection),
      SourceRestrictedRampSupportReason(std::move(sourceRestrictedRampSupportReason)), IsTransient(isTransient) {}

// Decides whether a seen transition must wait in the pending list or only be checked against the
// policy. Status and selection are both tested, so an edge with status ObservedTransition counts
// as provisional even when it was selected as ValidRouteToUnresolved. Transient steps never count,
// because their continuation is recorded directly by
// TryRecordPassiveContinuationFromLastTransientStep.
bool RunnerPathDecisionStep::WasProvisionalWhenSelected() const {
    if (IsTransient) return false;
    return StatusWhenSelected == Status::Unknown || StatusWhenSelected == Status::ObservedTransition ||
           Selection == Selection::UnknownEdge || Selection == Selection::ObservedTransition;
}

// The config is copied, so a later change to the caller's LogTraining does not reach a running
// explorer, while the policy is held by reference and shared with its owner.
RunnerPathRunExplorer::RunnerPathRunExplorer(RunnerPathBlockPolicy& policy, const RunnerPathTrainingConfig& config,
                                             RunnerPathTrainingLog log,
                                             std::function<std::string()> getKinematicsContext)
    : _policy(policy), _config(config), _log(std::move(log)), _getKinematicsContext(std::move(getKinematicsContext)) {}

// The callable runs before this returns, which is why callers can capture locals by reference. It
// does not run at all when logging is off, so it must not do work the run depends on; counters
// such as skipped are raised outside it.
void RunnerPathRunExplorer::Log(const std::function<std::string()>& line) const {
    if (Logging()) _log(line());
}

// Puts the policy's log lines under the same switch as the explorer's own: with LogTraining off it
// passes an empty function even if a sink was supplied.
RunnerPathTrainingLog RunnerPathRunExplorer::PolicyLog() const {
    return Logging() ? _log : RunnerPathTrainingLog{};
}

// Puts a space in front of a non-empty context so that callers can append the result straight to a
// line: "speed=3" becomes " speed=3", and no context adds nothing.
std::string RunnerPathRunExplorer::FormatKinematicsContext() const {
    // Calling an empty std::function throws, so a missing callback has to be caught here.
    if (!_getKinematicsContext) return {};
    const std::string context = _getKinematicsContext();
    return context.empty() ? std::string{} : " " + context;
}

// Choosing

bool RunnerPathRunExplorer::TryChooseAction(
    const RunnerPathState& state, int activeLaneCount, const RunnerPathActionPredicate& isActionEligible,
    const std::function<bool()>& canUseKnownSuccessContinuation,
    const RunnerPathActionPredicate& canUseCurrentStateSuccessTerminalAction,
    const RunnerPathActionReason& getBlockedUnresolvedActionSelfInvalidationReason,
    const RunnerPathActionReason& getSelectedActionSourceRestrictionReason, RunnerPathAction& action) {
    Log([&] {
        return fmt::format("explorer reached state={} activeLaneCount={} hasPreviousAction={} hasOpenTransition={}",
                           Text(state), activeLaneCount, _hasPreviousAction ? "True" : "False",
                           _hasOpenTransitionStep ? "True" : "False");
    });
    // Must come before any choice: if the last step was an airborne Stay, the present state is its
    // continuation. On a conflict the run ends here, whether an earlier decision took the blame or
    // the run stopped as aliasing.
    if (!TryRecordPassiveContinuationFromLastTransientStep(state)) return false;

    // Both early stops below need an earlier decision of this run. At the first state the explorer
    // goes straight to asking the policy for an action.
    if (_hasPreviousAction) {
        RunnerPathAction blocked = RunnerPathAction::Stay;
        Status blockedStatus = Status::Unknown;
        if (_policy.TryGetBlockedCurrentStateUnresolvedAction(state, activeLaneCount, isActionEligible, blocked,
                                                              blockedStatus))
            return StopForBlockedUnresolvedAction(state, blocked, blockedStatus,
                                                  getBlockedUnresolvedActionSelfInvalidationReason);
        if (_policy.IsResolvedSuccessfulContinuation(state, activeLaneCount, isActionEligible,
                                                     canUseCurrentStateSuccessTerminalAction)) {
            // An empty callback accepts the known continuation. A callback that returns false does
            // not end the run: control falls through and an action is chosen as usual, so the
            // route gets played out.
            if (!canUseKnownSuccessContinuation || canUseKnownSuccessContinuation()) {
                // The edge leading here has to be settled before the stop, because CompleteRun
                // commits only what is in the pending list. Without this the last transition of
                // the run would be lost.
                if (!TryRecordOpenTransition(state)) return false;
                _stoppedAtKnownSuccessContinuation = true;
                Log([&] { return "known success continuation at state=" + Text(state); });
                return false;
            }
            Log([&] { return "known success continuation requires physical validation at state=" + Text(state); });
        }
    }

    // The policy fills these through references. The selection matters even when no action is
    // chosen, since BlockedUnresolved is what sends the failure path to the blocked action and its
    // status.
    RunnerPathAction chosen = RunnerPathAction::Stay;
    Selection selection = Selection::None;
    RunnerPathAction blocked = RunnerPathAction::Stay;
    Status blockedStatus = Status::Unknown;
    if (_policy.TryChooseTrainingAction(state, activeLaneCount, isActionEligible,
                                        canUseCurrentStateSuccessTerminalAction, chosen, selection, blocked,
                                        blockedStatus, PolicyLog())) {
        const bool transient = RunnerPathBlockPolicy::IsTransientAction(chosen, state);
        // Settles the previous decision before its slot is reused below. It runs only once an
        // action is found, so on a dead end the incoming edge is not added to the pending list
        // before it is blamed. If it fails, the new choice is dropped and the trajectory stays
        // unchanged.
        if (!TryRecordOpenTransition(state)) return false;
        _previousState = state;
        _previousAction = LastAction = chosen;
        _hasPreviousAction = true;
        // An empty text means no restriction; StartedOnRestrictedRampSupport reads it that way,
        // and so does TryRejectRestrictedRampStayFreeFall later.
        std::string restriction =
            getSelectedActionSourceRestrictionReason ? getSelectedActionSourceRestrictionReason(chosen) : "";
        // The edge status is captured now and kept in the step, because WasProvisionalWhenSelected
        // must judge the edge as it stood at the decision and not after later writes.
        const RunnerPathDecisionStep step(state, chosen, _policy.GetEdgeStatus(state, chosen), selection,
                                          std::move(restriction), transient);
        _trajectory.push_back(step);
        // A transient step opens no transition. With a decision at S1, an airborne Stay at S2 and
        // a landing at S3, the call at S2 settles S1 to S2, and the call at S3 records S2 to S3 as
        // a passive continuation.
        if (!transient) {
            _openTransitionStep = step;
            _hasOpenTransitionStep = true;
        }
        Log([&] {
            return fmt::format("explorer selected action state={} action={} selection={} statusWhenSelected={}{}{} "
                               "trajectoryLength={}",
                               Text(state), Name(chosen), Name(selection), Name(step.StatusWhenSelected),
                               step.StartedOnRestrictedRampSupport()
                                   ? " sourceRestrictedRampSupport='" + step.SourceRestrictedRampSupportReason + "'"
                                   : "",
                               transient ? " transient=True" : "", _trajectory.size());
        });
        if (transient)
            Log([&] {
                return fmt::format("transient airborne Stay selected state={} hasOpenTransition={}{}", Text(state),
                                   _hasOpenTransitionStep ? "True" : "False", FormatKinematicsContext());
            });
        action = chosen;
        return true;
    }
    if (selection == Selection::BlockedUnresolved)
        return StopForBlockedUnresolvedAction(state, blocked, blockedStatus,
                                              getBlockedUnresolvedActionSelfInvalidationReason);

    // No action: a known route that the current state cannot take the last step of is this run's fault; no route at
    // all is a dead end of the decision that led here.
    const bool routeWithCheck =
        _policy.HasKnownSuccessRoute(state, activeLaneCount, isActionEligible, canUseCurrentStateSuccessTerminalAction);
    // Asks again with an empty terminal check, which shows whether that check alone closes the
    // route. With the check false and without it true, a route exists but the present physical
    // state rules it out.
    const bool routeWithoutCheck =
        routeWithCheck || _policy.HasKnownSuccessRoute(state, activeLaneCount, isActionEligible, {});
    // Four ends are told apart. A route that passes the check, or no route at the first state, is
    // only logged, as is a blocked route at the first state, since no decision precedes it. After
    // a decision, a blocked route marks the blamed edge invalid, and no route at all marks it as a
    // dead end.
    if (routeWithCheck || (!routeWithoutCheck && !_hasPreviousAction)) {
        Log([&] { return "dead end at state=" + Text(state); });
    } else if (routeWithoutCheck && !_hasPreviousAction) {
        Log([&] { return "blocked known success route at state=" + Text(state) + FormatKinematicsContext(); });
    } else if (routeWithoutCheck) {
        Log([&] {
            return "known success route blocked by current physical terminal state state=" + Text(state) +
                   "; resolving current-run blame" + FormatKinematicsContext();
        });
        std::string reason;
        // Failing to place the blame turns the end of the run into state aliasing. The caller gets
        // false either way and has to ask StoppedByStateAliasing to tell the two apart.
        if (!TryMarkPhysicalIncompatibilityBlameEdgeInvalid(state, "known success route is physically incompatible",
                                                            reason)) {
            StopForStateAliasing(reason);
            return false;
        }
        Log([&] { return "blocked known success route at state=" + Text(state) + FormatKinematicsContext(); });
    } else {
        std::string reason;
        if (!TryMarkCurrentRunBlameEdgeDeadEnd(state, "no usable known success route", reason)) {
            StopForStateAliasing(reason);
            return false;
        }
        Log([&] { return "dead end at state=" + Text(state); });
    }
    return false;
}

// Looks only at the newest step, so it has to be called before another action is chosen. It
// returns false and changes nothing unless that step is a Stay begun on a restricting support.
bool RunnerPathRunExplorer::TryRejectRestrictedRampStayFreeFall(const RunnerPathState& freeFallState) {
    if (_trajectory.empty()) return false;
    const RunnerPathDecisionStep& last = _trajectory.back();
    if (last.Action != RunnerPathAction::Stay || !last.StartedOnRestrictedRampSupport()) return false;
    const std::string conflict =
        "ramp Stay entered transient free fall sourceRampSupport='" + last.SourceRestrictedRampSupportReason + "'";
    Log([&] {
        return fmt::format("restricted ramp Stay reached free fall state={} sourceState={} action={} conflict='{}'{}",
                           Text(freeFallState), Text(last.State), Name(last.Action), conflict,
                           FormatKinematicsContext());
    });
    std::string reason;
    // The result is true even when the edge could not be marked, since the run has to end in both
    // cases; only the aliasing state differs.
    if (!TryMarkIncomingPhysicalIncompatibilityEdgeInvalid(freeFallState, conflict, reason))
        StopForStateAliasing(reason);
    return true;
}

// Transitions

bool RunnerPathRunExplorer::TryRecordPassiveContinuationFromLastTransientStep(const RunnerPathState& nextState) {
    // Nothing to settle counts as success, so TryChooseAction can call this at every state, the
    // first one included.
    if (_trajectory.empty() || !_trajectory.back().IsTransient) return true;
    const RunnerPathState source = _trajectory.back().State;
    std::string reason;
    if (_policy.TryRecordPassiveContinuation(source, nextState, reason, PolicyLog())) {
        Log([&] {
            return "explorer recorded passive airborne continuation state=" + Text(source) +
                   " next=" + Text(nextState) + FormatKinematicsContext();
        });
        return true;
    }
    Log([&] {
        return "passive airborne continuation conflict source=" + Text(source) + " next=" + Text(nextState) +
               " reason='" + reason + "'; resolving prior non-transient blame" + FormatKinematicsContext();
    });
    // The preset is captured for the passive source state and its Stay before blame is looked for,
    // so it describes the conflict itself and not the earlier decision that may answer for it.
    CaptureStateAliasProbePreset(source, RunnerPathAction::Stay, reason, "stored passive continuation",
                                 "observed next " + Text(nextState));
    std::string aliasingReason;
    // A passive continuation is no graph edge and cannot carry a failure, so the blame goes back
    // to an earlier decision. Only when that fails does the run stop as aliasing.
    if (!TryMarkPhysicalIncompatibilityBlameEdgeInvalid(nextState, reason, aliasingReason))
        StopForStateAliasing(aliasingReason);
    return false;
}

// Closes the open decision with the state now reached. The policy first checks it against what it
// has stored; a provisional edge must then also agree with what this run has seen. Edges that were
// not provisional are checked but not added to the pending list.
bool RunnerPathRunExplorer::TryRecordOpenTransition(const RunnerPathState& nextState) {
    if (!_hasOpenTransitionStep) return true;
    const RunnerPathDecisionStep step = _openTransitionStep;
    std::string reason;
    // Names the side that disagreed. It stays as it is when the policy refuses the transition and
    // is replaced when the pending list does.
    std::string expected = "stored transition";
    if (_policy.TryValidateTransition(step.State, step.Action, nextState, reason, PolicyLog())) {
        // Cleared as soon as the policy accepts, so that the same decision is not settled a second
        // time by a later call.
        _hasOpenTransitionStep = false;
        if (!step.WasProvisionalWhenSelected() || TryAddPendingTransition(step, nextState, reason)) return true;
        expected = "current-run pending transition";
    }
    StopForStateAliasing(reason, step.State, step.Action, expected, "observed next " + Text(nextState));
    return false;
}

// Keeps at most one entry per state and action. If Stay at S1 is pending with next state S2,
// seeing S2 again succeeds and adds nothing, while seeing S3 fills in the reason and returns
// false.
bool RunnerPathRunExplorer::TryAddPendingTransition(const RunnerPathDecisionStep& step,
                                                    const RunnerPathState& nextState, std::string& reason) {
    for (const RunnerPathPendingTransition& pending : _pendingTransitions) {
        if (!pending.MatchesEdge(step.State, step.Action)) continue;
        if (pending.NextState == nextState) {
            Log([&] {
                return fmt::format("explorer pending transition already recorded state={} action={} next={} "
                                   "pendingCount={}",
                                   Text(step.State), Name(step.Action), Text(nextState), _pendingTransitions.size());
            });
            return true;
        }
        reason = fmt::format("state aliasing detected state={} action={} currentRunPendingNext={} observedNext={}",
                             Text(step.State), Name(step.Action), Text(pending.NextState), Text(nextState));
        Log([&] { return "explorer " + reason; });
        return false;
    }
    _pendingTransitions.push_back({step, nextState});
    Log([&] {
        return fmt::format("explorer pending transition state={} action={} statusWhenSelected={} selection={} next={} "
                           "pendingCount={}",
                           Text(step.State), Name(step.Action), Name(step.StatusWhenSelected), Name(step.Selection),
                           Text(nextState), _pendingTransitions.size());
    });
    return true;
}

// Used when the run succeeded or joined a known success route: each pending edge becomes a valid
// transition. It stops at the first refusal, so with three entries and the second refused, the
// first is already written, the third is not, and the list is not cleared here.
bool RunnerPathRunExplorer::TryCommitPendingTransitions(std::string& reason) {
    for (const RunnerPathPendingTransition& pending : _pendingTransitions) {
        if (_policy.TryMarkEdgeValidTransition(pending.Step.State, pending.Step.Action, pending.NextState, reason,
                                               PolicyLog()))
            continue;
        CaptureStateAliasProbePreset(pending.Step.State, pending.Step.Action, reason, "mark Valid transition",
                                     "pending next " + Text(pending.NextState));
        return false;
    }
    const size_t count = _pendingTransitions.size();
    _pendingTransitions.clear();
    Log([&] { return fmt::format("explorer resolved pending transitions pendingCount={} valid={}", count, count); });
    return true;
}

// The counterpart for runs that did not succeed: the transitions were really seen, but nothing
// shows that they lead to success, so they are stored only as observed.
bool RunnerPathRunExplorer::TryPersistPendingObservedTransitions(std::string& reason) {
    int persisted = 0;
    int skipped = 0;
    for (const RunnerPathPendingTransition& pending : _pendingTransitions) {
        // The blamed edge can itself be pending, for example when an airborne Stay followed it and
        // its transition was settled then. It is skipped so that an edge marked as failed does not
        // also get a next state. With four entries and one of them blamed, persisted is 3 and
        // skipped is 1.
        if (_hasResolvedFailureEdge && pending.MatchesEdge(_resolvedFailureState, _resolvedFailureAction)) {
            ++skipped;
            Log([&] {
                return fmt::format("explorer skip pending transition for resolved failure edge state={} action={} "
                                   "next={}",
                                   Text(pending.Step.State), Name(pending.Step.Action), Text(pending.NextState));
            });
            continue;
        }
        if (!_policy.TryMarkEdgeObservedTransition(pending.Step.State, pending.Step.Action, pending.NextState, reason,
                                                   PolicyLog())) {
            CaptureStateAliasProbePreset(pending.Step.State, pending.Step.Action, reason, "mark ObservedTransition",
                                         "pending next " + Text(pending.NextState));
            return false;
        }
        ++persisted;
    }
    const size_t count = _pendingTransitions.size();
    _pendingTransitions.clear();
    Log([&] {
        return fmt::format("explorer persisted pending transitions as observed pendingCount={} persisted={} "
                           "skippedFailure={}",
                           count, persisted, skipped);
    });
    return true;
}

// The run's end

bool RunnerPathRunExplorer::TryMarkLastEdgeFailed(const RunnerPathDecisionStep& last,
                                                  const std::string& transientConflict,
                                                  const std::string& observedOutcome, std::string& reason) {
    // An airborne Stay has no edge of its own to mark, so its failure is passed back to an earlier
    // decision. Otherwise the last decision's own edge is marked as a crash.
    if (last.IsTransient) {
        if (!TryMarkPhysicalIncompatibilityBlameEdgeInvalid(last.State, transientConflict, reason)) return false;
    } else if (_policy.TryMarkEdgeInvalidCrash(last.State, last.Action, reason, PolicyLog(), false)) {
        // Has to happen before the pending transitions are persisted below, as that step consults
        // the remembered edge to leave it out.
        RememberResolvedFailureEdge(last.State, last.Action);
    } else {
        CaptureStateAliasProbePreset(last.State, last.Action, reason, "stored edge status", observedOutcome);
        return false;
    }
    return TryPersistPendingObservedTransitions(reason);
}

RunnerPathTrainingResult RunnerPathRunExplorer::CompleteRun(bool reachedBlockEnd, bool terminalSuccessReady,
                                                            float progress, bool markFailureAsCrash,
                                                            RunnerPathUnresolvedTerminalOutcome unresolvedOutcome) {
    // Holds the reported progress to its range: 1.2 becomes 1 and -0.1 becomes 0.
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Taken before the list is committed or persisted, both of which empty it; the closing log
    // line needs the earlier count.
    const size_t pendingAtCompletion = _pendingTransitions.size();
    std::string failureReason;
    bool counted = false;

    // After aliasing, the pending transitions are not written, because they come from a run whose
    // observations contradict each other or the policy. The run is not registered either.
    if (_stoppedByStateAliasing) {
        Log([&] { return "run stopped by state aliasing reason='" + _stateAliasingReason + "'"; });
    } else if (_trajectory.empty()) {
        // Without a decision there is no edge to mark. The outcome passed in only selects the text
        // here, and the run stays uncounted.
        failureReason = unresolvedOutcome == RunnerPathUnresolvedTerminalOutcome::CrashBeforeDecision
                            ? "run crashed before any decision edge was resolved"
                            : "run finished before any decision; no graph edge was resolved";
        Log([&] { return failureReason; });
    } else {
        const RunnerPathDecisionStep last = _trajectory.back();
        std::string reason;
        bool refused = false;
        // The order of these branches matters. Terminal success comes before a known continuation,
        // and that comes before the failure branches, so a run stopped at a known success route is
        // not marked as a crash even if markFailureAsCrash is set.
        if (reachedBlockEnd && terminalSuccessReady) {
            // True when this run took the same action in the same state earlier and saw it lead to
            // another state. Ending the block from it now would give one edge two outcomes, so
            // this is treated as aliasing.
            const bool lastEdgePending =
                std::ranges::any_of(_pendingTransitions, [&](const RunnerPathPendingTransition& pending) {
                    return pending.MatchesEdge(last.State, last.Action);
                });
            if (last.IsTransient) {
                Log([&] {
                    return fmt::format("run reached terminal success after transient continuation state={} action={}; "
                                       "recording passive terminal state and committing prior pending transitions",
                                       Text(last.State), Name(last.Action));
                });
                // The success belongs to the airborne state, not to an edge. The decision that led
                // into the flight was already settled when the transient step was chosen, so
                // committing the pending list covers it.
                if (!_policy.TryMarkPassiveSuccessTerminalState(last.State, reason, PolicyLog())) {
                    CaptureStateAliasProbePreset(last.State, last.Action, reason,
                                                 "stored passive terminal/continuation",
                                                 "observed passive terminal success");
                    refused = true;
                } else {
                    refused = !TryCommitPendingTransitions(reason);
                }
            } else if (lastEdgePending) {
                reason = fmt::format("state aliasing detected state={} action={} reached terminal success after the "
                                     "same edge already produced a pending transition",
                                     Text(last.State), Name(last.Action));
                CaptureStateAliasProbePreset(last.State, last.Action, reason, "current-run pending transition",
                                             "observed terminal success");
                refused = true;
            } else if (!_policy.TryMarkEdgeSuccessTerminal(last.State, last.Action, reason, PolicyLog())) {
                // The policy already holds something that rules out success for this edge. The
                // pending transitions are then left uncommitted.
                CaptureStateAliasProbePreset(last.State, last.Action, reason, "stored edge status",
                                             "observed SuccessTerminal");
                refused = true;
            } else {
                refused = !TryCommitPendingTransitions(reason);
            }
        } else if (_stoppedAtKnownSuccessContinuation) {
            // TryChooseAction already settled the last decision when it stopped here, so there is
            // no terminal edge to mark and committing is enough.
            refused = !TryCommitPendingTransitions(reason);
        } else if (reachedBlockEnd) {
            Log([&] {
                return fmt::format("run reached block end without terminal success kinematics state={} action={} "
                                   "transient={}; marking InvalidCrash",
                                   Text(last.State), Name(last.Action), last.IsTransient ? "True" : "False");
            });
            refused = !TryMarkLastEdgeFailed(
                last, "transient airborne continuation reached block end without terminal success",
                "observed InvalidCrash at block end", reason);
        } else if (markFailureAsCrash) {
            refused = !TryMarkLastEdgeFailed(last, "transient airborne continuation crashed", "observed InvalidCrash",
                                             reason);
        } else {
            // The run ended short of the block's end without counting as a crash. No new failure
            // is marked; the line is logged only if no blamed edge was remembered, and the
            // observations are kept either way.
            if (!_hasResolvedFailureEdge)
                Log([&] {
                    return fmt::format("run stopped without marking terminal edge state={} action={}", Text(last.State),
                                       Name(last.Action));
                });
            refused = !TryPersistPendingObservedTransitions(reason);
        }
        if (refused) {
            // Keeps the first aliasing reason if one was already set while the outcome was being
            // written.
            if (!_stoppedByStateAliasing) StopForStateAliasing(reason);
        } else {
            // Only a run whose outcome the policy accepted in full is counted, and the result's
            // ResolvedTerminalEdge reports the same flag. That includes a run that merely stopped,
            // where no terminal edge was marked.
            _policy.RegisterTrainingRun();
            counted = true;
        }
    }

    RunnerPathTrainingResult result;
    result.ReachedBlockEnd = reachedBlockEnd;
    result.TerminalSuccessReady = terminalSuccessReady;
    result.Progress = progress;
    // The last decision supplies the reported state, so the buckets describe where the runner last
    // chose and not where he ended up. The fallback serves a run without decisions.
    const RunnerPathState lastState = _trajectory.empty() ? _previousState : _trajectory.back().State;
    result.LastAction = _trajectory.empty() ? _previousAction : _trajectory.back().Action;
    result.LastProgressBucket = lastState.ProgressBucket;
    result.LastLane = lastState.Lane;
    result.LastTimingPhaseBucket = lastState.TimingPhaseBucket;
    result.LastTimedObstacleBucket = lastState.TimedObstacleBucket;
    result.LastTriggerBucket = lastState.TriggerBucket;
    result.LastLandingBucket = lastState.LandingBucket;
    result.LastVerticalBucket = lastState.VerticalBucket;
    result.LastAirSwipeBucket = lastState.AirSwipeBucket;
    result.StoppedByStateAliasing = _stoppedByStateAliasing;
    // Reaching the end is not enough: the terminal kinematics must be ready and no aliasing found,
    // including aliasing found by the writes above. The next flag tells of success by joining a
    // known route, and the log calls either one completed.
    result.CompletedBlock = reachedBlockEnd && terminalSuccessReady && !_stoppedByStateAliasing;
    result.CompletedByKnownContinuation = _stoppedAtKnownSuccessContinuation && !_stoppedByStateAliasing;
    result.ResolvedTerminalEdge = counted;
    if (!counted) {
        // failureReason is filled only for a run without decisions; in the other uncounted cases
        // the aliasing reason explains the result.
        result.TerminalEdgeFailureReason = failureReason.empty() ? _stateAliasingReason : failureReason;
        // Aliasing overrides the caller's outcome, so a run is not reported both as stopped by a
        // contradiction and as crashed before deciding.
        result.UnresolvedTerminalOutcome =
            _stoppedByStateAliasing ? RunnerPathUnresolvedTerminalOutcome::None : unresolvedOutcome;
    }
    result.StateAliasingReason = _stateAliasingReason;
    result.HasStateAliasProbePreset = TryGetStateAliasProbePreset(result.StateAliasProbePreset);

    Log([&] {
        return fmt::format(
            "run {} progress={:.3f} reachedBlockEnd={} terminalSuccessReady={} "
            "completedByKnownContinuation={} resolvedTerminalEdge={} pendingTransitionsAtCompletion={} "
            "pendingRemaining={} last=({}, {}, phase={}, timed={}, trigger={}, landing={}, vertical={}, "
            "airSwipe={}, {})",
            result.CompletedBlock || result.CompletedByKnownContinuation ? "completed" : "failed", result.Progress,
            reachedBlockEnd ? "True" : "False", terminalSuccessReady ? "True" : "False",
            result.CompletedByKnownContinuation ? "True" : "False", result.ResolvedTerminalEdge ? "True" : "False",
            pendingAtCompletion, _pendingTransitions.size(), lastState.ProgressBucket, lastState.Lane,
            lastState.TimingPhaseBucket, lastState.TimedObstacleBucket, lastState.TriggerBucket,
            lastState.LandingBucket, lastState.VerticalBucket, lastState.AirSwipeBucket, Name(result.LastAction));
    });
    return result;
}

// The output is overwritten in both cases, so a preset left over from an earlier use of the same
// variable cannot be taken for a captured one.
bool RunnerPathRunExplorer::TryGetStateAliasProbePreset(RunnerPathStateAliasProbePreset& preset) const {
    preset = _hasStateAliasProbePreset ? _stateAliasProbePreset : RunnerPathStateAliasProbePreset{};
    return _hasStateAliasProbePreset;
}

} // namespace Korvalen::Brisklane
