/*
 * Supplies the Digging Event section of the LiveOps chapter. Its part collects the event manager
 * and the game state manager from the services, and later builds a controller from both plus the
 * mock event of the registered targets. The targets must therefore be in the registry before
 * controllers are made. Items reach the controller through Digging, which looks it up on use, and
 * the labels read the manager's active config.
 */
#include "data/events/DiggingEventConfig.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "devmenu/debug/controllers/DiggingEventDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "events/digging/DiggingEventManager.h"
#include "flow/Services.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

/// What the section acts on, from the game.
struct DiggingEventMenuPart : BrskDeveloperMenuPart {
    Dep<DiggingEventManager> Manager;
    Dep<BrskGameStateManager> GameStateManager;
    std::unique_ptr<DiggingEventDebugController> Controller;

    explicit DiggingEventMenuPart(const Services& services)
        : Manager(services.Find<DiggingEventManager>()), GameStateManager(services.Find<BrskGameStateManager>()) {}

    void CreateDebugController() override {
        // Taken from the registry because a part holds no pointer to the targets.
        BrskDeveloperMenuTargets* targets = Registry::GetTargets();
        // All three are needed, and if one is missing the section simply has no controller. Its
        // getter then answers null.
        if (Manager && GameStateManager && targets)
            Controller = std::make_unique<DiggingEventDebugController>(
                targets->OnLiveOpsMock, *Manager, *GameStateManager, DebugControllers::EndInSeconds());
    }
};

/// The game's manager, or none without a game.
DiggingEventManager* Manager() {
    DiggingEventMenuPart* part = LiveOpsItems::Own<DiggingEventMenuPart>();
    // Unlike the controller, the manager is there as soon as the part is made, so the labels can
    // work before CreateDebugController has run.
    return part ? part->Manager.Get() : nullptr;
}

DiggingEventDebugController* GetDiggingEventDebugController() {
    DiggingEventMenuPart* part = Own<DiggingEventMenuPart>();
    return part ? part->Controller.get() : nullptr;
}

void DebugInvokeOnDiggingEventDebug(const std::string& label,
                                    const std::function<void(DiggingEventDebugController&)>& action) {
    Registry::DebugInvokeOn(GetDiggingEventDebugController(), label, action);
}

const Section<DiggingEventDebugController> Digging{"Digging Event", &GetDiggingEventDebugController,
                                                   &DebugInvokeOnDiggingEventDebug};

DiggingEventConfig* ActiveDiggingEvent() {
    DiggingEventManager* manager = Manager();
    // Config and enabled state are both checked, so a stored config of a disabled event is never
    // shown as active.
    if (!manager || !manager->DiggingEventConfig() || !manager->Enabled()) return nullptr;
    return manager->DiggingEventConfig().get();
}

std::string GetDiggingEventStatusLabel() {
    const DiggingEventConfig* config = ActiveDiggingEvent();
    if (!config) return "Inactive";
    // Manager() needs no check of its own here, since a non-null config was just read through it.
    // The level index counts from 0 and is shown from 1, so index 0 reads "Level: 1".
    return fmt::format("Id: {} | Level: {} | End: {}", config->Id, Manager()->CurrentLevelIndex() + 1,
                       LocalTime(config->EndTime));
}

std::string GetDiggingEventTimeLeftLabel() {
    const DiggingEventConfig* config = ActiveDiggingEvent();
    return config ? Registry::FormatTimeLeft(config->EndTime) : "Inactive";
}

bool IsActive() {
    DiggingEventManager* manager = Manager();
    // Follows the manager's enabled state alone and is true even while no config is present, when
    // the labels would still say "Inactive".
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
    // Uses lambdas because reading and writing take different routes: the value is read straight
    // from DurationValue but written through SetDurationValueSlider. A plain write to the field
    // would skip whatever the setter does. The range is 1 to 17, with 1 as the fallback.
    items.push_back(Digging.Int(
        "liveops-digging-duration", "Duration", 1, 17, 1, [](D& d) { return d.DurationValue; },
        [](D& d, int value) { d.SetDurationValueSlider(value); }));
    items.push_back(Digging.Action("liveops-digging-activate", "Activate", &D::Activate));
    items.push_back(TimeLeft(Digging.Name, "digging", &GetDiggingEventTimeLeftLabel));
    items.push_back(Digging.Action("liveops-digging-update-duration", "Update Duration", &D::TryUpdateDuration));
    items.push_back(Digging.Action("liveops-digging-update-end-time", "Update End Time", &D::TryUpdateEndTime));
    // The arrows are short titles, so these two actions also pass a spelled-out text, which the
    // other actions here don't need.
    items.push_back(Digging.Action("liveops-digging-previous-level", "<<", "Previous Level", &D::PreviousLevel));
    items.push_back(Digging.Action("liveops-digging-next-level", ">>", "Next Level", &D::NextLevel));
    items.push_back(Digging.Action("liveops-digging-clear-prefs", "ClearPrefs", &D::ClearDiggingPrefs));
    items.push_back(Digging.Action("liveops-digging-clear-board", "ClearBoard", &D::ClearBoard));
    items.push_back(Status(Digging.Name, "digging", &GetDiggingEventStatusLabel));

    return items;
}

} // namespace

BrskDeveloperMenuSection DiggingEventMenuSection() {
    // The title and the active test stand between the items and MakePart by position, so inserting
    // a value here shifts all that follow.
    return {BrskDeveloperMenuChapterId::LiveOps,          40, &Choices, &Items, "Digging Event", &IsActive,
            &LiveOpsItems::MakePart<DiggingEventMenuPart>};
}

} // namespace Korvalen::Brisklane
