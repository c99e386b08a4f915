#pragma once

#include "engine/core/Dep.h"

namespace Korvalen::Brisklane {

class Character3DManager;
class CharacterManager;
class CharacterSelectionManager;
class RunEvents;
class RunnerManager;
class SaveMeManager;

/// The managers that a run works with. The run state hands them to the run controller when a run starts.
struct RunManagers {
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::CharacterSelectionManager> CharacterSelectionManager;
    /// What the timed events add to every run.
    Dep<Brisklane::RunEvents> RunEvents;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::SaveMeManager> SaveMeManager;
};

} // namespace Korvalen::Brisklane
