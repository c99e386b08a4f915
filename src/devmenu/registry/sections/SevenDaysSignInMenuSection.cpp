/*
 * Supplies the LiveOps chapter's section for the seven-day sign-in event, with a start button, a
 * duration, the time left and a status line. A part made from the game's services holds the event
 * manager and, once CreateDebugController has run, a debug controller built on it. The text labels
 * and the activity check read the manager directly, while the button and the duration go through
 * the controller, so the labels work without one.
 */
#include "data/events/SevenDaysSignInConfig.h"
#include "devmenu/debug/controllers/SevenDaysSignInDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "flow/Services.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

/// What the section acts on, from the game.
struct SevenDaysSignInMenuPart : BrskDeveloperMenuPart {
    Dep<SevenDaysSignInManager> Manager;
    std::unique_ptr<SevenDaysSignInDebugController> Controller;

    explicit SevenDaysSignInMenuPart(const Services& services) : Manager(services.Find<SevenDaysSignInManager>()) {}

    void CreateDebugController() override {
        // Without a manager no controller is made, and GetSevenDaysSignInDebugController then
        // returns null just as it does without a part.
        if (Manager) Controller = std::make_unique<SevenDaysSignInDebugController>(*Manager);
    }
};

/// The game's manager, or none without a game.
SevenDaysSignInManager* Manager() {
    SevenDaysSignInMenuPart* part = LiveOpsItems::Own<SevenDaysSignInMenuPart>();
    return part ? part->Manager.Get() : nullptr;
}

SevenDaysSignInDebugController* GetSevenDaysSignInDebugController() {
    SevenDaysSignInMenuPart* part = Own<SevenDaysSignInMenuPart>();
    return part ? part->Controller.get() : nullptr;
}

void DebugInvokeOnSevenDaysSignInDebug(const std::string& label,
                                       const std::function<void(SevenDaysSignInDebugController&)>& action) {
    Registry::DebugInvokeOn(GetSevenDaysSignInDebugController(), label, action);
}

// The section name is written out again in SevenDaysSignInMenuSection, so a rename has to touch
// both places.
const Section<SevenDaysSignInDebugController> SignIn{"7 Days Signin", &GetSevenDaysSignInDebugController,
                                                     &DebugInvokeOnSevenDaysSignInDebug};

std::string GetSevenDaysSignInStatusLabel() {
    SevenDaysSignInManager* manager = Manager();
    // Availability is not required here: a configured event that is not available still shows its
    // id and end time, with the "Available" field telling the difference.
    if (!manager || !manager->Config()) return "Inactive";
    const auto config = manager->Config();
    return fmt::format("Available: {} | Id: {} | End: {}", TrueOrFalse(manager->IsAvailable()), config->Id,
                       LocalTime(config->EndTime));
}

std::string GetSevenDaysSignInTimeLeftLabel() {
    SevenDaysSignInManager* manager = Manager();
    // Stricter than the status label, since it needs availability as well as a config. For a
    // configured but unavailable event this reads "Inactive" while the status still gives the
    // details.
    if (!manager || !manager->Config() || !manager->IsAvailable()) return "Inactive";
    return Registry::FormatTimeLeft(manager->Config()->EndTime);
}

bool IsActive() {
    SevenDaysSignInManager* manager = Manager();
    return manager && manager->IsAvailable();
}

BrskDeveloperMenuItems Items() {
    BrskDeveloperMenuItems items;
    using S = SevenDaysSignInDebugController;
    items.push_back(SignIn.Action("liveops-seven-days-start", "Start", &S::StartEvent));
    items.push_back(TimeLeft(SignIn.Name, "seven-days", &GetSevenDaysSignInTimeLeftLabel));
    items.push_back(SignIn.Int("liveops-seven-days-duration", "Duration", 1, 14, 1, &S::DurationValue));
    items.push_back(Status(SignIn.Name, "seven-days", &GetSevenDaysSignInStatusLabel));

    return items;
}

} // namespace

BrskDeveloperMenuSection SevenDaysSignInMenuSection() {
    // Filled by position; the activity check comes before the part maker, as the struct's field
    // order demands.
    return {BrskDeveloperMenuChapterId::LiveOps,
            80,
            nullptr,
            &Items,
            "7 Days Signin",
            &IsActive,
            &LiveOpsItems::MakePart<SevenDaysSignInMenuPart>};
}

} // namespace Korvalen::Brisklane
