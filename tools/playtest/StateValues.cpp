#include "app/BrskGameStateManager.h"
#include "dialogs/BrskDialogStateManager.h"
#include "engine/core/ClassName.h"
#include "playtest/Extensions.h"

namespace Korvalen::Playtest {
namespace {

template <class Machine>
Reading CurrentStateOf(std::string_view) {
    const auto* state = Machine::Instance() ? Machine::Instance()->CurrentState() : nullptr;
    return state ? Reading(Engine::ClassNameOf(*state)) : std::nullopt;
}

const Value State("state", &CurrentStateOf<Brisklane::BrskGameStateManager>);
const Value Dialog("dialog", &CurrentStateOf<Brisklane::BrskDialogStateManager>);

} // namespace
} // namespace Korvalen::Playtest
