/*
 * Keeps a block's route graph in two forms: public stored fields that mirror the policy file, and
 * private runtime copies and caches derived from them. Training writes edges, passive
 * continuations and coverage; preparation checks the stored lists and builds the runtime forms;
 * the player's choice and the arena bots' table then read those. Both forms depend on one set of
 * dimensions, because states and edges are referred to by number. A change to the stored side
 * therefore has to be followed by the matching invalidation, or decisions go on using the older
 * copies.
 */
#pragma once

#include "bots/agent/RunnerPathStateAliasProbeRecords.h"
#include "engine/assets/Assets.h"
#include "runner/kinematics/route/RunnerPathState.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Korvalen::Engine {
// RandomSource is used below through pointers alone, so this declaration is enough and its header
// is not needed here.
class RandomSource;
}

namespace Korvalen::Brisklane {

// The class is completed at the end of the file. Until then it can be named in references and in
// unique_ptr, but code that creates or destroys one must see the full definition.
class RunnerPathRuntimeRouteCache;
// A scoped enum without a stated base type has int underneath, so the methods below can take it by
// value without knowing its enumerators.
enum class RunnerPathBotStrength;

/// A candidate of the player's route choice.
struct RunnerPathCandidate {
    RunnerPathAction Action = RunnerPathAction::Stay;
    int Cost = 0;
};

/// A candidate of the arena bots' choice, with the state whose entry gave it.
struct RunnerPathRuntimeActionCandidate {
    RunnerPathAction Action = RunnerPathAction::Stay;
    int Cost = 0;
    // May differ from the state that was asked about, since a fallback can take its candidates
    // from an entry of another bucket. CreateRuntimeActionSelection is given both states for that
    // reason.
    RunnerPathState SourceState;
    // Tells whether NextState carries a state at all. A RunnerPathState has no value of its own
    // that means none, so read the flag first.
    bool HasNextState = false;
    RunnerPathState NextState;
};

// None is the default of a fresh selection. The two fallback kinds mark a choice taken from a
// bucket other than the requested one, which the Requested and Source pairs of the selection make
// visible.
enum class RunnerPathRuntimeActionSelectionKind {
    None,
    Exact,
    StayTimedRiskTieBreak,
    TimedBucketFallback,
    TimingPhaseFallback
};

/// What an arena bot's decision chose, and how it got there.
struct RunnerPathRuntimeActionSelection {
    RunnerPathRuntimeActionSelectionKind Kind = RunnerPathRuntimeActionSelectionKind::None;
    RunnerPathAction Action = RunnerPathAction::Stay;
    // Requested is the bucket the bot was in, Source the bucket whose entry supplied the action.
    // The timed-obstacle pair below works the same way, so an unequal pair shows which component
    // was relaxed.
    int RequestedTimingPhaseBucket = 0;
    int SourceTimingPhaseBucket = 0;
    int RequestedTimedObstacleBucket = 0;
    int SourceTimedObstacleBucket = 0;
    int Cost = 0;
    // The exact and the fallback candidates are counted apart, so a log can show that a fallback
    // was used because the exact state had nothing to offer or because it lost.
    int ExactCandidateCount = 0;
    int FallbackCandidateCount = 0;
    RunnerPathState SourceState;
    bool HasNextState = false;
    RunnerPathState NextState;
};

// Reported together with a resolved bucket. Anything but Exact means that the bucket belongs to a
// signature other than the one asked for, so its edges were learned under different obstacles.
enum class RunnerPathRuntimeTimedObstacleMatchKind { None, Exact, BlockingSuperset, BlockingOverlap };

/// How training chose an action to explore.
enum class RunnerPathTrainingActionSelection {
    // TryChooseTrainingAction returns one of these next to the action, so the caller can tell
    // exploring an open edge from following a known route towards one.
    None,
    UnknownEdge,
    ValidRouteToUnresolved,
    KnownSuccessTerminal,
    ValidRouteToSuccess,
    ObservedTransition,
    BlockedUnresolved,
    TransientContinuation,
};

/// One start situation of a block: a timing-phase sample and the timed-obstacle bucket met at the start with it.
struct RunnerPathStartTimedObstacleSeed {
    int TimingPhaseSample = 0;
    int TimedObstacleBucket = 0;
    // Seeds are equal when sample and bucket both match: sample 2 with bucket 0 and sample 2 with
    // bucket 1 are two separate start situations.
    bool operator==(const RunnerPathStartTimedObstacleSeed&) const = default;
};

using RunnerPathTrainingLog = std::function<void(const std::string&)>;

/// The trained route policy of one level block: a graph over the block's states whose edges are the five actions, as
/// far as training resolved them. Stored sparsely, in edge-number order; at run time it is only read, on the main
/// thread, by the path agent and the arena bots one after another. Operations that can meet damaged data answer false
/// with a message that names the policy.
class RunnerPathBlockPolicy : public Engine::Asset {
public:
    // A default-built policy stores version 0, which differs from this number, so it does not pass
    // for a current one until the stored version is set.
    static constexpr int CurrentPolicyVersion = 80;
    // Versioned apart from the policy itself, so the arena bots' table can be judged outdated and
    // rebuilt while the trained graph stays as it is.
    static constexpr int CurrentOABotRuntimeTableVersion = 1;
    // Negative on purpose of the arithmetic: the step costs below are positive, so no sum of them
    // can be mistaken for it. Test for it before adding to a cost.
    static constexpr int UnreachableRouteCost = -1;
    static constexpr int StayRouteStepCost = 1;
    // Added up along a route, 100 Stay steps cost 100 and still undercut one lane change, while
    // 101 Stay steps tie with it. A lane change and 19 Stay steps cost 120, one less than a single
    // jump or slide.
    static constexpr int LaneChangeRouteStepCost = 101;
    static constexpr int JumpOrSlideRouteStepCost = 121;
    static constexpr int StateAliasProbePresetTextMaxLength = 512;
    // Follows the length of RunnerPathActions. Edge numbers use the stored SerializedActionCount
    // instead, so a policy saved with another number of actions keeps its own numbering and must
    // not be read with this constant.
    static constexpr int ActionCount = static_cast<int>(RunnerPathActions.size());

    // The stored fields, in the order of the policy file.
    std::string LevelBlockAssetGuid;
    std::string LevelBlockName;
    std::string LevelBlockTrainingSignature;
    int SerializedPolicyVersion = 0;
    int TrainingRuns = 0;
    // The nine counts start at 0, which TryGetSerializedDimensions refuses. A freshly constructed
    // policy therefore has no usable dimensions, and its accessors throw until the counts are set.
    int SerializedLaneCount = 0;
    int SerializedProgressBucketCount = 0;
    int SerializedTimingPhaseBucketCount = 0;
    // This count can grow as training registers new signatures. It is a middle digit of the state
    // number, so growth renumbers states: with the counts 3, 2, 4, 1, 2, 3, 3 from lane to air
    // swipe, state 862 becomes 1060 when the 4 turns into 5. Stored edges have to be renumbered
    // along with it.
    int SerializedTimedObstacleBucketCount = 0;
    int SerializedTriggerBucketCount = 0;
    int SerializedLandingBucketCount = 0;
    int SerializedVerticalBucketCount = 0;
    int SerializedAirSwipeBucketCount = 0;
    int SerializedActionCount = 0;
    int SerializedObservedTimingPhaseSampleCount = 1;
    // Holds one bit per timing-phase sample. MaxTimingPhaseSampleCount is 30, so the bits stay
    // clear of the sign bit of an int.
    int SerializedObservedTimingPhaseSampleMask = 0;
    int SerializedObservedStartTimedObstaclePhaseSampleCount = 1;
    // Kept apart from the sample mask above, because knowing that a sample was seen does not tell
    // which timed-obstacle bucket was met with it at the start.
    std::vector<RunnerPathObservedStartTimedObstacleBucket> SerializedObservedStartTimedObstacleBuckets;
    int ReachableStateCount = 0;
    int ReachableEdgeCount = 0;
    int ResolvedReachableEdgeCount = 0;
    int UnresolvedReachableEdgeCount = 0;
    bool CoverageComplete = false;
    int TriggerSuccessBucketCount = 1;
    // Bit n stands for trigger bucket n. With a count of 3, a mask of 2 covers bucket 1 and leaves
    // 0 and 2 open. Read it through GetActiveTriggerSuccessMask, which drops bits beyond the
    // count.
    int TriggerSuccessMask = 0;
    std::vector<RunnerPathTimedObstacleSignature> SerializedTimedObstacleSignatures;
    // Holds resolved edges alone, so an edge number absent from the list reads as Unknown and not
    // as an error. The entries are in edge-number order; inserting one at the end without regard
    // to its number breaks that order.
    std::vector<RunnerPathSparseEdgeData> SerializedEdges;
    // A continuation joins two states without an action, which is why it is stored beside the
    // edges and not among them: an edge number has no place for a step that no action caused.
    std::vector<RunnerPathPassiveContinuationData> SerializedPassiveContinuations;
    std::vector<RunnerPathPassiveTerminalStateData> SerializedPassiveTerminalStates;
    int SerializedOABotRuntimeTableVersion = 0;
    // The table is built for one active lane count. Which entries are valid depends on it, since
    // Right is refused in the last active lane, so a table for 3 lanes does not serve 4.
    int SerializedOABotRuntimeTableActiveLaneCount = 0;
    std::vector<RunnerPathOABotRuntimeActionEntry> SerializedOABotRuntimeActionEntries;
    // The six fields after this one belong together and have meaning while it is true. Their
    // defaults, such as Stay, look like real values, so the flag is what tells a stored preset
    // from none.
    bool HasLastStateAliasProbePreset = false;
    RunnerPathState LastStateAliasProbeState;
    RunnerPathAction LastStateAliasProbeAction = RunnerPathAction::Stay;
    std::string LastStateAliasProbeReason;
    std::string LastStateAliasProbeExpectedOutcome;
    std::string LastStateAliasProbeObservedOutcome;

    /// The file line of each stored record, for the content check's messages; empty for a policy built in code.
    struct RecordLines {
        // Each vector runs parallel to one stored list, so position i gives the line of record i.
        // Removing or reordering records without the same change here would make a message point
        // to the wrong line.
        std::vector<int> Edges, PassiveContinuations, PassiveTerminalStates, OABotEntries, Signatures;
        // These single lines use 0 for no known line, the same value that FailedLine gives when it
        // has nothing to report.
        int Counts = 0;
        int Version = 0;
        int Coverage = 0;
        int OABotTable = 0;
    };
    RecordLines Lines;

    RunnerPathBlockPolicy();
    ~RunnerPathBlockPolicy() override;

    // Numbering of states and edges.
    static RunnerPathState ClampState(const RunnerPathState& state, const RunnerPathPolicyDimensions& dimensions);
    static bool IsStateInDimensions(const RunnerPathState& state, const RunnerPathPolicyDimensions& dimensions);
    static int GetStateIndex(const RunnerPathPolicyDimensions& dimensions, const RunnerPathState& state);
    // Does the bare arithmetic for callers that already hold components within range, such as
    // loops over the buckets. Use the overload that takes a state whenever a component might lie
    // outside its count.
    static int GetStateIndex(const RunnerPathPolicyDimensions& dimensions, int progressBucket, int lane,
                             int timingPhaseBucket, int timedObstacleBucket, int triggerBucket, int landingBucket,
                             int verticalBucket, int airSwipeBucket);
    static RunnerPathState GetStateFromIndex(const RunnerPathPolicyDimensions& dimensions, int stateIndex);
    static int GetStateCount(const RunnerPathPolicyDimensions& dimensions);
    static int GetActionIndex(RunnerPathAction action, int serializedActionCount);
    static RunnerPathState GetNextState(const RunnerPathEdgeData& edge, const RunnerPathPolicyDimensions& dimensions);
    // The instance overloads take the stored dimensions, so they throw when the counts are
    // unusable. The static ones work with whatever dimensions are passed and do no such check.
    RunnerPathState ClampState(const RunnerPathState& state) const;
    int GetStateIndex(const RunnerPathState& state) const;
    /// The edge's number, the state clamped first.
    int GetIndex(const RunnerPathState& state, RunnerPathAction action) const;

    // Action rules.
    static bool IsActionValid(RunnerPathAction action, const RunnerPathState& state, int activeLaneCount);
    // The active lane count bounds Right, not the stored one: a policy with 5 stored lanes and 3
    // active ones refuses Right in lane 2, although lane 3 can be numbered.
    static bool IsActionSelectable(RunnerPathAction action, const RunnerPathState& state, int activeLaneCount,
                                   const RunnerPathActionPredicate& isActionEligible);
    // Takes a state number instead of a state. The number must come from the same dimensions,
    // since with other counts it decodes to a different lane and different buckets without any
    // sign of it.
    static bool IsRuntimeSourceActionValid(const RunnerPathPolicyDimensions& dimensions, int sourceStateIndex,
                                           RunnerPathAction action, int activeLaneCount);
    static bool IsTransientAction(RunnerPathAction action, const RunnerPathState& state);
    // Stay alone may end a route. IsTerminalEdgeSafe asks the same question for an edge number.
    static bool IsTerminalActionSafe(RunnerPathAction action) { return action == RunnerPathAction::Stay; }
    static bool IsLaneChangeAction(RunnerPathAction action);
    static bool IsTransitionStatus(RunnerPathEdgeStatus status);
    static bool IsUnresolvedStatus(RunnerPathEdgeStatus status);
    // Bounds a stored number before it is turned into an enumerator: 1 and 5 pass, 0 and 6 do not.
    // A status added to the enum needs a wider bound here.
    static bool IsSerializedEdgeStatusValid(int status) { return status >= 1 && status <= 5; }

    // Dimensions.
    bool TryGetSerializedDimensions(RunnerPathPolicyDimensions& dimensions, std::string& error) const;
    // The answer comes from the cache once one is filled, so code that alters a stored count
    // directly must also see to it that the cached dimensions are dropped.
    // TryGetSerializedDimensions looks at the fields afresh.
    bool TryGetCachedSerializedDimensions(RunnerPathPolicyDimensions& dimensions, std::string& error) const;
    /// Throws the validation message when the stored counts are unusable.
    RunnerPathPolicyDimensions GetSerializedDimensions() const;
    RunnerPathPolicyDimensions PolicyDimensions() const { return GetSerializedDimensions(); }
    bool HasSerializedDimensions(const RunnerPathPolicyDimensions& dimensions) const;
    // Accepts a policy whose timed-obstacle count has outgrown the base, which is what registering
    // signatures leads to. A plain comparison for equality would reject such a policy.
    static bool HasSerializedBaseDimensions(const RunnerPathPolicyDimensions& serializedDimensions,
                                            const RunnerPathPolicyDimensions& baseDimensions);
    // These accessors go through the full dimensions, so a fault in any of the nine counts makes
    // each of them throw, not just the one that reads it. In a loop, fetch PolicyDimensions once
    // and keep it.
    int LaneCount() const { return GetSerializedDimensions().LaneCount; }
    int ProgressBucketCount() const { return GetSerializedDimensions().ProgressBucketCount; }
    int TimingPhaseBucketCount() const { return GetSerializedDimensions().TimingPhaseBucketCount; }
    int TimedObstacleBucketCount() const { return GetSerializedDimensions().TimedObstacleBucketCount; }
    int TriggerBucketCount() const { return GetSerializedDimensions().TriggerBucketCount; }
    int LandingBucketCount() const { return GetSerializedDimensions().LandingBucketCount; }
    int VerticalBucketCount() const { return GetSerializedDimensions().VerticalBucketCount; }
    int AirSwipeBucketCount() const { return GetSerializedDimensions().AirSwipeBucketCount; }
    // The length of the list itself, with no look at the dimensions, so it does not throw. It can
    // differ from TimedObstacleBucketCount when the registry and the stored count disagree.
    int TimedObstacleSignatureCount() const { return static_cast<int>(SerializedTimedObstacleSignatures.size()); }
    int OABotRuntimeActionEntryCount() const { return static_cast<int>(SerializedOABotRuntimeActionEntries.size()); }
    // A negative stored value reads as 0. The other two trigger methods treat any count below 1 as
    // having no buckets, so the three agree.
    int GetTriggerSuccessBucketCount() const { return std::max(TriggerSuccessBucketCount, 0); }
    int GetActiveTriggerSuccessMask() const;
    int CoveredTriggerSuccessBucketCount() const;

    // Preparation.
    bool TryPrepareForUse(std::string& error);
    /// Also needs complete coverage and a success anchor. The result is kept until an invalidation.
    bool TryPrepareForRuntimeUse(std::string& error);
    bool HasAnySuccessfulRouteAnchor() const;
    /// The record at which a failed preparation stopped, for the content check; 0 when unknown.
    int FailedLine() const { return _failedLine; }

    // Graph reads, valid after preparation.
    /// Unknown for an edge that training never resolved.
    RunnerPathEdgeData GetEdge(int edgeIndex) const;
    // At most one next state exists for a source, since the runtime form is a map from state
    // number to state number. False means that no continuation is known.
    bool TryGetPassiveContinuation(const RunnerPathState& state, RunnerPathState& nextState) const;
    // A state in this set ends the block by itself, so no action and no next state belong to it.
    bool IsPassiveTerminalState(const RunnerPathState& state) const;
    // Static, so it judges the state, the lanes and the callback, and does not look up whether a
    // continuation is recorded. A caller needs TryGetPassiveContinuation for that.
    static bool CanUsePassiveContinuationAction(const RunnerPathState& state, int activeLaneCount,
                                                const RunnerPathActionPredicate& isActionEligible);
    /// The stored edges, in edge-number order, as the runtime walks them.
    std::span<const RunnerPathSparseEdgeData> RuntimeEdges() const { return _edges; }

    // Invalidation.
    void InvalidateRuntimeEdgeTable();
    // Edges, passive data and route caches have separate invalidations. Route costs are derived
    // from the graph, so after a change to edges or continuations the route caches are out of date
    // as well.
    void InvalidateRuntimePassiveContinuations();
    void InvalidateRuntimeRouteCaches();
    // Use this after changes that touch the numbering, since every runtime form below holds state
    // or edge numbers from the old dimensions.
    void InvalidateRuntimeCaches();

    // Timed-obstacle signature registry.
    static std::vector<RunnerPathTimedObstacleSignature> CreateDefaultTimedObstacleSignatureRegistry(int count);
    bool HasTimedObstacleSignatureRegistry(const RunnerPathPolicyDimensions& dimensions) const;
    // Reports through the message what a plain yes or no from HasTimedObstacleSignatureRegistry
    // leaves out.
    bool TryValidateTimedObstacleSignatureRegistry(const RunnerPathPolicyDimensions& dimensions,
                                                   std::string& error) const;
    // A pure lookup on a const policy. It does not register the signature, so a miss leaves the
    // dimensions and the numbering as they were.
    bool TryFindTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature, int& bucket) const;
    // Not const, unlike TryFindTimedObstacleBucket, so it may prepare or change the policy on the
    // way. Code that holds a const policy has to use the other one.
    bool TryGetTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature, int& bucket);
    // The bucket and the match kind go together: a caller that ignores the kind cannot tell a
    // bucket learned for this very signature from a near one.
    bool TryResolveOABotRuntimeTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature, int& bucket,
                                                   RunnerPathRuntimeTimedObstacleMatchKind& matchKind) const;
    bool TryResolveRuntimeTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature, int& bucket,
                                              RunnerPathRuntimeTimedObstacleMatchKind& matchKind);
    // This search and the overlap search are the steps after an exact match fails. A superset
    // blocks at least what the signature blocks, so it errs towards caution; an overlap shares
    // just a part of it.
    bool TryFindRuntimeBlockingSupersetTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature,
                                                           int& bucket) const;
    bool TryFindRuntimeBlockingOverlapTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature,
                                                          int& bucket) const;
    // Compares two signatures without the policy, so it can rule out a candidate before its bucket
    // is considered.
    static bool HasRuntimeTimedObstacleMaskContradiction(const RunnerPathTimedObstacleSignature& signature,
                                                         const RunnerPathTimedObstacleSignature& candidate);
    bool TryGetTimedObstacleSignature(int bucket, RunnerPathTimedObstacleSignature& signature) const;

    // Runtime route choice.
    static int GetRuntimeActionRouteCost(RunnerPathAction action);
    // The reference points into a cache owned by the policy, held by unique_ptr per active lane
    // count. Asking for another lane count does not move it, but dropping the route caches
    // destroys it, so do not keep it across an invalidation.
    const RunnerPathRuntimeRouteCache& GetRuntimeRouteCache(int activeLaneCount);
    // Lets the cost of building the cache fall outside a decision, and gives failure as a message
    // where GetRuntimeRouteCache has just a reference to return.
    bool TryPrewarmRuntimeRouteCache(int activeLaneCount, std::string& error);
    bool TryChooseRuntimeAction(const RunnerPathState& state, int activeLaneCount, RunnerPathBotStrength strength,
                                float optionalActionChance, Engine::RandomSource* random,
                                const RunnerPathActionPredicate& isActionEligible, RunnerPathAction& action);
    // No candidate list is passed, in contrast to the static variants below: the choice is made
    // among the candidates that the policy already holds, so these must have been gathered for the
    // current state first.
    bool TryChooseCandidate(Engine::RandomSource* random, RunnerPathBotStrength strength, float optionalActionChance,
                            RunnerPathAction& action);
    // The list is taken by non-const reference, so its order and contents may differ afterwards.
    // Take counts or copies before the call if they are needed for the selection record.
    static bool TryChooseRuntimeActionCandidate(std::vector<RunnerPathRuntimeActionCandidate>& candidates,
                                                RunnerPathBotStrength strength, float optionalActionChance,
                                                Engine::RandomSource* random,
                                                RunnerPathRuntimeActionCandidate& candidate);
    // The list is const here, so this tie-break can be tried first and the same candidates passed
    // on unchanged when it returns false.
    static bool TryChooseStayTimedRiskTieBreakCandidate(const std::vector<RunnerPathRuntimeActionCandidate>& candidates,
                                                        int requestedTimedObstacleBucket, Engine::RandomSource* random,
                                                        RunnerPathRuntimeActionCandidate& candidate);
    static bool TryChooseTimedFallbackCandidate(std::vector<RunnerPathRuntimeActionCandidate>& candidates,
                                                Engine::RandomSource* random,
                                                RunnerPathRuntimeActionCandidate& candidate);
    // Brings the candidate and the requested state together into one record. The requested buckets
    // come from the state and the source buckets from the candidate, so passing the fallback state
    // as the requested one would hide the fallback.
    static RunnerPathRuntimeActionSelection CreateRuntimeActionSelection(
        RunnerPathRuntimeActionSelectionKind kind, const RunnerPathRuntimeActionCandidate& candidate,
        const RunnerPathState& requestedState, int exactCandidateCount, int fallbackCandidateCount);
    // startIndex and count describe a run inside a larger list, so the result is an index into the
    // list and not into the run.
    static int GetRandomCandidateIndex(Engine::RandomSource* random, int startIndex, int count);
    static std::string FormatRuntimeActionSelectionDiagnostics(const RunnerPathRuntimeActionSelection& selection);
    /// What the player's choice would see in the state: each action, the passive options, the candidates and the
    /// route ahead. For logs only.
    std::string FormatRuntimeActionDiagnostics(const RunnerPathState& state, int activeLaneCount,
                                               const RunnerPathActionPredicate& isActionEligible,
                                               RunnerPathAction selectedAction, bool includeSelectedAction,
                                               bool includeActionDetails);
    /// The route from the state, for at most 8 steps.
    std::string FormatRuntimeRoutePreview(const RunnerPathState& state, RunnerPathAction firstAction,
                                          const RunnerPathPolicyDimensions& dimensions,
                                          const RunnerPathRuntimeRouteCache& routeCache, int activeLaneCount) const;
    /// The cheapest valid action without eligibility, lower action first on equal cost, else the passive ones.
    bool TryGetBestRuntimeGraphRouteAction(const RunnerPathState& state, const RunnerPathPolicyDimensions& dimensions,
                                           const RunnerPathRuntimeRouteCache& routeCache, int activeLaneCount,
                                           RunnerPathAction& action, int& cost) const;
    /// The player's last decision's candidates.
    const std::vector<RunnerPathCandidate>& Candidates() const { return _candidates; }

    // The arena bots' table.
    bool TryPrepareOABotRuntimeUse(int activeLaneCount, std::string& error);
    // Not const, so checking the table may prepare runtime data. The lane count is an argument
    // because the stored table fits one count alone.
    bool HasValidOABotRuntimeTable(int activeLaneCount);
    // Has the same parameters and the same result record as TryChooseOABotRuntimeAction, but draws
    // on the stored action entries. The two can therefore be swapped or compared without changes
    // at the call.
    bool TryChooseOABotRuntimeActionFromTable(const RunnerPathState& state, int activeLaneCount,
                                              RunnerPathBotStrength strength, float optionalActionChance,
                                              Engine::RandomSource* random,
                                              const RunnerPathActionPredicate& isActionEligible,
                                              RunnerPathRuntimeActionSelection& selection);
    bool TryChooseOABotRuntimeAction(const RunnerPathState& state, int activeLaneCount, RunnerPathBotStrength strength,
                                     float optionalActionChance, Engine::RandomSource* random,
                                     const RunnerPathActionPredicate& isActionEligible,
                                     RunnerPathRuntimeActionSelection& selection);
    // Writes the entries for one lane count. The table is derived from the graph, so a graph
    // changed by training leaves it describing the earlier routes until this runs again.
    bool TryRebuildOABotRuntimeTable(int activeLaneCount, std::string& error);
    void ClearOABotRuntimeTable();
    // Several entries can belong to one state, one for each action on offer. Finding the first is
    // of use because they lie next to each other, so the table has to stay sorted by state number.
    int FindFirstOABotRuntimeActionEntryIndex(int stateIndex) const;
    // A bool comparison of the kind std::sort takes: true means that a goes before b. It must give
    // false for equal entries in either order, or sorting has undefined behaviour.
    static bool CompareOABotRuntimeActionEntries(const RunnerPathOABotRuntimeActionEntry& a,
                                                 const RunnerPathOABotRuntimeActionEntry& b);
    std::string FormatOABotRuntimeActionTableDiagnostics(const RunnerPathState& state, int activeLaneCount,
                                                         const RunnerPathActionPredicate& isActionEligible,
                                                         RunnerPathAction selectedAction, bool includeSelectedAction);
    void LogOutdatedOABotRuntimePolicyWarningIfNeeded() const {}

    // Training: setting the graph up. None of this runs in play.
    static constexpr int MaxTimingPhaseSampleCount = 30;

    // Takes the block's identity and training signature together with the dimensions, since a
    // graph is tied to both: the same numbers mean other places in another block.
    void Initialize(const std::string& blockAssetGuid, const std::string& blockName,
                    const std::string& blockTrainingSignature, const RunnerPathPolicyDimensions& dimensions);
    /// Keeps a graph that fits, else starts an empty one of these dimensions.
    void EnsureTable(const RunnerPathPolicyDimensions& dimensions);
    // Not const, unlike HasSerializedDimensions, which compares nothing but the stored counts.
    bool HasDimensions(const RunnerPathPolicyDimensions& dimensions);
    /// Throws the preparation's error when the stored graph cannot be used.
    void EnsureTable();
    // New counts give states new numbers, so edges stored under the old ones would point to other
    // states. Clear or renumber them in the same step, and do not rely on dimensions fetched
    // earlier.
    void SetSerializedDimensions(const RunnerPathPolicyDimensions& dimensions);
    /// The stored edges renumbered for larger dimensions; their next states keep their components.
    static std::vector<RunnerPathSparseEdgeData>
    CreateResizedTablePreservingEdges(const RunnerPathPolicyDimensions& oldDimensions,
                                      const RunnerPathPolicyDimensions& newDimensions,
                                      const std::vector<RunnerPathSparseEdgeData>& oldEdges);
    /// Every resolved edge, in edge-number order.
    std::vector<RunnerPathSparseEdgeData> CreateSerializedEdgesFromRuntimeTable() const;
    // The dimensions are passed in and not read from the policy, so records can be made for counts
    // that are not stored yet, as when the table is being resized.
    static RunnerPathSparseEdgeData CreateSerializedEdge(int edgeIndex, const RunnerPathEdgeData& edge,
                                                         const RunnerPathPolicyDimensions& dimensions);
    // The number decides the place in the sorted list: an edge that is already there is replaced,
    // a new one goes between its neighbours.
    void SetSerializedEdge(int edgeIndex, const RunnerPathEdgeData& edge);
    // Two kinds of int meet here: the argument is an edge number and the result a position in the
    // stored list. Edge 4313 may well sit at position 12.
    int FindSerializedEdgeIndex(int edgeIndex) const;
    // Wants a position from FindSerializedEdgeIndex, not an edge number. The two have the same
    // type, so a mix-up compiles. Positions after the removed one move down by one.
    void RemoveSerializedEdgeAt(int position);
    int FindSerializedPassiveContinuationIndex(const RunnerPathState& sourceState) const;
    int FindSerializedPassiveTerminalStateIndex(const RunnerPathState& state) const;
    void EnsureTimedObstacleSignatureRegistry();
    /// A new signature grows the timed-obstacle dimension by one bucket; its number is returned.
    int GetOrRegisterTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature,
                                         const RunnerPathTrainingLog& log);

    // Training: what has been seen
    static int LimitTimingPhaseSampleCount(int count);
    // The sample and the sample count travel together through these methods, because a mask
    // recorded for one count does not describe the samples of another.
    void MarkTimingPhaseSampleObserved(int phaseSample, int phaseSampleCount);
    // False means that all samples for the count have been seen; the output is then of no use.
    bool TryGetFirstUnobservedTimingPhaseSample(int phaseSampleCount, int& phaseSample) const;
    int GetObservedTimingPhaseSampleMask(int phaseSampleCount) const;
    int GetObservedTimingPhaseSampleCount(int phaseSampleCount) const;
    bool TryGetPolicyTimingDisplayInfo(int& timingPhaseBucketCount, int& observedTimingPhaseSampleCount,
                                       int& timedObstacleBucketCount, int& timedObstacleSignatureCount) const;
    // Records the pair of sample and bucket. GetStartTimedObstacleSeeds turns such pairs into the
    // start situations that coverage is measured from.
    void MarkStartTimedObstacleBucketObserved(int phaseSample, int phaseSampleCount, int timedObstacleBucket,
                                              const RunnerPathTrainingLog& log);
    void ClearTriggerSuccessCoverage();
    void RegisterTrainingRun() { ++TrainingRuns; }
    void SetLastStateAliasProbePreset(const RunnerPathStateAliasProbePreset& preset);
    /// False, with an empty preset, when none is stored.
    bool TryGetLastStateAliasProbePreset(RunnerPathStateAliasProbePreset& preset) const;
    void ClearLastStateAliasProbePreset();
    static std::string TrimStateAliasProbePresetText(const std::string& text);

    // Training: choosing
    bool TryChooseTrainingStartState(int activeLaneCount, int activeTimedObstacleBucketCount,
                                     int activeTriggerBucketCount, int timingPhaseSampleCount,
                                     RunnerPathState& startState, int& preferredTimingPhaseSample);
    // The outputs split in two: action and selection describe the choice, and the blocked pair
    // describes an open edge that the eligibility callback kept from being tried. Use the return
    // value and selection before reading them.
    bool TryChooseTrainingAction(const RunnerPathState& state, int activeLaneCount,
                                 const RunnerPathActionPredicate& isActionEligible,
                                 const RunnerPathActionPredicate& canUseCurrentStateSuccessTerminalAction,
                                 RunnerPathAction& action, RunnerPathTrainingActionSelection& selection,
                                 RunnerPathAction& blockedUnresolvedAction,
                                 RunnerPathEdgeStatus& blockedUnresolvedStatus, const RunnerPathTrainingLog& log);
    bool TryChooseUnknownAction(const RunnerPathState& state, int activeLaneCount,
                                const RunnerPathActionPredicate& isActionEligible, const RunnerPathTrainingLog& log,
                                RunnerPathAction& action);
    bool TryChooseObservedTransitionAction(const RunnerPathState& state, int activeLaneCount,
                                           const RunnerPathActionPredicate& isActionEligible,
                                           const RunnerPathTrainingLog& log, RunnerPathAction& action);
    // Looks for an edge that is still unresolved but that the callback refuses. This separates a
    // state with nothing left to learn from one whose open action cannot be taken at the moment.
    bool TryGetBlockedCurrentStateUnresolvedAction(const RunnerPathState& state, int activeLaneCount,
                                                   const RunnerPathActionPredicate& isActionEligible,
                                                   RunnerPathAction& action, RunnerPathEdgeStatus& status);
    // With requireUnresolved the route has to lead to an open edge, otherwise to a success.
    // routeDistance counts steps, not the route costs that the runtime choice uses.
    bool TryChooseValidRouteAction(const RunnerPathState& state, int activeLaneCount,
                                   const RunnerPathActionPredicate& isActionEligible, bool requireUnresolved,
                                   RunnerPathAction& action, RunnerPathState& nextRouteState, int& routeDistance);
    bool TryChooseSuccessTerminalAction(const RunnerPathState& state, int activeLaneCount,
                                        const RunnerPathActionPredicate& isActionEligible,
                                        const RunnerPathActionPredicate& canUseCurrentStateSuccessTerminalAction,
                                        const RunnerPathTrainingLog& log, RunnerPathAction& action);
    bool TryChooseTransientContinuationAction(const RunnerPathState& state, int activeLaneCount,
                                              const RunnerPathActionPredicate& isActionEligible,
                                              const RunnerPathTrainingLog& log, RunnerPathAction& action);
    /// Steps, or -1. The first path to reach a state settles it.
    int GetDistanceToUnknown(const RunnerPathState& state, int activeLaneCount, std::unordered_set<int>& visitedStates,
                             const RunnerPathActionPredicate& isActionEligible);
    // The visited set is shared by reference across the whole search, so pass an empty one for a
    // new question; a leftover set hides states. GetDistanceToState takes its set by value
    // instead, so branches do not block one another, at the price of copying.
    int GetDistanceToSuccess(const RunnerPathState& state, int activeLaneCount, std::unordered_set<int>& visitedStates,
                             const RunnerPathActionPredicate& isActionEligible,
                             const RunnerPathActionPredicate& canUseCurrentStateSuccessTerminalAction);
    bool HasKnownSuccessRoute(const RunnerPathState& state, int activeLaneCount,
                              const RunnerPathActionPredicate& isActionEligible,
                              const RunnerPathActionPredicate& canUseCurrentStateSuccessTerminalAction);
    bool IsResolvedSuccessfulContinuation(const RunnerPathState& state, int activeLaneCount,
                                          const RunnerPathActionPredicate& isActionEligible,
                                          const RunnerPathActionPredicate& canUseCurrentStateSuccessTerminalAction);
    // Not const, since the lookup may have to prepare the runtime edges. A missing edge gives
    // Unknown.
    RunnerPathEdgeStatus GetEdgeStatus(const RunnerPathState& state, RunnerPathAction action);
    static bool CanUseCurrentStateSuccessTerminalAction(RunnerPathAction action,
                                                        const RunnerPathActionPredicate& callback);

    // Training: writing what was seen. False, with the reason, for what contradicts the graph.
    bool TryValidateTransition(const RunnerPathState& fromState, RunnerPathAction action,
                               const RunnerPathState& nextState, std::string& aliasingReason,
                               const RunnerPathTrainingLog& log);
    // Unlike a Valid edge, one marked here stays unresolved by IsUnresolvedStatus, though
    // IsTransitionStatus already accepts both. The edge can thus be followed and still be offered
    // to training.
    bool TryMarkEdgeObservedTransition(const RunnerPathState& fromState, RunnerPathAction action,
                                       const RunnerPathState& nextState, std::string& aliasingReason,
                                       const RunnerPathTrainingLog& log);
    bool TryMarkEdgeValidTransition(const RunnerPathState& fromState, RunnerPathAction action,
                                    const RunnerPathState& nextState, std::string& aliasingReason,
                                    const RunnerPathTrainingLog& log);
    bool TryMarkEdgeValid(const RunnerPathState& fromState, RunnerPathAction action, const RunnerPathState& nextState,
                          std::string& aliasingReason, const RunnerPathTrainingLog& log);
    // The common path for edges with a next state. The status must be one that IsTransitionStatus
    // accepts, since a terminal status has no next state to store.
    bool TrySetTransitionEdgeStatus(const RunnerPathState& fromState, RunnerPathAction action,
                                    const RunnerPathState& nextState, RunnerPathEdgeStatus status,
                                    std::string& aliasingReason, const RunnerPathTrainingLog& log);
    // The flag permits replacing a Valid edge that came from the current run. Without it, an edge
    // that once led on and now ends in a crash is a contradiction and is refused with a reason.
    bool TryMarkEdgeInvalidCrash(const RunnerPathState& state, RunnerPathAction action, std::string& aliasingReason,
                                 const RunnerPathTrainingLog& log, bool allowReplacingCurrentRunValid);
    bool TryMarkEdgeDeadEnd(const RunnerPathState& state, RunnerPathAction action, std::string& aliasingReason,
                            const RunnerPathTrainingLog& log, bool allowReplacingCurrentRunValid);
    // Has no replacing flag, in contrast to the crash and dead-end variants, so a caller cannot
    // ask here for a Valid edge to be overwritten.
    bool TryMarkEdgeSuccessTerminal(const RunnerPathState& state, RunnerPathAction action, std::string& aliasingReason,
                                    const RunnerPathTrainingLog& log);
    // Takes no next state, because a crash, a dead end or a success ends the route at this edge.
    // Statuses that lead on go through TrySetTransitionEdgeStatus.
    bool TrySetTerminalEdgeStatus(const RunnerPathState& state, RunnerPathAction action, RunnerPathEdgeStatus status,
                                  std::string& aliasingReason, const RunnerPathTrainingLog& log,
                                  bool allowReplacingCurrentRunValid);
    // Two different next states for one source cannot both be kept, as the map has room for one.
    // Such a clash is what the false result and its reason report.
    bool TryRecordPassiveContinuation(const RunnerPathState& fromState, const RunnerPathState& nextState,
                                      std::string& aliasingReason, const RunnerPathTrainingLog& log);
    bool TryMarkPassiveSuccessTerminalState(const RunnerPathState& state, std::string& aliasingReason,
                                            const RunnerPathTrainingLog& log);
    // Works with an edge number, so the number must have been computed with the current
    // dimensions. One taken before a new signature was registered belongs to another state.
    void SetEdge(int edgeIndex, const RunnerPathEdgeData& edge);
    void SetSerializedPassiveContinuation(const RunnerPathState& sourceState, const RunnerPathState& nextState);
    void SetSerializedPassiveTerminalState(const RunnerPathState& state);

    // Training: coverage
    void RecalculateCoverage(int activeLaneCount, int activeTimedObstacleBucketCount, int activeTriggerBucketCount,
                             int timingPhaseSampleCount, const RunnerPathTrainingLog& log);
    /// Never empty.
    std::vector<RunnerPathStartTimedObstacleSeed> GetStartTimedObstacleSeeds(int activeTimedObstacleBucketCount,
                                                                             int timingPhaseSampleCount) const;
    // The seeds are passed in and not fetched here, so the buckets of one coverage pass are
    // measured against the same start situations.
    bool HasSuccessfulStartRouteForTriggerBucket(int triggerBucket, int activeLaneCount,
                                                 const std::vector<RunnerPathStartTimedObstacleSeed>& seeds);
    // Gives a mask in the form of TriggerSuccessMask, with the bit set for a bucket whose start
    // routes reach success. With 3 buckets, full coverage is 7.
    int CalculateTriggerSuccessCoverageMask(int activeLaneCount, int activeTriggerBucketCount,
                                            const std::vector<RunnerPathStartTimedObstacleSeed>& seeds);
    bool HasObservedAllTimingPhaseSamples(int phaseSampleCount) const;
    bool HasAnySuccessTerminalEdge() const;
    // The action can be read from the number: edge 4313 with 5 actions leaves the remainder 3. The
    // action count must be the stored one that the number was made with.
    static bool IsTerminalEdgeSafe(int edgeIndex, int serializedActionCount);
    std::string FormatTriggerSuccessCoverage() const;
    static std::string FormatMissingTriggerSuccessBuckets(int triggerBucketCount, int mask);
    static std::string FormatTriggerBucket(int triggerBucket);
    static std::string FormatStartTimedObstacleSeeds(const std::vector<RunnerPathStartTimedObstacleSeed>& seeds);
    std::string FormatTerminalAliasingReason(const RunnerPathState& state, RunnerPathAction action,
                                             RunnerPathEdgeStatus status);
    static std::string FormatState(const RunnerPathState& state);

    // State-alias probes: what the graph predicts for an edge, and known routes to its source
    /// A candidate route to a probe's source: known steps, then the step that comes into the source.
    struct StateAliasProbeWarmupRouteCandidate {
        std::vector<RunnerPathStateAliasProbeWarmupStep> Steps;
        // The state from which the last step enters the probe's source. Steps leads up to it, so
        // the final step is described by the fields here and not repeated as a known route.
        RunnerPathState IncomingSourceState;
        RunnerPathAction IncomingAction = RunnerPathAction::Stay;
        // Needed because IncomingAction is Stay by default: without the flag, a passive step into
        // the source would look like a chosen Stay.
        bool IsPassiveIncoming = false;
        int IncomingDepth = 0;
    };
    using ProbeParentSteps = std::unordered_map<int, RunnerPathStateAliasProbeWarmupStep>;
    using ProbeDepths = std::unordered_map<int, int>;

    // Limits which edges a route to a probe's source may use, so that the route leads over steps
    // the graph already knows.
    static bool IsStateAliasProbeWarmupEdgeStatus(RunnerPathEdgeStatus status);
    bool TryGetStateAliasProbeStoredOutcome(const RunnerPathState& state, RunnerPathAction action,
                                            RunnerPathStateAliasProbeOutcome& outcome);
    bool TryBuildStateAliasProbeWarmupRoute(const RunnerPathState& startState, const RunnerPathState& targetState,
                                            int activeLaneCount, int routeVariantIndex,
                                            RunnerPathStateAliasProbeWarmupRoute& route, std::string& routeDetails);
    bool TryChooseStateAliasProbeRouteAction(const RunnerPathState& currentState, const RunnerPathState& targetState,
                                             int activeLaneCount, const RunnerPathActionPredicate& isActionEligible,
                                             RunnerPathAction& action, RunnerPathState& nextState,
                                             int& distanceToTarget, std::string& routeDetails);
    /// The shortest known distance over paths that visit no state twice; -1 without one.
    int GetDistanceToState(const RunnerPathState& state, const RunnerPathState& targetState, int activeLaneCount,
                           std::unordered_set<int> visitedStates);
    bool TryGetClosestStateAliasProbeReachableState(const RunnerPathState& startState,
                                                    const RunnerPathState& targetState, int activeLaneCount,
                                                    RunnerPathState& closestState, int& closestDepth,
                                                    int& closestScore);
    static int GetStateAliasProbeDistanceScore(const RunnerPathState& state, const RunnerPathState& targetState);
    // Both state comparisons and candidate comparisons return an int: negative, zero or positive
    // for before, equal or after. They cannot be passed to std::sort as they are, because a
    // positive result would read as true.
    static int CompareStateAliasProbeStates(const RunnerPathState& left, const RunnerPathState& right);
    static int CompareStateAliasProbeWarmupRouteCandidates(const StateAliasProbeWarmupRouteCandidate& left,
                                                           const StateAliasProbeWarmupRouteCandidate& right);
    // Fills one parent step and one depth per reached state, keyed by state number.
    // blockedStateIndex is left out of the search, so the routes found do not run through the
    // probe's own source.
    void BuildStateAliasProbeReachabilityMap(const RunnerPathState& startState, int activeLaneCount,
                                             int blockedStateIndex, ProbeParentSteps& parentSteps, ProbeDepths& depths);
    // Follows the parent steps back from the target, so it needs the map of a finished search and
    // the same dimensions. One parent per state means one path per state.
    static std::vector<RunnerPathStateAliasProbeWarmupStep>
    BuildStateAliasProbePathToState(int targetStateIndex, const ProbeParentSteps& parentSteps,
                                    const RunnerPathPolicyDimensions& dimensions);

private:
    // Combines lane, seed and trigger bucket into one of the states that training and coverage
    // begin from. Both must build it in the same way, or coverage would be measured at states
    // where no run starts.
    RunnerPathState StartState(int lane, const RunnerPathStartTimedObstacleSeed& seed, int triggerBucket) const;
    void AddStateAliasProbeIncomingRouteCandidates(int targetStateIndex, int activeLaneCount, int startStateIndex,
                                                   const ProbeParentSteps& parentSteps, const ProbeDepths& depths,
                                                   std::vector<StateAliasProbeWarmupRouteCandidate>& candidates);
    // Edges, continuations and terminal states are built by separate steps, and each has its own
    // flag further down. The dimensions passed must be the checked ones, as they decide which
    // stored numbers are in range.
    bool TryEnsureRuntimeEdgeTable(const RunnerPathPolicyDimensions& dimensions, std::string& error);
    bool TryEnsureRuntimePassiveContinuations(const RunnerPathPolicyDimensions& dimensions, std::string& error);
    bool TryEnsureRuntimePassiveTerminalStates(const RunnerPathPolicyDimensions& dimensions, std::string& error);
    // Does the full work on each call. TryPrepareForRuntimeUse stands before it and keeps the
    // result, so call that one unless a fresh check is meant.
    bool TryPrepareForRuntimeUseUncached(std::string& error);
    // Hands ownership to the caller. Being const, it cannot put the result into
    // _runtimeRouteCaches itself, so the caller has to store it.
    std::unique_ptr<RunnerPathRuntimeRouteCache> BuildRuntimeRouteCache(const RunnerPathPolicyDimensions& dimensions,
                                                                        int activeLaneCount) const;
    bool TryValidateOABotRuntimeTableEntries(const RunnerPathPolicyDimensions& dimensions, std::string& error);
    bool TryPrepareOABotRuntimeUseUncached(int activeLaneCount, std::string& error);
    // Const, as it just reads stored entries. Results are appended to the caller's list, so a list
    // that is used again must be cleared before a new state.
    void AddOABotRuntimeTableActionCandidates(const RunnerPathState& state,
                                              const RunnerPathPolicyDimensions& dimensions, int activeLaneCount,
                                              bool allowStay, const RunnerPathActionPredicate& isActionEligible,
                                              std::vector<RunnerPathRuntimeActionCandidate>& candidates) const;
    void AddRuntimeActionCandidates(const RunnerPathState& state, const RunnerPathPolicyDimensions& dimensions,
                                    int activeLaneCount, bool allowStay,
                                    const RunnerPathActionPredicate& isActionEligible,
                                    std::vector<RunnerPathRuntimeActionCandidate>& candidates);
    using Gatherer = void (RunnerPathBlockPolicy::*)(const RunnerPathState&, const RunnerPathPolicyDimensions&, int,
                                                     bool, const RunnerPathActionPredicate&,
                                                     std::vector<RunnerPathRuntimeActionCandidate>&);
    // Candidates arrive through a callable that takes a state and a flag, so the order of
    // fallbacks is the same whether they come from the table or from the graph. A std::function
    // also accepts a const member wrapped in a lambda, which Gatherer, a pointer to a non-const
    // member, does not.
    bool ChooseWithFallbacks(const RunnerPathState& state, const RunnerPathPolicyDimensions& dimensions,
                             int activeLaneCount, RunnerPathBotStrength strength, float optionalActionChance,
                             Engine::RandomSource* random, const RunnerPathActionPredicate& isActionEligible,
                             bool useTimingPhaseFallback,
                             const std::function<void(const RunnerPathState&, bool)>& gather,
                             RunnerPathRuntimeActionSelection& selection);

    /// The stored edges in edge-number order, once checked.
    std::vector<RunnerPathSparseEdgeData> _edges;
    // Tells an empty graph that was checked from one that was not checked yet; an empty _edges
    // alone cannot show it. Spans from RuntimeEdges become invalid when that vector is refilled.
    bool _hasRuntimeEdges = false;
    // Source state number to next state number. Both are valid for the dimensions they were built
    // with and for no others.
    std::unordered_map<int, int> _passiveContinuations;
    std::unordered_set<int> _passiveTerminalStates;
    // The two passive structures have separate flags, so one can be built when the other failed.
    // An empty map or set is an ordinary result and says nothing about readiness.
    bool _hasRuntimePassiveContinuations = false;
    bool _hasRuntimePassiveTerminalStates = false;
    // Holds the last decision of the player's choice and is visible through Candidates, so the
    // contents behind that reference change with the next decision.
    std::vector<RunnerPathCandidate> _candidates;
    std::vector<RunnerPathRuntimeActionCandidate> _runtimeActionCandidates;
    // Keyed by active lane count, because lanes that are not active cut off routes and so change
    // the costs.
    std::map<int, std::unique_ptr<RunnerPathRuntimeRouteCache>> _runtimeRouteCaches;
    // Mutable, so the const accessors can fill it on first use. That makes a const read a possible
    // write, and reads from several threads would need a lock.
    mutable std::optional<RunnerPathPolicyDimensions> _cachedPolicyDimensions;
    // Empty means not tried yet. A failure is kept too, with its message, so unlike the dimensions
    // it is not tried again until an invalidation.
    std::optional<std::pair<bool, std::string>> _cachedRuntimePreparation;
    // Remembers one lane count. The success flag and the error below apply to that count alone, so
    // a question about another count has to be worked out anew.
    std::optional<int> _cachedOABotRuntimePreparationActiveLaneCount;
    bool _cachedOABotRuntimePreparationSucceeded = false;
    std::string _cachedOABotRuntimePreparationError;
    // Stays 0 when a failure has no single record to blame, for example a bad count in a policy
    // built in code.
    int _failedLine = 0;
};

/// The cheapest known cost from each state to a successful end of the block, for one active lane count.
class RunnerPathRuntimeRouteCache {
public:
    /// False, with `UnreachableRouteCost`, for a state without a known route.
    bool TryGetRouteCost(int stateIndex, int& routeCost) const;
    /// False when a cost no greater is already known.
    bool TrySetRouteCost(int stateIndex, int routeCost);
    // The number of states with a known cost, not the number of states in the policy.
    int Count() const { return static_cast<int>(_routeCosts.size()); }

private:
    // A state that is missing here has no known route; the unreachable value is handed out on
    // lookup and need not be stored. Costs can only fall: with 222 known, 122 is taken and
    // reported as true, and a second 122 is reported as false.
    std::unordered_map<int, int> _routeCosts;
};

} // namespace Korvalen::Brisklane
