#include "devmenu/debug/controllers/SevenDaysSignInDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

const Section<SevenDaysSignInDebugController> SignIn{"7 Days Signin", &Registry::GetSevenDaysSignInDebugController,
                                                     &Registry::DebugInvokeOnSevenDaysSignInDebug};

BrskDeveloperMenuItems Items() {
    BrskDeveloperMenuItems items;
    using S = SevenDaysSignInDebugController;
    items.push_back(SignIn.Action("liveops-seven-days-start", "Start", &S::StartEvent));
    items.push_back(TimeLeft(SignIn.Name, "seven-days", &Registry::GetSevenDaysSignInTimeLeftLabel));
    items.push_back(SignIn.Int("liveops-seven-days-duration", "Duration", 1, 14, 1, &S::DurationValue));
    items.push_back(Status(SignIn.Name, "seven-days", &Registry::GetSevenDaysSignInStatusLabel));

    return items;
}

} // namespace

BrskDeveloperMenuSection SevenDaysSignInMenuSection() {
    return {BrskDeveloperMenuChapterId::LiveOps, 80, nullptr, &Items};
}

} // namespace Korvalen::Brisklane
