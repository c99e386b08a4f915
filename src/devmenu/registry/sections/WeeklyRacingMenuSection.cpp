/*
 * Offers three buttons in the Competition chapter that call debug methods on the game's
 * WeeklyRacingManager. WeeklyAction turns a title and a member function into an item, and a press
 * goes through DebugInvokeOnWeeklyRacing to the registry with the manager found at that moment.
 * The descriptor supplies the part for that manager type.
 */
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "modes/race/WeeklyRacingManager.h"

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;

constexpr const char* Weekly = "Weekly Racing";

/// The game's manager, or none without a game.
WeeklyRacingManager* GetWeeklyRacingManager() {
    return LiveOpsItems::OwnManager<WeeklyRacingManager>();
}

void DebugInvokeOnWeeklyRacing(const std::string& label, const std::function<void(WeeklyRacingManager&)>& action) {
    Registry::DebugInvokeOn(GetWeeklyRacingManager(), label, action);
}

// The item keeps the outer lambda, so it holds copies of the title and the member pointer. The
// inner one applies the pointer to the manager it is handed.
Item::Pointer WeeklyAction(std::string id, const std::string& title, void (WeeklyRacingManager::*step)()) {
    return Item::Action(
        std::move(id), title,
        [title, step] { DebugInvokeOnWeeklyRacing(title, [step](WeeklyRacingManager& weekly) { (weekly.*step)(); }); },
        Weekly);
}

// Within this function `Weekly` names the manager type and hides the section name constant of the
// same spelling, which WeeklyAction still uses.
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
    return {.Chapter = BrskDeveloperMenuChapterId::Competition,
            .Order = 10,
            .Choices = nullptr,
            .Items = &Items,
            .MakePart = &LiveOpsItems::MakePart<LiveOpsItems::ManagerPart<WeeklyRacingManager>>};
}

} // namespace Korvalen::Brisklane
