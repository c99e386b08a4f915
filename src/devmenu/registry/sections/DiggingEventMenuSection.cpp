#include "data/events/DiggingEventConfig.h"
#include "devmenu/debug/controllers/DiggingEventDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "events/digging/DiggingEventManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

DiggingEventDebugController* Controller() {
    return Made(&BrskDeveloperMenuTargets::GetDiggingEventDebugController);
}

void Invoke(const std::string& label, const std::function<void(DiggingEventDebugController&)>& action) {
    Registry::DebugInvokeOn(Controller(), label, action);
}

const Section<DiggingEventDebugController> Digging{"Digging Event", &Controller, &Invoke};

DiggingEventConfig* ActiveDiggingEvent() {
    DiggingEventManager* manager = Held(&BrskDeveloperMenuTargets::DiggingEventManager);
    if (!manager || !manager->DiggingEventConfig() || !manager->Enabled()) return nullptr;
    return manager->DiggingEventConfig().get();
}

std::string StatusLabel() {
    const DiggingEventConfig* config = ActiveDiggingEvent();
    if (!config) return "Inactive";
    return fmt::format("Id: {} | Level: {} | End: {}", config->Id,
                       Held(&BrskDeveloperMenuTargets::DiggingEventManager)->CurrentLevelIndex() + 1,
                       LocalTime(config->EndTime));
}

std::string TimeLeftLabel() {
    const DiggingEventConfig* config = ActiveDiggingEvent();
    return config ? Registry::FormatTimeLeft(config->EndTime) : "Inactive";
}

bool IsActive() {
    DiggingEventManager* manager = Held(&BrskDeveloperMenuTargets::DiggingEventManager);
    return manager && manager->Enabled();
}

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
    items.push_back(TimeLeft(Digging.Name, "digging", &TimeLeftLabel));
    items.push_back(Digging.Action("liveops-digging-update-duration", "Update Duration", &D::TryUpdateDuration));
    items.push_back(Digging.Action("liveops-digging-update-end-time", "Update End Time", &D::TryUpdateEndTime));
    items.push_back(Digging.Action("liveops-digging-previous-level", "<<", "Previous Level", &D::PreviousLevel));
    items.push_back(Digging.Action("liveops-digging-next-level", ">>", "Next Level", &D::NextLevel));
    items.push_back(Digging.Action("liveops-digging-clear-prefs", "ClearPrefs", &D::ClearDiggingPrefs));
    items.push_back(Digging.Action("liveops-digging-clear-board", "ClearBoard", &D::ClearBoard));
    items.push_back(Status(Digging.Name, "digging", &StatusLabel));

    return items;
}

} // namespace

BrskDeveloperMenuSection DiggingEventMenuSection() {
    return {BrskDeveloperMenuChapterId::LiveOps, 40, &Choices, &Items, "Digging Event", &IsActive};
}

} // namespace Korvalen::Brisklane
