#include "engine/core/Application.h"
#include "engine/core/ClassName.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "playtest/Extensions.h"

namespace Korvalen::Playtest {
namespace {

template <class Machine>
Reading CurrentStateOf(std::string_view) {
    const auto* state = Machine::Instance() ? Machine::Instance()->CurrentState() : nullptr;
    return state ? Reading(Engine::ClassNameOf(*state)) : std::nullopt;
}

/// "quit" once the game has ended itself, "running" before.
const Value App("app",
                [](std::string_view) -> Reading { return Engine::Application::ExitCode() ? "quit" : "running"; });

/// "address,undefined" in the sanitized build, whose allocator keeps freed memory back for a while, so that a test of
/// memory reads the heap there rather than the resident size; "thread" under the thread sanitizer, whose allocator and
/// shadow memory do not match the game's either; "none" in any other.
const Value Sanitizers("sanitizers", [](std::string_view) -> Reading {
#if __has_feature(address_sanitizer)
    return "address,undefined";
#elif __has_feature(thread_sanitizer)
    return "thread";
#else
    return "none";
#endif
});

const Value State("state", &CurrentStateOf<Brisklane::BrskGameStateManager>);
const Value Dialog("dialog", &CurrentStateOf<Brisklane::BrskDialogStateManager>);

} // namespace
} // namespace Korvalen::Playtest
