/*
 * Chooses the cheapest next action from a route cache and spells out as text how such a choice
 * comes about. The action diagnostics prepare the policy, work out what the actions would cost
 * from one state, and then hand a first action to the route preview. The preview walks from state
 * to state and asks the best-action search for each following action. Neither the preview nor the
 * search prepares the policy, so their callers must have done so.
 */
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

namespace {

// A walk can come back to a state it has already visited, so this cap is what guarantees an end.
// The text then holds steps 0 to 7 and closes with " -> ...".
constexpr int MaxPreviewSteps = 8;

const char* Truth(bool value) {
    return value ? "True" : "False";
}

} // namespace

// A candidate costs the cached cost of the state it leads to plus the cost of the action itself,
// e.g. 4 + 1 = 5. The passive rules for airborne states get a turn only if no candidate qualifies.
// When the result is false, action has not been written and cost carries no meaning.
bool RunnerPathBlockPolicy::TryGetBestRuntimeGraphRouteAction(const RunnerPathState& requested,
                                                              const RunnerPathPolicyDimensions& dimensions,
                                                              const RunnerPathRuntimeRouteCache& routeCache,
                                                              int activeLaneCount, RunnerPathAction& action,
                                                              int& cost) const {
    const RunnerPathState state = ClampState(requested, dimensions);
    const int stateIndex = GetStateIndex(dimensions, state);
    bool found = false;
    for (const RunnerPathAction candidate : RunnerPathActions) {
        // No predicate is passed, so the eligibility given to FormatRuntimeActionDiagnostics has
        // no say here, and a preview can go on with an action that was listed there as not
        // eligible.
        if (!IsActionSelectable(candidate, state, activeLaneCount, nullptr)) continue;
        // Edge numbers run state by state: with 5 actions, state 3 and action index 2 give 3 * 5 +
        // 2 = 17. HasAnySuccessfulRouteAnchor takes the number apart again, so both must change
        // together.
        const RunnerPathEdgeData edge =
            GetEdge(stateIndex * dimensions.ActionCount + GetActionIndex(candidate, dimensions.ActionCount));
        int candidateCost = 0;
        // A successful terminal edge counts only for Stay, at cost 0. A valid edge into a state
        // without a cached route is skipped just like an edge that leads nowhere.
        if (edge.Status == RunnerPathEdgeStatus::Valid &&
            routeCache.TryGetRouteCost(GetStateIndex(dimensions, GetNextState(edge, dimensions)), candidateCost))
            candidateCost += GetRuntimeActionRouteCost(candidate);
        else if (!(edge.Status == RunnerPathEdgeStatus::SuccessTerminal && candidate == RunnerPathAction::Stay))
            continue;
        // The strict comparison keeps the earlier entry of RunnerPathActions on equal cost.
        // Testing found first matters because cost still holds the caller's value until a
        // candidate is taken.
        if (!found || candidateCost < cost) {
            found = true;
            action = candidate;
            cost = candidateCost;
        }
    }
    if (found) return true;
    RunnerPathState next;
    // The next state's cost is taken over as it is, with no action cost added: 6 stays 6.
    if (RunnerPathKinematicBuckets::IsAirbornePolicyState(state) && TryGetPassiveContinuation(state, next) &&
        routeCache.TryGetRouteCost(GetStateIndex(dimensions, next), cost)) {
        action = RunnerPathAction::Stay;
        return true;
    }
    if (RunnerPathKinematicBuckets::IsAirbornePolicyState(state) && IsPassiveTerminalState(state)) {
        action = RunnerPathAction::Stay;
        cost = 0;
        return true;
    }
    return false;
}

// The first action is followed without a test of whether it can be selected, so a caller can trace
// a choice of its own. Later actions come from TryGetBestRuntimeGraphRouteAction, which overwrites
// action for the next round.
std::string RunnerPathBlockPolicy::FormatRuntimeRoutePreview(const RunnerPathState& start, RunnerPathAction firstAction,
                                                             const RunnerPathPolicyDimensions& dimensions,
                                                             const RunnerPathRuntimeRouteCache& routeCache,
                                                             int activeLaneCount) const {
    std::string text;
    RunnerPathState state = ClampState(start, dimensions);
    RunnerPathAction action = firstAction;
    for (int step = 0; step < MaxPreviewSteps; ++step) {
        const int stateIndex = GetStateIndex(dimensions, state);
        const RunnerPathEdgeData edge =
            GetEdge(stateIndex * dimensions.ActionCount + GetActionIndex(action, dimensions.ActionCount));
        if (step > 0) text += " -> ";
        text += fmt::format("{}+{}:{}", state.Text(), Engine::EnumName(action), Engine::EnumName(edge.Status));
        RunnerPathState next;
        // The order decides: a valid edge wins over the passive tables, and for Stay in an
        // airborne state these win over a successful terminal edge. A branch that does not return
        // must set next, because its route is looked up below.
        if (edge.Status == RunnerPathEdgeStatus::Valid) {
            next = GetNextState(edge, dimensions);
            text += "=>" + next.Text();
        } else if (action == RunnerPathAction::Stay && RunnerPathKinematicBuckets::IsAirbornePolicyState(state) &&
                   TryGetPassiveContinuation(state, next)) {
            text += ":Passive=>" + next.Text();
        } else if (action == RunnerPathAction::Stay && RunnerPathKinematicBuckets::IsAirbornePolicyState(state) &&
                   IsPassiveTerminalState(state)) {
            return text + ":PassiveTerminal=>terminal";
        } else if (edge.Status == RunnerPathEdgeStatus::SuccessTerminal) {
            return text + (IsTerminalActionSafe(action) ? "=>terminal" : "=>unsafeTerminal");
        } else {
            return text + "=>stop";
        }
        int routeCost = 0;
        if (!routeCache.TryGetRouteCost(GetStateIndex(dimensions, next), routeCost)) return text + " route=False";
        text += fmt::format(" routeCost={}", routeCost);
        int nextCost = 0;
        if (!TryGetBestRuntimeGraphRouteAction(next, dimensions, routeCache, activeLaneCount, action, nextCost))
            return text + " -> noNextAction";
        text += fmt::format(" nextAction={} nextCost={}", Engine::EnumName(action), nextCost);
        state = next;
    }
    return text + " -> ...";
}

std::string RunnerPathBlockPolicy::FormatRuntimeActionDiagnostics(const RunnerPathState& requested, int activeLaneCount,
                                                                  const RunnerPathActionPredicate& isActionEligible,
                                                                  RunnerPathAction selectedAction,
                                                                  bool includeSelectedAction,
                                                                  bool includeActionDetails) {
    std::string error;
    if (!TryPrepareForRuntimeUse(error)) return "runtimePolicyUnavailable error='" + error + "'";
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    const RunnerPathState state = ClampState(requested, dimensions);
    // std::clamp needs a LaneCount of at least 1 here. With 3 lanes, a request for 0 becomes 1 and
    // a request for 5 becomes 3.
    const int lanes = std::clamp(activeLaneCount, 1, dimensions.LaneCount);
    const RunnerPathRuntimeRouteCache& routes = GetRuntimeRouteCache(lanes);
    const int stateIndex = GetStateIndex(dimensions, state);
    int stateCost = 0;
    const bool stateHasRoute = routes.TryGetRouteCost(stateIndex, stateCost);
    std::string text = fmt::format("state={} stateHasRoute={}", state.Text(), Truth(stateHasRoute));
    if (stateHasRoute) text += fmt::format(" stateRouteCost={}", stateCost);

    std::vector<RunnerPathCandidate> candidates;
    for (const RunnerPathAction action : RunnerPathActions) {
        const bool valid = IsActionValid(action, state, lanes);
        const bool transient = IsTransientAction(action, state);
        const bool eligible = !isActionEligible || isActionEligible(action);
        const RunnerPathEdgeData edge =
            GetEdge(stateIndex * dimensions.ActionCount + GetActionIndex(action, dimensions.ActionCount));
        std::optional<int> candidate;
        // Follows the cost rules of TryGetBestRuntimeGraphRouteAction, with the predicate added,
        // so a change to one belongs in the other as well. An empty optional means no candidate,
        // which is not the same as cost 0.
        if (valid && !transient && eligible) {
            int cost = 0;
            if (edge.Status == RunnerPathEdgeStatus::Valid &&
                routes.TryGetRouteCost(GetStateIndex(dimensions, GetNextState(edge, dimensions)), cost))
                candidate = cost + GetRuntimeActionRouteCost(action);
            else if (edge.Status == RunnerPathEdgeStatus::SuccessTerminal && action == RunnerPathAction::Stay)
                candidate = 0;
        }
        if (candidate) candidates.push_back({action, *candidate});
        // Skips only the text. The candidate is already stored, so the final list does not depend
        // on the level of detail.
        if (!includeActionDetails) continue;
        text += fmt::format("; {}:valid={},transient={},eligible={},status={}", Engine::EnumName(action), Truth(valid),
                            Truth(transient), Truth(eligible), Engine::EnumName(edge.Status));
        if (edge.Status == RunnerPathEdgeStatus::Valid) {
            int cost = 0;
            const RunnerPathState next = GetNextState(edge, dimensions);
            const bool hasRoute = routes.TryGetRouteCost(GetStateIndex(dimensions, next), cost);
            text += fmt::format(",next={},nextHasRoute={}", next.Text(), Truth(hasRoute));
        }
        text += candidate ? fmt::format(",candidate={}", *candidate) : std::string(",candidate=None");
    }
    const bool canContinue = CanUsePassiveContinuationAction(state, lanes, isActionEligible);
    RunnerPathState next;
    if (TryGetPassiveContinuation(state, next)) {
        int cost = 0;
        const bool hasRoute = routes.TryGetRouteCost(GetStateIndex(dimensions, next), cost);
        // Passive entries are a last resort and join only an empty list. One added here therefore
        // also keeps out the passive terminal entry below.
        const bool used = candidates.empty() && canContinue && hasRoute;
        if (used) candidates.push_back({RunnerPathAction::Stay, cost});
        text += fmt::format("; PassiveStay:next={},nextHasRoute={},candidate={}", next.Text(), Truth(hasRoute),
                            Truth(used));
    }
    if (IsPassiveTerminalState(state)) {
        const bool used = candidates.empty() && canContinue;
        if (used) candidates.push_back({RunnerPathAction::Stay, 0});
        text += fmt::format("; PassiveTerminalStay:candidate={}", Truth(used));
    }
    text += " candidates=[";
    if (candidates.empty()) text += "<none>";
    for (size_t i = 0; i < candidates.size(); ++i)
        text += fmt::format("{}{}:{}", i ? "," : "", Engine::EnumName(candidates[i].Action), candidates[i].Cost);
    text += "]";
    if (includeSelectedAction) text += fmt::format(" selectedAction={}", Engine::EnumName(selectedAction));
    // std::ranges::min must not be given an empty range, hence the test before it. Among equal
    // costs it returns the first, as the best-action search does: 5, 3, 3 gives the second entry.
    const RunnerPathAction first = includeSelectedAction || candidates.empty()
                                       ? selectedAction
                                       : std::ranges::min(candidates, {}, &RunnerPathCandidate::Cost).Action;
    return text + " route=" + FormatRuntimeRoutePreview(state, first, dimensions, routes, lanes);
}

} // namespace Korvalen::Brisklane
