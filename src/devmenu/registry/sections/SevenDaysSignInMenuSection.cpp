#include "data/events/SevenDaysSignInConfig.h"
#include "devmenu/debug/controllers/SevenDaysSignInDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "events/signin/SevenDaysSignInManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

SevenDaysSignInDebugController* Controller() {
    return Made(&BrskDeveloperMenuTargets::GetSevenDaysSignInDebugController);
}

void Invoke(const std::string& label, const std::function<void(SevenDaysSignInDebugController&)>& action) {
    Registry::DebugInvokeOn(Controller(), label, action);
}

const Section<SevenDaysSignInDebugController> SignIn{"7 Days Signin", &Controller, &Invoke};

std::string StatusLabel() {
    SevenDaysSignInManager* manager = Held(&BrskDeveloperMenuTargets::SevenDaysSignInManager);
    if (!manager || !manager->Config()) return "Inactive";
    const auto config = manager->Config();
    return fmt::format("Available: {} | Id: {} | End: {}", TrueOrFalse(manager->IsAvailable()), config->Id,
                       LocalTime(config->EndTime));
}

std::string TimeLeftLabel() {
    SevenDaysSignInManager* manager = Held(&BrskDeveloperMenuTargets::SevenDaysSignInManager);
    if (!manager || !manager->Config() || !manager->IsAvailable()) return "Inactive";
    return Registry::FormatTimeLeft(manager->Config()->EndTime);
}

bool IsActive() {
    SevenDaysSignInManager* manager = Held(&BrskDeveloperMenuTargets::SevenDaysSignInManager);
    return manager && manager->IsAvailable();
}

BrskDeveloperMenuItems Items() {
    BrskDeveloperMenuItems items;
    using S = SevenDaysSignInDebugController;
    items.push_back(SignIn.Action("liveops-seven-days-start", "Start", &S::StartEvent));
    items.push_back(TimeLeft(SignIn.Name, "seven-days", &TimeLeftLabel));
    items.push_back(SignIn.Int("liveops-seven-days-duration", "Duration", 1, 14, 1, &S::DurationValue));
    items.push_back(Status(SignIn.Name, "seven-days", &StatusLabel));

    return items;
}

} // namespace

BrskDeveloperMenuSection SevenDaysSignInMenuSection() {
    return {BrskDeveloperMenuChapterId::LiveOps, 80, nullptr, &Items, "7 Days Signin", &IsActive};
}

} // namespace Korvalen::Brisklane
