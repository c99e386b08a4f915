/*
 * Builds and updates the learned graph of one level block, in which a state and an action lead to
 * an edge with a status, and picks what a training run should try next. Observations come in
 * through the marking and recording methods, which compare them with the stored edge and refuse a
 * contradiction with a reason. The choosing methods search the same graph for unresolved edges
 * first and success routes after. RecalculateCoverage walks it from the observed start states and
 * sets the completeness figures. New edges and passive records go to the serialized lists and
 * runtime copies together, then derived caches are dropped.
 */
#include "bots/policy/RunnerPathBlockPolicy.h"

#include "bots/agent/RunnerPathStateAliasProbeRecords.h"
#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"

#include <fmt/format.h>

#include <bit>
#include <deque>

namespace Korvalen::Brisklane {

// Training keeps the graph sparse too: the stored edges, in edge-number order, are the table. A dense table of a
// three-lane block would hold millions of edges for each timed-obstacle bucket.

namespace {

using Status = RunnerPathEdgeStatus;

std::string NameOf(RunnerPathAction action) {
    return Engine::EnumName(action);
}

std::string NameOf(Status status) {
    return Engine::EnumName(status);
}

// The log is optional throughout: an empty one is skipped here, so callers pass their text on
// without testing it first.
void Log(const RunnerPathTrainingLog& log, const std::string& text) {
    if (log) log(text);
}

/// Refuses with the reason, which the log also gets.
bool Refuse(std::string& aliasingReason, std::string reason, const RunnerPathTrainingLog& log) {
    // The reason is stored before it is logged, because the log line is built from the stored text
    // after the move. The fixed false lets a caller write "return Refuse(...)" as its whole
    // failure path.
    aliasingReason = std::move(reason);
    Log(log, "policy " + aliasingReason);
    return false;
}

} // namespace

// Setting the graph up

void RunnerPathBlockPolicy::Initialize(const std::string& blockAssetGuid, const std::string& blockName,
                                       const std::string& blockTrainingSignature,
                                       const RunnerPathPolicyDimensions& dimensions) {
    // The three identity strings are replaced on each call, while the learned data survives if
    // EnsureTable finds that it already fits the given dimensions.
    LevelBlockAssetGuid = blockAssetGuid;
    LevelBlockName = blockName;
    LevelBlockTrainingSignature = blockTrainingSignature;
    EnsureTable(dimensions);
}

// Answers whether the stored policy can be kept for these dimensions. The order of the tests
// matters: the version comes first, then TryGetSerializedDimensions fills the value that the
// comparison reads. A match also has to pass TryPrepareForUse, so a true result means the policy
// has been prepared as well, and this is more than a plain query.
bool RunnerPathBlockPolicy::HasDimensions(const RunnerPathPolicyDimensions& dimensions) {
    RunnerPathPolicyDimensions stored;
    std::string error;
    if (SerializedPolicyVersion != CurrentPolicyVersion || !TryGetSerializedDimensions(stored, error) ||
        !HasSerializedBaseDimensions(stored, dimensions))
        return false;
    return TryPrepareForUse(error);
}

// Keeps a stored policy that fits and otherwise starts an empty one. The reset has to cover the
// edges, the passive lists, the observed samples and the coverage figures together, since each of
// them refers to states or buckets of the old dimensions. Leaving one behind would mix two
// numberings.
void RunnerPathBlockPolicy::EnsureTable(const RunnerPathPolicyDimensions& dimensions) {
    if (HasDimensions(dimensions)) return;
    SerializedEdges.clear();
    SerializedPassiveContinuations.clear();
    SerializedPassiveTerminalStates.clear();
    SerializedTimedObstacleSignatures =
        CreateDefaultTimedObstacleSignatureRegistry(dimensions.TimedObstacleBucketCount);
    SetSerializedDimensions(dimensions);
    TrainingRuns = 0;
    // One sample is the lowest count that LimitTimingPhaseSampleCount gives, so an empty policy
    // starts with a valid count and an empty mask. The first observation made with another count
    // resets the record and stores its own.
    SerializedObservedTimingPhaseSampleCount = SerializedObservedStartTimedObstaclePhaseSampleCount = 1;
    SerializedObservedTimingPhaseSampleMask = 0;
    SerializedObservedStartTimedObstacleBuckets.clear();
    ReachableStateCount = ReachableEdgeCount = ResolvedReachableEdgeCount = UnresolvedReachableEdgeCount = 0;
    CoverageComplete = false;
    ClearLastStateAliasProbePreset();
    ClearTriggerSuccessCoverage();
    InvalidateRuntimeCaches();
}

// Prepares what is stored without changing its dimensions, and throws where the other overload
// would start again from nothing. Methods that read or write edges call it first, so they can rely
// on a prepared table afterwards.
void RunnerPathBlockPolicy::EnsureTable() {
    std::string error;
    if (!TryPrepareForUse(error)) throw Engine::InvalidOperationError(error);
}

// Changes the dimensions but leaves SerializedEdges as they are. A caller has to clear the edges
// or put renumbered ones in their place, as EnsureTable and GetOrRegisterTimedObstacleBucket do,
// or the old edge numbers would be read as other states.
void RunnerPathBlockPolicy::SetSerializedDimensions(const RunnerPathPolicyDimensions& dimensions) {
    SerializedPolicyVersion = CurrentPolicyVersion;
    SerializedLaneCount = dimensions.LaneCount;
    SerializedProgressBucketCount = dimensions.ProgressBucketCount;
    SerializedTimingPhaseBucketCount = dimensions.TimingPhaseBucketCount;
    SerializedTimedObstacleBucketCount = dimensions.TimedObstacleBucketCount;
    SerializedTriggerBucketCount = dimensions.TriggerBucketCount;
    SerializedLandingBucketCount = dimensions.LandingBucketCount;
    SerializedVerticalBucketCount = dimensions.VerticalBucketCount;
    SerializedAirSwipeBucketCount = dimensions.AirSwipeBucketCount;
    SerializedActionCount = dimensions.ActionCount;
    ClearOABotRuntimeTable();
    // The stored edges are numbered by these dimensions, so the checked copy of them goes too.
    InvalidateRuntimeCaches();
}

// Carries edges over to new dimensions by turning each number back into a state and numbering that
// state again. An edge number is state number times ActionCount plus the action's position. With 5
// actions, edge 17 is state 3, position 2; if the new dimensions number that state 4, the edge
// becomes 4 * 5 + 2 = 22.
std::vector<RunnerPathSparseEdgeData>
RunnerPathBlockPolicy::CreateResizedTablePreservingEdges(const RunnerPathPolicyDimensions& oldDimensions,
                                                         const RunnerPathPolicyDimensions& newDimensions,
                                                         const std::vector<RunnerPathSparseEdgeData>& oldEdges) {
    std::vector<RunnerPathSparseEdgeData> edges;
    edges.reserve(oldEdges.size());
    for (const RunnerPathSparseEdgeData& edge : oldEdges) {
        // The position is copied unchanged, so the order of the actions has to be the same in both
        // dimensions.
        const int position = edge.Index % oldDimensions.ActionCount;
        const RunnerPathState from = GetStateFromIndex(oldDimensions, edge.Index / oldDimensions.ActionCount);
        RunnerPathSparseEdgeData moved = edge;
        moved.Index = GetStateIndex(newDimensions, from) * newDimensions.ActionCount + position;
        // The target state is numbered by the same dimensions as the source, so it has to move
        // too. Edges without a transition keep their stored value, which CreateSerializedEdge sets
        // to -1, and that must not be decoded as a state.
        if (IsTransitionStatus(edge.Status))
            moved.NextStateIndex = GetStateIndex(newDimensions, GetStateFromIndex(oldDimensions, edge.NextStateIndex));
        edges.push_back(moved);
    }
    // Sorting restores the edge-number order that the binary searches depend on, whatever the
    // renumbering did to it.
    std::ranges::sort(edges, {}, &RunnerPathSparseEdgeData::Index);
    return edges;
}

// Turns an edge into its stored form, with the target held as a state number. The target is
// clamped before it is numbered, so the number belongs to a state within the dimensions. A status
// that is not a transition gets -1 as its target.
RunnerPathSparseEdgeData RunnerPathBlockPolicy::CreateSerializedEdge(int edgeIndex, const RunnerPathEdgeData& edge,
                                                                     const RunnerPathPolicyDimensions& dimensions) {
    const int next =
        IsTransitionStatus(edge.Status) ? GetStateIndex(dimensions, ClampState(edge.Next, dimensions)) : -1;
    return {edgeIndex, edge.Status, next};
}

// The copy is taken from SerializedEdges, which SetEdge keeps in step with the runtime table. It
// is sorted again, so the result is in edge-number order even if the stored list was not.
std::vector<RunnerPathSparseEdgeData> RunnerPathBlockPolicy::CreateSerializedEdgesFromRuntimeTable() const {
    std::vector<RunnerPathSparseEdgeData> edges = SerializedEdges;
    std::ranges::sort(edges, {}, &RunnerPathSparseEdgeData::Index);
    return edges;
}

// Binary search, so it relies on SerializedEdges being sorted by number. It returns a position in
// the vector and not an edge number: with edges 4, 9 and 17 stored, looking for 9 gives 1 and
// looking for 10 gives -1.
int RunnerPathBlockPolicy::FindSerializedEdgeIndex(int edgeIndex) const {
    const auto found = std::ranges::lower_bound(SerializedEdges, edgeIndex, {}, &RunnerPathSparseEdgeData::Index);
    return found != SerializedEdges.end() && found->Index == edgeIndex
               ? static_cast<int>(found - SerializedEdges.begin())
               : -1;
}

void RunnerPathBlockPolicy::RemoveSerializedEdgeAt(int position) {
    SerializedEdges.erase(SerializedEdges.begin() + position);
}

// Stores, replaces or removes one edge so that a number occurs at most once. Unknown is expressed
// by having no record: setting it erases the edge if there is one and otherwise does nothing,
// which keeps the table sparse.
void RunnerPathBlockPolicy::SetSerializedEdge(int edgeIndex, const RunnerPathEdgeData& edge) {
    const int position = FindSerializedEdgeIndex(edgeIndex);
    if (edge.Status == Status::Unknown) {
        if (position >= 0) RemoveSerializedEdgeAt(position);
        return;
    }
    const RunnerPathSparseEdgeData record = CreateSerializedEdge(edgeIndex, edge, GetSerializedDimensions());
    if (position >= 0) {
        SerializedEdges[position] = record;
        return;
    }
    // Kept in edge-number order, which every walk of the edges follows and the policy file stores.
    const auto place = std::ranges::lower_bound(SerializedEdges, edgeIndex, {}, &RunnerPathSparseEdgeData::Index);
    SerializedEdges.insert(place, record);
}

// Makes the same change in SerializedEdges and in the runtime copy _edges, so the two agree
// without a full rebuild through InvalidateRuntimeCaches. What was derived from the edges, the
// runtime bot table and the route caches, is still dropped, because one changed edge can open or
// close routes from many states.
void RunnerPathBlockPolicy::SetEdge(int edgeIndex, const RunnerPathEdgeData& edge) {
    SetSerializedEdge(edgeIndex, edge);
    const auto found = std::ranges::lower_bound(_edges, edgeIndex, {}, &RunnerPathSparseEdgeData::Index);
    const bool present = found != _edges.end() && found->Index == edgeIndex;
    if (edge.Status == Status::Unknown) {
        if (present) _edges.erase(found);
    } else {
        const RunnerPathSparseEdgeData record = CreateSerializedEdge(edgeIndex, edge, GetSerializedDimensions());
        // lower_bound gives either the edge itself or the place where it belongs, so the same
        // iterator serves for replacing and for inserting in order.
        if (present)
            *found = record;
        else
            _edges.insert(found, record);
    }
    ClearOABotRuntimeTable();
    InvalidateRuntimeRouteCaches();
}

// Searches from the front, since SetSerializedPassiveContinuation appends and the list is
// therefore not ordered by state. The result is a position in the list, or -1 for a state without
// a continuation.
int RunnerPathBlockPolicy::FindSerializedPassiveContinuationIndex(const RunnerPathState& sourceState) const {
    const auto found =
        std::ranges::find(SerializedPassiveContinuations, sourceState, &RunnerPathPassiveContinuationData::Source);
    return found == SerializedPassiveContinuations.end()
               ? -1
               : static_cast<int>(found - SerializedPassiveContinuations.begin());
}

int RunnerPathBlockPolicy::FindSerializedPassiveTerminalStateIndex(const RunnerPathState& state) const {
    const auto found =
        std::ranges::find(SerializedPassiveTerminalStates, state, &RunnerPathPassiveTerminalStateData::State);
    return found == SerializedPassiveTerminalStates.end()
               ? -1
               : static_cast<int>(found - SerializedPassiveTerminalStates.begin());
}

// A source state has one continuation at most: a second call for the same source overwrites the
// target. Refusing a contradicting target is left to TryRecordPassiveContinuation, which checks
// before it calls this. The list holds whole states and not numbers, so it needs no renumbering
// when a dimension grows.
void RunnerPathBlockPolicy::SetSerializedPassiveContinuation(const RunnerPathState& sourceState,
                                                             const RunnerPathState& nextState) {
    const int position = FindSerializedPassiveContinuationIndex(sourceState);
    if (position >= 0)
        SerializedPassiveContinuations[position].Next = nextState;
    else
        SerializedPassiveContinuations.push_back({sourceState, nextState});
}

// Adding a state twice has no effect, so the list stays free of duplicates.
void RunnerPathBlockPolicy::SetSerializedPassiveTerminalState(const RunnerPathState& state) {
    if (FindSerializedPassiveTerminalStateIndex(state) < 0) SerializedPassiveTerminalStates.push_back({state});
}

// Replaces the signatures with the default registry when the stored ones do not fit the
// dimensions. It runs before a signature is looked up, because a signature's position in the
// registry is also its bucket number.
void RunnerPathBlockPolicy::EnsureTimedObstacleSignatureRegistry() {
    RunnerPathPolicyDimensions dimensions;
    std::string error;
    if (TryGetSerializedDimensions(dimensions, error) && HasTimedObstacleSignatureRegistry(dimensions)) return;
    SerializedTimedObstacleSignatures = CreateDefaultTimedObstacleSignatureRegistry(SerializedTimedObstacleBucketCount);
    InvalidateRuntimeRouteCaches();
}

// Returns the bucket of a known signature or grows the policy by one bucket for a new one, keeping
// the edges learned so far. The new signature goes to the end, so existing buckets keep their
// numbers. With 3 signatures stored, the new one gets bucket 3 and the log shows 3/4.
int RunnerPathBlockPolicy::GetOrRegisterTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature,
                                                            const RunnerPathTrainingLog& log) {
    EnsureTable();
    EnsureTimedObstacleSignatureRegistry();
    int bucket = 0;
    if (TryFindTimedObstacleBucket(signature, bucket)) return bucket;

    // Read before the push, when the count is still the number that the new signature will get.
    const int registered = TimedObstacleSignatureCount();
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    RunnerPathPolicyDimensions grown = dimensions;
    ++grown.TimedObstacleBucketCount;
    // The timed bucket sits in the middle of a state's number, so every stored edge is numbered afresh.
    std::vector<RunnerPathSparseEdgeData> edges = CreateResizedTablePreservingEdges(dimensions, grown, SerializedEdges);
    SerializedTimedObstacleSignatures.push_back(signature);
    // The edges were renumbered from the old dimensions beforehand; once this call has run, the
    // old ones can no longer be read back from the policy. The new list replaces the old one
    // straight after, so that numbers and dimensions agree again before anything looks an edge up.
    SetSerializedDimensions(grown);
    SerializedEdges = std::move(edges);

    // The coverage figures describe the smaller graph, so they are cleared and wait for the next
    // RecalculateCoverage. The edges, the passive lists and the observed samples stay.
    ReachableStateCount = ReachableEdgeCount = ResolvedReachableEdgeCount = UnresolvedReachableEdgeCount = 0;
    CoverageComplete = false;
    ClearTriggerSuccessCoverage();
    InvalidateRuntimeCaches();
    Log(log, fmt::format("policy registered timed-obstacle signature bucket={}/{} {}", registered,
                         TimedObstacleSignatureCount(), signature.Text()));
    return registered;
}

// What has been seen

int RunnerPathBlockPolicy::LimitTimingPhaseSampleCount(int count) {
    // Brings the count into the range 1 to MaxTimingPhaseSampleCount; zero and negative counts
    // become 1. Because of the lower bound, callers can use n - 1 as the highest sample number.
    return std::max(std::min(count, MaxTimingPhaseSampleCount), 1);
}

// Sets one bit for each observed sample. Sample numbers have a meaning only together with their
// count: sample 1 of 2 is not sample 1 of 4. A different count therefore empties the mask and
// withdraws the coverage result before the new bit is set.
void RunnerPathBlockPolicy::MarkTimingPhaseSampleObserved(int phaseSample, int phaseSampleCount) {
    const int n = LimitTimingPhaseSampleCount(phaseSampleCount);
    if (n != SerializedObservedTimingPhaseSampleCount) {
        SerializedObservedTimingPhaseSampleCount = n;
        SerializedObservedTimingPhaseSampleMask = 0;
        CoverageComplete = false;
        ClearTriggerSuccessCoverage();
        ClearOABotRuntimeTable();
        InvalidateRuntimeRouteCaches();
    }
    const int before = SerializedObservedTimingPhaseSampleMask;
    // A sample outside the range is counted as the nearest end. With n = 4, sample 6 becomes 3 and
    // sets the bit with value 8.
    SerializedObservedTimingPhaseSampleMask |= 1 << std::clamp(phaseSample, 0, n - 1);
    if (SerializedObservedTimingPhaseSampleMask != before) InvalidateRuntimeRouteCaches();
}

// Finds the lowest sample that still has to be seen. Samples recorded for another count do not
// help, so in that case the answer is sample 0. For n = 4 and mask 1011 in binary, bits 0 and 1
// are set and bit 2 is not, so the result is 2. False means that the samples have all been seen,
// and phaseSample is then 0.
bool RunnerPathBlockPolicy::TryGetFirstUnobservedTimingPhaseSample(int phaseSampleCount, int& phaseSample) const {
    const int n = LimitTimingPhaseSampleCount(phaseSampleCount);
    phaseSample = 0;
    if (SerializedObservedTimingPhaseSampleCount != n || !(SerializedObservedTimingPhaseSampleMask & 1)) return true;
    for (int sample = 1; sample < n; ++sample) {
        if (!(SerializedObservedTimingPhaseSampleMask & (1 << sample))) {
            phaseSample = sample;
            return true;
        }
    }
    return false;
}

// The mask is given out only for exactly the count it was recorded with, because its bits would
// mean other samples under another count. Otherwise the result is 0, the same as when nothing was
// seen.
int RunnerPathBlockPolicy::GetObservedTimingPhaseSampleMask(int phaseSampleCount) const {
    return SerializedObservedTimingPhaseSampleCount == phaseSampleCount ? SerializedObservedTimingPhaseSampleMask : 0;
}

// Counts the set bits among the lowest n. For n = 4 the filter is 15, so the mask 1011 in binary
// gives 3. A mask recorded with a different count gives 0.
int RunnerPathBlockPolicy::GetObservedTimingPhaseSampleCount(int phaseSampleCount) const {
    const int n = LimitTimingPhaseSampleCount(phaseSampleCount);
    if (SerializedObservedTimingPhaseSampleCount != n) return 0;
    // Shifting a 32-bit value by 32 is undefined in C++, so the full filter is written out for
    // that case.
    const unsigned lowest = n >= 32 ? ~0u : (1u << n) - 1;
    return std::popcount(static_cast<unsigned>(SerializedObservedTimingPhaseSampleMask) & lowest);
}

bool RunnerPathBlockPolicy::TryGetPolicyTimingDisplayInfo(int& timingPhaseBucketCount,
                                                          int& observedTimingPhaseSampleCount,
                                                          int& timedObstacleBucketCount,
                                                          int& timedObstacleSignatureCount) const {
    // The results are zeroed first, so a caller that ignores a false return shows zeros and not
    // old values.
    timingPhaseBucketCount = observedTimingPhaseSampleCount = timedObstacleBucketCount = 0;
    timedObstacleSignatureCount = 0;
    RunnerPathPolicyDimensions dimensions;
    std::string error;
    if (!TryGetSerializedDimensions(dimensions, error)) return false;
    timingPhaseBucketCount = dimensions.TimingPhaseBucketCount;
    // The bucket count doubles as the sample count here, so the number shown is 0 unless the
    // samples were recorded with that same count after limiting.
    observedTimingPhaseSampleCount = GetObservedTimingPhaseSampleCount(timingPhaseBucketCount);
    timedObstacleBucketCount = dimensions.TimedObstacleBucketCount;
    timedObstacleSignatureCount = TimedObstacleSignatureCount();
    return true;
}

// Remembers which timed-obstacle bucket was met at the start for which timing sample. These pairs
// become the seeds of GetStartTimedObstacleSeeds, and through them the states from which coverage
// and start selection set out.
void RunnerPathBlockPolicy::MarkStartTimedObstacleBucketObserved(int phaseSample, int phaseSampleCount,
                                                                 int timedObstacleBucket,
                                                                 const RunnerPathTrainingLog& log) {
    EnsureTable();
    const int timedCount = TimedObstacleBucketCount();
    const int n = LimitTimingPhaseSampleCount(phaseSampleCount);
    const int sample = std::clamp(phaseSample, 0, n - 1);
    // A new pair adds start states, so an earlier result of complete coverage no longer holds and
    // has to be withdrawn together with what was derived from it.
    const auto forget = [this] {
        CoverageComplete = false;
        ClearTriggerSuccessCoverage();
        ClearOABotRuntimeTable();
        InvalidateRuntimeRouteCaches();
    };
    // Pairs taken with another sample count use other sample numbers, so they are discarded and
    // not mixed with the new ones.
    if (n != SerializedObservedStartTimedObstaclePhaseSampleCount) {
        SerializedObservedStartTimedObstaclePhaseSampleCount = n;
        SerializedObservedStartTimedObstacleBuckets.clear();
        forget();
    }
    const int bucket = std::clamp(timedObstacleBucket, 0, timedCount - 1);
    const RunnerPathObservedStartTimedObstacleBucket pair{sample, bucket};
    const auto same = [&](const RunnerPathObservedStartTimedObstacleBucket& stored) {
        return stored.TimingPhaseSample == sample && stored.TimedObstacleBucket == bucket;
    };
    // A known pair changes nothing and returns before forget, so repeated runs from the same start
    // do not cost the coverage result.
    if (std::ranges::any_of(SerializedObservedStartTimedObstacleBuckets, same)) return;
    SerializedObservedStartTimedObstacleBuckets.push_back(pair);
    forget();
    Log(log, fmt::format("policy observed start timed-obstacle bucket timingPhaseSample={}/{} timedObstacle={}/{}",
                         sample, n, bucket, timedCount));
}

// A bucket count of 0 marks the coverage as not calculated, which FormatTriggerSuccessCoverage
// shows as "0 / 0".
void RunnerPathBlockPolicy::ClearTriggerSuccessCoverage() {
    TriggerSuccessBucketCount = 0;
    TriggerSuccessMask = 0;
}

// Keeps a single preset, replacing the one before it. The three texts are shortened to
// StateAliasProbePresetTextMaxLength, so what is read back can be shorter than what was passed in.
void RunnerPathBlockPolicy::SetLastStateAliasProbePreset(const RunnerPathStateAliasProbePreset& preset) {
    HasLastStateAliasProbePreset = true;
    LastStateAliasProbeState = preset.SourceState;
    LastStateAliasProbeAction = preset.Action;
    LastStateAliasProbeReason = TrimStateAliasProbePresetText(preset.Reason);
    LastStateAliasProbeExpectedOutcome = TrimStateAliasProbePresetText(preset.ExpectedOutcome);
    LastStateAliasProbeObservedOutcome = TrimStateAliasProbePresetText(preset.ObservedOutcome);
}

bool RunnerPathBlockPolicy::TryGetLastStateAliasProbePreset(RunnerPathStateAliasProbePreset& preset) const {
    // Cleared first, so a false return leaves an empty preset behind and not the caller's old one.
    preset = {};
    if (!HasLastStateAliasProbePreset) return false;
    preset = {LastStateAliasProbeState, LastStateAliasProbeAction, LastStateAliasProbeReason,
              LastStateAliasProbeExpectedOutcome, LastStateAliasProbeObservedOutcome};
    return true;
}

void RunnerPathBlockPolicy::ClearLastStateAliasProbePreset() {
    HasLastStateAliasProbePreset = false;
    LastStateAliasProbeState = {};
    LastStateAliasProbeAction = RunnerPathAction::Stay;
    LastStateAliasProbeReason.clear();
    LastStateAliasProbeExpectedOutcome.clear();
    LastStateAliasProbeObservedOutcome.clear();
}

std::string RunnerPathBlockPolicy::TrimStateAliasProbePresetText(const std::string& text) {
    return text.size() > StateAliasProbePresetTextMaxLength ? text.substr(0, StateAliasProbePresetTextMaxLength) : text;
}

// Choosing

std::string RunnerPathBlockPolicy::FormatState(const RunnerPathState& state) {
    return RunnerPathKinematicBuckets::Format(state);
}

// Calls EnsureTable first, so it works as an entry point from outside; the choosing methods below
// read GetEdge directly, because their callers have prepared the table.
RunnerPathEdgeStatus RunnerPathBlockPolicy::GetEdgeStatus(const RunnerPathState& state, RunnerPathAction action) {
    EnsureTable();
    return GetEdge(GetIndex(state, action)).Status;
}

bool RunnerPathBlockPolicy::CanUseCurrentStateSuccessTerminalAction(RunnerPathAction action,
                                                                    const RunnerPathActionPredicate& callback) {
    // An empty predicate sets no limit, so success counts as usable. The searches rely on this
    // when they go past the first state and pass empty predicates.
    return !callback || callback(action);
}

// Builds the state at the beginning of the block. The sample number is used directly as the timing
// bucket, which is why GetStartTimedObstacleSeeds limits samples to TimingPhaseBucketCount. Parts
// that a start does not choose are 0.
RunnerPathState RunnerPathBlockPolicy::StartState(int lane, const RunnerPathStartTimedObstacleSeed& seed,
                                                  int triggerBucket) const {
    return {0, lane, seed.TimingPhaseSample, seed.TimedObstacleBucket, triggerBucket, 0, 0, 0};
}

// Depth-first search for an unresolved action, following Valid edges and passive continuations. A
// state with such an action gives 0 and each Valid edge on the way back adds 1: in A to B to C
// with an unknown action at C, the results are C 0, B 1 and A 2. -1 means that nothing unresolved
// was reached. The caller passes an empty visited set for each question.
int RunnerPathBlockPolicy::GetDistanceToUnknown(const RunnerPathState& rawState, int activeLaneCount,
                                                std::unordered_set<int>& visitedStates,
                                                const RunnerPathActionPredicate& isActionEligible) {
    const RunnerPathState state = ClampState(rawState);
    // A state met before returns -1, which ends loops in the graph. A set left over from an
    // earlier search would hide states from this one.
    if (!visitedStates.insert(GetStateIndex(state)).second) return -1;
    if (IsPassiveTerminalState(state)) return -1;
    int result = -1;
    RunnerPathState next;
    // The runner takes a passive continuation without choosing an action, so its distance is
    // passed on without adding 1. The empty predicate replaces the caller's, which speaks about
    // the runner in its current state and not about states further on.
    if (TryGetPassiveContinuation(state, next)) result = GetDistanceToUnknown(next, activeLaneCount, visitedStates, {});
    for (const RunnerPathAction action : RunnerPathActions) {
        if (!IsActionSelectable(action, state, activeLaneCount, isActionEligible)) continue;
        const RunnerPathEdgeData edge = GetEdge(GetIndex(state, action));
        if (IsUnresolvedStatus(edge.Status)) return 0;
        // An edge has to be Valid to be followed. The target of an observed transition is not
        // entered, since that edge is itself still unresolved.
        if (edge.Status != Status::Valid) continue;
        const int d = GetDistanceToUnknown(edge.Next, activeLaneCount, visitedStates, {});
        if (d >= 0 && (result < 0 || d + 1 < result)) result = d + 1;
    }
    return result;
}

// The counterpart of GetDistanceToUnknown, with the same visited set and the same counting, but
// looking for success: a passive terminal state, or Stay on an edge marked SuccessTerminal. Both
// predicates apply to the first state alone, and the states after it are searched without them.
int RunnerPathBlockPolicy::GetDistanceToSuccess(const RunnerPathState& rawState, int activeLaneCount,
                                                std::unordered_set<int>& visitedStates,
                                                const RunnerPathActionPredicate& isActionEligible,
                                                const RunnerPathActionPredicate& canUseSuccess) {
    const RunnerPathState state = ClampState(rawState);
    if (!visitedStates.insert(GetStateIndex(state)).second) return -1;
    // When the predicate rules success out at this moment, the search does not stop but goes on
    // through the continuation and the edges, as another route may still succeed.
    if (IsPassiveTerminalState(state) && CanUseCurrentStateSuccessTerminalAction(RunnerPathAction::Stay, canUseSuccess))
        return 0;
    int result = -1;
    RunnerPathState next;
    if (TryGetPassiveContinuation(state, next))
        result = GetDistanceToSuccess(next, activeLaneCount, visitedStates, {}, {});
    for (const RunnerPathAction action : RunnerPathActions) {
        if (!IsActionSelectable(action, state, activeLaneCount, isActionEligible)) continue;
        const RunnerPathEdgeData edge = GetEdge(GetIndex(state, action));
        if (edge.Status == Status::SuccessTerminal && action == RunnerPathAction::Stay &&
            CanUseCurrentStateSuccessTerminalAction(action, canUseSuccess))
            return 0;
        if (edge.Status != Status::Valid) continue;
        const int d = GetDistanceToSuccess(edge.Next, activeLaneCount, visitedStates, {}, {});
        if (d >= 0 && (result < 0 || d + 1 < result)) result = d + 1;
    }
    return result;
}

bool RunnerPathBlockPolicy::HasKnownSuccessRoute(const RunnerPathState& state, int activeLaneCount,
                                                 const RunnerPathActionPredicate& isActionEligible,
                                                 const RunnerPathActionPredicate& canUseSuccess) {
    EnsureTable();
    std::unordered_set<int> visited;
    return GetDistanceToSuccess(state, activeLaneCount, visited, isActionEligible, canUseSuccess) >= 0;
}

// True when the part of the graph reachable from here holds nothing unresolved and also contains a
// success. Both tests are needed: a region that is fully explored can consist of crashes and dead
// ends. Each search works with its own visited set, since the first one would block the second.
bool RunnerPathBlockPolicy::IsResolvedSuccessfulContinuation(const RunnerPathState& state, int activeLaneCount,
                                                             const RunnerPathActionPredicate& isActionEligible,
                                                             const RunnerPathActionPredicate& canUseSuccess) {
    EnsureTable();
    std::unordered_set<int> visited;
    if (GetDistanceToUnknown(state, activeLaneCount, visited, isActionEligible) >= 0) return false;
    return HasKnownSuccessRoute(state, activeLaneCount, isActionEligible, canUseSuccess);
}

// Takes the first match in the order of RunnerPathActions, so the same graph and the same
// eligibility give the same choice. On false, action is left as the caller set it.
bool RunnerPathBlockPolicy::TryChooseUnknownAction(const RunnerPathState& state, int activeLaneCount,
                                                   const RunnerPathActionPredicate& isActionEligible,
                                                   const RunnerPathTrainingLog&, RunnerPathAction& action) {
    for (const RunnerPathAction candidate : RunnerPathActions) {
        if (!IsActionSelectable(candidate, state, activeLaneCount, isActionEligible)) continue;
        if (GetEdge(GetIndex(state, candidate)).Status != Status::Unknown) continue;
        action = candidate;
        return true;
    }
    return false;
}

// Observed transitions have a known target but are not confirmed as Valid yet, so they are tried
// again. TryChooseTrainingAction asks for them after the Unknown edges.
bool RunnerPathBlockPolicy::TryChooseObservedTransitionAction(const RunnerPathState& state, int activeLaneCount,
                                                              const RunnerPathActionPredicate& isActionEligible,
                                                              const RunnerPathTrainingLog&, RunnerPathAction& action) {
    for (const RunnerPathAction candidate : RunnerPathActions) {
        if (!IsActionSelectable(candidate, state, activeLaneCount, isActionEligible)) continue;
        if (GetEdge(GetIndex(state, candidate)).Status != Status::ObservedTransition) continue;
        action = candidate;
        return true;
    }
    return false;
}

// Reports an unresolved action that the graph allows but the predicate rejects right now. One
// eligible unresolved action is enough to return false, because then the state is not blocked. The
// first rejected action is the one reported, and the output values count only when the result is
// true.
bool RunnerPathBlockPolicy::TryGetBlockedCurrentStateUnresolvedAction(const RunnerPathState& state, int activeLaneCount,
                                                                      const RunnerPathActionPredicate& isActionEligible,
                                                                      RunnerPathAction& action, Status& status) {
    action = RunnerPathAction::Stay;
    status = Status::Unknown;
    // Without a predicate nothing can be rejected, so nothing can be blocked.
    if (!isActionEligible || IsPassiveTerminalState(state)) return false;
    const bool airborne = RunnerPathKinematicBuckets::IsAirbornePolicyState(state);
    bool found = false;
    for (const RunnerPathAction candidate : RunnerPathActions) {
        // IsActionValid is used here and not IsActionSelectable with the predicate, since the
        // rejected actions are the ones being looked for.
        if (!IsActionValid(candidate, state, activeLaneCount)) continue;
        // Stay in the air is a passive continuation and not a choice to be learned.
        // RecalculateCoverage leaves it out of its edge count by the same test.
        if (candidate == RunnerPathAction::Stay && airborne) continue;
        const Status candidateStatus = GetEdge(GetIndex(state, candidate)).Status;
        if (!IsUnresolvedStatus(candidateStatus)) continue;
        if (isActionEligible(candidate)) return false;
        if (!found) {
            action = candidate;
            status = candidateStatus;
            found = true;
        }
    }
    return found;
}

// Picks the first Valid action from whose target a route leads on, either to something unresolved
// or to success. It stops at the first route in action order and does not compare lengths. The
// distance is counted from the next state: 0 means that the goal is at that state, one action away
// from here.
bool RunnerPathBlockPolicy::TryChooseValidRouteAction(const RunnerPathState& state, int activeLaneCount,
                                                      const RunnerPathActionPredicate& isActionEligible,
                                                      bool requireUnresolved, RunnerPathAction& action,
                                                      RunnerPathState& nextRouteState, int& routeDistance) {
    for (const RunnerPathAction candidate : RunnerPathActions) {
        if (!IsActionSelectable(candidate, state, activeLaneCount, isActionEligible)) continue;
        const RunnerPathEdgeData edge = GetEdge(GetIndex(state, candidate));
        if (edge.Status != Status::Valid) continue;
        // Each candidate gets its own set; with a shared one, states visited for a failed
        // candidate would be missing from the search of the next.
        std::unordered_set<int> visited;
        const int distance = requireUnresolved ? GetDistanceToUnknown(edge.Next, activeLaneCount, visited, {})
                                               : GetDistanceToSuccess(edge.Next, activeLaneCount, visited, {}, {});
        if (distance < 0) continue;
        action = candidate;
        nextRouteState = edge.Next;
        routeDistance = distance;
        return true;
    }
    return false;
}

// Stay ends the block successfully if its edge is marked SuccessTerminal and the caller accepts
// success at this moment. A refusal by canUseSuccess is logged, as the graph alone would suggest
// that the action can be taken.
bool RunnerPathBlockPolicy::TryChooseSuccessTerminalAction(const RunnerPathState& state, int activeLaneCount,
                                                           const RunnerPathActionPredicate& isActionEligible,
                                                           const RunnerPathActionPredicate& canUseSuccess,
                                                           const RunnerPathTrainingLog& log, RunnerPathAction& action) {
    const RunnerPathAction stay = RunnerPathAction::Stay;
    if (!IsActionSelectable(stay, state, activeLaneCount, isActionEligible) ||
        GetEdge(GetIndex(state, stay)).Status != Status::SuccessTerminal)
        return false;
    if (!CanUseCurrentStateSuccessTerminalAction(stay, canUseSuccess)) {
        Log(log,
            fmt::format("policy skip known success terminal action state={} action={}; CanMarkSuccessTerminal=false",
                        FormatState(state), NameOf(stay)));
        return false;
    }
    action = stay;
    return true;
}

// Lets an airborne runner go on with Stay, whatever the status of that edge, because a state in
// the air passes by itself. On the ground it returns false.
bool RunnerPathBlockPolicy::TryChooseTransientContinuationAction(const RunnerPathState& state, int,
                                                                 const RunnerPathActionPredicate& isActionEligible,
                                                                 const RunnerPathTrainingLog& log,
                                                                 RunnerPathAction& action) {
    const RunnerPathAction stay = RunnerPathAction::Stay;
    if (!RunnerPathKinematicBuckets::IsAirbornePolicyState(state)) return false;
    if (isActionEligible && !isActionEligible(stay)) {
        Log(log, fmt::format("policy skip ineligible transient continuation state={} action={} status={}",
                             FormatState(state), NameOf(stay), NameOf(GetEdge(GetIndex(state, stay)).Status)));
        return false;
    }
    action = stay;
    return true;
}

// Goes through the choices from most to least useful for learning: unknown edge, observed
// transition, route to something unresolved, success at this state, route to success, and last
// waiting in the air. The selection tells the caller which one applied. False comes either with
// BlockedUnresolved or with None, and action is Stay in both cases.
bool RunnerPathBlockPolicy::TryChooseTrainingAction(const RunnerPathState& rawState, int activeLaneCount,
                                                    const RunnerPathActionPredicate& isActionEligible,
                                                    const RunnerPathActionPredicate& canUseSuccess,
                                                    RunnerPathAction& action,
                                                    RunnerPathTrainingActionSelection& selection,
                                                    RunnerPathAction& blockedUnresolvedAction,
                                                    Status& blockedUnresolvedStatus, const RunnerPathTrainingLog& log) {
    using Selection = RunnerPathTrainingActionSelection;
    EnsureTable();
    action = blockedUnresolvedAction = RunnerPathAction::Stay;
    selection = Selection::None;
    blockedUnresolvedStatus = Status::Unknown;
    const RunnerPathState state = ClampState(rawState);
    // The states are formatted for the log alone, so the work is skipped when there is none.
    const std::string text = log ? FormatState(state) : std::string();
    const auto chosen = [&](Selection how, std::string line) {
        selection = how;
        Log(log, line);
        return true;
    };

    // A passive terminal state has nothing left to learn, so its edges are not looked at: the
    // runner waits if that is eligible, and otherwise the result is false.
    if (IsPassiveTerminalState(state)) {
        if (TryChooseTransientContinuationAction(state, activeLaneCount, isActionEligible, log, action))
            return chosen(Selection::TransientContinuation,
                          fmt::format("policy choose passive terminal transient continuation state={} action={}", text,
                                      NameOf(action)));
        Log(log, "policy found no trainable action for passive terminal state=" + text);
        return false;
    }
    if (TryChooseUnknownAction(state, activeLaneCount, isActionEligible, log, action))
        return chosen(Selection::UnknownEdge, fmt::format("policy choose unknown action state={} action={} status={}",
                                                          text, NameOf(action), NameOf(Status::Unknown)));
    if (TryChooseObservedTransitionAction(state, activeLaneCount, isActionEligible, log, action))
        return chosen(Selection::ObservedTransition,
                      fmt::format("policy choose observed transition action state={} action={} status={}", text,
                                  NameOf(action), NameOf(Status::ObservedTransition)));
    // Comes after the two direct choices, which have already taken any unresolved action the
    // runner could perform, and before the routes, which would lead away from this state.
    if (TryGetBlockedCurrentStateUnresolvedAction(state, activeLaneCount, isActionEligible, blockedUnresolvedAction,
                                                  blockedUnresolvedStatus)) {
        // The trainer goes no further along known routes while the runner cannot take an unresolved action here.
        selection = Selection::BlockedUnresolved;
        Log(log, fmt::format("policy blocked unresolved action state={} action={} status={}; current kinematics "
                             "rejects it",
                             text, NameOf(blockedUnresolvedAction), NameOf(blockedUnresolvedStatus)));
        return false;
    }
    RunnerPathState next;
    int distance = 0;
    if (TryChooseValidRouteAction(state, activeLaneCount, isActionEligible, true, action, next, distance))
        return chosen(Selection::ValidRouteToUnresolved,
                      fmt::format("policy choose valid route toward unresolved state={} action={} next={} "
                                  "distanceToUnknown={}",
                                  text, NameOf(action), log ? FormatState(next) : "", distance));
    // Success at this state is taken only after the search for unresolved edges has failed. In the
    // other order training would finish early on a known success and leave the rest of the graph
    // unexplored.
    if (TryChooseSuccessTerminalAction(state, activeLaneCount, isActionEligible, canUseSuccess, log, action))
        return chosen(Selection::KnownSuccessTerminal,
                      fmt::format("policy choose known success terminal state={} action={}", text, NameOf(action)));
    if (TryChooseValidRouteAction(state, activeLaneCount, isActionEligible, false, action, next, distance))
        return chosen(Selection::ValidRouteToSuccess,
                      fmt::format("policy choose valid route toward success state={} action={} next={} "
                                  "distanceToSuccess={}",
                                  text, NameOf(action), log ? FormatState(next) : "", distance));
    if (TryChooseTransientContinuationAction(state, activeLaneCount, isActionEligible, log, action))
        return chosen(Selection::TransientContinuation,
                      fmt::format("policy choose transient continuation state={} action={}", text, NameOf(action)));
    action = RunnerPathAction::Stay;
    Log(log, "policy found no trainable action state=" + text);
    return false;
}

// Filters the observed start pairs down to the active range and removes duplicates. With 4 samples
// and 2 active timed buckets, the stored pairs (1,1), (2,3) and (1,1) leave just (1,1). Pairs
// recorded with a different sample count are ignored as a whole.
std::vector<RunnerPathStartTimedObstacleSeed>
RunnerPathBlockPolicy::GetStartTimedObstacleSeeds(int activeTimedObstacleBucketCount,
                                                  int timingPhaseSampleCount) const {
    // std::clamp needs an upper bound that is not below the lower one, so the inner max keeps the
    // bound at 1 when the policy has no buckets yet.
    const int n = std::clamp(timingPhaseSampleCount, 1, std::max(TimingPhaseBucketCount(), 1));
    const int timed = std::clamp(activeTimedObstacleBucketCount, 1, std::max(TimedObstacleBucketCount(), 1));
    std::vector<RunnerPathStartTimedObstacleSeed> seeds;
    if (n == SerializedObservedStartTimedObstaclePhaseSampleCount) {
        for (const auto& stored : SerializedObservedStartTimedObstacleBuckets) {
            const RunnerPathStartTimedObstacleSeed seed{stored.TimingPhaseSample, stored.TimedObstacleBucket};
            if (seed.TimingPhaseSample < 0 || seed.TimingPhaseSample >= n || seed.TimedObstacleBucket < 0 ||
                seed.TimedObstacleBucket >= timed || std::ranges::find(seeds, seed) != seeds.end())
                continue;
            seeds.push_back(seed);
        }
    }
    // There is always at least one seed, so the coverage walk and the start selection have a state
    // to begin with even before anything was observed.
    if (seeds.empty()) seeds.push_back({0, 0});
    return seeds;
}

// Chooses the start from which the next run should begin. Starts that lead to something unresolved
// come first. If there are none, a start with a route to success is offered, but only when each
// active trigger bucket already has such a route; otherwise the result is false.
bool RunnerPathBlockPolicy::TryChooseTrainingStartState(int activeLaneCount, int activeTimedObstacleBucketCount,
                                                        int activeTriggerBucketCount, int timingPhaseSampleCount,
                                                        RunnerPathState& startState, int& preferredTimingPhaseSample) {
    EnsureTable();
    startState = {};
    preferredTimingPhaseSample = 0;
    const int lanes = std::clamp(activeLaneCount, 1, std::max(LaneCount(), 1));
    const int triggers = std::clamp(activeTriggerBucketCount, 1, std::max(TriggerBucketCount(), 1));
    const auto seeds = GetStartTimedObstacleSeeds(activeTimedObstacleBucketCount, timingPhaseSampleCount);
    const auto nearest = [&](bool toSuccess) {
        int best = -1;
        for (const auto& seed : seeds) {
            for (int trigger = 0; trigger < triggers; ++trigger) {
                for (int lane = 0; lane < lanes; ++lane) {
                    const RunnerPathState start = StartState(lane, seed, trigger);
                    std::unordered_set<int> visited;
                    const int d = toSuccess ? GetDistanceToSuccess(start, lanes, visited, {}, {})
                                            : GetDistanceToUnknown(start, lanes, visited, {});
                    // Only a smaller distance replaces the best one, so on a tie the earlier seed,
                    // then the earlier trigger, then the earlier lane stays. The start state and
                    // its sample are written together and belong to each other.
                    if (d < 0 || (best >= 0 && d >= best)) continue;
                    best = d;
                    startState = ClampState(start);
                    preferredTimingPhaseSample = seed.TimingPhaseSample;
                }
            }
        }
        return best >= 0;
    };
    if (nearest(false)) return true;
    const int mask = CalculateTriggerSuccessCoverageMask(lanes, triggers, seeds);
    // For 3 triggers and the mask 101 in binary, two buckets are covered, 2 is less than 3, and no
    // start is returned.
    if (std::popcount(static_cast<unsigned>(mask)) < triggers) return false;
    return nearest(true);
}

// Writing what was seen

bool RunnerPathBlockPolicy::TryValidateTransition(const RunnerPathState& rawFrom, RunnerPathAction action,
                                                  const RunnerPathState& rawNext, std::string& aliasingReason,
                                                  const RunnerPathTrainingLog& log) {
    aliasingReason.clear();
    EnsureTable();
    const RunnerPathState from = ClampState(rawFrom), next = ClampState(rawNext);
    const RunnerPathEdgeData edge = GetEdge(GetIndex(from, action));
    if (IsTransitionStatus(edge.Status) && edge.Next != next)
        return Refuse(aliasingReason,
                      fmt::format("state aliasing detected state={} action={} previousStatus={} previousNext={} "
                                  "observedNext={}",
                                  FormatState(from), NameOf(action), NameOf(edge.Status), FormatState(edge.Next),
                                  FormatState(next)),
                      log);
    if (edge.Status == Status::InvalidCrash || edge.Status == Status::DeadEnd || edge.Status == Status::SuccessTerminal)
        return Refuse(aliasingReason,
                      fmt::format("state aliasing detected state={} action={} previousStatus={} observedNext={}",
                                  FormatState(from), NameOf(action), NameOf(edge.Status), FormatState(next)),
                      log);
    Log(log, fmt::format("policy validate transition state={} action={} status={} observedNext={}", FormatState(from),
                         NameOf(action), NameOf(edge.Status), FormatState(next)));
    return true;
}

// Writes a transition, and may raise an observed one to Valid but not the reverse. Example: an
// edge stored as ObservedTransition to B becomes Valid when Valid is requested with B, while a
// request with C is refused. Unknown takes either status, and a terminal status is refused.
bool RunnerPathBlockPolicy::TrySetTransitionEdgeStatus(const RunnerPathState& rawFrom, RunnerPathAction action,
                                                       const RunnerPathState& rawNext, Status status,
                                                       std::string& aliasingReason, const RunnerPathTrainingLog& log) {
    aliasingReason.clear();
    EnsureTable();
    const RunnerPathState from = ClampState(rawFrom), next = ClampState(rawNext);
    const int index = GetIndex(from, action);
    const RunnerPathEdgeData edge = GetEdge(index);
    if (IsTransitionStatus(edge.Status)) {
        if (edge.Next != next)
            return Refuse(aliasingReason,
                          fmt::format("state aliasing detected state={} action={} previousStatus={} previousNext={} "
                                      "observedNext={}",
                                      FormatState(from), NameOf(action), NameOf(edge.Status), FormatState(edge.Next),
                                      FormatState(next)),
                          log);
        // A Valid edge with the same target already says more than an observed one, so the request
        // succeeds without a write and the caches stay as they are.
        if (status == edge.Status || edge.Status == Status::Valid) {
            Log(log,
                fmt::format("policy transition edge already marked state={} action={} status={} next={} "
                            "requestedStatus={}",
                            FormatState(from), NameOf(action), NameOf(edge.Status), FormatState(next), NameOf(status)));
            return true;
        }
    } else if (edge.Status != Status::Unknown) {
        return Refuse(aliasingReason,
                      fmt::format("state aliasing detected state={} action={} previousStatus={} observedNext={}",
                                  FormatState(from), NameOf(action), NameOf(edge.Status), FormatState(next)),
                      log);
    }
    SetEdge(index, RunnerPathEdgeData::CreateTransitionEdgeData(status, next));
    Log(log, fmt::format("policy mark edge transition state={} action={} previousStatus={} newStatus={} next={}",
                         FormatState(from), NameOf(action), NameOf(edge.Status), NameOf(status), FormatState(next)));
    return true;
}

bool RunnerPathBlockPolicy::TryMarkEdgeObservedTransition(const RunnerPathState& fromState, RunnerPathAction action,
                                                          const RunnerPathState& nextState, std::string& aliasingReason,
                                                          const RunnerPathTrainingLog& log) {
    return TrySetTransitionEdgeStatus(fromState, action, nextState, Status::ObservedTransition, aliasingReason, log);
}

bool RunnerPathBlockPolicy::TryMarkEdgeValidTransition(const RunnerPathState& fromState, RunnerPathAction action,
                                                       const RunnerPathState& nextState, std::string& aliasingReason,
                                                       const RunnerPathTrainingLog& log) {
    return TrySetTransitionEdgeStatus(fromState, action, nextState, Status::Valid, aliasingReason, log);
}

bool RunnerPathBlockPolicy::TryMarkEdgeValid(const RunnerPathState& fromState, RunnerPathAction action,
                                             const RunnerPathState& nextState, std::string& aliasingReason,
                                             const RunnerPathTrainingLog& log) {
    return TryMarkEdgeValidTransition(fromState, action, nextState, aliasingReason, log);
}

// Describes the edge as it is stored now, so it has to be called before the edge is changed. A
// transition is shown with its target and anything else with its status name.
std::string RunnerPathBlockPolicy::FormatTerminalAliasingReason(const RunnerPathState& state, RunnerPathAction action,
                                                                Status status) {
    const RunnerPathEdgeData edge = GetEdge(GetIndex(state, action));
    const std::string previous = IsTransitionStatus(edge.Status) ? "previousNext=" + FormatState(edge.Next)
                                                                 : "previousTerminal=" + NameOf(edge.Status);
    return fmt::format("state aliasing detected state={} action={} previousStatus={} {} observedTerminal={}",
                       FormatState(state), NameOf(action), NameOf(edge.Status), previous, NameOf(status));
}

// Writes a crash, a dead end or a success onto an edge. Marking the same status again succeeds
// without a write, but one terminal status does not replace another: a stored InvalidCrash refuses
// DeadEnd. The first observation stands and the later one is reported as aliasing.
bool RunnerPathBlockPolicy::TrySetTerminalEdgeStatus(const RunnerPathState& rawState, RunnerPathAction action,
                                                     Status status, std::string& aliasingReason,
                                                     const RunnerPathTrainingLog& log,
                                                     bool allowReplacingCurrentRunValid) {
    aliasingReason.clear();
    EnsureTable();
    const RunnerPathState state = ClampState(rawState);
    const int index = GetIndex(state, action);
    const Status stored = GetEdge(index).Status;
    if (stored == status) {
        Log(log, fmt::format("policy terminal edge already marked state={} action={} status={}", FormatState(state),
                             NameOf(action), NameOf(status)));
        return true;
    }
    // Unknown gives way to any status. Valid gives way only if the caller allows it. An observed
    // transition may turn out to be a crash or a dead end, but not a success, since the runner was
    // seen moving on to another state.
    const bool replaces = stored == Status::Unknown || (stored == Status::Valid && allowReplacingCurrentRunValid) ||
                          (stored == Status::ObservedTransition && status != Status::SuccessTerminal);
    if (!replaces) return Refuse(aliasingReason, FormatTerminalAliasingReason(state, action, status), log);
    SetEdge(index, RunnerPathEdgeData::CreateTerminalEdgeData(status));
    Log(log, fmt::format("policy mark edge terminal state={} action={} previousStatus={} newStatus={}",
                         FormatState(state), NameOf(action), NameOf(stored), NameOf(status)));
    return true;
}

bool RunnerPathBlockPolicy::TryMarkEdgeInvalidCrash(const RunnerPathState& state, RunnerPathAction action,
                                                    std::string& aliasingReason, const RunnerPathTrainingLog& log,
                                                    bool allowReplacingCurrentRunValid) {
    return TrySetTerminalEdgeStatus(state, action, Status::InvalidCrash, aliasingReason, log,
                                    allowReplacingCurrentRunValid);
}

bool RunnerPathBlockPolicy::TryMarkEdgeDeadEnd(const RunnerPathState& state, RunnerPathAction action,
                                               std::string& aliasingReason, const RunnerPathTrainingLog& log,
                                               bool allowReplacingCurrentRunValid) {
    return TrySetTerminalEdgeStatus(state, action, Status::DeadEnd, aliasingReason, log, allowReplacingCurrentRunValid);
}

// Success is recorded for Stay on the ground and nothing else. For any other action the edge is
// marked InvalidCrash, and the result is that of the crash marking, so true does not prove that a
// success was stored. Stay in the air is refused, because such a state is still passing;
// TryMarkPassiveSuccessTerminalState handles that case.
bool RunnerPathBlockPolicy::TryMarkEdgeSuccessTerminal(const RunnerPathState& rawState, RunnerPathAction action,
                                                       std::string& aliasingReason, const RunnerPathTrainingLog& log) {
    aliasingReason.clear();
    const RunnerPathState state = ClampState(rawState);
    if (action == RunnerPathAction::Stay && RunnerPathKinematicBuckets::IsAirbornePolicyState(state))
        return Refuse(aliasingReason,
                      fmt::format("state aliasing detected state={} action={} transient airborne continuation cannot "
                                  "be marked SuccessTerminal",
                                  FormatState(state), NameOf(action)),
                      log);
    if (action != RunnerPathAction::Stay) {
        Log(log, fmt::format("policy reject unsafe terminal action state={} action={}; marking InvalidCrash",
                             FormatState(state), NameOf(action)));
        return TrySetTerminalEdgeStatus(state, action, Status::InvalidCrash, aliasingReason, log, false);
    }
    return TrySetTerminalEdgeStatus(state, action, Status::SuccessTerminal, aliasingReason, log, false);
}

// Records where an airborne state leads when the runner does nothing. A state can have a
// continuation or be a passive terminal state, not both, and TryMarkPassiveSuccessTerminalState
// holds the other half of that rule. Repeating the same target succeeds without a write, and a
// different target is refused.
bool RunnerPathBlockPolicy::TryRecordPassiveContinuation(const RunnerPathState& rawFrom, const RunnerPathState& rawNext,
                                                         std::string& aliasingReason,
                                                         const RunnerPathTrainingLog& log) {
    aliasingReason.clear();
    EnsureTable();
    const RunnerPathState from = ClampState(rawFrom), next = ClampState(rawNext);
    const std::string source = FormatState(from), observed = FormatState(next);
    if (!RunnerPathKinematicBuckets::IsAirbornePolicyState(from))
        return Refuse(aliasingReason,
                      "state aliasing detected passive continuation source=" + source +
                          " is not an airborne transient Stay state observedNext=" + observed,
                      log);
    if (IsPassiveTerminalState(from))
        return Refuse(aliasingReason,
                      "state aliasing detected passive airborne continuation source=" + source +
                          " was already recorded as passive terminal state observedNext=" + observed,
                      log);
    RunnerPathState stored;
    if (TryGetPassiveContinuation(from, stored)) {
        if (stored != next)
            return Refuse(aliasingReason,
                          "state aliasing detected passive airborne continuation source=" + source +
                              " previousNext=" + FormatState(stored) + " observedNext=" + observed,
                          log);
        Log(log, "policy passive continuation already recorded source=" + source + " next=" + observed);
        return true;
    }
    // The serialized list stores whole states and the runtime map stores state numbers, so both
    // are written to stay in agreement. Derived tables are dropped afterwards, because the new
    // link can extend existing routes.
    SetSerializedPassiveContinuation(from, next);
    _passiveContinuations[GetStateIndex(from)] = GetStateIndex(next);
    ClearOABotRuntimeTable();
    InvalidateRuntimeRouteCaches();
    Log(log, "policy record passive airborne continuation source=" + source + " next=" + observed);
    return true;
}

// Marks an airborne state as ending in success without an action. The searches then treat it as an
// end point: GetDistanceToSuccess can give 0 for it and GetDistanceToUnknown gives -1.
bool RunnerPathBlockPolicy::TryMarkPassiveSuccessTerminalState(const RunnerPathState& rawState,
                                                               std::string& aliasingReason,
                                                               const RunnerPathTrainingLog& log) {
    aliasingReason.clear();
    EnsureTable();
    const RunnerPathState state = ClampState(rawState);
    const std::string text = FormatState(state);
    if (!RunnerPathKinematicBuckets::IsAirbornePolicyState(state))
        return Refuse(
            aliasingReason,
            "state aliasing detected passive terminal state=" + text + " is not an airborne transient Stay state", log);
    RunnerPathState next;
    // A stored continuation says that the state leads on, which contradicts an end here, so it is
    // refused before anything is written.
    if (TryGetPassiveContinuation(state, next))
        return Refuse(aliasingReason,
                      "state aliasing detected passive terminal state=" + text +
                          " already has passive continuation next=" + FormatState(next),
                      log);
    if (IsPassiveTerminalState(state)) {
        Log(log, "policy passive terminal state already recorded state=" + text);
        return true;
    }
    SetSerializedPassiveTerminalState(state);
    _passiveTerminalStates.insert(GetStateIndex(state));
    ClearOABotRuntimeTable();
    InvalidateRuntimeRouteCaches();
    Log(log, "policy record passive terminal state=" + text);
    return true;
}

// Coverage

bool RunnerPathBlockPolicy::IsTerminalEdgeSafe(int edgeIndex, int serializedActionCount) {
    // The remainder is the action's position, so the test asks whether the edge belongs to Stay.
    // With 5 actions, edge 17 has position 2 and passes only if Stay has the value 2. A count of 0
    // or less returns false before the division.
    return serializedActionCount > 0 && edgeIndex % serializedActionCount == static_cast<int>(RunnerPathAction::Stay);
}

// Looks through the stored edges whether or not they can be reached from a start, unlike the
// success count in RecalculateCoverage. Stay edges of airborne states do not count, in line with
// TryMarkEdgeSuccessTerminal.
bool RunnerPathBlockPolicy::HasAnySuccessTerminalEdge() const {
    // Raised to 1 because the lambda divides by it.
    const int actions = std::max(SerializedActionCount, 1);
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    return std::ranges::any_of(SerializedEdges, [&](const RunnerPathSparseEdgeData& edge) {
        return edge.Status == Status::SuccessTerminal && IsTerminalEdgeSafe(edge.Index, actions) &&
               !RunnerPathKinematicBuckets::IsAirbornePolicyState(GetStateFromIndex(dimensions, edge.Index / actions));
    });
}

bool RunnerPathBlockPolicy::HasObservedAllTimingPhaseSamples(int phaseSampleCount) const {
    const int m = LimitTimingPhaseSampleCount(phaseSampleCount);
    if (SerializedObservedTimingPhaseSampleCount != m) return false;
    // A number with the lowest m bits set: for m = 4 it is 15, and the samples count as complete
    // when bits 0 to 3 are all in the mask.
    const int lowest = static_cast<int>((1u << m) - 1);
    return (SerializedObservedTimingPhaseSampleMask & lowest) == lowest;
}

// One successful route is enough for a trigger bucket, from any seed and any active lane; it does
// not require each lane to succeed.
bool RunnerPathBlockPolicy::HasSuccessfulStartRouteForTriggerBucket(
    int triggerBucket, int activeLaneCount, const std::vector<RunnerPathStartTimedObstacleSeed>& seeds) {
    for (const auto& seed : seeds) {
        for (int lane = 0; lane < activeLaneCount; ++lane) {
            std::unordered_set<int> visited;
            if (GetDistanceToSuccess(StartState(lane, seed, triggerBucket), activeLaneCount, visited, {}, {}) >= 0)
                return true;
        }
    }
    return false;
}

// Bit number equals trigger bucket. If buckets 0 and 2 of 3 have a route, the mask is 1 + 4 = 5.
// At most 30 buckets are looked at, which keeps the shifted bit within the positive range of a
// 32-bit int.
int RunnerPathBlockPolicy::CalculateTriggerSuccessCoverageMask(
    int activeLaneCount, int activeTriggerBucketCount, const std::vector<RunnerPathStartTimedObstacleSeed>& seeds) {
    int mask = 0;
    for (int trigger = 0; trigger < std::min(activeTriggerBucketCount, 30); ++trigger)
        if (HasSuccessfulStartRouteForTriggerBucket(trigger, activeLaneCount, seeds)) mask |= 1 << trigger;
    return mask;
}

// Walks the graph breadth-first from the start states and counts what it can reach. Coverage is
// complete when no reachable edge is unresolved, the timing samples have all been seen, each
// active trigger bucket has a success route and the walk met at least one success. The requested
// counts are first limited to the stored dimensions.
void RunnerPathBlockPolicy::RecalculateCoverage(int activeLaneCount, int activeTimedObstacleBucketCount,
                                                int activeTriggerBucketCount, int timingPhaseSampleCount,
                                                const RunnerPathTrainingLog& log) {
    EnsureTable();
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    const int timed = std::clamp(activeTimedObstacleBucketCount, 1, dimensions.TimedObstacleBucketCount);
    const int samples = std::clamp(timingPhaseSampleCount, 1, dimensions.TimingPhaseBucketCount);
    const int lanes = std::clamp(activeLaneCount, 1, dimensions.LaneCount);
    const int triggers = std::clamp(activeTriggerBucketCount, 1, dimensions.TriggerBucketCount);
    const auto seeds = GetStartTimedObstacleSeeds(timed, samples);

    std::unordered_set<int> entered, countedEdges;
    std::deque<RunnerPathState> queue;
    // A state is marked when it joins the queue and not when it leaves it, so one that is reached
    // over several edges is queued once and the walk ends even if the graph has loops.
    const auto enter = [&](const RunnerPathState& state) {
        const RunnerPathState clamped = ClampState(state);
        if (entered.insert(GetStateIndex(clamped)).second) queue.push_back(clamped);
    };
    for (int lane = 0; lane < lanes; ++lane)
        for (const auto& seed : seeds)
            for (int trigger = 0; trigger < triggers; ++trigger) enter(StartState(lane, seed, trigger));

    int successes = 0, unknown = 0, observed = 0, resolved = 0, passiveTerminals = 0;
    while (!queue.empty()) {
        const RunnerPathState state = queue.front();
        queue.pop_front();
        // The walk ends here, as nothing follows a passive terminal state. It adds to the
        // successes but not to the edge counts.
        if (IsPassiveTerminalState(state)) {
            ++passiveTerminals;
            continue;
        }
        RunnerPathState next;
        if (TryGetPassiveContinuation(state, next)) enter(next);
        const bool airborne = RunnerPathKinematicBuckets::IsAirbornePolicyState(state);
        for (const RunnerPathAction action : RunnerPathActions) {
            if (!IsActionValid(action, state, lanes) || (action == RunnerPathAction::Stay && airborne)) continue;
            const int index = GetIndex(state, action);
            if (!countedEdges.insert(index).second) continue;
            const RunnerPathEdgeData edge = GetEdge(index);
            if (edge.Status == Status::Unknown)
                ++unknown;
            else if (edge.Status == Status::ObservedTransition)
                ++observed;
            else
                ++resolved;
            if (edge.Status == Status::SuccessTerminal && IsTerminalEdgeSafe(index, dimensions.ActionCount))
                ++successes;
            // Valid edges are the only action edges that extend the walk. States behind an
            // observed transition stay uncounted until that edge is confirmed, so the reachable
            // totals can grow from one run to the next.
            if (edge.Status == Status::Valid) enter(edge.Next);
        }
    }
    const int reachableSuccess = passiveTerminals + successes;
    const int mask = CalculateTriggerSuccessCoverageMask(lanes, triggers, seeds);
    // With 3 triggers the filter is 7; the mask 5 then gives 2 covered buckets, and coverage stays
    // incomplete because 2 is less than 3.
    const int covered = std::popcount(static_cast<unsigned>(mask) & ((1u << std::min(triggers, 30)) - 1));

    TriggerSuccessBucketCount = triggers;
    TriggerSuccessMask = mask;
    ReachableStateCount = static_cast<int>(entered.size());
    ReachableEdgeCount = static_cast<int>(countedEdges.size());
    ResolvedReachableEdgeCount = resolved;
    UnresolvedReachableEdgeCount = unknown + observed;
    const bool wasComplete = CoverageComplete;
    CoverageComplete = UnresolvedReachableEdgeCount == 0 && HasObservedAllTimingPhaseSamples(samples) &&
                       covered >= triggers && reachableSuccess > 0;
    // Without complete coverage the runtime table for the bot is dropped each time. The route
    // caches go only when the result changes, since a recalculation alone leaves the edges as they
    // were.
    if (!CoverageComplete) ClearOABotRuntimeTable();
    if (CoverageComplete != wasComplete) InvalidateRuntimeRouteCaches();

    // The figures are already stored at this point, so returning early skips just the long log
    // text. In that text, reachableSuccess comes from this walk, while passiveTerminalStates is
    // the size of the stored list, reachable or not.
    if (!log) return;
    log(fmt::format("policy coverage recalculated activeLanes={} activeTimingPhaseBuckets={}/{} "
                    "activeTimedObstacleBuckets={} observedStartTimedObstacleBuckets={} activeTriggerBuckets={} "
                    "timingPhaseSamples={}/{} triggerSuccess={}/{} missingTriggerSuccess={} landingBuckets={} "
                    "verticalBuckets={} airSwipeBuckets={} reachableStates={} reachableEdges={} resolved={} "
                    "unresolved={} unknown={} observedTransitions={} reachableSuccess={} passiveTerminalStates={} "
                    "coverageComplete={}",
                    lanes, samples, dimensions.TimingPhaseBucketCount, timed, FormatStartTimedObstacleSeeds(seeds),
                    triggers, GetObservedTimingPhaseSampleCount(samples), samples, covered, triggers,
                    FormatMissingTriggerSuccessBuckets(triggers, mask), dimensions.LandingBucketCount,
                    dimensions.VerticalBucketCount, dimensions.AirSwipeBucketCount, ReachableStateCount,
                    ReachableEdgeCount, ResolvedReachableEdgeCount, UnresolvedReachableEdgeCount, unknown, observed,
                    reachableSuccess, SerializedPassiveTerminalStates.size(), CoverageComplete ? "True" : "False"));
}

// Gives, for instance, "[phase0:timed0,phase1:timed2]" for two seeds, and "[]" for none.
std::string
RunnerPathBlockPolicy::FormatStartTimedObstacleSeeds(const std::vector<RunnerPathStartTimedObstacleSeed>& seeds) {
    std::string text = "[";
    for (size_t i = 0; i < seeds.size(); ++i)
        text +=
            fmt::format("{}phase{}:timed{}", i ? "," : "", seeds[i].TimingPhaseSample, seeds[i].TimedObstacleBucket);
    return text + "]";
}

std::string RunnerPathBlockPolicy::FormatTriggerBucket(int triggerBucket) {
    if (triggerBucket == 0) return "NotTriggered";
    if (triggerBucket == 1) return "Triggered";
    return std::to_string(triggerBucket);
}

// Lists the buckets whose bit is not set: 3 triggers with mask 5 give "[Triggered]", because
// bucket 1 is missing. It stops at 30 buckets, the same limit that
// CalculateTriggerSuccessCoverageMask uses.
std::string RunnerPathBlockPolicy::FormatMissingTriggerSuccessBuckets(int triggerBucketCount, int mask) {
    std::string text = "[";
    bool first = true;
    for (int trigger = 0; trigger < std::min(triggerBucketCount, 30); ++trigger) {
        if (mask & (1 << trigger)) continue;
        text += (first ? "" : ",") + FormatTriggerBucket(trigger);
        first = false;
    }
    return text + "]";
}

std::string RunnerPathBlockPolicy::FormatTriggerSuccessCoverage() const {
    if (TriggerSuccessBucketCount < 1) return "0 / 0";
    std::string text = fmt::format("{} / {}", CoveredTriggerSuccessBucketCount(), TriggerSuccessBucketCount);
    const std::string missing = FormatMissingTriggerSuccessBuckets(TriggerSuccessBucketCount, TriggerSuccessMask);
    // "[]" is what the formatter returns when nothing is missing, so this comparison has to change
    // if that text does. With 3 triggers and mask 5 the added part reads ", missing=[Triggered]".
    if (missing != "[]") text += ", missing=" + missing;
    return text;
}

} // namespace Korvalen::Brisklane
