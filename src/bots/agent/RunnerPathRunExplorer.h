#pragma once

#include "bots/agent/RunnerPathAgentController.h"
#include "bots/agent/RunnerPathStateAliasProbeRecords.h"
#include "bots/policy/RunnerPathBlockPolicy.h"

#include <functional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// Why a training run that wrote nothing ended.
enum class RunnerPathUnresolvedTerminalOutcome { None, CrashBeforeDecision };

/// One decision of a training run: where it was taken, what was chosen and how open its edge was then.
struct RunnerPathDecisionStep {
    RunnerPathState State;
    RunnerPathAction Action = RunnerPathAction::Stay;
    RunnerPathEdgeStatus StatusWhenSelected = RunnerPathEdgeStatus::Unknown;
    RunnerPathTrainingActionSelection Selection = RunnerPathTrainingActionSelection::None;
    /// Empty unless the runner stood on a ramp support that restricts his moves.
    std::string SourceRestrictedRampSupportReason;
    /// An airborne Stay: a continuation of the flight, not an edge of the graph.
    bool IsTransient = false;

    RunnerPathDecisionStep() = default;
    RunnerPathDecisionStep(const RunnerPathState& state, RunnerPathAction action, RunnerPathEdgeStatus status,
                           RunnerPathTrainingActionSelection selection, std::string sourceRestrictedRampSupportReason,
                           bool isTransient);

    /// The edge was still open when it was chosen, so this run may be blamed for it.
    bool WasProvisionalWhenSelected() const;
    bool StartedOnRestrictedRampSupport() const { return !SourceRestrictedRampSupportReason.empty(); }
};

/// How one training run ended, as the agent tells its driver.
struct RunnerPathTrainingResult {
    bool CompletedBlock = false;
    bool ReachedBlockEnd = false;
    bool TerminalSuccessReady = false;
    /// 0 to 1.
    float Progress = 0;
    int LastProgressBucket = 0;
    int LastLane = 0;
    int LastTimingPhaseBucket = 0;
    int LastTimedObstacleBucket = 0;
    int LastTriggerBucket = 0;
    int LastLandingBucket = 0;
    int LastVerticalBucket = 0;
    int LastAirSwipeBucket = 0;
    RunnerPathAction LastAction = RunnerPathAction::Stay;
    bool ResolvedTerminalEdge = false;
    bool CompletedByKnownContinuation = false;
    bool StoppedByStateAliasing = false;
    RunnerPathUnresolvedTerminalOutcome UnresolvedTerminalOutcome = RunnerPathUnresolvedTerminalOutcome::None;
    std::string TerminalEdgeFailureReason;
    std::string StateAliasingReason;
    bool HasStateAliasProbePreset = false;
    RunnerPathStateAliasProbePreset StateAliasProbePreset;
};

/// A text about an action, empty for none.
using RunnerPathActionReason = std::function<std::string(RunnerPathAction)>;

/// The training side of the path agent for one run over one block: it picks each decision from the block's policy,
/// holds what the run observes until the run's outcome is known, then writes it into the policy. What contradicts
/// the policy and cannot be blamed on an open decision of this run stops the run as state aliasing. Main thread.
class RunnerPathRunExplorer {
public:
    /// A transition of an open edge, kept until the run ends.
    struct RunnerPathPendingTransition {
        RunnerPathDecisionStep Step;
        RunnerPathState NextState;

        bool MatchesEdge(const RunnerPathState& state, RunnerPathAction action) const {
            return Step.State == state && Step.Action == action;
        }
    };

    /// The callbacks may be empty; the policy outlives the explorer.
    RunnerPathRunExplorer(RunnerPathBlockPolicy& policy, const RunnerPathTrainingConfig& config,
                          RunnerPathTrainingLog log, std::function<std::string()> getKinematicsContext);

    /// True with the action to carry out; false when the run is to end.
    bool TryChooseAction(const RunnerPathState& state, int activeLaneCount,
                         const RunnerPathActionPredicate& isActionEligible,
                         const std::function<bool()>& canUseKnownSuccessContinuation,
                         const RunnerPathActionPredicate& canUseCurrentStateSuccessTerminalAction,
                         const RunnerPathActionReason& getBlockedUnresolvedActionSelfInvalidationReason,
                         const RunnerPathActionReason& getSelectedActionSourceRestrictionReason,
                         RunnerPathAction& action);
    /// True when a Stay from a restricting ramp support fell into free fall: the run is to end.
    bool TryRejectRestrictedRampStayFreeFall(const RunnerPathState& freeFallState);
    /// The runner reached a state that cannot be stood in; true when the incoming edge took the blame.
    bool RejectReachedStateAsPhysicallyIncompatible(const RunnerPathState& state, const std::string& conflict);
    /// Writes the run's outcome into the policy; once per explorer.
    RunnerPathTrainingResult CompleteRun(bool reachedBlockEnd, bool terminalSuccessReady, float progress,
                                         bool markFailureAsCrash,
                                         RunnerPathUnresolvedTerminalOutcome unresolvedTerminalOutcome);
    /// False, with an all-zero preset, when no conflict was captured.
    bool TryGetStateAliasProbePreset(RunnerPathStateAliasProbePreset& preset) const;

    RunnerPathAction LastAction = RunnerPathAction::Stay;
    bool HasChosenAction() const { return _hasPreviousAction; }
    bool StoppedByStateAliasing() const { return _stoppedByStateAliasing; }
    const std::string& StateAliasingReason() const { return _stateAliasingReason; }
    const std::vector<RunnerPathDecisionStep>& Trajectory() const { return _trajectory; }
    const std::vector<RunnerPathPendingTransition>& PendingTransitions() const { return _pendingTransitions; }

private:
    enum class BlameMark { InvalidCrash, DeadEnd };

    bool Logging() const { return _config.LogTraining && _log; }
    /// Builds the line only when someone reads it.
    void Log(const std::function<std::string()>& line) const;
    RunnerPathTrainingLog PolicyLog() const;
    std::string FormatKinematicsContext() const;

    // Transitions
    bool TryRecordPassiveContinuationFromLastTransientStep(const RunnerPathState& nextState);
    bool TryRecordOpenTransition(const RunnerPathState& nextState);
    bool TryAddPendingTransition(const RunnerPathDecisionStep& step, const RunnerPathState& nextState,
                                 std::string& reason);
    bool TryCommitPendingTransitions(std::string& reason);
    bool TryPersistPendingObservedTransitions(std::string& reason);
    bool TryMarkLastEdgeFailed(const RunnerPathDecisionStep& last, const std::string& transientConflict,
                               const std::string& observedOutcome, std::string& reason);

    // Blame
    void StopForStateAliasing(const std::string& reason);
    void StopForStateAliasing(const std::string& reason, const RunnerPathState& sourceState, RunnerPathAction action,
                              const std::string& expectedOutcome, const std::string& observedOutcome);
    void CaptureStateAliasProbePreset(const RunnerPathState& sourceState, RunnerPathAction action,
                                      const std::string& reason, const std::string& expectedOutcome,
                                      const std::string& observedOutcome);
    void RememberResolvedFailureEdge(const RunnerPathState& state, RunnerPathAction action);
    bool IsInTransientContinuation() const;
    bool TryFindLatestNonTransientStep(RunnerPathDecisionStep& step, int& index) const;
    bool TryFindPhysicalIncompatibilityBlameStep(RunnerPathDecisionStep& step, int& index) const;
    bool TryMarkIncomingPhysicalIncompatibilityEdgeInvalid(const RunnerPathState& blockedState,
                                                           const std::string& conflict, std::string& aliasingReason);
    bool TryMarkPhysicalIncompatibilityBlameEdgeInvalid(const RunnerPathState& blockedState,
                                                        const std::string& conflict, std::string& aliasingReason);
    bool TryMarkCurrentRunBlameEdgeDeadEnd(const RunnerPathState& blockedState, const std::string& conflict,
                                           std::string& aliasingReason);
    bool TryMarkLatestNonTransientBlameEdgeInvalid(const RunnerPathState& blockedState, const std::string& conflict,
                                                   std::string& aliasingReason);
    bool TryMarkLatestNonTransientBlameEdgeDeadEnd(const RunnerPathState& blockedState, const std::string& conflict,
                                                   std::string& aliasingReason);
    bool TryMarkLatestNonTransientBlameEdge(BlameMark mark, const RunnerPathState& blockedState,
                                            const std::string& conflict, std::string& aliasingReason);
    bool TryMarkBlameStep(BlameMark mark, const RunnerPathState& blockedState, const std::string& conflict,
                          const RunnerPathDecisionStep& step, int index, const std::string& blameLine,
                          std::string& aliasingReason);
    bool StopForBlockedUnresolvedAction(const RunnerPathState& state, RunnerPathAction action,
                                        RunnerPathEdgeStatus status,
                                        const RunnerPathActionReason& getSelfInvalidationReason);

    RunnerPathBlockPolicy& _policy;
    RunnerPathTrainingConfig _config;
    RunnerPathTrainingLog _log;
    std::function<std::string()> _getKinematicsContext;
    std::vector<RunnerPathDecisionStep> _trajectory;
    std::vector<RunnerPathPendingTransition> _pendingTransitions;
    RunnerPathState _previousState;
    RunnerPathAction _previousAction = RunnerPathAction::Stay;
    bool _hasPreviousAction = false;
    RunnerPathDecisionStep _openTransitionStep;
    bool _hasOpenTransitionStep = false;
    RunnerPathState _resolvedFailureState;
    RunnerPathAction _resolvedFailureAction = RunnerPathAction::Stay;
    bool _hasResolvedFailureEdge = false;
    bool _stoppedAtKnownSuccessContinuation = false;
    bool _stoppedByStateAliasing = false;
    std::string _stateAliasingReason;
    bool _hasStateAliasProbePreset = false;
    RunnerPathStateAliasProbePreset _stateAliasProbePreset;
};

} // namespace Korvalen::Brisklane
