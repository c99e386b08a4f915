#include "app/Main.h"

#include "app/Injection.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"

namespace Korvalen::Brisklane {

void Main::CreateDeveloperMenuTargets() {
    // As `Create` does, by hand: only this build knows the menu's types.
    const auto targets = std::make_shared<BrskDeveloperMenuTargets>();
    _managers.push_back({targets, [this, menu = targets.get()] { Inject(_services, *menu); }});
    targets->OnResetQuit.Add(this, &Main::ResetQuit);
    BrskDeveloperMenuRegistry::SetTargets(targets.get());
}

} // namespace Korvalen::Brisklane
