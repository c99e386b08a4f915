/*
 * Expands one macro list twice, into accessor declarations and into an array of pointers, so the
 * two cannot drift apart. RunMode::Of walks that array on its first call to build a table of rules
 * indexed by kind, and later calls just read the table.
 */
#include "app/joins/ModeJoins.h"

#include "app/joins/ModeJoin.h"
#include "bots/agent/PathTrainingRun.h"
#include "engine/core/Error.h"
#include "runner/EndlessRun.h"

#include <array>

namespace Korvalen::Brisklane {

#define BRISKLANE_NO_NAME(Name)
#define BRISKLANE_DECLARE_JOIN(Join) const ModeJoin& Join();
BRISKLANE_MODE_JOINS(BRISKLANE_DECLARE_JOIN, BRISKLANE_NO_NAME)
#undef BRISKLANE_DECLARE_JOIN

std::span<const ModeJoin* const> ModeJoins() {
#define BRISKLANE_LIST_JOIN(Join) &Join(),
    static const ModeJoin* const joins[] = {BRISKLANE_MODE_JOINS(BRISKLANE_LIST_JOIN, BRISKLANE_NO_NAME)};
#undef BRISKLANE_LIST_JOIN
    return joins;
}

#undef BRISKLANE_NO_NAME

// The endless run's and route training's rules are the game's own; every other kind's come from its mode's join.
const RunMode& RunMode::Of(RunnerMode kind) {
    static const auto modes = [] {
        static const EndlessRun endless;
        static const PathTrainingRun training;
        std::vector<const RunMode*> joined{&endless, &training};
        for (const ModeJoin* join : ModeJoins()) join->AddRunModes(joined);
        // The size is PathTraining's value plus one, so at() throws for rules whose kind lies
        // above it. A kind that no rules claim stays null, and of two rules with the same kind the
        // later one wins.
        std::array<const RunMode*, static_cast<size_t>(RunnerMode::PathTraining) + 1> byKind{};
        for (const RunMode* rules : joined) byKind.at(static_cast<size_t>(rules->Kind())) = rules;
        return byKind;
    }();
    const auto index = static_cast<size_t>(kind);
    if (index >= modes.size() || !modes[index])
        throw Engine::OutOfRangeError("Unknown runner mode {}", static_cast<int>(kind));
    return *modes[index];
}

} // namespace Korvalen::Brisklane
