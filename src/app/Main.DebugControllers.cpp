#include "app/Main.h"

#include "app/Injection.h"
#include "app/joins/ModeJoin.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"

namespace Korvalen::Brisklane {

namespace {

// The modes' and events' parts of the menu join it before main(), as its chapters do, so that the menu (and every
// test of it) finds them without a game.
const bool MenuSectionsJoined = [] {
    for (const ModeJoin* join : ModeJoins()) join->AddDeveloperMenuSections(BrskDeveloperMenuSections::Joined());
    return true;
}();

} // namespace

void Main::CreateDeveloperMenuTargets() {
    // As `Create` does, by hand: only this build knows the menu's types.
    const auto targets = std::make_shared<BrskDeveloperMenuTargets>();
    _managers.push_back({targets, [this, menu = targets.get()] {
                             Inject(_services, *menu);
                             menu->CreateParts(_services);
                         }});
    targets->OnResetQuit.Add(this, &Main::ResetQuit);
    BrskDeveloperMenuRegistry::SetTargets(targets.get());
}

} // namespace Korvalen::Brisklane
