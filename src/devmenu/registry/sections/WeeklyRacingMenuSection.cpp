#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "flow/Services.h"
#include "modes/race/WeeklyRacingManager.h"

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;

constexpr const char* Weekly = "Weekly Racing";

/// What the section acts on, from the game.
struct WeeklyRacingMenuPart : BrskDeveloperMenuPart {
    Dep<WeeklyRacingManager> Manager;

    explicit WeeklyRacingMenuPart(const Services& services) : Manager(services.Find<WeeklyRacingManager>()) {}
};

/// The game's manager, or none without a game.
WeeklyRacingManager* Manager() {
    WeeklyRacingMenuPart* part = LiveOpsItems::Own<WeeklyRacingMenuPart>();
    return part ? part->Manager.Get() : nullptr;
}

Item::Pointer WeeklyAction(std::string id, const std::string& title, void (WeeklyRacingManager::*step)()) {
    return Item::Action(
        std::move(id), title,
        [title, step] {
            Registry::DebugInvokeOn<WeeklyRacingManager>(Manager(), title,
                                                         [step](WeeklyRacingManager& weekly) { (weekly.*step)(); });
        },
        Weekly);
}

BrskDeveloperMenuItems Items() {
    using Weekly = WeeklyRacingManager;
    return {
        WeeklyAction("competition-weekly-show-reward-screen", "Show Reward Screen", &Weekly::DbgShowRewardScreen),
        WeeklyAction("competition-weekly-end-current-tournament", "End Current Tournament",
                     &Weekly::DbgEndCurrentTournament),
        WeeklyAction("competition-weekly-claim-fake-reward-on-be", "Claim Fake Reward On BE",
                     &Weekly::DbgClaimFakeRewardOnBackend),
    };
}

} // namespace

BrskDeveloperMenuSection WeeklyRacingMenuSection() {
    return {BrskDeveloperMenuChapterId::Competition,      10, nullptr, &Items, nullptr, nullptr,
            &LiveOpsItems::MakePart<WeeklyRacingMenuPart>};
}

} // namespace Korvalen::Brisklane
