/*
 * Keeps a stack of open places and a list of lines in one shared state. Places come and go whether
 * or not the ledger is open; a line is kept only while it is, stamped with the top of the stack.
 */
#include "foundation/util/ActLedger.h"

#include "engine/core/MainThread.h"
#include "engine/core/Static.h"

namespace Korvalen::Enterprise {

namespace {

struct State {
    bool IsOpen = false;
    std::vector<std::string> Places;
    std::vector<ActLedger::Line> Lines;
};

State& Ledger() {
    return Engine::Static<State>();
}

} // namespace

ActLedger::Place::Place(std::string_view name) {
    Ledger().Places.emplace_back(name);
}

ActLedger::Place::~Place() {
    // Pops the last entry whatever its name, so places must end in the reverse order of their
    // start.
    Ledger().Places.pop_back();
}

void ActLedger::Open() {
    Ledger().IsOpen = true;
    // Places stay: one that is already open names the new lines too.
    Ledger().Lines.clear();
}

void ActLedger::Close() {
    Ledger().IsOpen = false;
}

bool ActLedger::IsOpen() {
    return Ledger().IsOpen;
}

void ActLedger::Write(std::string_view kind, std::string what) {
    // The acts run on the main thread; what a worker writes meanwhile is none of theirs.
    if (!Engine::MainThread::IsCurrent()) return;
    State& ledger = Ledger();
    if (!ledger.IsOpen) return;
    ledger.Lines.push_back({std::string(kind), std::move(what), ledger.Places.empty() ? "none" : ledger.Places.back()});
}

const std::vector<ActLedger::Line>& ActLedger::Lines() {
    return Ledger().Lines;
}

} // namespace Korvalen::Enterprise
