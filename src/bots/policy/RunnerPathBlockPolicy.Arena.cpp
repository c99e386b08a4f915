/*
 * Turns the policy's edges and passive states into a sorted table of costed actions, checks that
 * table before use, and picks a bot's next action for a state. TryRebuildOABotRuntimeTable writes
 * the table, and TryPrepareOABotRuntimeUse must accept it for the lane count before a lookup.
 * TryChooseOABotRuntimeActionFromTable reads the table, while TryChooseOABotRuntimeAction works
 * from the edges and route costs directly. Both gather into the member _runtimeActionCandidates
 * and let ChooseWithFallbacks widen the search from the exact state to nearby ones. As that buffer
 * is shared, choices on one policy must neither nest nor run at the same time.
 */
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "engine/core/Enum.h"

#include <tuple>

namespace Korvalen::Brisklane {

namespace {

// An enum variable can hold a number that has no enumerator, so a stored action is range-checked
// before anything uses it as one.
bool IsActionValue(RunnerPathAction action) {
    const int value = static_cast<int>(action);
    return value >= 0 && value < RunnerPathBlockPolicy::ActionCount;
}

// Gives pairs of action and cost in gathering order, such as "Jump:3,Left:5".
std::string CandidatesText(const std::vector<RunnerPathRuntimeActionCandidate>& candidates) {
    if (candidates.empty()) return "<none>";
    std::string text;
    for (const auto& candidate : candidates)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", Engine::EnumName(candidate.Action), candidate.Cost);
    return text;
}

} // namespace

// Sort order of the table. The source state comes first because lookups binary-search on it and
// then walk one contiguous run. Within a run, ordinary entries precede passive ones, then cheaper
// ones come first, and the action's value settles ties so that the order doesn't depend on how the
// entries were collected.
bool RunnerPathBlockPolicy::CompareOABotRuntimeActionEntries(const RunnerPathOABotRuntimeActionEntry& a,
                                                             const RunnerPathOABotRuntimeActionEntry& b) {
    if (a.SourceStateIndex != b.SourceStateIndex) return a.SourceStateIndex < b.SourceStateIndex;
    if (a.IsPassive != b.IsPassive) return !a.IsPassive;
    if (a.Cost != b.Cost) return a.Cost < b.Cost;
    return static_cast<int>(a.Action) < static_cast<int>(b.Action);
}

void RunnerPathBlockPolicy::ClearOABotRuntimeTable() {
    SerializedOABotRuntimeTableVersion = 0;
    SerializedOABotRuntimeTableActiveLaneCount = 0;
    SerializedOABotRuntimeActionEntries.clear();
    // The cached verdict belongs to the entries just dropped; if it were kept, a rebuilt table
    // would be judged by the old one's result.
    _cachedOABotRuntimePreparationActiveLaneCount.reset();
    _cachedOABotRuntimePreparationSucceeded = false;
    _cachedOABotRuntimePreparationError.clear();
}

bool RunnerPathBlockPolicy::TryPrepareOABotRuntimeUse(int activeLaneCount, std::string& error) {
    // Remembers the verdict for one lane count only, failures and their text included, so repeated
    // choices don't walk the whole table. An empty optional differs from any int, which forces the
    // first check. Asking for 3, 4 and then 3 lanes validates three times. Code that changes the
    // table must reset this cache, as ClearOABotRuntimeTable does.
    if (_cachedOABotRuntimePreparationActiveLaneCount != activeLaneCount) {
        _cachedOABotRuntimePreparationActiveLaneCount = activeLaneCount;
        _cachedOABotRuntimePreparationSucceeded =
            TryPrepareOABotRuntimeUseUncached(activeLaneCount, _cachedOABotRuntimePreparationError);
        if (_cachedOABotRuntimePreparationSucceeded) _cachedOABotRuntimePreparationError.clear();
    }
    error = _cachedOABotRuntimePreparationError;
    return _cachedOABotRuntimePreparationSucceeded;
}

bool RunnerPathBlockPolicy::HasValidOABotRuntimeTable(int activeLaneCount) {
    std::string error;
    return TryPrepareOABotRuntimeUse(activeLaneCount, error);
}

// Runs the checks from the general to the particular, since the later ones rely on the dimensions
// read first. Along the way _failedLine is set to the source line that belongs to the check in
// progress, so on failure it points at the data to blame.
bool RunnerPathBlockPolicy::TryPrepareOABotRuntimeUseUncached(int activeLaneCount, std::string& error) {
    _failedLine = 0;
    RunnerPathPolicyDimensions dimensions;
    if (!TryGetCachedSerializedDimensions(dimensions, error)) {
        _failedLine = Lines.Counts;
        return false;
    }
    if (!TryValidateTimedObstacleSignatureRegistry(dimensions, error)) {
        _failedLine = Lines.Signatures.empty() ? Lines.Counts : Lines.Signatures.front();
        return false;
    }
    // Blame for the checks that follow, unless one of them names a more exact line.
    _failedLine = Lines.OABotTable;
    if (!CoverageComplete) {
        error = "Path policy '" + Name + "' is incomplete.";
        _failedLine = Lines.Coverage;
        return false;
    }
    if (SerializedOABotRuntimeTableVersion != CurrentOABotRuntimeTableVersion) {
        error = fmt::format("Path policy '{}' is missing current OA bot runtime table version {}.", Name,
                            CurrentOABotRuntimeTableVersion);
        return false;
    }
    // Clamped just as in TryRebuildOABotRuntimeTable, so the two counts compare alike: with a
    // LaneCount of 5, a request for 9 lanes accepts a table built for 5. std::clamp needs
    // LaneCount to be at least 1.
    const int lanes = std::clamp(activeLaneCount, 1, dimensions.LaneCount);
    if (lanes != SerializedOABotRuntimeTableActiveLaneCount) {
        error = fmt::format("Path policy '{}' OA bot runtime table was built for {} lane(s); expected {}.", Name,
                            SerializedOABotRuntimeTableActiveLaneCount, lanes);
        return false;
    }
    if (SerializedOABotRuntimeActionEntries.empty()) {
        error = "Path policy '" + Name + "' OA bot runtime table has no success-action entries.";
        return false;
    }
    return TryValidateOABotRuntimeTableEntries(dimensions, error);
}

// Checks what the lookups take for granted: indices within the state count, known actions, costs
// of zero or more, and entries grouped by rising source state. The order inside one state's run is
// not checked.
bool RunnerPathBlockPolicy::TryValidateOABotRuntimeTableEntries(const RunnerPathPolicyDimensions& dimensions,
                                                                std::string& error) {
    const int stateCount = GetStateCount(dimensions);
    // Below every legal source index, so the first entry can't fail the order test.
    int previous = -1;
    for (size_t i = 0; i < SerializedOABotRuntimeActionEntries.size(); ++i) {
        const RunnerPathOABotRuntimeActionEntry& entry = SerializedOABotRuntimeActionEntries[i];
        // Entries without a recorded line of their own, such as ones built in memory, are blamed
        // on the table's line.
        _failedLine = i < Lines.OABotEntries.size() ? Lines.OABotEntries[i] : Lines.OABotTable;
        if (entry.SourceStateIndex < 0 || entry.SourceStateIndex >= stateCount) {
            error = fmt::format("Path policy '{}' OA bot runtime entry {} has source state outside state count {}: {}.",
                                Name, i, stateCount, entry.SourceStateIndex);
            return false;
        }
        // Equal neighbours are fine, as a state may have several entries; only a step back would
        // break the binary search.
        if (entry.SourceStateIndex < previous) {
            error = fmt::format("Path policy '{}' OA bot runtime entries are not sorted by source state at entry {}.",
                                Name, i);
            return false;
        }
        if (!IsActionValue(entry.Action)) {
            error = fmt::format("Path policy '{}' OA bot runtime entry {} has invalid action {}.", Name, i,
                                static_cast<int>(entry.Action));
            return false;
        }
        if (entry.Cost < 0) {
            error = fmt::format("Path policy '{}' OA bot runtime entry {} has invalid cost {}.", Name, i, entry.Cost);
            return false;
        }
        // -1 is legal and means that the action has no next state, as for a terminal Stay.
        if (entry.NextStateIndex < -1 || entry.NextStateIndex >= stateCount) {
            error = fmt::format("Path policy '{}' OA bot runtime entry {} has next state outside state count {}: {}.",
                                Name, i, stateCount, entry.NextStateIndex);
            return false;
        }
        previous = entry.SourceStateIndex;
    }
    _failedLine = 0;
    return true;
}

// Returns the start of the state's run, or -1 if it has none. For source states 2, 2, 5, a search
// for 2 gives 0 and for 5 gives 2; a search for 3 lands on the entry of 5, whose state differs,
// and gives -1.
int RunnerPathBlockPolicy::FindFirstOABotRuntimeActionEntryIndex(int stateIndex) const {
    const auto& entries = SerializedOABotRuntimeActionEntries;
    const auto found =
        std::ranges::lower_bound(entries, stateIndex, {}, &RunnerPathOABotRuntimeActionEntry::SourceStateIndex);
    return found == entries.end() || found->SourceStateIndex != stateIndex ? -1
                                                                           : static_cast<int>(found - entries.begin());
}

// Appends the state's usable table entries without clearing the list, so that a caller can pool
// several states. Passive entries are a last resort: they are added only if no ordinary entry was
// selectable, Stay is allowed and the passive continuation may be used. The table must have been
// prepared, because the indices are not checked again here.
void RunnerPathBlockPolicy::AddOABotRuntimeTableActionCandidates(
    const RunnerPathState& requested, const RunnerPathPolicyDimensions& dimensions, int activeLaneCount, bool allowStay,
    const RunnerPathActionPredicate& isActionEligible,
    std::vector<RunnerPathRuntimeActionCandidate>& candidates) const {
    const RunnerPathState state = ClampState(requested, dimensions);
    const int stateIndex = GetStateIndex(dimensions, state);
    const int first = FindFirstOABotRuntimeActionEntryIndex(stateIndex);
    if (first < 0) return;
    const auto& entries = SerializedOABotRuntimeActionEntries;
    const auto add = [&](const RunnerPathOABotRuntimeActionEntry& entry) {
        // The candidate carries the clamped state it was found at, which in a fallback differs
        // from the state the bot is in.
        RunnerPathRuntimeActionCandidate candidate{entry.Action, entry.Cost, state, entry.NextStateIndex >= 0, {}};
        if (candidate.HasNextState) candidate.NextState = GetStateFromIndex(dimensions, entry.NextStateIndex);
        candidates.push_back(candidate);
    };
    // Tracks this call's own additions, as the list may already hold candidates from other states.
    bool added = false;
    for (int i = first; i < std::ssize(entries) && entries[i].SourceStateIndex == stateIndex; ++i) {
        const auto& entry = entries[i];
        if (entry.IsPassive || (entry.Action == RunnerPathAction::Stay && !allowStay)) continue;
        if (!IsActionSelectable(entry.Action, state, activeLaneCount, isActionEligible)) continue;
        add(entry);
        added = true;
    }
    if (added || !allowStay || !CanUsePassiveContinuationAction(state, activeLaneCount, isActionEligible)) return;
    for (int i = first; i < std::ssize(entries) && entries[i].SourceStateIndex == stateIndex; ++i) {
        if (entries[i].IsPassive) add(entries[i]);
    }
}

// The counterpart of AddOABotRuntimeTableActionCandidates that needs no table: it looks up each
// action's edge and prices it with the route cache for the lane count. It also appends without
// clearing.
void RunnerPathBlockPolicy::AddRuntimeActionCandidates(const RunnerPathState& requested,
                                                       const RunnerPathPolicyDimensions& dimensions,
                                                       int activeLaneCount, bool allowStay,
                                                       const RunnerPathActionPredicate& isActionEligible,
                                                       std::vector<RunnerPathRuntimeActionCandidate>& candidates) {
    const RunnerPathState state = ClampState(requested, dimensions);
    const int stateIndex = GetStateIndex(dimensions, state);
    const RunnerPathRuntimeRouteCache& routes = GetRuntimeRouteCache(activeLaneCount);
    const size_t before = candidates.size();
    for (const RunnerPathAction action : RunnerPathActions) {
        if (action == RunnerPathAction::Stay && !allowStay) continue;
        if (!IsActionSelectable(action, state, activeLaneCount, isActionEligible)) continue;
        // Edges are numbered by state and then action: with 5 actions, action index 2 of state 7
        // is edge 37. TryRebuildOABotRuntimeTable reverses this by division and remainder.
        const RunnerPathEdgeData edge =
            GetEdge(stateIndex * dimensions.ActionCount + GetActionIndex(action, dimensions.ActionCount));
        int cost = 0;
        if (edge.Status == RunnerPathEdgeStatus::Valid) {
            const RunnerPathState next = GetNextState(edge, dimensions);
            // An action whose next state has no route cost is left out, even though its edge is
            // valid. Otherwise it costs the route from the next state plus the action's own cost:
            // 4 and 1 give 5.
            if (routes.TryGetRouteCost(GetStateIndex(dimensions, next), cost))
                candidates.push_back({action, cost + GetRuntimeActionRouteCost(action), state, true, next});
        } else if (edge.Status == RunnerPathEdgeStatus::SuccessTerminal && action == RunnerPathAction::Stay) {
            candidates.push_back({RunnerPathAction::Stay, 0, state, false, {}});
        }
    }
    // Compared with the size on entry rather than with zero, since earlier gathers may have filled
    // the list.
    if (candidates.size() != before || !allowStay) return;
    if (!CanUsePassiveContinuationAction(state, activeLaneCount, isActionEligible)) return;
    RunnerPathState next;
    int cost = 0;
    // A passive continuation costs only its route, with no action cost added. The terminal case is
    // reached when there is no continuation or its next state has no route.
    if (TryGetPassiveContinuation(state, next) && routes.TryGetRouteCost(GetStateIndex(dimensions, next), cost))
        candidates.push_back({RunnerPathAction::Stay, cost, state, true, next});
    else if (IsPassiveTerminalState(state))
        candidates.push_back({RunnerPathAction::Stay, 0, state, false, {}});
}

// Searches in widening steps and stops at the first that yields a candidate: the exact state, then
// other timing phases by rising distance if the caller allows it, then the other timed-obstacle
// buckets. The candidate list must be empty on entry, because the first gather appends to it and
// its size is taken as the exact count. The gather callback has to append to that same list.
bool RunnerPathBlockPolicy::ChooseWithFallbacks(
    const RunnerPathState& state, const RunnerPathPolicyDimensions& dimensions, int activeLaneCount,
    RunnerPathBotStrength strength, float optionalActionChance, Engine::RandomSource* random,
    const RunnerPathActionPredicate& isActionEligible, bool useTimingPhaseFallback,
    const std::function<void(const RunnerPathState&, bool)>& gather, RunnerPathRuntimeActionSelection& selection) {
    using Kind = RunnerPathRuntimeActionSelectionKind;
    auto& candidates = _runtimeActionCandidates;
    RunnerPathRuntimeActionCandidate chosen;
    const auto choose = [&](Kind kind, int exact, int fallback) {
        // The tie-break gets the first say, and the general choice runs only if it declines. Its
        // own kind replaces Exact alone; a choice from another timing phase keeps
        // TimingPhaseFallback, so the selection still shows where it came from.
        if (TryChooseStayTimedRiskTieBreakCandidate(candidates, state.TimedObstacleBucket, random, chosen))
            kind = kind == Kind::Exact ? Kind::StayTimedRiskTieBreak : kind;
        else
            TryChooseRuntimeActionCandidate(candidates, strength, optionalActionChance, random, chosen);
        selection = CreateRuntimeActionSelection(kind, chosen, state, exact, fallback);
        return true;
    };

    gather(state, true);
    const int exact = static_cast<int>(candidates.size());
    if (exact > 0) return choose(Kind::Exact, exact, 0);

    if (useTimingPhaseFallback && dimensions.TimingPhaseBucketCount > 1) {
        const int phase = state.TimingPhaseBucket;
        // Tries both sides of the phase together and pools their candidates, so neither side wins
        // by being tried first. From phase 3 of 4, distance 1 reaches phase 2 (4 is out of range),
        // distance 2 reaches 1 and distance 3 reaches 0. The limit lets an end phase reach the
        // opposite end.
        for (int distance = 1; distance < dimensions.TimingPhaseBucketCount; ++distance) {
            candidates.clear();
            for (const int other : {phase - distance, phase + distance}) {
                if (other < 0 || other >= dimensions.TimingPhaseBucketCount) continue;
                RunnerPathState nearby = state;
                nearby.TimingPhaseBucket = other;
                gather(nearby, true);
            }
            if (!candidates.empty())
                return choose(Kind::TimingPhaseFallback, exact, static_cast<int>(candidates.size()));
        }
    }

    candidates.clear();
    for (int bucket = 0; bucket < dimensions.TimedObstacleBucketCount; ++bucket) {
        if (bucket == state.TimedObstacleBucket) continue;
        RunnerPathState other = state;
        other.TimedObstacleBucket = bucket;
        // Stay is not allowed here, which also rules out passive continuations, so another timed
        // bucket can offer only an active move.
        gather(other, false);
    }
    const int fallback = static_cast<int>(candidates.size());
    if (TryChooseTimedFallbackCandidate(candidates, random, chosen)) {
        selection = CreateRuntimeActionSelection(Kind::TimedBucketFallback, chosen, state, exact, fallback);
        return true;
    }
    // A failed search still fills the selection: a Stay at the unreachable cost, the unchanged
    // buckets and both counts, so a caller can report why nothing was chosen.
    selection = {Kind::None,
                 RunnerPathAction::Stay,
                 state.TimingPhaseBucket,
                 state.TimingPhaseBucket,
                 state.TimedObstacleBucket,
                 state.TimedObstacleBucket,
                 UnreachableRouteCost,
                 exact,
                 fallback,
                 state,
                 false,
                 {}};
    return false;
}

bool RunnerPathBlockPolicy::TryChooseOABotRuntimeActionFromTable(const RunnerPathState& requested, int activeLaneCount,
                                                                 RunnerPathBotStrength strength,
                                                                 float optionalActionChance,
                                                                 Engine::RandomSource* random,
                                                                 const RunnerPathActionPredicate& isActionEligible,
                                                                 RunnerPathRuntimeActionSelection& selection) {
    // Reset first, so if the table can't be used the caller gets a default selection, unlike the
    // Kind::None one of a failed search.
    selection = {};
    std::string error;
    if (!TryPrepareOABotRuntimeUse(activeLaneCount, error)) return false;
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    const RunnerPathState state = ClampState(requested, dimensions);
    const int lanes = std::clamp(activeLaneCount, 1, dimensions.LaneCount);
    _runtimeActionCandidates.clear();
    // What the gathering needs is held by one reference, which the std::function keeps without allocating.
    const auto needs = std::tie(dimensions, lanes, isActionEligible);
    const auto gather = [this, &needs](const RunnerPathState& at, bool allowStay) {
        const auto& [dimensions, lanes, isActionEligible] = needs;
        AddOABotRuntimeTableActionCandidates(at, dimensions, lanes, allowStay, isActionEligible,
                                             _runtimeActionCandidates);
    };
    return ChooseWithFallbacks(state, dimensions, lanes, strength, optionalActionChance, random, isActionEligible, true,
                               gather, selection);
}

bool RunnerPathBlockPolicy::TryChooseOABotRuntimeAction(const RunnerPathState& requested, int activeLaneCount,
                                                        RunnerPathBotStrength strength, float optionalActionChance,
                                                        Engine::RandomSource* random,
                                                        const RunnerPathActionPredicate& isActionEligible,
                                                        RunnerPathRuntimeActionSelection& selection) {
    selection = {};
    std::string error;
    if (!TryPrepareForRuntimeUse(error)) return false;
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    const RunnerPathState state = ClampState(requested, dimensions);
    const int lanes = std::clamp(activeLaneCount, 1, dimensions.LaneCount);
    _runtimeActionCandidates.clear();
    // The tuple holds references to these locals and the lambda refers to the tuple, so the
    // callback is valid only during this call. ChooseWithFallbacks must not keep it.
    const auto needs = std::tie(dimensions, lanes, isActionEligible);
    const auto gather = [this, &needs](const RunnerPathState& at, bool allowStay) {
        const auto& [dimensions, lanes, isActionEligible] = needs;
        AddRuntimeActionCandidates(at, dimensions, lanes, allowStay, isActionEligible, _runtimeActionCandidates);
    };
    return ChooseWithFallbacks(state, dimensions, lanes, strength, optionalActionChance, random, isActionEligible,
                               false, gather, selection);
}

// Clears first and stores the new table only at the end, so a failure on the way leaves an empty
// table that TryPrepareOABotRuntimeUse refuses, not a half-built one. Costs are worked out for one
// clamped lane count; another count needs a rebuild.
bool RunnerPathBlockPolicy::TryRebuildOABotRuntimeTable(int activeLaneCount, std::string& error) {
    ClearOABotRuntimeTable();
    if (!TryPrepareForRuntimeUse(error)) return false;
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    const int lanes = std::clamp(activeLaneCount, 1, dimensions.LaneCount);
    const RunnerPathRuntimeRouteCache& routes = GetRuntimeRouteCache(lanes);
    // Keeps the index into RunnerPathActions in range if the dimensions declare more actions than
    // the code knows. The division and remainder below still use the declared count, as that is
    // how the edges are numbered.
    const int usable = std::min(dimensions.ActionCount, ActionCount);
    std::vector<RunnerPathOABotRuntimeActionEntry> entries;
    for (const RunnerPathSparseEdgeData& edge : SerializedEdges) {
        if (edge.Status != RunnerPathEdgeStatus::Valid && edge.Status != RunnerPathEdgeStatus::SuccessTerminal)
            continue;
        const int position = edge.Index % dimensions.ActionCount;
        if (position < 0 || position >= usable) continue;
        const RunnerPathAction action = RunnerPathActions[position];
        const int source = edge.Index / dimensions.ActionCount;
        if (!IsRuntimeSourceActionValid(dimensions, source, action, lanes)) continue;
        int cost = 0;
        // A valid edge without a route cost matches neither branch and gets no entry, so the table
        // holds only actions with a known way to success.
        if (edge.Status == RunnerPathEdgeStatus::Valid && routes.TryGetRouteCost(edge.NextStateIndex, cost))
            entries.push_back({source, action, cost + GetRuntimeActionRouteCost(action), edge.NextStateIndex, false});
        else if (edge.Status == RunnerPathEdgeStatus::SuccessTerminal && action == RunnerPathAction::Stay)
            entries.push_back({source, RunnerPathAction::Stay, 0, -1, false});
    }
    for (const auto& [source, next] : SerializedPassiveContinuations) {
        int cost = 0;
        // Passive states have no edge to pass through IsRuntimeSourceActionValid, so their lane is
        // checked here. As in the direct lookup, only the route is charged.
        if (source.Lane < lanes && routes.TryGetRouteCost(GetStateIndex(dimensions, next), cost))
            entries.push_back({GetStateIndex(dimensions, source), RunnerPathAction::Stay, cost,
                               GetStateIndex(dimensions, next), true});
    }
    for (const RunnerPathPassiveTerminalStateData& terminal : SerializedPassiveTerminalStates) {
        if (terminal.State.Lane < lanes)
            entries.push_back({GetStateIndex(dimensions, terminal.State), RunnerPathAction::Stay, 0, -1, true});
    }
    if (entries.empty()) {
        error = "Path policy '" + Name + "' has no OA bot runtime success-action entries.";
        return false;
    }
    // Must precede the move into the member: the entries come from three passes, and lookups rely
    // on the sorted order.
    std::ranges::sort(entries, CompareOABotRuntimeActionEntries);
    SerializedOABotRuntimeActionEntries = std::move(entries);
    SerializedOABotRuntimeTableVersion = CurrentOABotRuntimeTableVersion;
    SerializedOABotRuntimeTableActiveLaneCount = lanes;
    return true;
}

// Describes the exact state only, without the fallbacks, so an action chosen from another phase or
// bucket may show as "missing". It gathers into a local list and leaves the shared candidates
// alone.
std::string RunnerPathBlockPolicy::FormatOABotRuntimeActionTableDiagnostics(
    const RunnerPathState& requested, int activeLaneCount, const RunnerPathActionPredicate& isActionEligible,
    RunnerPathAction selectedAction, bool includeSelectedAction) {
    std::string error;
    if (!TryPrepareOABotRuntimeUse(activeLaneCount, error)) return "oaRuntimeTableUnavailable error='" + error + "'";
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    const RunnerPathState state = ClampState(requested, dimensions);
    std::vector<RunnerPathRuntimeActionCandidate> candidates;
    AddOABotRuntimeTableActionCandidates(state, dimensions, std::clamp(activeLaneCount, 1, dimensions.LaneCount), true,
                                         isActionEligible, candidates);
    const int best =
        candidates.empty() ? -1 : std::ranges::min(candidates, {}, &RunnerPathRuntimeActionCandidate::Cost).Cost;
    std::string text =
        fmt::format("state={} oaRuntimeEntries={} candidateCount={} bestCost={} candidates=[{}]", state.Text(),
                    OABotRuntimeActionEntryCount(), candidates.size(), best, CandidatesText(candidates));
    if (!includeSelectedAction) return text;
    // -1 stands for "not found", which can't clash with a real cost because validation refuses
    // negative ones. If the action appears more than once, its lowest cost counts.
    int selectedCost = -1;
    for (const auto& candidate : candidates) {
        if (candidate.Action == selectedAction && (selectedCost < 0 || candidate.Cost < selectedCost))
            selectedCost = candidate.Cost;
    }
    // With candidates Left:3 and Jump:5, Left is "best", Jump "optional" and Slide "missing". The
    // missing test has to come first: with no candidates both costs are -1 and would compare as
    // equal.
    const char* kind = selectedCost < 0 ? "missing" : selectedCost == best ? "best" : "optional";
    return text + fmt::format(" selectedAction={} selectedCandidate={} selectedCost={} selectedCostKind={}",
                              Engine::EnumName(selectedAction), selectedCost >= 0 ? "True" : "False", selectedCost,
                              kind);
}

} // namespace Korvalen::Brisklane
