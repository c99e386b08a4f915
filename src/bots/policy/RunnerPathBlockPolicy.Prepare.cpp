/*
 * Checks the serialized policy and turns it into what runtime lookups need: edges sorted by
 * number, a map of passive continuations and a set of passive terminal states. Preparation runs in
 * a fixed order and builds each table once, guarded by a flag; the lookups for edges and passive
 * states only read the result. The Invalidate methods drop these results and have to run when the
 * serialized data changes. Another group of methods maps a timed-obstacle signature to a bucket,
 * from an exact match down to a partial overlap of blocked lanes.
 */
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "engine/core/Enum.h"

#include <unordered_set>

namespace Korvalen::Brisklane {

namespace {

using RunnerPathKinematicBuckets::IsAirbornePolicyState;

// Entry i of a line list belongs to entry i of the matching data list. The line list may be
// shorter, and 0 then stands for no known line.
int LineAt(const std::vector<int>& lines, size_t index) {
    return index < lines.size() ? lines[index] : 0;
}

// Only checks the edge; nothing is created, and error is written on failure alone. With a table
// size of 40, numbers 0 to 39 pass and 40 fails.
bool TryCreateEdgeData(const RunnerPathSparseEdgeData& edge, int64_t tableSize, int stateCount, std::string& error) {
    if (edge.Index < 0 || edge.Index >= tableSize) {
        error = fmt::format("{} is outside table size {}: {}.", "Index", tableSize, edge.Index);
        return false;
    }
    const int status = static_cast<int>(edge.Status);
    if (!RunnerPathBlockPolicy::IsSerializedEdgeStatusValid(status)) {
        error = fmt::format("{} cannot be serialized: {}.", "Status", Engine::EnumName(edge.Status));
        return false;
    }
    // A transition must point to an existing state, because GetEdge later turns this index back
    // into a state without checking it. Any other status has no next state and must say so with
    // -1, so a stray index is reported instead of ignored.
    if (RunnerPathBlockPolicy::IsTransitionStatus(edge.Status)) {
        if (edge.NextStateIndex < 0 || edge.NextStateIndex >= stateCount) {
            error = fmt::format("{} is outside state count {}: {}.", "NextStateIndex", stateCount, edge.NextStateIndex);
            return false;
        }
    } else if (edge.NextStateIndex != -1) {
        error = fmt::format("{} must be -1 for terminal status {}.", "NextStateIndex", Engine::EnumName(edge.Status));
        return false;
    }
    return true;
}

} // namespace

// The order of the steps matters. The version is compared before the data is interpreted, the
// dimensions come before the tables because indexes are checked against them, and the
// continuations come before the terminal states, which are looked up in them. On success error is
// empty.
bool RunnerPathBlockPolicy::TryPrepareForUse(std::string& error) {
    _failedLine = 0;
    if (SerializedPolicyVersion != CurrentPolicyVersion) {
        error = fmt::format("Path policy '{}' uses version {}; expected {}.", Name, SerializedPolicyVersion,
                            CurrentPolicyVersion);
        _failedLine = Lines.Version;
        return false;
    }
    RunnerPathPolicyDimensions dimensions;
    if (!TryGetCachedSerializedDimensions(dimensions, error)) {
        _failedLine = Lines.Counts;
        return false;
    }
    if (!TryValidateTimedObstacleSignatureRegistry(dimensions, error)) {
        _failedLine = Lines.Signatures.empty() ? Lines.Counts : Lines.Signatures.front();
        return false;
    }
    // These three set error and _failedLine themselves, so a failure is simply passed on.
    if (!TryEnsureRuntimeEdgeTable(dimensions, error)) return false;
    if (!TryEnsureRuntimePassiveContinuations(dimensions, error)) return false;
    if (!TryEnsureRuntimePassiveTerminalStates(dimensions, error)) return false;
    error.clear();
    return true;
}

// Goes through the edges in stored order, so that i matches Lines.Edges, and copies them only
// after all have passed. A failed run leaves _edges and its flag as they were, and the next call
// checks again.
bool RunnerPathBlockPolicy::TryEnsureRuntimeEdgeTable(const RunnerPathPolicyDimensions& dimensions,
                                                      std::string& error) {
    if (_hasRuntimeEdges) return true;
    // The table is never made dense: its edges stay as stored, in the order of their numbers.
    const int64_t tableSize = dimensions.TableSize();
    const int stateCount = GetStateCount(dimensions);
    std::unordered_set<int> seen;
    seen.reserve(SerializedEdges.size());
    for (size_t i = 0; i < SerializedEdges.size(); ++i) {
        const RunnerPathSparseEdgeData& edge = SerializedEdges[i];
        std::string problem;
        if (!TryCreateEdgeData(edge, tableSize, stateCount, problem)) {
            error = fmt::format("Path policy '{}' has invalid sparse edge {}: {}", Name, i, problem);
            _failedLine = LineAt(Lines.Edges, i);
            return false;
        }
        // GetEdge can return only one edge per number, so a second one is refused even if it is
        // identical to the first.
        if (!seen.insert(edge.Index).second) {
            error = fmt::format("Path policy '{}' has duplicate sparse edge index {}.", Name, edge.Index);
            _failedLine = LineAt(Lines.Edges, i);
            return false;
        }
    }
    _edges = SerializedEdges;
    // GetEdge uses a binary search and depends on this order: 12, 3, 7 must become 3, 7, 12.
    if (!std::ranges::is_sorted(_edges, {}, &RunnerPathSparseEdgeData::Index))
        std::ranges::sort(_edges, {}, &RunnerPathSparseEdgeData::Index);
    _hasRuntimeEdges = true;
    return true;
}

bool RunnerPathBlockPolicy::TryEnsureRuntimePassiveContinuations(const RunnerPathPolicyDimensions& dimensions,
                                                                 std::string& error) {
    if (_hasRuntimePassiveContinuations) return true;
    // An earlier run that failed may have left some entries behind while the flag stayed false.
    _passiveContinuations.clear();
    for (size_t i = 0; i < SerializedPassiveContinuations.size(); ++i) {
        const auto& [source, next] = SerializedPassiveContinuations[i];
        // Set before the checks so that each return below reports the line of this entry. It goes
        // back to 0 once all entries have passed.
        _failedLine = LineAt(Lines.PassiveContinuations, i);
        if (!IsStateInDimensions(source, dimensions)) {
            error = fmt::format("Path policy '{}' has passive continuation {} source state outside current "
                                "dimensions: {}.",
                                Name, i, source.Text());
            return false;
        }
        if (!IsStateInDimensions(next, dimensions)) {
            error = fmt::format("Path policy '{}' has passive continuation {} next state outside current "
                                "dimensions: {}.",
                                Name, i, next.Text());
            return false;
        }
        if (!IsAirbornePolicyState(source)) {
            error = fmt::format("Path policy '{}' has passive continuation {} from non-transient source state: {}.",
                                Name, i, source.Text());
            return false;
        }
        const int sourceIndex = GetStateIndex(dimensions, source);
        const int nextIndex = GetStateIndex(dimensions, next);
        // try_emplace keeps the first value. Index 14 leading to 9 twice is accepted, while 14 to
        // 9 followed by 14 to 6 is a conflict, reported with the state of 9 as previousNext.
        const auto [place, isNew] = _passiveContinuations.try_emplace(sourceIndex, nextIndex);
        if (!isNew && place->second != nextIndex) {
            error =
                fmt::format("Path policy '{}' has conflicting passive continuation {} source={} previousNext={} "
                            "next={}.",
                            Name, i, source.Text(), GetStateFromIndex(dimensions, place->second).Text(), next.Text());
            return false;
        }
    }
    _failedLine = 0;
    _hasRuntimePassiveContinuations = true;
    return true;
}

// Needs _passiveContinuations to be filled already, or the check for states listed in both would
// find nothing. Since no state may be in both, it makes no difference which of the two a reader
// consults first. A state listed twice is not an error.
bool RunnerPathBlockPolicy::TryEnsureRuntimePassiveTerminalStates(const RunnerPathPolicyDimensions& dimensions,
                                                                  std::string& error) {
    if (_hasRuntimePassiveTerminalStates) return true;
    _passiveTerminalStates.clear();
    for (size_t i = 0; i < SerializedPassiveTerminalStates.size(); ++i) {
        const RunnerPathState& state = SerializedPassiveTerminalStates[i].State;
        _failedLine = LineAt(Lines.PassiveTerminalStates, i);
        if (!IsStateInDimensions(state, dimensions)) {
            error = fmt::format("Path policy '{}' has passive terminal state {} outside current dimensions: {}.", Name,
                                i, state.Text());
            return false;
        }
        if (!IsAirbornePolicyState(state)) {
            error = fmt::format("Path policy '{}' has passive terminal state {} from non-transient source state: {}.",
                                Name, i, state.Text());
            return false;
        }
        const int index = GetStateIndex(dimensions, state);
        if (const auto continuation = _passiveContinuations.find(index); continuation != _passiveContinuations.end()) {
            error = fmt::format("Path policy '{}' has passive terminal state {} that also has passive continuation "
                                "next={}: {}.",
                                Name, i, GetStateFromIndex(dimensions, continuation->second).Text(), state.Text());
            return false;
        }
        _passiveTerminalStates.insert(index);
    }
    _failedLine = 0;
    _hasRuntimePassiveTerminalStates = true;
    return true;
}

// Remembers failure as well as success, together with the error text. A policy that failed is
// therefore not checked again until InvalidateRuntimeRouteCaches resets the stored result.
bool RunnerPathBlockPolicy::TryPrepareForRuntimeUse(std::string& error) {
    if (!_cachedRuntimePreparation) {
        std::string problem;
        const bool succeeded = TryPrepareForRuntimeUseUncached(problem);
        _cachedRuntimePreparation.emplace(succeeded, problem);
    }
    error = _cachedRuntimePreparation->second;
    return _cachedRuntimePreparation->first;
}

// Asks for more than TryPrepareForUse: coverage must be complete and there must be a place where a
// route can end. That last test reads the tables which the first call builds, so it cannot move
// ahead of it.
bool RunnerPathBlockPolicy::TryPrepareForRuntimeUseUncached(std::string& error) {
    if (!TryPrepareForUse(error)) return false;
    if (!CoverageComplete) {
        error = "Path policy '" + Name + "' is incomplete.";
        _failedLine = Lines.Coverage;
        return false;
    }
    if (!HasAnySuccessfulRouteAnchor()) {
        error = "Path policy '" + Name + "' has no successful terminal route anchor.";
        _failedLine = Lines.Coverage;
        return false;
    }
    return true;
}

// A route can end in a passive terminal state or on a successful Stay edge of a state that is not
// airborne. A successful Stay edge of an airborne state does not count.
bool RunnerPathBlockPolicy::HasAnySuccessfulRouteAnchor() const {
    if (!_passiveTerminalStates.empty()) return true;
    RunnerPathPolicyDimensions dimensions;
    std::string error;
    if (!TryGetCachedSerializedDimensions(dimensions, error)) return false;
    for (const RunnerPathSparseEdgeData& edge : _edges) {
        if (edge.Status != RunnerPathEdgeStatus::SuccessTerminal) continue;
        // Undoes the edge numbering: with 5 actions, edge 17 is position 17 % 5 = 2 of state 17 /
        // 5 = 3. The position is compared with ActionCount before it is used on RunnerPathActions,
        // since the policy carries an action count of its own.
        const int position = edge.Index % dimensions.ActionCount;
        if (position >= ActionCount || RunnerPathActions[position] != RunnerPathAction::Stay) continue;
        if (!IsAirbornePolicyState(GetStateFromIndex(dimensions, edge.Index / dimensions.ActionCount))) return true;
    }
    return false;
}

// A number without a stored edge gives a default RunnerPathEdgeData, not an error. The search
// returns the first number that is not smaller, so the hit must be compared: looking for 5 in 3,
// 7, 12 lands on 7. _cachedPolicyDimensions is dereferenced without a test and must be set by
// then.
RunnerPathEdgeData RunnerPathBlockPolicy::GetEdge(int edgeIndex) const {
    const auto found = std::ranges::lower_bound(_edges, edgeIndex, {}, &RunnerPathSparseEdgeData::Index);
    if (found == _edges.end() || found->Index != edgeIndex) return {};
    if (!IsTransitionStatus(found->Status)) return RunnerPathEdgeData::CreateTerminalEdgeData(found->Status);
    return RunnerPathEdgeData::CreateTransitionEdgeData(
        found->Status, GetStateFromIndex(*_cachedPolicyDimensions, found->NextStateIndex));
}

// Does not prepare anything, so a map that has not been built answers false just like a state
// without a continuation. In both cases nextState is reset. The state is not checked against the
// dimensions here.
bool RunnerPathBlockPolicy::TryGetPassiveContinuation(const RunnerPathState& state, RunnerPathState& nextState) const {
    nextState = {};
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    const auto found = _passiveContinuations.find(GetStateIndex(dimensions, state));
    if (found == _passiveContinuations.end()) return false;
    nextState = GetStateFromIndex(dimensions, found->second);
    return true;
}

bool RunnerPathBlockPolicy::IsPassiveTerminalState(const RunnerPathState& state) const {
    return _passiveTerminalStates.contains(GetStateIndex(GetSerializedDimensions(), state));
}

// Tells whether Stay may be used passively, not whether a continuation exists; that takes
// TryGetPassiveContinuation or IsPassiveTerminalState. The lane count has no influence, and an
// empty predicate admits Stay.
bool RunnerPathBlockPolicy::CanUsePassiveContinuationAction(const RunnerPathState& state, int,
                                                            const RunnerPathActionPredicate& isActionEligible) {
    return IsAirbornePolicyState(state) && (!isActionEligible || isActionEligible(RunnerPathAction::Stay));
}

// Takes the passive tables along but keeps _cachedRuntimePreparation. TryPrepareForRuntimeUse goes
// on returning its stored result until InvalidateRuntimeRouteCaches runs too, which is why
// InvalidateRuntimeCaches calls both.
void RunnerPathBlockPolicy::InvalidateRuntimeEdgeTable() {
    _edges.clear();
    _hasRuntimeEdges = false;
    InvalidateRuntimePassiveContinuations();
}

// Both tables go together because the terminal states were checked against these continuations.
void RunnerPathBlockPolicy::InvalidateRuntimePassiveContinuations() {
    _passiveContinuations.clear();
    _passiveTerminalStates.clear();
    _hasRuntimePassiveContinuations = _hasRuntimePassiveTerminalStates = false;
}

void RunnerPathBlockPolicy::InvalidateRuntimeRouteCaches() {
    _cachedRuntimePreparation.reset();
    _cachedOABotRuntimePreparationActiveLaneCount.reset();
    _cachedOABotRuntimePreparationSucceeded = false;
    _cachedOABotRuntimePreparationError.clear();
    _runtimeRouteCaches.clear();
}

// The dimensions are dropped along with the tables, since a state or edge index has a meaning only
// under the dimensions it was computed with.
void RunnerPathBlockPolicy::InvalidateRuntimeCaches() {
    _cachedPolicyDimensions.reset();
    InvalidateRuntimeEdgeTable();
    InvalidateRuntimeRouteCaches();
}

// A count of 0 or less still gives one entry, because validation refuses a registry without a
// bucket 0.
std::vector<RunnerPathTimedObstacleSignature>
RunnerPathBlockPolicy::CreateDefaultTimedObstacleSignatureRegistry(int count) {
    return std::vector<RunnerPathTimedObstacleSignature>(std::max(count, 1));
}

bool RunnerPathBlockPolicy::HasTimedObstacleSignatureRegistry(const RunnerPathPolicyDimensions& dimensions) const {
    std::string error;
    return TryValidateTimedObstacleSignatureRegistry(dimensions, error);
}

bool RunnerPathBlockPolicy::TryValidateTimedObstacleSignatureRegistry(const RunnerPathPolicyDimensions& dimensions,
                                                                      std::string& error) const {
    const int count = TimedObstacleSignatureCount();
    // The test for 0 also protects front() below: if the dimensions asked for 0 buckets, the two
    // counts would agree and an empty list would be read.
    if (count == 0 || count != dimensions.TimedObstacleBucketCount) {
        error = fmt::format("Path policy '{}' has invalid timed-obstacle signature registry. Expected {} signatures, "
                            "got {}.",
                            Name, dimensions.TimedObstacleBucketCount, count);
        return false;
    }
    // Bucket 0 is reserved for the empty signature. TryFindTimedObstacleBucket returns it without
    // searching, and the superset search uses it to mean no match.
    if (!SerializedTimedObstacleSignatures.front().IsEmpty()) {
        error = "Path policy '" + Name + "' timed-obstacle signature bucket 0 must be empty.";
        return false;
    }
    return true;
}

// The position of a signature in the registry is its bucket. On a miss bucket is 0, the same value
// as for an empty signature, so callers must look at the result.
bool RunnerPathBlockPolicy::TryFindTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature,
                                                       int& bucket) const {
    bucket = 0;
    if (signature.IsEmpty()) return true;
    const auto found = std::ranges::find(SerializedTimedObstacleSignatures, signature);
    if (found == SerializedTimedObstacleSignatures.end()) return false;
    bucket = static_cast<int>(found - SerializedTimedObstacleSignatures.begin());
    return true;
}

// If preparation fails, an empty signature still resolves to bucket 0; any other signature is
// reported as not found.
bool RunnerPathBlockPolicy::TryGetTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature, int& bucket) {
    bucket = 0;
    std::string error;
    if (!TryPrepareForUse(error)) return signature.IsEmpty();
    return TryFindTimedObstacleBucket(signature, bucket);
}

// Tries the strictest match first and stops at the first hit, with matchKind telling how close it
// is. Without a usable registry an empty signature still counts as an exact match for bucket 0,
// and any other fails. When nothing fits, the caller gets false, bucket 0 and None.
bool RunnerPathBlockPolicy::TryResolveOABotRuntimeTimedObstacleBucket(
    const RunnerPathTimedObstacleSignature& signature, int& bucket,
    RunnerPathRuntimeTimedObstacleMatchKind& matchKind) const {
    bucket = 0;
    matchKind = RunnerPathRuntimeTimedObstacleMatchKind::None;
    RunnerPathPolicyDimensions dimensions;
    std::string error;
    if (!TryGetCachedSerializedDimensions(dimensions, error) || !HasTimedObstacleSignatureRegistry(dimensions)) {
        if (!signature.IsEmpty()) return false;
        matchKind = RunnerPathRuntimeTimedObstacleMatchKind::Exact;
        return true;
    }
    if (TryFindTimedObstacleBucket(signature, bucket)) {
        matchKind = RunnerPathRuntimeTimedObstacleMatchKind::Exact;
        return true;
    }
    if (TryFindRuntimeBlockingSupersetTimedObstacleBucket(signature, bucket)) {
        matchKind = RunnerPathRuntimeTimedObstacleMatchKind::BlockingSuperset;
        return true;
    }
    if (TryFindRuntimeBlockingOverlapTimedObstacleBucket(signature, bucket)) {
        matchKind = RunnerPathRuntimeTimedObstacleMatchKind::BlockingOverlap;
        return true;
    }
    bucket = 0;
    return false;
}

// Adds preparation in front of the const version. If that fails, the answer is the same as the
// const version gives without a usable registry.
bool RunnerPathBlockPolicy::TryResolveRuntimeTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature,
                                                                 int& bucket,
                                                                 RunnerPathRuntimeTimedObstacleMatchKind& matchKind) {
    bucket = 0;
    matchKind = RunnerPathRuntimeTimedObstacleMatchKind::None;
    std::string error;
    if (!TryPrepareForUse(error)) {
        if (!signature.IsEmpty()) return false;
        matchKind = RunnerPathRuntimeTimedObstacleMatchKind::Exact;
        return true;
    }
    return TryResolveOABotRuntimeTimedObstacleBucket(signature, bucket, matchKind);
}

namespace {

// std::popcount accepts only unsigned types, hence the cast. A mask of 0b1011 gives 3.
int Bits(int mask) {
    return std::popcount(static_cast<unsigned>(mask));
}

} // namespace

// True if the candidate offers support in a lane where the signature has none, or lacks a duck
// lane the signature requires. Support masks 0b001 for the signature and 0b011 for the candidate
// leave 0b010, a contradiction. The superset search spells out the same two rules, so keep them in
// step.
bool RunnerPathBlockPolicy::HasRuntimeTimedObstacleMaskContradiction(
    const RunnerPathTimedObstacleSignature& signature, const RunnerPathTimedObstacleSignature& candidate) {
    return (candidate.SupportLaneMask & ~signature.SupportLaneMask) != 0 ||
           (signature.DuckRequiredLaneMask & ~candidate.DuckRequiredLaneMask) != 0;
}

// Looks for a bucket that blocks at least the same lanes, requires ducking in at least the same
// lanes and promises no extra support. The one with the fewest extra blocked lanes wins: for
// 0b001, a bucket with 0b011 (1 extra) beats one with 0b111 (2 extra). On a tie the lower bucket
// stays.
bool RunnerPathBlockPolicy::TryFindRuntimeBlockingSupersetTimedObstacleBucket(
    const RunnerPathTimedObstacleSignature& signature, int& bucket) const {
    bucket = 0;
    // A signature that blocks nothing would be covered by any blocking mask, so it is turned away
    // before the search.
    if (signature.BlockingLaneMask == 0 || SerializedTimedObstacleSignatures.empty()) return false;
    int fewestExtra = std::numeric_limits<int>::max();
    for (int b = 1; b < TimedObstacleSignatureCount(); ++b) {
        const RunnerPathTimedObstacleSignature& c = SerializedTimedObstacleSignatures[b];
        const bool covers =
            c.BlockingLaneMask != 0 &&
            (c.BlockingLaneMask & signature.BlockingLaneMask) == signature.BlockingLaneMask &&
            (c.DuckRequiredLaneMask & signature.DuckRequiredLaneMask) == signature.DuckRequiredLaneMask &&
            (c.SupportLaneMask & ~signature.SupportLaneMask) == 0;
        if (!covers) continue;
        const int extra = Bits(c.BlockingLaneMask & ~signature.BlockingLaneMask);
        if (extra < fewestExtra) {
            fewestExtra = extra;
            bucket = b;
        }
    }
    return bucket != 0;
}

// One shared blocked lane is enough here. Support and duck masks do not rule a bucket out but only
// affect its rank, so the result may contradict the signature in both.
bool RunnerPathBlockPolicy::TryFindRuntimeBlockingOverlapTimedObstacleBucket(
    const RunnerPathTimedObstacleSignature& signature, int& bucket) const {
    bucket = 0;
    if (signature.BlockingLaneMask == 0 || SerializedTimedObstacleSignatures.empty()) return false;
    std::array<int, 4> best{};
    bool found = false;
    for (int b = 1; b < TimedObstacleSignatureCount(); ++b) {
        const RunnerPathTimedObstacleSignature& c = SerializedTimedObstacleSignatures[b];
        if ((c.BlockingLaneMask & signature.BlockingLaneMask) == 0) continue;
        // Arrays compare from left to right: extra blocked lanes first, then missed ones, then
        // support and duck differences. For 0b011, a bucket with 0b001 starts with {0, 1} and
        // beats one with 0b110, which starts with {1, 1}. Equal ranks keep the lower bucket.
        const std::array<int, 4> rank{Bits(c.BlockingLaneMask & ~signature.BlockingLaneMask),
                                      Bits(signature.BlockingLaneMask & ~c.BlockingLaneMask),
                                      Bits(c.SupportLaneMask ^ signature.SupportLaneMask),
                                      Bits(c.DuckRequiredLaneMask ^ signature.DuckRequiredLaneMask)};
        if (!found || rank < best) {
            best = rank;
            bucket = b;
            found = true;
        }
    }
    return found;
}

// Copies the entry out, so later changes to the registry do not reach the caller. For a bucket out
// of range the signature is reset and the result is false.
bool RunnerPathBlockPolicy::TryGetTimedObstacleSignature(int bucket,
                                                         RunnerPathTimedObstacleSignature& signature) const {
    signature = {};
    if (bucket < 0 || bucket >= TimedObstacleSignatureCount()) return false;
    signature = SerializedTimedObstacleSignatures[bucket];
    return true;
}

} // namespace Korvalen::Brisklane
