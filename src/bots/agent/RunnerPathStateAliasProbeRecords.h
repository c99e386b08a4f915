#pragma once

#include "runner/kinematics/route/RunnerPathState.h"

#include <string>
#include <vector>

namespace Korvalen::Brisklane {

enum class RunnerPathStateAliasProbeOutcomeKind {
    None,
    NextState,
    Crash,
    SuccessTerminal,
    IneligibleAction,
    IncompatibleStop,
    UnreachableSource,
    WarmupDivergence,
};

/// What one try of an edge led to, or what the policy expects of it. The reason takes no part in comparisons.
struct RunnerPathStateAliasProbeOutcome {
    RunnerPathStateAliasProbeOutcomeKind Kind = RunnerPathStateAliasProbeOutcomeKind::None;
    bool HasState = false;
    /// All zero without a state.
    RunnerPathState State;
    RunnerPathEdgeStatus TerminalStatus = RunnerPathEdgeStatus::Unknown;
    std::string Reason;

    static RunnerPathStateAliasProbeOutcome ForNextState(const RunnerPathState& state, std::string reason);
    static RunnerPathStateAliasProbeOutcome ForTerminal(RunnerPathStateAliasProbeOutcomeKind kind,
                                                        RunnerPathEdgeStatus terminalStatus, std::string reason);
    /// The state counts only when there is one.
    bool operator==(const RunnerPathStateAliasProbeOutcome& other) const;
    size_t Hash() const;
    /// "kind=.. terminal=.. state=.. reason='..'".
    std::string Format() const;
};

/// The edge that a state-aliasing stop left behind, with what was stored and what was seen.
struct RunnerPathStateAliasProbePreset {
    RunnerPathState SourceState;
    RunnerPathAction Action = RunnerPathAction::Stay;
    std::string Reason;
    std::string ExpectedOutcome;
    std::string ObservedOutcome;
};

/// One edge of a route towards a probe's source state, or the passive flight of an airborne state.
struct RunnerPathStateAliasProbeWarmupStep {
    RunnerPathState SourceState;
    RunnerPathAction Action = RunnerPathAction::Stay;
    RunnerPathState NextState;
    RunnerPathEdgeStatus Status = RunnerPathEdgeStatus::Unknown;
    bool IsPassiveContinuation = false;

    /// "source + action [status] -> next".
    std::string Format() const;
};

struct RunnerPathStateAliasProbeWarmupRoute {
    int VariantIndex = 0;
    int VariantCount = 0;
    bool IsFallbackRoute = false;
    std::vector<RunnerPathStateAliasProbeWarmupStep> Steps;

    int StepCount() const { return static_cast<int>(Steps.size()); }
    /// An all-zero step outside the route.
    bool TryGetStep(int index, RunnerPathStateAliasProbeWarmupStep& step) const;
    std::string FormatSummary() const;
};

/// The report of one probe attempt.
struct RunnerPathStateAliasProbeResult {
    int AttemptIndex = 0;
    int RouteVariantIndex = 0;
    int RouteVariantCount = 0;
    RunnerPathState SourceState;
    RunnerPathAction Action = RunnerPathAction::Stay;
    bool SourceReached = false;
    bool TargetEdgeForced = false;
    RunnerPathStateAliasProbeOutcome Outcome;
    std::string Details;
};

/// The agent's request to probe one edge.
struct RunnerPathStateAliasProbeConfig {
    RunnerPathState SourceState;
    RunnerPathAction Action = RunnerPathAction::Stay;
    int MaxAttempts = 0;
    int AttemptIndex = 0;
};

} // namespace Korvalen::Brisklane
