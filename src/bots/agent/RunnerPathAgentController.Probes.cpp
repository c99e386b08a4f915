/*
 * Carries one probe attempt from its start to a single reported result, with its progress held in
 * the agent's _stateAliasProbe members. TryGetStateAliasProbeAction moves it forward at policy
 * boundaries: it follows a planned warm-up route, forces the action at the source state and takes
 * the state seen by the following call as the outcome. The pre-update check and the block-end
 * handler can end the attempt in between. All endings meet in CompleteStateAliasProbeAttempt,
 * which acts once until _runFinished is cleared again. _stateAliasProbeAwaitingOutcome decides
 * whether an ending is charged to the warm-up or to the forced edge.
 */
#include "bots/agent/RunnerPathAgentController.h"

#include "bots/policy/RunnerPathBlockPolicy.h"
#include "engine/core/Enum.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

// A probe tries one edge of a policy live: a warm-up route through the graph brings the runner to the edge's source
// state, the edge's action is forced there, and whatever the next boundary, crash or block end shows is reported.
// Every way an attempt can go wrong ends it with an outcome that says so.

namespace {

using Kind = RunnerPathStateAliasProbeOutcomeKind;

// The kind names the cause while the edge status is DeadEnd for all of them, so an attempt that
// failed on the way does not read as a crash or success of the edge.
RunnerPathStateAliasProbeOutcome DeadEnd(Kind kind, std::string reason) {
    return RunnerPathStateAliasProbeOutcome::ForTerminal(kind, RunnerPathEdgeStatus::DeadEnd, std::move(reason));
}

} // namespace

void RunnerPathAgentController::StartStateAliasProbe(
    RunnerPathBlockPolicy* policy, const RunnerPathTrainingConfig& config, const RunnerPathStateAliasProbeConfig& probe,
    std::function<void(const RunnerPathStateAliasProbeResult&)> onAttemptComplete) {
    // Code that tests IsTraining alone, such as the movement release and the crash-end handling,
    // stays off during a probe.
    IsTraining = false;
    _stateAliasProbeEnabled = _runtimeEnabled = true;
    _activePolicy = policy;
    _trainingConfig = config;
    // Reads _trainingConfig, so the copy above has to come first.
    ApplyTrainingTraceSwitches();
    _stateAliasProbeConfig = probe;
    _onStateAliasProbeAttemptComplete = std::move(onAttemptComplete);
    // Rearms CompleteStateAliasProbeAttempt, which ignores calls while this flag is set.
    _runFinished = false;
}

// Drops the route and the step index but keeps the probe's config, so the same request is planned
// afresh from the first state seen in the new block.
void RunnerPathAgentController::ConfigureStateAliasProbeBlock() {
    _stateAliasProbeAwaitingOutcome = _stateAliasProbeTargetEdgeForced = _stateAliasProbeWarmupRouteReady = false;
    _stateAliasProbeForcedSourceState = {};
    _stateAliasProbeWarmupRoute = {};
    _stateAliasProbeWarmupStepIndex = 0;
    ConfigureTrainingTriggerBucket();
    ConfigureTrainingTimingPhase();
}

// Catches failures between two decisions. Only the awaiting flag chooses the outcome; the failure
// kind is fetched because TryGetTrainingFailure needs somewhere to put it.
void RunnerPathAgentController::OnBeforeStateAliasProbePlayerUpdate() {
    EnsureTimedObstaclePosesFrozenForActiveBlock(false);
    std::string reason;
    TrainingFailureKind kind = TrainingFailureKind::None;
    if (!TryGetTrainingFailure(reason, kind)) return;
    const auto outcome =
        _stateAliasProbeAwaitingOutcome
            ? RunnerPathStateAliasProbeOutcome::ForTerminal(Kind::Crash, RunnerPathEdgeStatus::InvalidCrash, reason)
            : DeadEnd(Kind::UnreachableSource, reason);
    CompleteStateAliasProbeAttempt(outcome, _stateAliasProbeTargetEdgeForced, _stateAliasProbeAwaitingOutcome,
                                   "failure before policy decision: " + reason);
}

void RunnerPathAgentController::OnStateAliasProbeBlockEnd() {
    // Awaiting an outcome implies that the source was reached and the edge forced, so this one
    // value serves for both flags of the result.
    const bool awaited = _stateAliasProbeAwaitingOutcome;
    const auto outcome = awaited ? RunnerPathStateAliasProbeOutcome::ForTerminal(Kind::SuccessTerminal,
                                                                                 RunnerPathEdgeStatus::SuccessTerminal,
                                                                                 "block end reached after forced edge")
                                 : DeadEnd(Kind::UnreachableSource, "block end reached before source state");
    CompleteStateAliasProbeAttempt(outcome, awaited, awaited, "level block changed");
}

// Reports both the source as not reached and the edge as not forced, so it fits warm-up failures
// only. It returns false so that a caller can end the attempt and refuse the action in one
// statement.
bool RunnerPathAgentController::FailStateAliasProbe(Kind kind, std::string reason, const std::string& details) {
    CompleteStateAliasProbeAttempt(DeadEnd(kind, std::move(reason)), false, false, details);
    return false;
}

bool RunnerPathAgentController::TryGetStateAliasProbeAction(const RunnerPathState& state, int activeLaneCount,
                                                            const RunnerPathActionPredicate& isEligible,
                                                            RunnerPathAction& action) {
    action = RunnerPathAction::Stay;
    // Tested before the state is compared with the source: an edge that leads back to its own
    // source state is then recorded as the next state instead of being forced a second time.
    if (_stateAliasProbeAwaitingOutcome) {
        CompleteStateAliasProbeAttempt(
            RunnerPathStateAliasProbeOutcome::ForNextState(state, "next policy boundary after forced edge"), true, true,
            "observed next state");
        return false;
    }
    // An empty isEligible adds no restriction; the policy's own validity rule still applies.
    const auto eligible = [&](RunnerPathAction candidate) {
        return RunnerPathBlockPolicy::IsActionValid(candidate, state, activeLaneCount) &&
               (!isEligible || isEligible(candidate));
    };
    auto& route = _stateAliasProbeWarmupRoute;
    const RunnerPathState& source = _stateAliasProbeConfig.SourceState;
    // Has to run before the source test. On a three-step route with index 2, arriving at the
    // source completes the last step and makes the index 3; without this, 2 < 3 would be taken for
    // an early arrival.
    ConsumeCompletedStateAliasProbeWarmupSteps(state);

    if (state == source) {
        // Arriving at the source ahead of the plan means the runner came in by another way than
        // the requested route variant, so the edge is not forced from here.
        if (_stateAliasProbeWarmupRouteReady && _stateAliasProbeWarmupStepIndex < route.StepCount()) {
            CompleteStateAliasProbeAttempt(
                DeadEnd(Kind::WarmupDivergence, "requested source reached before planned incoming route completed"),
                false, false,
                fmt::format("source reached early step={}/{} state={} route='{}'", _stateAliasProbeWarmupStepIndex + 1,
                            route.StepCount(), state.Text(), route.FormatSummary()));
            return false;
        }
        // The runner was at the source before any route was planned. A placeholder route marked
        // ready lets the final result take its variant fields from it.
        if (!_stateAliasProbeWarmupRouteReady) {
            route = {0, 1, false, {}};
            _stateAliasProbeWarmupRouteReady = true;
            _stateAliasProbeWarmupStepIndex = 0;
        }
        action = _stateAliasProbeConfig.Action;
        if (!eligible(action)) {
            CompleteStateAliasProbeAttempt(
                DeadEnd(Kind::IneligibleAction,
                        fmt::format("forced action {} is not eligible at source", Engine::EnumName(action))),
                true, false, "source reached but forced action is ineligible");
            return false;
        }
        // Set before the action is handed back, so a crash while it is carried out counts as the
        // edge's own result.
        _stateAliasProbeTargetEdgeForced = _stateAliasProbeAwaitingOutcome = true;
        _stateAliasProbeForcedSourceState = state;
        return true;
    }

    if (!_stateAliasProbeWarmupRouteReady) {
        // Attempts count from 1 and route variants from 0: attempt 3 asks for variant 2, and
        // attempts 1 and 0 both ask for variant 0.
        const int variant = std::max(_stateAliasProbeConfig.AttemptIndex - 1, 0);
        std::string details;
        if (!_activePolicy->TryBuildStateAliasProbeWarmupRoute(state, source, activeLaneCount, variant, route, details))
            return FailStateAliasProbe(Kind::UnreachableSource, "no route variant to requested source state",
                                       fmt::format("warmup route build failed from current={} target={} "
                                                   "routeVariant={} details='{}'",
                                                   state.Text(), source.Text(), variant + 1, details));
        _stateAliasProbeWarmupStepIndex = 0;
        _stateAliasProbeWarmupRouteReady = true;
    }
    // Needed for a route built just above, since the earlier call returned at once without one.
    // For an older route it changes nothing, because the first call already stopped at a step that
    // does not end in this state.
    ConsumeCompletedStateAliasProbeWarmupSteps(state);

    RunnerPathStateAliasProbeWarmupStep step;
    if (!route.TryGetStep(_stateAliasProbeWarmupStepIndex, step))
        return FailStateAliasProbe(Kind::WarmupDivergence, "planned warmup route ended before requested source state",
                                   "warmup route exhausted before source current=" + state.Text() +
                                       " target=" + source.Text() + " route='" + route.FormatSummary() + "'");
    const int number = _stateAliasProbeWarmupStepIndex + 1;
    // The route is followed exactly and is not planned again: any difference between the live
    // state and the step's source ends the attempt.
    if (step.SourceState != state)
        return FailStateAliasProbe(Kind::WarmupDivergence, "live state diverged from planned warmup route",
                                   fmt::format("warmup route divergence step={}/{} expectedSource={} observed={} "
                                               "plannedNext={} route='{}'",
                                               number, route.StepCount(), step.SourceState.Text(), state.Text(),
                                               step.NextState.Text(), route.FormatSummary()));
    action = step.Action;
    if (eligible(action)) return true;
    return FailStateAliasProbe(Kind::WarmupDivergence,
                               fmt::format("planned warmup action {} is not eligible", Engine::EnumName(action)),
                               fmt::format("warmup action ineligible step={}/{} step='{}' route='{}'", number,
                                           route.StepCount(), step.Format(), route.FormatSummary()));
}

void RunnerPathAgentController::ConsumeCompletedStateAliasProbeWarmupSteps(const RunnerPathState& state) {
    if (!_stateAliasProbeWarmupRouteReady) return;
    RunnerPathStateAliasProbeWarmupStep step;
    // A step is finished when its NextState is seen, not when its action is handed out. The loop
    // stops at the first step that ends elsewhere or when TryGetStep finds no more.
    while (_stateAliasProbeWarmupRoute.TryGetStep(_stateAliasProbeWarmupStepIndex, step) && step.NextState == state)
        ++_stateAliasProbeWarmupStepIndex;
}

void RunnerPathAgentController::CompleteStateAliasProbeAttempt(const RunnerPathStateAliasProbeOutcome& outcome,
                                                               bool sourceReached, bool targetEdgeForced,
                                                               const std::string& details) {
    if (_runFinished) return;
    // Set before the callback, so an ending raised from inside it is ignored.
    _runFinished = true;
    _stateAliasProbeAwaitingOutcome = false;
    WriteTrainingLine([&] { return "state alias probe trace terminal " + outcome.Format(); });
    LogTrainingTraceIfEnabled([&] {
        return "state alias probe trace terminal " + RunnerPathTrainingTraceContext::FormatActiveEdge() + " outcome=(" +
               outcome.Format() + ") details='" + details + "' " + FormatTrainingTraceTimingAtCharacter() +
               " snapshot=" + FormatTrainingTraceSnapshot();
    });
    // Comes after the trace line, which still quotes the active edge.
    RunnerPathTrainingTraceContext::EndEdge();

    RunnerPathStateAliasProbeResult result;
    result.AttemptIndex = _stateAliasProbeConfig.AttemptIndex;
    if (_stateAliasProbeWarmupRouteReady) {
        result.RouteVariantIndex = _stateAliasProbeWarmupRoute.VariantIndex;
        result.RouteVariantCount = _stateAliasProbeWarmupRoute.VariantCount;
    } else {
        // No route was built, so the variant that the attempt number asks for is reported and the
        // variant count keeps its default.
        result.RouteVariantIndex = std::max(_stateAliasProbeConfig.AttemptIndex - 1, 0);
    }
    result.SourceState = _stateAliasProbeConfig.SourceState;
    result.Action = _stateAliasProbeConfig.Action;
    result.SourceReached = sourceReached;
    result.TargetEdgeForced = targetEdgeForced;
    result.Outcome = outcome;
    result.Details = details;
    // Called through a copy, because the callback may lead to ClearTrainingState, which empties
    // the member while the function is still running.
    if (const auto callback = _onStateAliasProbeAttemptComplete) callback(result);
}

} // namespace Korvalen::Brisklane
