#include "devmenu/debug/controllers/DiggingEventDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

const Section<DiggingEventDebugController> Digging{"Digging Event", &Registry::GetDiggingEventDebugController,
                                                   &Registry::DebugInvokeOnDiggingEventDebug};

BrskDeveloperMenuItems Choices() {
    using D = DiggingEventDebugController;
    return {
        Digging.Choice("liveops-digging-choice", "Digging Event", FromIds(DiggingEventTypeRepo::Types()), 2, 0,
                       &D::DiggingEventSlider, &D::SetDiggingEventSlider),
        Digging.Choice("liveops-digging-force-end", "Force end in", EndInOptions(), 3, 0,
                       &D::ForceEndDiggingEventInSlider, &D::SetForceEndDiggingEventInSlider),
    };
}

BrskDeveloperMenuItems Items() {
    BrskDeveloperMenuItems items;
    using D = DiggingEventDebugController;
    items.push_back(Digging.Int(
        "liveops-digging-duration", "Duration", 1, 17, 1, [](D& d) { return d.DurationValue; },
        [](D& d, int value) { d.SetDurationValueSlider(value); }));
    items.push_back(Digging.Action("liveops-digging-activate", "Activate", &D::Activate));
    items.push_back(TimeLeft(Digging.Name, "digging", &Registry::GetDiggingEventTimeLeftLabel));
    items.push_back(Digging.Action("liveops-digging-update-duration", "Update Duration", &D::TryUpdateDuration));
    items.push_back(Digging.Action("liveops-digging-update-end-time", "Update End Time", &D::TryUpdateEndTime));
    items.push_back(Digging.Action("liveops-digging-previous-level", "<<", "Previous Level", &D::PreviousLevel));
    items.push_back(Digging.Action("liveops-digging-next-level", ">>", "Next Level", &D::NextLevel));
    items.push_back(Digging.Action("liveops-digging-clear-prefs", "ClearPrefs", &D::ClearDiggingPrefs));
    items.push_back(Digging.Action("liveops-digging-clear-board", "ClearBoard", &D::ClearBoard));
    items.push_back(Status(Digging.Name, "digging", &Registry::GetDiggingEventStatusLabel));

    return items;
}

} // namespace

BrskDeveloperMenuSection DiggingEventMenuSection() {
    return {BrskDeveloperMenuChapterId::LiveOps, 40, &Choices, &Items};
}

} // namespace Korvalen::Brisklane
