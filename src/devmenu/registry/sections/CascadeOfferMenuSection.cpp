/*
 * Supplies the Cascade Offer section of the LiveOps chapter. Its part takes the manager from the
 * services when constructed and gains a debug controller later, in CreateDebugController. The
 * items are built through Cascade, which is given functions that look the controller up and not
 * the controller itself, so they can be described before a game exists. Sliders and actions work
 * on the controller, while the status and time-left labels read the manager's config directly.
 */
#include "data/events/CascadeOfferConfig.h"
#include "devmenu/debug/controllers/CascadeOfferDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "events/cascade/CascadeOfferManager.h"
#include "flow/Services.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

/// What the section acts on, from the game.
struct CascadeOfferMenuPart : BrskDeveloperMenuPart {
    Dep<CascadeOfferManager> Manager;
    // Stays empty until CreateDebugController runs, and also afterwards if the game has no cascade
    // manager. It is built on a reference to the manager, so the manager has to exist first.
    std::unique_ptr<CascadeOfferDebugController> Controller;

    explicit CascadeOfferMenuPart(const Services& services) : Manager(services.Find<CascadeOfferManager>()) {}

    void CreateDebugController() override {
        if (Manager) Controller = std::make_unique<CascadeOfferDebugController>(*Manager);
    }
};

/// The game's manager, or none without a game.
CascadeOfferManager* Manager() {
    CascadeOfferMenuPart* part = LiveOpsItems::Own<CascadeOfferMenuPart>();
    return part ? part->Manager.Get() : nullptr;
}

CascadeOfferDebugController* GetCascadeOfferDebugController() {
    CascadeOfferMenuPart* part = Own<CascadeOfferMenuPart>();
    // Null either without a part or with a part whose controller has not been made, so a caller
    // can't tell the two apart.
    return part ? part->Controller.get() : nullptr;
}

void DebugInvokeOnCascadeOfferDebug(const std::string& label,
                                    const std::function<void(CascadeOfferDebugController&)>& action) {
    // The pointer is looked up at each call and may be null, which is why it goes through
    // DebugInvokeOn and is not dereferenced here.
    Registry::DebugInvokeOn(GetCascadeOfferDebugController(), label, action);
}

const Section<CascadeOfferDebugController> Cascade{"Cascade Offer", &GetCascadeOfferDebugController,
                                                   &DebugInvokeOnCascadeOfferDebug};

CascadeOfferConfig* ActiveCascadeOffer() {
    CascadeOfferManager* manager = Manager();
    // Both a config and an enabled manager are required, so a config left on a disabled manager
    // counts as no offer and the labels read "Inactive". The manager is tested first because the
    // other two checks go through it.
    if (!manager || !manager->CascadeOfferConfig() || !manager->Enabled()) return nullptr;
    // A borrowed pointer: the manager's config owner keeps the object, so use it at once and fetch
    // it again next time.
    return manager->CascadeOfferConfig().get();
}

std::string GetCascadeOfferStatusLabel() {
    const CascadeOfferConfig* config = ActiveCascadeOffer();
    return config ? fmt::format("Id: {} | End: {}", config->Id, LocalTime(config->EndTime)) : "Inactive";
}

std::string GetCascadeOfferTimeLeftLabel() {
    const CascadeOfferConfig* config = ActiveCascadeOffer();
    return config ? Registry::FormatTimeLeft(config->EndTime) : "Inactive";
}

bool IsActive() {
    CascadeOfferManager* manager = Manager();
    // Asks only whether the manager is enabled; unlike the labels it doesn't look at the config.
    return manager && manager->Enabled();
}

BrskDeveloperMenuItems Choices() {
    using C = CascadeOfferDebugController;
    return {
        Cascade.Choice("liveops-cascade-choice", "Cascade Offer", FromIds(CascadeOffersTypeRepo::Types()), 2, 0,
                       &C::CascadeOfferSlider, &C::SetCascadeOfferSlider),
        Cascade.Choice("liveops-cascade-deals", "Cascade Offer Deals",
                       FromNames({"DbgCascadeOfferDealsA", "DbgCascadeOfferDealsB", "DbgCascadeOfferDealsC",
                                  "DbgCascadeOfferDealsD", "DbgCascadeOfferDealsXmas"},
                                 "DbgCascadeOfferDeals", "Preset "),
                       3, 0, &C::CascadeOfferDealsPresetSlider, &C::SetCascadeOfferDealsPresetSlider),
    };
}

BrskDeveloperMenuItems Items() {
    BrskDeveloperMenuItems items;
    using C = CascadeOfferDebugController;
    // The numbers are the minimum, the maximum and the fallback: 1 to 20 days, starting from 1.
    // The end time below is in minutes, from 1 to 5.
    items.push_back(Cascade.Int("liveops-cascade-duration", "Duration (d)", 1, 20, 1, &C::DurationValueSlider));
    items.push_back(Cascade.Int("liveops-cascade-end-in", "Force End In (m)", 1, 5, 1, &C::ForceEndTimeInMinutes));
    items.push_back(Cascade.Action("liveops-cascade-activate", "Activate or Reset", &C::Activate));
    items.push_back(TimeLeft(Cascade.Name, "cascade", &GetCascadeOfferTimeLeftLabel));
    items.push_back(Cascade.Action("liveops-cascade-update-duration", "Update Duration", &C::TryUpdateDuration));
    items.push_back(Cascade.Action("liveops-cascade-update-end-time", "Update End Time", &C::TryUpdateEndTime));
    items.push_back(Cascade.Action("liveops-cascade-delete-cache", "Delete Cached Data", &C::DeleteCachedData));
    items.push_back(Status(Cascade.Name, "cascade", &GetCascadeOfferStatusLabel));

    return items;
}

} // namespace

BrskDeveloperMenuSection CascadeOfferMenuSection() {
    // The fields are given by position, so they must follow the order in which the struct declares
    // them. The order value 30 sits ten below Digging Event's 40 in the same chapter, which leaves
    // room for a section between them.
    return {BrskDeveloperMenuChapterId::LiveOps,          30, &Choices, &Items, "Cascade Offer", &IsActive,
            &LiveOpsItems::MakePart<CascadeOfferMenuPart>};
}

} // namespace Korvalen::Brisklane
