/*
 * Builds, compares, hashes and prints the plain records that describe one probe of a path edge. An
 * outcome comes from one of two factories, which keep its flag and its state in step; equality and
 * hash then lean on that flag. The route formatter prints its steps through the step's own
 * formatter, so both texts share one layout.
 */
#include "bots/agent/RunnerPathStateAliasProbeRecords.h"

#include "engine/core/Enum.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(RunnerPathStateAliasProbeOutcomeKind, None, NextState, Crash, SuccessTerminal, IneligibleAction,
              IncompatibleStop, UnreachableSource, WarmupDivergence);

RunnerPathStateAliasProbeOutcome RunnerPathStateAliasProbeOutcome::ForNextState(const RunnerPathState& state,
                                                                                std::string reason) {
    return {RunnerPathStateAliasProbeOutcomeKind::NextState, true, state, RunnerPathEdgeStatus::Valid,
            std::move(reason)};
}

RunnerPathStateAliasProbeOutcome
RunnerPathStateAliasProbeOutcome::ForTerminal(RunnerPathStateAliasProbeOutcomeKind kind,
                                              RunnerPathEdgeStatus terminalStatus, std::string reason) {
    // The empty braces value-initialise the state, and the false flag keeps it out of equality,
    // hash and text.
    return {kind, false, {}, terminalStatus, std::move(reason)};
}

bool RunnerPathStateAliasProbeOutcome::operator==(const RunnerPathStateAliasProbeOutcome& other) const {
    // The flags are compared first, so past that point both sides have a state or neither does,
    // and testing this side's flag is enough.
    return Kind == other.Kind && HasState == other.HasState && TerminalStatus == other.TerminalStatus &&
           (!HasState || State == other.State);
}

size_t RunnerPathStateAliasProbeOutcome::Hash() const {
    // Outcomes that compare equal hash alike, so a state that is not there takes no part.
    size_t hash = static_cast<size_t>(Kind) * 31 + (HasState ? 1 : 0);
    if (HasState) hash = hash * 31 + State.Hash();
    return hash * 31 + static_cast<size_t>(TerminalStatus);
}

std::string RunnerPathStateAliasProbeOutcome::Format() const {
    std::string text = fmt::format("kind={} terminal={}", Engine::EnumName(Kind), Engine::EnumName(TerminalStatus));
    if (HasState) text += " state=" + State.Text();
    if (!Reason.empty()) text += " reason='" + Reason + "'";
    return text;
}

std::string RunnerPathStateAliasProbeWarmupStep::Format() const {
    return fmt::format("{} + {} [{}] -> {}", SourceState.Text(), Engine::EnumName(Action),
                       IsPassiveContinuation ? std::string("passive") : Engine::EnumName(Status), NextState.Text());
}

bool RunnerPathStateAliasProbeWarmupRoute::TryGetStep(int index, RunnerPathStateAliasProbeWarmupStep& step) const {
    // The output is cleared on failure too, so a caller that reuses one step variable never keeps
    // the previous step's data.
    if (index < 0 || index >= StepCount()) {
        step = {};
        return false;
    }
    step = Steps[index];
    return true;
}

std::string RunnerPathStateAliasProbeWarmupRoute::FormatSummary() const {
    const char* kind = IsFallbackRoute ? "fallback" : "incoming";
    if (Steps.empty()) return fmt::format("{} route: already at source", kind);
    // Indexes count from zero but print from one. A default route with steps has index 0 and count
    // 0 and prints "1/1", because the count is raised to at least 1.
    std::string text =
        fmt::format("{} route {}/{} steps={}", kind, VariantIndex + 1, std::max(1, VariantCount), StepCount());
    for (int i = 0; i < StepCount(); ++i) text += fmt::format(" | {}: {}", i + 1, Steps[i].Format());
    return text;
}

} // namespace Korvalen::Brisklane
