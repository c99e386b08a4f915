#pragma once

#include "app/Main.h"
#include "flow/BrskGameStateManager.h"
#include "flow/Services.h"

namespace Korvalen::Playtest {

/// The manager of class `Manager` that a mode's join made, which Main holds by class only; none before the game has
/// started.
template <class Manager>
Manager* JoinedManager() {
    if (!Brisklane::Main::Instance()) return nullptr;
    const Dep<Brisklane::BrskGameStateManager> machine = Brisklane::BrskGameStateManager::Instance();
    return machine && machine->Services ? machine->Services->Find<Manager>() : nullptr;
}

} // namespace Korvalen::Playtest
