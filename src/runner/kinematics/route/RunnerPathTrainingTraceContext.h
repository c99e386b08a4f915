#pragma once

#include "runner/kinematics/route/RunnerPathState.h"

#include <string>

namespace Korvalen::Brisklane {

/// Whether the path agent's training traces are written, and the one policy edge being traced with its lane-change
/// decision. Process-wide, main thread only. Nothing turns its switches on, so in every run nothing is traced; its
/// texts are built only when a trace asks for them.
namespace RunnerPathTrainingTraceContext {

/// The lane change decided on the traced edge.
struct LaneChangeDecision {
    bool Enabled = false;
    int CurrentLane = -1;
    int TargetLane = -1;
    int ActiveLaneCount = -1;
    int TimingPhaseBucket = -1;
    int TimedObstacleBucket = -1;
    int TriggerBucket = -1;
    RunnerPathTimedObstacleSignature Signature;
    bool PolicyValid = false;
    bool RuntimeEligible = false;
};

/// The switches and the traced edge.
struct Context {
    bool KinematicsTraceEnabled = false;
    bool CollisionTraceEnabled = false;
    bool TrainingTraceActive = false;
    /// Negative traces every bucket, and every lane.
    int TraceProgressBucket = -1;
    int TraceLane = -1;
    LaneChangeDecision ActiveLaneChange;
    bool EdgeTraceActive = false;
    std::string ActiveBlockName;
    int ActiveProgressBucket = -1;
    int ActiveLane = -1;
    RunnerPathAction ActiveAction = RunnerPathAction::Stay;
};

Context& Current();

bool AnyTraceEnabled();
bool ActiveActionIsLaneChange();
/// Bit `lane`, or 0 for a lane outside the count.
int GetLaneMask(int lane, int activeLaneCount);
bool ActiveLaneChangeSweptLaneHasTimedObstacleHazard();

bool ShouldTraceEdge(int progressBucket, int lane);
void BeginEdge(const std::string& blockName, int progressBucket, int lane, RunnerPathAction action);
void EndEdge();
/// Every switch off and no edge traced.
void Clear();
void ClearActiveLaneChangeDecisionTrace();
/// Held only for a lane change on a traced edge.
void SetActiveLaneChangeDecisionTrace(const RunnerPathState& state, RunnerPathAction action, int activeLaneCount,
                                      const RunnerPathTimedObstacleSignature& signature, bool policyValid,
                                      bool runtimeEligible);
std::string FormatActiveEdge();
bool TryGetActiveLaneChangeSignatureDiagnostics(std::string& diagnostics);

} // namespace RunnerPathTrainingTraceContext

} // namespace Korvalen::Brisklane
