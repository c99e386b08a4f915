/*
 * Turns the present state of the live events and of the popup scheduler into short texts, and
 * answers whether a section, given by its name, is active. The label methods look their manager up
 * afresh on each call and keep nothing between calls, so a manager that is gone shows as
 * "Unavailable" or "Inactive" on the next read. The two roulette time labels share one template,
 * and the three popup labels share one lookup of the scheduler. FormatTimeLeft stands apart: it
 * works from an end time alone.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"

#include "data/collection/TransportData.h"
#include "data/rewards/RouletteProgression.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "engine/core/time/Countdown.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "meta/shop/roulette/RouletteProgressionManager.h"
#include "promo/popups/MasterPopupManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

// Folds two possible gaps into one null: no popup manager, or a popup manager that holds no
// scheduler. Callers therefore need a single test before they read.
Enterprise::MasterPopupManager* Scheduler() {
    BrskMasterPopupManager* popups = Registry::GetMasterPopupManager();
    return popups ? popups->GetMasterPopupManagerForDebugPurposes().Get() : nullptr;
}

// The template lets two unrelated manager classes share one rule, as long as both have IsActive
// and EventTimeLeft. A missing manager and an idle event give the same "Inactive", unlike the
// status labels, which report a missing manager as "Unavailable".
template <class Roulette>
std::string RouletteTimeLeft(Roulette* manager) {
    return manager && manager->IsActive() ? manager->EventTimeLeft().ToString() : "Inactive";
}

} // namespace

// Joined sections are asked first, then the four names known here; an unknown name gives false.
// The names must match exactly, so a renamed section has to be renamed here too.
bool BrskDeveloperMenuRegistry::IsLiveOpsSectionActive(const std::string& section) {
    for (const BrskDeveloperMenuSection& joined :
         BrskDeveloperMenuSections::Joined().Of(BrskDeveloperMenuChapterId::LiveOps))
        if (joined.IsActive && joined.Name && joined.Name == section) return joined.IsActive();
    // The null test comes first and short-circuits, so the small lambdas below can take their
    // manager by reference.
    const auto test = [](auto* manager, auto&& active) { return manager && active(*manager); };
    if (section == "Doubler Roulette Event")
        return test(Held(&BrskDeveloperMenuTargets::DoublerRouletteEventManager),
                    [](DoublerRouletteEventManager& m) { return m.IsActive(); });
    if (section == "Premium Roulette Event")
        return test(Held(&BrskDeveloperMenuTargets::PremiumRouletteEventManager),
                    [](PremiumRouletteEventManager& m) { return m.IsActive(); });
    if (section == "Roulette Progression")
        return test(Held(&BrskDeveloperMenuTargets::RouletteProgressionManager),
                    [](RouletteProgressionManager& m) { return m.Enabled(); });
    if (section == "Transport Meta Collection")
        return test(Held(&BrskDeveloperMenuTargets::TransportMetaCollectionManager),
                    [](TransportMetaCollectionManager& m) { return m.IsEntryPointUnlocked(); });
    return false;
}

// Takes an end time, not a duration.
std::string BrskDeveloperMenuRegistry::FormatTimeLeft(EventTime endTime) {
    const TimeSpan left = Engine::Countdown::Until(endTime);
    // An end that is exactly now counts as expired, because the comparison includes zero.
    if (left <= TimeSpan()) return "Expired";
    // From one full day on, the pattern drops the seconds and leads with days. Two days and three
    // hours left takes the day pattern; 23 hours left has Days() at 0 and takes the one with
    // seconds.
    return left.ToString(left.Days() >= 1 ? "d'd' hh'h' mm'm'" : "hh'h' mm'm' ss's'");
}

// The time left is printed even while the event is not active, so read it together with the Active
// part.
std::string BrskDeveloperMenuRegistry::GetDoublerRouletteStatusLabel() {
    DoublerRouletteEventManager* manager = GetDoublerRouletteManager();
    if (!manager) return "Unavailable";
    return fmt::format("Active: {} | Intro: {} | Time Left: {}", TrueOrFalse(manager->IsActive()),
                       TrueOrFalse(manager->ShowIntro()), manager->EventTimeLeft().ToString());
}

std::string BrskDeveloperMenuRegistry::GetDoublerRouletteTimeLeftLabel() {
    return RouletteTimeLeft(GetDoublerRouletteManager());
}

std::string BrskDeveloperMenuRegistry::GetPremiumRouletteStatusLabel() {
    PremiumRouletteEventManager* manager = GetPremiumRouletteManager();
    if (!manager) return "Unavailable";
    return fmt::format("Active: {} | Intro: {} | Free Spin: {} | Time Left: {}", TrueOrFalse(manager->IsActive()),
                       TrueOrFalse(manager->ShowIntro()), TrueOrFalse(manager->FreeSpin()),
                       manager->EventTimeLeft().ToString());
}

std::string BrskDeveloperMenuRegistry::GetPremiumRouletteTimeLeftLabel() {
    return RouletteTimeLeft(GetPremiumRouletteManager());
}

std::string BrskDeveloperMenuRegistry::GetRouletteProgressionStatusLabel() {
    const RouletteProgressionManager* manager = Held(&BrskDeveloperMenuTargets::RouletteProgressionManager);
    // The order matters: the manager is tested before its Configuration, and both before Enabled,
    // so the ToString call below has an object to work on.
    if (!manager || !manager->Configuration || !manager->Enabled()) return "Inactive";
    return fmt::format("Iteration: {} | Last Unlocked: {} | Config: {}", manager->Iteration(),
                       manager->LastUnlockedSectionPosition(), manager->Configuration->ToString());
}

// Answers with a state word and not a duration, under the same three conditions as the status
// label, so the two agree on when the progression counts as inactive.
std::string BrskDeveloperMenuRegistry::GetRouletteProgressionTimeLeftLabel() {
    const RouletteProgressionManager* manager = Held(&BrskDeveloperMenuTargets::RouletteProgressionManager);
    return manager && manager->Configuration && manager->Enabled() ? "Active" : "Inactive";
}

std::string BrskDeveloperMenuRegistry::GetTransportMetaCollectionStatusLabel() {
    const TransportMetaCollectionManager* manager = Held(&BrskDeveloperMenuTargets::TransportMetaCollectionManager);
    // Without a Config there is no Hash to print, so that case is reported like a missing manager.
    if (!manager || !manager->Config()) return "Inactive";
    return fmt::format("Hash: {} | Entry Point: {} | Unlocks: {}", manager->Config()->Hash,
                       TrueOrFalse(manager->IsEntryPointUnlocked()), manager->NumberOfTransportUnlocks());
}

// Gives one of three texts: "True", "False" or, without a scheduler, "Unavailable".
std::string BrskDeveloperMenuRegistry::GetMasterPopupOpenedLabel() {
    const Enterprise::MasterPopupManager* scheduler = Scheduler();
    return scheduler ? TrueOrFalse(scheduler->IsPopupOpened()) : "Unavailable";
}

std::string BrskDeveloperMenuRegistry::GetMasterPopupGlobalCooldownLabel() {
    const Enterprise::MasterPopupManager* scheduler = Scheduler();
    return scheduler ? scheduler->DebugGetGlobalCooldownBetweenPopups() : "Unavailable";
}

std::string BrskDeveloperMenuRegistry::GetMasterPopupRemainingCooldownLabel() {
    const Enterprise::MasterPopupManager* scheduler = Scheduler();
    // The remaining cooldown goes through fmt to become text, while the global cooldown above is
    // returned as the scheduler gives it.
    return scheduler ? fmt::format("{}", scheduler->DebugGetRemainingGlobalCooldown()) : "Unavailable";
}

} // namespace Korvalen::Brisklane
