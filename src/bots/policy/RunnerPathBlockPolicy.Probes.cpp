/*
 * Answers what an action leads to from a state and by which steps one state can be reached from
 * another, using the policy's stored transitions. The warm-up route builder first runs a
 * breadth-first search that leaves the target out, then joins each stored step into the target to
 * the path leading to that step's source, and sorts the results so that a variant number picks
 * one. The action chooser instead measures the distance left after a step and takes the shortest.
 * The searches share one rule: an airborne state moves on by its passive continuation, not by its
 * Stay edge.
 */
#include "bots/policy/RunnerPathBlockPolicy.h"

#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "engine/core/Enum.h"

#include <fmt/format.h>

#include <deque>

namespace Korvalen::Brisklane {

namespace {

using Status = RunnerPathEdgeStatus;
using Outcome = RunnerPathStateAliasProbeOutcome;
using OutcomeKind = RunnerPathStateAliasProbeOutcomeKind;
using Step = RunnerPathStateAliasProbeWarmupStep;

int Compare(int left, int right) {
    return left < right ? -1 : left > right ? 1 : 0;
}

} // namespace

// Names the two statuses whose edge holds a next state to walk on to. The stored-outcome lookup
// turns crash, dead-end and success edges into terminal outcomes, so the searches do not step
// through those.
bool RunnerPathBlockPolicy::IsStateAliasProbeWarmupEdgeStatus(Status status) {
    return status == Status::Valid || status == Status::ObservedTransition;
}

// For Stay in the air the passive data is asked first. The edge table answers for the rest,
// including an airborne Stay with neither a continuation nor a passive terminal. On false the
// outcome is left at its default.
bool RunnerPathBlockPolicy::TryGetStateAliasProbeStoredOutcome(const RunnerPathState& rawState, RunnerPathAction action,
                                                               Outcome& outcome) {
    EnsureTable();
    outcome = {};
    const RunnerPathState state = ClampState(rawState);
    if (action == RunnerPathAction::Stay && RunnerPathKinematicBuckets::IsAirbornePolicyState(state)) {
        RunnerPathState next;
        // The comma assigns the outcome and then returns true. A state with both a continuation
        // and a terminal mark is reported as moving on, because the continuation is tried first.
        if (TryGetPassiveContinuation(state, next))
            return outcome = Outcome::ForNextState(next, "stored passive continuation"), true;
        if (IsPassiveTerminalState(state))
            return outcome = Outcome::ForTerminal(OutcomeKind::SuccessTerminal, Status::SuccessTerminal,
                                                  "stored passive terminal"),
                   true;
    }
    const RunnerPathEdgeData edge = GetEdge(GetIndex(state, action));
    switch (edge.Status) {
    case Status::Valid:
    case Status::ObservedTransition:
        outcome = Outcome::ForNextState(edge.Next, fmt::format("stored edge {}", Engine::EnumName(edge.Status)));
        return true;
    case Status::InvalidCrash:
        outcome = Outcome::ForTerminal(OutcomeKind::Crash, Status::InvalidCrash, "stored invalid crash");
        return true;
    case Status::DeadEnd:
        outcome = Outcome::ForTerminal(OutcomeKind::IncompatibleStop, Status::DeadEnd, "stored dead end");
        return true;
    case Status::SuccessTerminal:
        outcome =
            Outcome::ForTerminal(OutcomeKind::SuccessTerminal, Status::SuccessTerminal, "stored success terminal");
        return true;
    default: return false;
    }
}

// Breadth-first search, so a state is recorded at the fewest steps from the start, and parentSteps
// keeps the step that first got there. The start has depth 0 and no parent step, which is what
// ends a path walked backwards. No step may enter the blocked index; -1 blocks nothing.
void RunnerPathBlockPolicy::BuildStateAliasProbeReachabilityMap(const RunnerPathState& startState, int activeLaneCount,
                                                                int blockedStateIndex, ProbeParentSteps& parentSteps,
                                                                ProbeDepths& depths) {
    parentSteps.clear();
    depths.clear();
    const RunnerPathState start = ClampState(startState);
    std::deque<RunnerPathState> queue{start};
    depths[GetStateIndex(start)] = 0;
    const auto add = [&](const Step& step, int sourceDepth) {
        const int next = GetStateIndex(step.NextState);
        // Keeping the first entry keeps the shortest one and stops cycles. If A leads to B and C,
        // and B also leads to C, then C is recorded at depth 1 from A and the step from B is
        // dropped.
        if (next == blockedStateIndex || depths.contains(next)) return;
        depths[next] = sourceDepth + 1;
        parentSteps[next] = step;
        queue.push_back(step.NextState);
    };
    while (!queue.empty()) {
        const RunnerPathState state = queue.front();
        queue.pop_front();
        // A state outside the active lanes keeps its depth and parent step, so it counts as
        // reached, but nothing is searched beyond it.
        if (state.Lane >= activeLaneCount) continue;
        const int depth = depths.at(GetStateIndex(state));
        RunnerPathState next;
        if (CanUsePassiveContinuationAction(state, activeLaneCount, {}) && TryGetPassiveContinuation(state, next))
            add({state, RunnerPathAction::Stay, next, Status::Valid, true}, depth);
        const bool airborne = RunnerPathKinematicBuckets::IsAirbornePolicyState(state);
        for (const RunnerPathAction action : RunnerPathActions) {
            // Stay is passed over in the air because the passive step above already stands for
            // doing nothing there.
            if (!IsActionValid(action, state, activeLaneCount) || (action == RunnerPathAction::Stay && airborne))
                continue;
            const RunnerPathEdgeData edge = GetEdge(GetIndex(state, action));
            if (IsStateAliasProbeWarmupEdgeStatus(edge.Status))
                add({state, action, edge.Next, edge.Status, false}, depth);
        }
    }
}

// Follows parent steps from the target back to the state that has none, then reverses them into
// walking order. An empty result can mean that the target is the start or that it was not reached,
// so callers check the depth map themselves.
std::vector<Step> RunnerPathBlockPolicy::BuildStateAliasProbePathToState(int targetStateIndex,
                                                                         const ProbeParentSteps& parentSteps,
                                                                         const RunnerPathPolicyDimensions& dimensions) {
    std::vector<Step> path;
    for (auto found = parentSteps.find(targetStateIndex); found != parentSteps.end();
         found = parentSteps.find(GetStateIndex(dimensions, found->second.SourceState)))
        path.push_back(found->second);
    std::ranges::reverse(path);
    return path;
}

// Orders states field by field, and the first difference decides: progress 3 in lane 2 comes
// before progress 4 in lane 0. This is an order for sorting and says nothing about how near two
// states are.
int RunnerPathBlockPolicy::CompareStateAliasProbeStates(const RunnerPathState& left, const RunnerPathState& right) {
    // Both arrays must list the fields in the same order, and the loop bound of 8 must match their
    // length when a field is added.
    const int l[] = {left.ProgressBucket, left.Lane,          left.TimingPhaseBucket, left.TimedObstacleBucket,
                     left.TriggerBucket,  left.LandingBucket, left.VerticalBucket,    left.AirSwipeBucket};
    const int r[] = {right.ProgressBucket, right.Lane,          right.TimingPhaseBucket, right.TimedObstacleBucket,
                     right.TriggerBucket,  right.LandingBucket, right.VerticalBucket,    right.AirSwipeBucket};
    for (int i = 0; i < 8; ++i)
        if (const int c = Compare(l[i], r[i])) return c;
    return 0;
}

// Shorter routes come first, and the later keys settle ties so that a variant number keeps meaning
// the same route while the table is unchanged. If all else is equal, an edge goes before a passive
// step.
int RunnerPathBlockPolicy::CompareStateAliasProbeWarmupRouteCandidates(
    const StateAliasProbeWarmupRouteCandidate& left, const StateAliasProbeWarmupRouteCandidate& right) {
    if (const int c = Compare(static_cast<int>(left.Steps.size()), static_cast<int>(right.Steps.size()))) return c;
    if (const int c = Compare(left.IncomingDepth, right.IncomingDepth)) return c;
    if (const int c = CompareStateAliasProbeStates(left.IncomingSourceState, right.IncomingSourceState)) return c;
    if (const int c = Compare(static_cast<int>(left.IncomingAction), static_cast<int>(right.IncomingAction))) return c;
    return Compare(left.IsPassiveIncoming ? 1 : 0, right.IsPassiveIncoming ? 1 : 0);
}

// Builds one candidate per usable step into the target. The maps must come from a search with the
// target blocked, or the path to a source could itself run through the target. Candidates are
// appended in storage order; sorting is left to the caller.
void RunnerPathBlockPolicy::AddStateAliasProbeIncomingRouteCandidates(
    int targetStateIndex, int activeLaneCount, int startStateIndex, const ProbeParentSteps& parentSteps,
    const ProbeDepths& depths, std::vector<StateAliasProbeWarmupRouteCandidate>& candidates) {
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    const RunnerPathState target = GetStateFromIndex(dimensions, targetStateIndex);
    const auto reachable = [&](int source) { return source == startStateIndex || depths.contains(source); };
    const auto depthOf = [&](int source) {
        const auto found = depths.find(source);
        return found == depths.end() ? 0 : found->second;
    };
    const auto add = [&](int source, const Step& incoming) {
        auto steps = BuildStateAliasProbePathToState(source, parentSteps, dimensions);
        // A source at depth 2 gives a path of two steps, and the incoming step makes it three. If
        // the source is the start, the route is the incoming step alone.
        steps.push_back(incoming);
        candidates.push_back(
            {std::move(steps), incoming.SourceState, incoming.Action, incoming.IsPassiveContinuation, depthOf(source)});
    };
    // Each passive source and each edge is a candidate once.
    std::unordered_set<std::string> seen;
    for (const auto& [rawSource, rawNext] : SerializedPassiveContinuations) {
        const RunnerPathState source = ClampState(rawSource);
        const int sourceIndex = GetStateIndex(source);
        // Loops from the target to itself are dropped along with unusable or unreached sources.
        // The insert into seen comes last, so a rejected entry does not use up its source's key.
        if (GetStateIndex(ClampState(rawNext)) != targetStateIndex || sourceIndex == targetStateIndex ||
            source.Lane >= activeLaneCount || !CanUsePassiveContinuationAction(source, activeLaneCount, {}) ||
            !reachable(sourceIndex) || !seen.insert(fmt::format("p:{}", sourceIndex)).second)
            continue;
        add(sourceIndex, {source, RunnerPathAction::Stay, target, Status::Valid, true});
    }
    for (const RunnerPathSparseEdgeData& edge : _edges) {
        if (!IsStateAliasProbeWarmupEdgeStatus(edge.Status) || edge.NextStateIndex != targetStateIndex) continue;
        // An edge number is the state index times ActionCount plus the action's position. With an
        // ActionCount of 5, edge 37 belongs to state 7 and position 2.
        const int sourceIndex = edge.Index / dimensions.ActionCount;
        const RunnerPathAction action = RunnerPathActions[edge.Index % dimensions.ActionCount];
        const RunnerPathState source = GetStateFromIndex(dimensions, sourceIndex);
        if (sourceIndex == targetStateIndex || !reachable(sourceIndex) ||
            !IsActionValid(action, source, activeLaneCount) ||
            (action == RunnerPathAction::Stay && RunnerPathKinematicBuckets::IsAirbornePolicyState(source)) ||
            source.Lane >= activeLaneCount || !seen.insert(fmt::format("e:{}", edge.Index)).second)
            continue;
        add(sourceIndex, {source, action, target, edge.Status, false});
    }
}

// Variants are counted from 0 and differ in their last step into the target; what comes before is
// a shortest path to that step's source. On false, route stays at its default and routeDetails
// gives the reason.
bool RunnerPathBlockPolicy::TryBuildStateAliasProbeWarmupRoute(const RunnerPathState& rawStart,
                                                               const RunnerPathState& rawTarget, int activeLaneCount,
                                                               int routeVariantIndex,
                                                               RunnerPathStateAliasProbeWarmupRoute& route,
                                                               std::string& routeDetails) {
    EnsureTable();
    route = {};
    routeDetails = "no route";
    const RunnerPathState start = ClampState(rawStart), target = ClampState(rawTarget);
    if (start == target) {
        if (routeVariantIndex > 0)
            return routeDetails = "already at requested source; only one route variant exists", false;
        route = {0, 1, false, {}};
        routeDetails = route.FormatSummary();
        return true;
    }
    // std::clamp needs a lower bound no greater than the upper one, hence the inner max. With
    // three lanes, a request of 0 becomes 1 and 7 becomes 3.
    const int lanes = std::clamp(activeLaneCount, 1, std::max(LaneCount(), 1));
    const int startIndex = GetStateIndex(start), targetIndex = GetStateIndex(target);
    ProbeParentSteps parents;
    ProbeDepths depths;
    BuildStateAliasProbeReachabilityMap(start, lanes, targetIndex, parents, depths);
    std::vector<StateAliasProbeWarmupRouteCandidate> candidates;
    AddStateAliasProbeIncomingRouteCandidates(targetIndex, lanes, startIndex, parents, depths, candidates);
    // The variant index below counts in this sorted order, so the sort has to come first. The sort
    // also needs a strict order, which "< 0" gives and "<= 0" would not.
    std::ranges::sort(candidates, [](const auto& left, const auto& right) {
        return CompareStateAliasProbeWarmupRouteCandidates(left, right) < 0;
    });

    if (!candidates.empty()) {
        // A negative index means the first route. The message counts from 1: index 3 with three
        // candidates reports requestedVariant=4 routeVariantCount=3.
        const int index = std::max(routeVariantIndex, 0);
        const int count = static_cast<int>(candidates.size());
        if (index >= count) {
            routeDetails = fmt::format("all incoming route variants tested requestedVariant={} routeVariantCount={}",
                                       index + 1, count);
            return false;
        }
        route = {index, count, false, candidates[index].Steps};
        routeDetails = route.FormatSummary();
        return true;
    }
    // Searches again with nothing blocked, refilling the same two maps. This looks steps up
    // through GetEdge and TryGetPassiveContinuation, so it does not depend on the scan of the
    // stored lists that gave no candidate.
    BuildStateAliasProbeReachabilityMap(start, lanes, -1, parents, depths);
    if (!depths.contains(targetIndex))
        return routeDetails = "no incoming route variants and no fallback route to requested source", false;
    if (routeVariantIndex > 0) return routeDetails = "fallback route exhausted; only one route variant exists", false;
    route = {0, 1, true, BuildStateAliasProbePathToState(targetIndex, parents, GetSerializedDimensions())};
    routeDetails = route.FormatSummary();
    return true;
}

// Returns the fewest steps to the target, or -1 if no path leads there. The visited set is passed
// by value, so it holds just the states on the current path: it breaks cycles, yet a sibling
// branch may enter the same state. With one shared set, a long branch could use up a state that
// the shortest path needs.
int RunnerPathBlockPolicy::GetDistanceToState(const RunnerPathState& rawState, const RunnerPathState& rawTarget,
                                              int activeLaneCount, std::unordered_set<int> visitedStates) {
    const RunnerPathState state = ClampState(rawState), target = ClampState(rawTarget);
    if (state == target) return 0;
    if (!visitedStates.insert(GetStateIndex(state)).second) return -1;
    int result = -1;
    // Adds the step just taken to a branch's distance and keeps the smallest sum. Branches
    // returning 4, -1 and 2 leave a result of 3.
    const auto offer = [&result](int distance) {
        if (distance >= 0 && (result < 0 || distance + 1 < result)) result = distance + 1;
    };
    RunnerPathState next;
    if (TryGetPassiveContinuation(state, next)) offer(GetDistanceToState(next, target, activeLaneCount, visitedStates));
    const bool airborne = RunnerPathKinematicBuckets::IsAirbornePolicyState(state);
    for (const RunnerPathAction action : RunnerPathActions) {
        if (!IsActionValid(action, state, activeLaneCount) || (action == RunnerPathAction::Stay && airborne)) continue;
        const RunnerPathEdgeData edge = GetEdge(GetIndex(state, action));
        if (IsStateAliasProbeWarmupEdgeStatus(edge.Status))
            offer(GetDistanceToState(edge.Next, target, activeLaneCount, visitedStates));
    }
    return result;
}

// The distance is counted from the state after the step, so 0 means that the chosen step lands on
// the target. A passive choice leaves action at Stay. On false, which includes being at the target
// already, the outputs are Stay, the current state and -1.
bool RunnerPathBlockPolicy::TryChooseStateAliasProbeRouteAction(const RunnerPathState& rawCurrent,
                                                                const RunnerPathState& rawTarget, int activeLaneCount,
                                                                const RunnerPathActionPredicate& isActionEligible,
                                                                RunnerPathAction& action, RunnerPathState& nextState,
                                                                int& distanceToTarget, std::string& routeDetails) {
    EnsureTable();
    const RunnerPathState current = ClampState(rawCurrent), target = ClampState(rawTarget);
    action = RunnerPathAction::Stay;
    nextState = current;
    distanceToTarget = -1;
    routeDetails = "no route";
    if (current == target) return routeDetails = "already at target", false;

    bool found = false;
    RunnerPathState passive;
    if (CanUsePassiveContinuationAction(current, activeLaneCount, isActionEligible) &&
        TryGetPassiveContinuation(current, passive)) {
        const int distance = GetDistanceToState(passive, target, activeLaneCount, {});
        if (distance >= 0) {
            found = true;
            nextState = passive;
            distanceToTarget = distance;
            routeDetails = "passive next=" + passive.Text();
        }
    }
    for (const RunnerPathAction candidate : RunnerPathActions) {
        if (!IsActionSelectable(candidate, current, activeLaneCount, isActionEligible)) continue;
        const RunnerPathEdgeData edge = GetEdge(GetIndex(current, candidate));
        if (!IsStateAliasProbeWarmupEdgeStatus(edge.Status)) continue;
        const int distance = GetDistanceToState(edge.Next, target, activeLaneCount, {});
        // Only a strictly shorter distance replaces an earlier choice. With the passive step at 3
        // and edges at 3 and 2, the edge at 2 wins; without that edge the passive step would stay.
        if (distance < 0 || (found && distance >= distanceToTarget)) continue;
        found = true;
        action = candidate;
        nextState = edge.Next;
        distanceToTarget = distance;
        routeDetails = fmt::format("{} edge next={}", Engine::EnumName(edge.Status), edge.Next.Text());
    }
    if (found) return true;
    RunnerPathState closest;
    int depth = 0, score = 0;
    // The choice has already failed here; the closest state is looked up for the message alone.
    TryGetClosestStateAliasProbeReachableState(current, target, activeLaneCount, closest, depth, score);
    routeDetails = fmt::format("no route closestReachable={} depth={} score={}", closest.Text(), depth, score);
    return false;
}

// The start takes part with depth 0, so there is a result even when no step leads on.
bool RunnerPathBlockPolicy::TryGetClosestStateAliasProbeReachableState(const RunnerPathState& startState,
                                                                       const RunnerPathState& targetState,
                                                                       int activeLaneCount,
                                                                       RunnerPathState& closestState, int& closestDepth,
                                                                       int& closestScore) {
    const RunnerPathState start = ClampState(startState), target = ClampState(targetState);
    closestState = start;
    closestDepth = 0;
    closestScore = GetStateAliasProbeDistanceScore(start, target);
    std::unordered_set<int> entered{GetStateIndex(start)};
    std::deque<std::pair<RunnerPathState, int>> queue{{start, 0}};
    bool visited = false;
    while (!queue.empty()) {
        const auto [state, depth] = queue.front();
        queue.pop_front();
        visited = true;
        const int score = GetStateAliasProbeDistanceScore(state, target);
        if (score < closestScore || (score == closestScore && depth < closestDepth)) {
            closestState = state;
            closestDepth = depth;
            closestScore = score;
        }
        const auto enter = [&](const RunnerPathState& next) {
            const RunnerPathState clamped = ClampState(next);
            // States are marked when queued, not when taken out, so one reached from two sides is
            // queued once.
            if (entered.insert(GetStateIndex(clamped)).second) queue.push_back({clamped, depth + 1});
        };
        RunnerPathState next;
        if (TryGetPassiveContinuation(state, next)) enter(next);
        const bool airborne = RunnerPathKinematicBuckets::IsAirbornePolicyState(state);
        for (const RunnerPathAction action : RunnerPathActions) {
            if (!IsActionValid(action, state, activeLaneCount) || (action == RunnerPathAction::Stay && airborne))
                continue;
            const RunnerPathEdgeData edge = GetEdge(GetIndex(state, action));
            if (IsStateAliasProbeWarmupEdgeStatus(edge.Status)) enter(edge.Next);
        }
    }
    return visited;
}

// One progress bucket, two lanes and three landing buckets apart give 1000000 + 200000 + 30 =
// 1200030. Lower is closer. The weights fall by tens, so ten timing-phase buckets weigh as much as
// one lane.
int RunnerPathBlockPolicy::GetStateAliasProbeDistanceScore(const RunnerPathState& state,
                                                           const RunnerPathState& target) {
    const auto delta = [](int a, int b) { return std::abs(a - b); };
    return 1000000 * delta(state.ProgressBucket, target.ProgressBucket) + 100000 * delta(state.Lane, target.Lane) +
           10000 * delta(state.TimingPhaseBucket, target.TimingPhaseBucket) +
           1000 * delta(state.TimedObstacleBucket, target.TimedObstacleBucket) +
           100 * delta(state.TriggerBucket, target.TriggerBucket) +
           10 * delta(state.LandingBucket, target.LandingBucket) + delta(state.VerticalBucket, target.VerticalBucket) +
           delta(state.AirSwipeBucket, target.AirSwipeBucket);
}

} // namespace Korvalen::Brisklane
