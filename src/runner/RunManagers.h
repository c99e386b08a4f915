#pragma once

#include "engine/core/Dep.h"

namespace Korvalen::Brisklane {

class Character3DManager;
class CharacterManager;
class CharacterSelectionManager;
class DiggingEventManager;
class ExtractionModeManager;
class RunnerManager;
class RunnerReskinManager;
class SaveMeManager;
class TokenEventManager;

/// The managers that a run works with. The run state hands them to the run controller when a run starts.
struct RunManagers {
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::CharacterSelectionManager> CharacterSelectionManager;
    Dep<Brisklane::DiggingEventManager> DiggingEventManager;
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::RunnerReskinManager> RunnerReskinManager;
    Dep<Brisklane::SaveMeManager> SaveMeManager;
    Dep<Brisklane::TokenEventManager> TokenEventManager;
};

} // namespace Korvalen::Brisklane
