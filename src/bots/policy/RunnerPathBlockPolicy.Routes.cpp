/*
 * Chooses run-time actions by the cost of the routes to a success. A backward shortest-path search
 * over the stored transitions gives states that can succeed their cheapest remaining cost, and the
 * result is kept per active lane count. A decision prices an action as its own step plus the
 * remaining cost of the next state, sorts the candidates and draws among equals, or by chance
 * among worse ones. Lists supplied by callers go through the same choice or through two tie rules
 * that favour lane changes. The table has to be prepared before a cache is built, which the
 * prewarm call and the decision both see to.
 */
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "engine/core/Enum.h"
#include "engine/core/math/Random.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(RunnerPathRuntimeActionSelectionKind, None, Exact, StayTimedRiskTieBreak, TimedBucketFallback,
              TimingPhaseFallback);

namespace {

// An edge seen from its destination: the map holding it is keyed by the state being entered, and
// Cost is that of the forward step.
struct BackEdge {
    int SourceStateIndex = 0;
    int Cost = 0;
};

// Cost is a copy from the time of queueing and can be higher than what the cache holds by the time
// the node comes out.
struct QueueNode {
    int StateIndex = 0;
    int Cost = 0;
};

/// A binary min-heap on cost.
class PriorityQueue {
public:
    // Adds at the end and swaps upwards while the parent costs more. The parent of slot 5 is slot
    // 2, from (5 - 1) / 2.
    void Enqueue(QueueNode node) {
        _heap.push_back(node);
        for (size_t child = _heap.size() - 1; child > 0;) {
            const size_t parent = (child - 1) / 2;
            if (_heap[child].Cost >= _heap[parent].Cost) break;
            std::swap(_heap[child], _heap[parent]);
            child = parent;
        }
    }

    // The last node fills the root and sinks below cheaper children; those of slot 2 are 5 and 6.
    // An empty heap returns false and leaves node as it was.
    bool TryDequeue(QueueNode& node) {
        if (_heap.empty()) return false;
        node = _heap.front();
        _heap.front() = _heap.back();
        _heap.pop_back();
        for (size_t parent = 0;;) {
            const size_t left = 2 * parent + 1;
            const size_t right = left + 1;
            if (left >= _heap.size()) break;
            // The left child on a tie.
            const size_t cheaper = right < _heap.size() && _heap[right].Cost < _heap[left].Cost ? right : left;
            if (_heap[cheaper].Cost >= _heap[parent].Cost) break;
            std::swap(_heap[cheaper], _heap[parent]);
            parent = cheaper;
        }
        return true;
    }

private:
    std::vector<QueueNode> _heap;
};

// The action's enum value breaks cost ties, so the order does not depend on how the candidates
// were gathered. RunLength needs equal costs side by side.
template <class Candidate>
void SortByCostAndAction(std::vector<Candidate>& candidates) {
    std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
        if (a.Cost != b.Cost) return a.Cost < b.Cost;
        return static_cast<int>(a.Action) < static_cast<int>(b.Action);
    });
}

/// The run of candidates from `start` that share its cost.
template <class Candidate>
int RunLength(const std::vector<Candidate>& candidates, int start) {
    int end = start;
    while (end < std::ssize(candidates) && candidates[end].Cost == candidates[start].Cost) ++end;
    return end - start;
}

/// Sorted candidates: the cheapest, or by chance a worse one as the strength says.
template <class Candidate>
const Candidate& Choose(const std::vector<Candidate>& candidates, RunnerPathBotStrength strength,
                        float optionalActionChance, Engine::RandomSource* random) {
    // Needs a sorted list that is not empty. With costs 2, 2, 5, 9 the best run is the first two;
    // when chance picks a worse one, Dummy takes the 9 and other strengths the 5.
    const int count = static_cast<int>(candidates.size());
    const int best = RunLength(candidates, 0);
    strength = RunnerPathBotStrengthUtility::Normalize(strength);
    // No number is drawn when random is null or when the candidates all cost the same, because the
    // earlier conditions end the test.
    if (random && best < count && random->NextDouble() < Math::Clamp01(optionalActionChance)) {
        if (strength == RunnerPathBotStrength::Dummy) {
            int start = count - 1;
            while (start > best && candidates[start - 1].Cost == candidates[count - 1].Cost) --start;
            return candidates[RunnerPathBlockPolicy::GetRandomCandidateIndex(random, start, count - start)];
        }
        return candidates[RunnerPathBlockPolicy::GetRandomCandidateIndex(random, best, RunLength(candidates, best))];
    }
    return candidates[RunnerPathBlockPolicy::GetRandomCandidateIndex(random, 0, best)];
}

} // namespace

// A state without an entry has no known route; routeCost is then UnreachableRouteCost.
bool RunnerPathRuntimeRouteCache::TryGetRouteCost(int stateIndex, int& routeCost) const {
    routeCost = RunnerPathBlockPolicy::UnreachableRouteCost;
    if (stateIndex < 0) return false;
    const auto found = _routeCosts.find(stateIndex);
    if (found == _routeCosts.end()) return false;
    routeCost = found->second;
    return true;
}

// Returns true only for a first or lower cost, and the route search queues a state on true. If an
// equal cost returned true as well, a cycle of passive steps, which cost nothing, could be queued
// without end.
bool RunnerPathRuntimeRouteCache::TrySetRouteCost(int stateIndex, int routeCost) {
    if (stateIndex < 0) return false;
    const auto [place, isNew] = _routeCosts.try_emplace(stateIndex, routeCost);
    if (isNew) return true;
    if (place->second <= routeCost) return false;
    place->second = routeCost;
    return true;
}

// An action without a case throws, so a new action needs a price here before it can be routed.
int RunnerPathBlockPolicy::GetRuntimeActionRouteCost(RunnerPathAction action) {
    switch (action) {
    case RunnerPathAction::Stay: return StayRouteStepCost;
    case RunnerPathAction::Jump:
    case RunnerPathAction::Slide: return JumpOrSlideRouteStepCost;
    case RunnerPathAction::Left:
    case RunnerPathAction::Right: return LaneChangeRouteStepCost;
    }
    throw Engine::OutOfRangeError("action");
}

// Dijkstra's search run backwards: successful states start at cost 0 and pass costs on to the
// states that lead into them. Step costs must not be negative, or a state taken out could still
// get cheaper. ObservedTransition edges, which the warm-up routes do walk, take no part here.
std::unique_ptr<RunnerPathRuntimeRouteCache>
RunnerPathBlockPolicy::BuildRuntimeRouteCache(const RunnerPathPolicyDimensions& dimensions, int activeLaneCount) const {
    auto cache = std::make_unique<RunnerPathRuntimeRouteCache>();
    std::unordered_map<int, std::vector<BackEdge>> backEdges;
    PriorityQueue queue;
    // The table's action count can differ from the code's; positions past the smaller one are
    // skipped.
    const int usable = std::min(dimensions.ActionCount, ActionCount);
    // The stored edges are the dense table's known ones, in the order of their numbers.
    for (const RunnerPathSparseEdgeData& edge : _edges) {
        if (edge.Status != RunnerPathEdgeStatus::Valid && edge.Status != RunnerPathEdgeStatus::SuccessTerminal)
            continue;
        const int position = edge.Index % dimensions.ActionCount;
        if (position >= usable) continue;
        const RunnerPathAction action = RunnerPathActions[position];
        const int source = edge.Index / dimensions.ActionCount;
        if (!IsRuntimeSourceActionValid(dimensions, source, action, activeLaneCount)) continue;
        // A valid edge is stored under the state it enters, with no check yet that this state can
        // succeed. A success edge starts the search from its source, but only for Stay.
        if (edge.Status == RunnerPathEdgeStatus::Valid) {
            backEdges[edge.NextStateIndex].push_back({source, GetRuntimeActionRouteCost(action)});
        } else if (action == RunnerPathAction::Stay && cache->TrySetRouteCost(source, 0)) {
            queue.Enqueue({source, 0});
        }
    }
    for (const RunnerPathPassiveTerminalStateData& terminal : SerializedPassiveTerminalStates) {
        if (terminal.State.Lane >= activeLaneCount ||
            !RunnerPathKinematicBuckets::IsAirbornePolicyState(terminal.State))
            continue;
        const int index = GetStateIndex(dimensions, terminal.State);
        // A second 0 is refused, so a state already seeded by its Stay edge is not queued twice.
        if (cache->TrySetRouteCost(index, 0)) queue.Enqueue({index, 0});
    }
    // A passive step is free, so its source can take over the next state's cost unchanged. The map
    // must be complete before the loop below, which reads a state's predecessors as soon as it is
    // taken out.
    for (const auto& [source, next] : _passiveContinuations) backEdges[next].push_back({source, 0});

    for (QueueNode node; queue.TryDequeue(node);) {
        int known = 0;
        // Drops outdated nodes. A state queued at 7 and later at 4 comes out at 4 first; when the
        // 7 follows, the cache says 4 and the node is skipped.
        if (!cache->TryGetRouteCost(node.StateIndex, known) || known != node.Cost) continue;
        const auto predecessors = backEdges.find(node.StateIndex);
        if (predecessors == backEdges.end()) continue;
        for (const BackEdge& back : predecessors->second) {
            if (cache->TrySetRouteCost(back.SourceStateIndex, node.Cost + back.Cost))
                queue.Enqueue({back.SourceStateIndex, node.Cost + back.Cost});
        }
    }
    return cache;
}

// Builds a cache on first use and returns the kept one afterwards. The clamp comes before the
// lookup, so on a three-lane table requests for 3 and 5 share one entry.
const RunnerPathRuntimeRouteCache& RunnerPathBlockPolicy::GetRuntimeRouteCache(int activeLaneCount) {
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    activeLaneCount = std::clamp(activeLaneCount, 1, dimensions.LaneCount);
    std::unique_ptr<RunnerPathRuntimeRouteCache>& cache = _runtimeRouteCaches[activeLaneCount];
    if (!cache) cache = BuildRuntimeRouteCache(dimensions, activeLaneCount);
    return *cache;
}

// Builds the cache ahead of time, so that the first decision for this lane count does not have to.
bool RunnerPathBlockPolicy::TryPrewarmRuntimeRouteCache(int activeLaneCount, std::string& error) {
    if (!TryPrepareForRuntimeUse(error)) return false;
    GetRuntimeRouteCache(activeLaneCount);
    return true;
}

// False means that the table could not be prepared or that no candidate was found. The action is
// Stay then too, so only the return value tells this from a chosen Stay.
bool RunnerPathBlockPolicy::TryChooseRuntimeAction(const RunnerPathState& requested, int activeLaneCount,
                                                   RunnerPathBotStrength strength, float optionalActionChance,
                                                   Engine::RandomSource* random,
                                                   const RunnerPathActionPredicate& isActionEligible,
                                                   RunnerPathAction& action) {
    action = RunnerPathAction::Stay;
    std::string error;
    if (!TryPrepareForRuntimeUse(error)) return false;
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    const RunnerPathState state = ClampState(requested, dimensions);
    // The member list is reused between decisions; without this, actions from the last one would
    // compete in this one.
    _candidates.clear();
    activeLaneCount = std::clamp(activeLaneCount, 1, dimensions.LaneCount);
    const RunnerPathRuntimeRouteCache& routes = GetRuntimeRouteCache(activeLaneCount);
    const int stateIndex = GetStateIndex(dimensions, state);

    for (const RunnerPathAction candidate : RunnerPathActions) {
        if (!IsActionSelectable(candidate, state, activeLaneCount, isActionEligible)) continue;
        const RunnerPathEdgeData edge =
            GetEdge(stateIndex * dimensions.ActionCount + GetActionIndex(candidate, dimensions.ActionCount));
        int cost = 0;
        // An edge into a state without a route cost gives no candidate, which keeps actions with
        // no known way to a success out of the draw. If the next state still costs 6, the
        // candidate costs 6 plus the price of its own action.
        if (edge.Status == RunnerPathEdgeStatus::Valid &&
            routes.TryGetRouteCost(GetStateIndex(dimensions, GetNextState(edge, dimensions)), cost))
            _candidates.push_back({candidate, cost + GetRuntimeActionRouteCost(candidate)});
        else if (edge.Status == RunnerPathEdgeStatus::SuccessTerminal && candidate == RunnerPathAction::Stay)
            _candidates.push_back({RunnerPathAction::Stay, 0});
    }
    const bool canContinue = CanUsePassiveContinuationAction(state, activeLaneCount, isActionEligible);
    RunnerPathState next;
    int cost = 0;
    // Passive data counts only when the edges gave no candidate, and the terminal mark below only
    // when the continuation gave none either.
    if (_candidates.empty() && canContinue && TryGetPassiveContinuation(state, next) &&
        routes.TryGetRouteCost(GetStateIndex(dimensions, next), cost))
        _candidates.push_back({RunnerPathAction::Stay, cost});
    if (_candidates.empty() && canContinue && IsPassiveTerminalState(state))
        _candidates.push_back({RunnerPathAction::Stay, 0});
    return TryChooseCandidate(random, strength, optionalActionChance, action);
}

bool RunnerPathBlockPolicy::TryChooseCandidate(Engine::RandomSource* random, RunnerPathBotStrength strength,
                                               float optionalActionChance, RunnerPathAction& action) {
    action = RunnerPathAction::Stay;
    if (_candidates.empty()) return false;
    SortByCostAndAction(_candidates);
    action = Choose(_candidates, strength, optionalActionChance, random).Action;
    return true;
}

// The caller's list comes back sorted by cost and action.
bool RunnerPathBlockPolicy::TryChooseRuntimeActionCandidate(std::vector<RunnerPathRuntimeActionCandidate>& candidates,
                                                            RunnerPathBotStrength strength, float optionalActionChance,
                                                            Engine::RandomSource* random,
                                                            RunnerPathRuntimeActionCandidate& candidate) {
    candidate = {};
    if (candidates.empty()) return false;
    SortByCostAndAction(candidates);
    candidate = Choose(candidates, strength, optionalActionChance, random);
    return true;
}

// Applies only if a cheapest Stay would lead into another timed-obstacle bucket than the requested
// one. With bucket 2 requested, Stay into bucket 3, and Left, Right and Jump also at the cheapest
// cost, the draw is between Left and Right.
bool RunnerPathBlockPolicy::TryChooseStayTimedRiskTieBreakCandidate(
    const std::vector<RunnerPathRuntimeActionCandidate>& candidates, int requestedTimedObstacleBucket,
    Engine::RandomSource* random, RunnerPathRuntimeActionCandidate& candidate) {
    candidate = {};
    if (candidates.empty()) return false;
    const int cheapest = std::ranges::min(candidates, {}, &RunnerPathRuntimeActionCandidate::Cost).Cost;
    const auto isCheapest = [cheapest](const RunnerPathRuntimeActionCandidate& c) { return c.Cost == cheapest; };
    const bool staysIntoOtherTiming = std::ranges::any_of(candidates, [&](const RunnerPathRuntimeActionCandidate& c) {
        return isCheapest(c) && c.Action == RunnerPathAction::Stay && c.HasNextState &&
               c.NextState.TimedObstacleBucket != requestedTimedObstacleBucket;
    });
    if (!staysIntoOtherTiming) return false;
    // One of the cheapest lane changes, in their order, drawn without gathering them: a decision allocates nothing.
    const auto isCheapestLaneChange = [&](const RunnerPathRuntimeActionCandidate& c) {
        return isCheapest(c) && IsLaneChangeAction(c.Action);
    };
    const auto laneChanges = static_cast<int>(std::ranges::count_if(candidates, isCheapestLaneChange));
    if (laneChanges == 0) return false;
    int drawn = GetRandomCandidateIndex(random, 0, laneChanges);
    for (const RunnerPathRuntimeActionCandidate& c : candidates) {
        // The countdown runs on matching candidates alone, because && skips it for the rest. With
        // drawn at 1, the first match lowers it to 0 and the second is taken.
        if (isCheapestLaneChange(c) && drawn-- == 0) {
            candidate = c;
            return true;
        }
    }
    throw Engine::InvalidOperationError("A lane change was drawn beyond the {} there are", laneChanges);
}

// At equal cost a lane change goes before other actions; strength and chance play no part. The
// caller's list is reordered.
bool RunnerPathBlockPolicy::TryChooseTimedFallbackCandidate(std::vector<RunnerPathRuntimeActionCandidate>& candidates,
                                                            Engine::RandomSource* random,
                                                            RunnerPathRuntimeActionCandidate& candidate) {
    candidate = {};
    if (candidates.empty()) return false;
    const auto priority = [](RunnerPathAction action) { return IsLaneChangeAction(action) ? 0 : 1; };
    std::ranges::sort(candidates, [&](const auto& a, const auto& b) {
        if (a.Cost != b.Cost) return a.Cost < b.Cost;
        if (priority(a.Action) != priority(b.Action)) return priority(a.Action) < priority(b.Action);
        return static_cast<int>(a.Action) < static_cast<int>(b.Action);
    });
    // The first candidate is already in the group. With Stay, Left and Right at 3 and Jump at 5,
    // the two lane changes sort to the front and the group ends at 2, as Stay has the other
    // priority.
    int group = 1;
    while (group < std::ssize(candidates) && candidates[group].Cost == candidates[0].Cost &&
           priority(candidates[group].Action) == priority(candidates[0].Action))
        ++group;
    candidate = candidates[GetRandomCandidateIndex(random, 0, group)];
    return true;
}

RunnerPathRuntimeActionSelection RunnerPathBlockPolicy::CreateRuntimeActionSelection(
    RunnerPathRuntimeActionSelectionKind kind, const RunnerPathRuntimeActionCandidate& candidate,
    const RunnerPathState& requestedState, int exactCandidateCount, int fallbackCandidateCount) {
    // Values are matched to fields by position, with requested and source buckets alternating, so
    // their order must follow the struct.
    return {kind,
            candidate.Action,
            requestedState.TimingPhaseBucket,
            candidate.SourceState.TimingPhaseBucket,
            requestedState.TimedObstacleBucket,
            candidate.SourceState.TimedObstacleBucket,
            candidate.Cost,
            exactCandidateCount,
            fallbackCandidateCount,
            candidate.SourceState,
            candidate.HasNextState,
            candidate.NextState};
}

// Relies on Range leaving out its upper bound: start 2 and count 3 give 2, 3 or 4. Without a
// random source the result is startIndex, which makes choices repeatable.
int RunnerPathBlockPolicy::GetRandomCandidateIndex(Engine::RandomSource* random, int startIndex, int count) {
    return random ? startIndex + random->Range(0, count) : startIndex;
}

std::string
RunnerPathBlockPolicy::FormatRuntimeActionSelectionDiagnostics(const RunnerPathRuntimeActionSelection& selection) {
    // Source, action, cost and next state describe a chosen candidate, so they are left out for
    // None.
    if (selection.Kind == RunnerPathRuntimeActionSelectionKind::None)
        return fmt::format("selectionKind=None requestedPhase={} requestedTimed={} exactCandidates={} "
                           "fallbackCandidates={}",
                           selection.RequestedTimingPhaseBucket, selection.RequestedTimedObstacleBucket,
                           selection.ExactCandidateCount, selection.FallbackCandidateCount);
    std::string text = fmt::format(
        "selectionKind={} requestedPhase={} sourcePhase={} requestedTimed={} sourceTimed={} source={} action={} "
        "cost={} exactCandidates={} fallbackCandidates={}",
        Engine::EnumName(selection.Kind), selection.RequestedTimingPhaseBucket, selection.SourceTimingPhaseBucket,
        selection.RequestedTimedObstacleBucket, selection.SourceTimedObstacleBucket, selection.SourceState.Text(),
        Engine::EnumName(selection.Action), selection.Cost, selection.ExactCandidateCount,
        selection.FallbackCandidateCount);
    text += selection.HasNextState ? fmt::format(" next={} nextTimed={}", selection.NextState.Text(),
                                                 selection.NextState.TimedObstacleBucket)
                                   : std::string(" terminal=True");
    return text;
}

} // namespace Korvalen::Brisklane
