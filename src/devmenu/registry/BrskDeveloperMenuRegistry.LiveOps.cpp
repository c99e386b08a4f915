/*
 * Builds the LiveOps chapter: roulette events, roulette progression and transport collection,
 * merged with the parts that other events join to it. OwnParts describes each part by order, name
 * and build functions, and the registry methods at the end draw the choices, the section order and
 * the items from that one description. The shared helpers in LiveOpsItems give labels and options
 * a uniform shape. Actions reach their manager through an invoke function that carries the item
 * title, while switches look the manager up and touch a field directly.
 */
#include "devmenu/debug/controllers/RouletteProgressionDebugController.h"
#include "devmenu/debug/controllers/TransportMetaCollectionDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"

namespace Korvalen::Brisklane {

namespace LiveOpsItems {

// Numbers the names from 0 in list order and optionally swaps a leading text before formatting.
// With drop "Mode" and replacement "My", the names "ModeA" and "Other" become "MyA" with value 0
// and "Other" with value 1. Reordering the list therefore changes the values that the setters
// receive.
Options FromNames(std::initializer_list<const char*> names, const std::string& drop, const std::string& replacement) {
    Options options;
    int value = 0;
    for (std::string name : names) {
        // The empty test matters: starts_with is true for an empty prefix, so without it the
        // replacement would be put before each name.
        if (!drop.empty() && name.starts_with(drop)) name = replacement + name.substr(drop.size());
        options.emplace_back(Registry::FormatChoiceLabel(name), value++);
    }
    return options;
}

// The values are positions, not durations: "10 min" is 2. Code that receives one has to map it
// back to a time in this same order.
Options EndInOptions() {
    return {{"1 sec", 0}, {"10 sec", 1}, {"10 min", 2}, {"1 hour", 3}, {"12 hours", 4}};
}

// The id is composed from word, so "doubler" gives "liveops-doubler-status". Two sections must not
// share a word, or their ids would collide.
Item::Pointer Status(const char* section, const std::string& word, std::string (*read)()) {
    return Item::Label("liveops-" + word + "-status", "Status", read, section, true);
}

// Follows the same id scheme as Status, with "-time-left" as the ending.
Item::Pointer TimeLeft(const char* section, const std::string& word, std::string (*read)()) {
    return Item::Label("liveops-" + word + "-time-left", "Time Left", read, section);
}

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

std::string LocalTime(EventTime time) {
    return time.Time().ToString("G");
}

} // namespace LiveOpsItems

namespace {

using namespace LiveOpsItems;

// Bundles a section name with the way to look up its controller and the way to run a step on it,
// so items made through it need to supply just an id, a title and a member function. Its Name is
// reused in OwnParts.
const Section<RouletteProgressionDebugController> Roulette{"Roulette Progression",
                                                           &Registry::GetRouletteProgressionDebugController,
                                                           &Registry::DebugInvokeOnRouletteProgressionDebug};
const Section<TransportMetaCollectionDebugController> Transport{"Transport Meta Collection",
                                                                &Registry::GetTransportMetaCollectionDebugController,
                                                                &Registry::DebugInvokeOnTransportMetaCollectionDebug};

// The template parameter hides the Roulette section constant above, so inside this function the
// name means the manager type. The title serves twice, as the item's text and as the label given
// to invoke, and is copied into the lambda because the press comes later.
template <class Roulette>
Item::Pointer RouletteAction(const char* section, std::string id, const std::string& title,
                             void (*invoke)(const std::string&, const std::function<void(Roulette&)>&),
                             void (Roulette::*step)()) {
    return Item::Action(
        std::move(id), title,
        [invoke, title, step] { invoke(title, [step](Roulette& manager) { (manager.*step)(); }); }, section);
}

// Takes a lookup function rather than a manager, so the switch follows whichever manager exists at
// the time. While there is none it reads as off and a write is ignored.
template <class Roulette>
Item::Pointer RouletteSwitch(const char* section, std::string id, std::string title, Roulette* (*lookup)(),
                             bool Roulette::* field) {
    return Item::Toggle(
        std::move(id), std::move(title),
        [lookup, field] {
            const Roulette* manager = lookup();
            return manager && manager->*field;
        },
        [lookup, field](bool value) {
            if (Roulette* manager = lookup()) manager->*field = value;
        },
        section);
}

// Each name is used both as the section of the items and as the name of the part in OwnParts.
// Keeping one constant stops the section order from listing a name that differs from the one the
// items carry.
constexpr const char* Doubler = "Doubler Roulette Event";
constexpr const char* Premium = "Premium Roulette Event";

// Push order is menu order, so actions, time label and switch are interleaved on purpose.
BrskDeveloperMenuItems DoublerRouletteItems() {
    BrskDeveloperMenuItems items;
    using D = DoublerRouletteEventManager;
    // Captures items by reference, which is sound because the helper is called only within this
    // function and is never stored.
    const auto doubler = [&](std::string id, const std::string& title, void (D::*step)()) {
        items.push_back(
            RouletteAction<D>(Doubler, std::move(id), title, &Registry::DebugInvokeOnDoublerRoulette, step));
    };
    doubler("liveops-doubler-force-enable", "Force Doubler Roulette event", &D::ForceEnableDoublerRoulette);
    items.push_back(TimeLeft(Doubler, "doubler", &Registry::GetDoublerRouletteTimeLeftLabel));
    doubler("liveops-doubler-end-now", "End event now", &D::EndEvent);
    doubler("liveops-doubler-end-10", "End event in 10 seconds", &D::EndEventIn10);
    doubler("liveops-doubler-add-minute", "Add event time (1 min)", &D::AddEventTime);
    items.push_back(RouletteSwitch<D>(Doubler, "liveops-doubler-force-tutorial", "Force tutorial",
                                      &Registry::GetDoublerRouletteManager, &D::DbgForceTutorial));
    items.push_back(Status(Doubler, "doubler", &Registry::GetDoublerRouletteStatusLabel));
    return items;
}

// Works like the doubler list, but here the two switches come first and lead the section.
BrskDeveloperMenuItems PremiumRouletteItems() {
    BrskDeveloperMenuItems items;
    using P = PremiumRouletteEventManager;
    const auto premium = [&](std::string id, const std::string& title, void (P::*step)()) {
        items.push_back(
            RouletteAction<P>(Premium, std::move(id), title, &Registry::DebugInvokeOnPremiumRoulette, step));
    };
    items.push_back(RouletteSwitch<P>(Premium, "liveops-premium-force-free-spin", "Force free spin",
                                      &Registry::GetPremiumRouletteManager, &P::DbgForceFreeSpin));
    items.push_back(RouletteSwitch<P>(Premium, "liveops-premium-force-tutorial", "Force tutorial",
                                      &Registry::GetPremiumRouletteManager, &P::DbgForceTutorial));
    premium("liveops-premium-force-enable", "Force enable test event", &P::ForceEnableTestEvent);
    items.push_back(TimeLeft(Premium, "premium", &Registry::GetPremiumRouletteTimeLeftLabel));
    premium("liveops-premium-open-reward", "Open character reward dialog", &P::OpenCharacterRewardDialog);
    premium("liveops-premium-end-now", "End event now", &P::EndEvent);
    premium("liveops-premium-end-10", "End event in 10 seconds", &P::EndEventIn10);
    items.push_back(Status(Premium, "premium", &Registry::GetPremiumRouletteStatusLabel));
    return items;
}

// Kept apart from the items because a part supplies its choices through a separate function. The
// values run from 0 for Character to 6 for Max, and the controller's slider getter and setter must
// use the same numbering.
BrskDeveloperMenuItems RouletteProgressionChoices() {
    using R = RouletteProgressionDebugController;
    return {
        Roulette.Choice(
            "liveops-roulette-config", "Configuration",
            // Two to a row, where the longest name reads whole.
            FromNames({"Character", "CharacterNoFallback", "FreeVault", "DiamondVault", "LuckyCards", "Min", "Max"}), 2,
            0, &R::DebugConfigurationSlider, &R::SetDebugConfigurationSlider),
    };
}

// Actions go through the section constant, while the two labels need its Name passed by hand to
// land in the same section.
BrskDeveloperMenuItems RouletteProgressionItems() {
    BrskDeveloperMenuItems items;
    using R = RouletteProgressionDebugController;
    items.push_back(Roulette.Action("liveops-roulette-activate", "Activate", &R::Activate));
    items.push_back(TimeLeft(Roulette.Name, "roulette", &Registry::GetRouletteProgressionTimeLeftLabel));
    items.push_back(Roulette.Action("liveops-roulette-deactivate", "Deactivate", &R::Deactivate));
    items.push_back(Roulette.Action("liveops-roulette-unlock-next", "Unlock Next Section", &R::UnlockNextSection));
    items.push_back(Status(Roulette.Name, "roulette", &Registry::GetRouletteProgressionStatusLabel));
    return items;
}

BrskDeveloperMenuItems TransportItems() {
    BrskDeveloperMenuItems items;
    using T = TransportMetaCollectionDebugController;
    items.push_back(Transport.Action("liveops-transport-set-mock", "Set Mock Config", &T::SetMockConfig));
    // Its operation does nothing at all, so the press must not pass for one that worked.
    items.push_back(Item::BlockedAction("liveops-transport-unlock-all", "Unlock All Transports",
                                        "Not available in this build", Transport.Name));
    items.push_back(Transport.Action("liveops-transport-deactivate", "Deactivate", &T::Deactivate));
    items.push_back(Status(Transport.Name, "transport", &Registry::GetTransportMetaCollectionStatusLabel));
    return items;
}

/// The chapter's own parts, among those of the events that their joins add: the roulettes' events after the token
/// event, the roulette's progression and the rides last.
std::vector<BrskDeveloperMenuSection> OwnParts() {
    // Orders 20 and 21 keep the two events adjacent, and 90 and 91 leave a wide gap before the
    // closing parts. Three parts have a null choice builder; the roulette progression alone fills
    // both.
    constexpr auto Chapter = BrskDeveloperMenuChapterId::LiveOps;
    return {{Chapter, 20, nullptr, &DoublerRouletteItems, Doubler},
            {Chapter, 21, nullptr, &PremiumRouletteItems, Premium},
            {Chapter, 90, &RouletteProgressionChoices, &RouletteProgressionItems, Roulette.Name},
            {Chapter, 91, nullptr, &TransportItems, Transport.Name}};
}

const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::LiveOps, &Registry::BuildLiveOpsItems);

} // namespace

// OwnParts is passed here, in the section order and in the items alike, so the three views cannot
// disagree about the parts defined here.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildLiveOpsChoiceItems() {
    return BrskDeveloperMenuSections::Joined().ChoicesOf(BrskDeveloperMenuChapterId::LiveOps, OwnParts());
}

// Lists the named parts in the order PartsOf returns them.
std::vector<std::string> BrskDeveloperMenuRegistry::GetLiveOpsSectionOrder() {
    std::vector<std::string> order;
    for (const BrskDeveloperMenuSection& part :
         BrskDeveloperMenuSections::Joined().PartsOf(BrskDeveloperMenuChapterId::LiveOps, OwnParts()))
        if (part.Name) order.emplace_back(part.Name);
    // Added after the loop so that "Pending" comes last, whatever parts have joined; it is present
    // even when no part has a name.
    order.emplace_back("Pending");
    return order;
}

// Leaves the choices out; those are obtained separately through BuildLiveOpsChoiceItems.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildLiveOpsItems() {
    return BuildChapterItems(
        BrskDeveloperMenuSections::Joined().ItemsOf(BrskDeveloperMenuChapterId::LiveOps, OwnParts()));
}

} // namespace Korvalen::Brisklane
