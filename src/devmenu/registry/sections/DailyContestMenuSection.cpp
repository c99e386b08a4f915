/*
 * Supplies the Daily Contest section of the Competition chapter. It has no debug controller: its
 * part is the shared ManagerPart, and the actions call the contest manager directly. Labels look
 * the manager up whenever they are read and show a fallback text when there is none. Actions go
 * through DebugInvokeOnDailyContest, and those that ask for a mode first step through the offers
 * until that mode is ready, then enable it.
 */
#include "data/modes/DailyContest.h"
#include "data/run/RunnerMode.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "engine/core/Enum.h"
#include "modes/contest/DailyContestManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;

constexpr const char* Contest = "Daily Contest";
// Two seconds, written as ticks so that it can be a compile-time constant. Every enable action
// here passes this same delay.
constexpr TimeSpan EnableDelay = TimeSpan::FromTicks(2 * TimeSpan::TicksPerSecond);

/// The game's manager, or none without a game.
DailyContestManager* GetDailyContestManager() {
    return LiveOpsItems::OwnManager<DailyContestManager>();
}

void DebugInvokeOnDailyContest(const std::string& label, const std::function<void(DailyContestManager&)>& action) {
    Registry::DebugInvokeOn(GetDailyContestManager(), label, action);
}

// Builds a yes/no label from one of the manager's const tests, so a new test needs only its id,
// title and member pointer.
Item::Pointer ContestYesNo(std::string id, std::string title, bool (DailyContestManager::*test)() const) {
    return Item::Label(
        std::move(id), std::move(title),
        [test] {
            // Looked up inside the lambda because the label outlives this call and the manager may
            // come or go in between. Without a manager the answer is "No", the same as for a
            // failed test.
            const DailyContestManager* manager = GetDailyContestManager();
            return manager && (manager->*test)() ? "Yes" : "No";
        },
        Contest);
}

std::string GetDailyContestReadyOfferLabel() {
    const DailyContestManager* manager = GetDailyContestManager();
    // Kept in a local so that the null check and both reads below see the same offer, even if the
    // manager moves on to another.
    const auto offer = manager ? manager->ReadyOffer() : nullptr;
    if (!offer) return "Unavailable";
    return fmt::format("{} | Enabled: {}", Engine::EnumName(offer->RunnerMode), offer->Enabled() ? "True" : "False");
}

std::string GetDailyContestCurrentOfferLabel() {
    const DailyContestManager* manager = GetDailyContestManager();
    const auto offer = manager ? manager->CurrentOffer() : nullptr;
    if (!offer) return "Unavailable";
    // A used survival offer reads as the mode's name followed by "| Used: True".
    return fmt::format("{} | Used: {}", Engine::EnumName(offer->RunnerMode), offer->Used() ? "True" : "False");
}

void EnableDailyContestOffer() {
    DebugInvokeOnDailyContest("Enable", [](DailyContestManager& manager) { manager.EnableOffer(EnableDelay); });
}

void EnableDailyContestOfferWithMode(DailyContestManager& manager, RunnerMode mode) {
    // New offers alternate between the two modes, so two activations always reach the one asked for; the bound only
    // guards against a contest that keeps offering the same mode.
    for (int activations = 0; activations < 4; ++activations) {
        // Fetched anew on each pass, since activating an offer changes which one is ready.
        const auto offer = manager.ReadyOffer();
        // Tested before activating, so an offer already in the wanted mode is not skipped. Asking
        // for TimeTrial while Survival is ready activates once, and the second pass stops as soon
        // as TimeTrial is ready. With no ready offer the loop ends at once.
        if (!offer || offer->RunnerMode == mode) break;
        manager.ActivateNextOffer();
    }
    // Runs however the loop ended, so after four activations without a match it is still called.
    manager.EnableOffer(EnableDelay);
}

void EnableDailyContestSurvivalOffer() {
    DebugInvokeOnDailyContest("Enable Survival", [](DailyContestManager& manager) {
        EnableDailyContestOfferWithMode(manager, RunnerMode::Survival);
    });
}

void EnableDailyContestTimeTrialOffer() {
    DebugInvokeOnDailyContest("Enable Time Trial", [](DailyContestManager& manager) {
        // The flag is read when the action runs, not when the menu is built. While Always Survival
        // is on, the action leaves the offers as they are.
        if (!DailyContestDebugPanel::AlwaysSurvival()) EnableDailyContestOfferWithMode(manager, RunnerMode::TimeTrial);
    });
}

BrskDeveloperMenuItems Items() {
    // The Always Survival toggle reads and writes a static flag, so it works even without a
    // contest manager. The other entries depend on the manager.
    return {
        Item::Toggle(
            "competition-daily-contest-always-survival", "Always Survival",
            [] { return DailyContestDebugPanel::AlwaysSurvival(); },
            [](bool value) { DailyContestDebugPanel::AlwaysSurvival() = value; }, Contest),
        ContestYesNo("competition-daily-contest-can-show-button", "Can Show Button",
                     &DailyContestManager::CanShowDailyContestButton),
        ContestYesNo("competition-daily-contest-can-show-button-current-yard", "Can Show Button On Current Yard",
                     &DailyContestManager::CanShowDailyContestButtonOnCurrentYard),
        Item::Label("competition-daily-contest-ready-offer", "Ready Offer", &GetDailyContestReadyOfferLabel, Contest,
                    true),
        Item::Label("competition-daily-contest-current-offer", "Current Offer", &GetDailyContestCurrentOfferLabel,
                    Contest, true),
        Item::Action("competition-daily-contest-enable", "Enable", &EnableDailyContestOffer, Contest),
        Item::Action("competition-daily-contest-enable-survival", "Enable Survival", &EnableDailyContestSurvivalOffer,
                     Contest),
        Item::Action("competition-daily-contest-enable-time-trial", "Enable Time Trial",
                     &EnableDailyContestTimeTrialOffer, Contest),
    };
}

} // namespace

BrskDeveloperMenuSection DailyContestMenuSection() {
    // Designated initialisers let the fields not named here keep their defaults, among them the
    // title and the active test that the LiveOps sections pass by position.
    return {.Chapter = BrskDeveloperMenuChapterId::Competition,
            .Order = 30,
            .Choices = nullptr,
            .Items = &Items,
            .MakePart = &LiveOpsItems::MakePart<LiveOpsItems::ManagerPart<DailyContestManager>>};
}

} // namespace Korvalen::Brisklane
