#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "data/modes/DailyContest.h"
#include "data/modes/PlayerRanking.h"
#include "data/run/RunnerMode.h"
#include "engine/core/Enum.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/WeeklyRacingManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;

constexpr const char* Weekly = "Weekly Racing";
constexpr const char* Multiplayer = "Multiplayer";
constexpr const char* Contest = "Daily Contest";

Item::Pointer WeeklyAction(std::string id, const std::string& title, void (WeeklyRacingManager::*step)()) {
    return Item::Action(
        std::move(id), title,
        [title, step] {
            Registry::DebugInvokeOnWeeklyRacing(title, [step](WeeklyRacingManager& weekly) { (weekly.*step)(); });
        },
        Weekly);
}

Item::Pointer MultiplayerLabel(std::string id, std::string title,
                               std::function<std::string(const MultiplayerManager&)> read) {
    return Item::Label(
        std::move(id), std::move(title),
        [read = std::move(read)] {
            const MultiplayerManager* manager = Registry::GetMultiplayerManager();
            return manager ? read(*manager) : "Unavailable";
        },
        Multiplayer);
}

Item::Pointer ContestYesNo(std::string id, std::string title, bool (DailyContestManager::*test)() const) {
    return Item::Label(
        std::move(id), std::move(title),
        [test] {
            const DailyContestManager* manager = Registry::GetDailyContestManager();
            return manager && (manager->*test)() ? "Yes" : "No";
        },
        Contest);
}

constexpr TimeSpan EnableDelay = TimeSpan::FromTicks(2 * TimeSpan::TicksPerSecond);

const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::Competition,
                                              &Registry::BuildCompetitionItems);

} // namespace

std::string BrskDeveloperMenuRegistry::GetDailyContestReadyOfferLabel() {
    const DailyContestManager* manager = GetDailyContestManager();
    const auto offer = manager ? manager->ReadyOffer() : nullptr;
    if (!offer) return "Unavailable";
    return fmt::format("{} | Enabled: {}", Engine::EnumName(offer->RunnerMode), offer->Enabled() ? "True" : "False");
}

std::string BrskDeveloperMenuRegistry::GetDailyContestCurrentOfferLabel() {
    const DailyContestManager* manager = GetDailyContestManager();
    const auto offer = manager ? manager->CurrentOffer() : nullptr;
    if (!offer) return "Unavailable";
    return fmt::format("{} | Used: {}", Engine::EnumName(offer->RunnerMode), offer->Used() ? "True" : "False");
}

void BrskDeveloperMenuRegistry::EnableDailyContestOffer() {
    DebugInvokeOnDailyContest("Enable", [](DailyContestManager& manager) { manager.EnableOffer(EnableDelay); });
}

void BrskDeveloperMenuRegistry::EnableDailyContestSurvivalOffer() {
    DebugInvokeOnDailyContest("Enable Survival", [](DailyContestManager& manager) {
        EnableDailyContestOfferWithMode(manager, RunnerMode::Survival);
    });
}

void BrskDeveloperMenuRegistry::EnableDailyContestTimeTrialOffer() {
    DebugInvokeOnDailyContest("Enable Time Trial", [](DailyContestManager& manager) {
        if (!DailyContestDebugPanel::AlwaysSurvival()) EnableDailyContestOfferWithMode(manager, RunnerMode::TimeTrial);
    });
}

void BrskDeveloperMenuRegistry::EnableDailyContestOfferWithMode(DailyContestManager& manager, RunnerMode mode) {
    // New offers alternate between the two modes, so two activations always reach the one asked for; the bound only
    // guards against a contest that keeps offering the same mode.
    for (int activations = 0; activations < 4; ++activations) {
        const auto offer = manager.ReadyOffer();
        if (!offer || offer->RunnerMode == mode) break;
        manager.ActivateNextOffer();
    }
    manager.EnableOffer(EnableDelay);
}

BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildCompetitionItems() {
    using Weekly = WeeklyRacingManager;
    BrskDeveloperMenuItems items{
        WeeklyAction("competition-weekly-show-reward-screen", "Show Reward Screen", &Weekly::DbgShowRewardScreen),
        WeeklyAction("competition-weekly-end-current-tournament", "End Current Tournament",
                     &Weekly::DbgEndCurrentTournament),
        WeeklyAction("competition-weekly-claim-fake-reward-on-be", "Claim Fake Reward On BE",
                     &Weekly::DbgClaimFakeRewardOnBackend),
        Item::Toggle(
            "competition-multiplayer-can-record-debug", "Can Record Debug",
            [] {
                const MultiplayerManager* manager = GetMultiplayerManager();
                return manager && manager->CanRecordDebug;
            },
            [](bool value) {
                if (MultiplayerManager* manager = GetMultiplayerManager()) manager->CanRecordDebug = value;
            },
            Multiplayer),
        MultiplayerLabel("competition-multiplayer-status-current-yard", "Status On Current Yard",
                         [](const MultiplayerManager& manager) {
                             return Engine::EnumName(manager.StatusOfMultiplayerButtonOnCurrentYard());
                         }),
        MultiplayerLabel(
            "competition-multiplayer-status", "Status",
            [](const MultiplayerManager& manager) { return Engine::EnumName(manager.StatusOfMultiplayerButton()); }),
        MultiplayerLabel("competition-multiplayer-runs-left", "Runs Left To Show",
                         [](const MultiplayerManager& manager) {
                             return std::to_string(manager.NumberOfRunsLeftToShowMultiplayer());
                         }),
        MultiplayerLabel(
            "competition-multiplayer-tutorial-state", "Tutorial State",
            [](const MultiplayerManager& manager) { return Engine::EnumName(manager.MultiplayerTutorialState()); }),
        Item::Label(
            "competition-multiplayer-singleplayer-button", "Can Show Singleplayer Button",
            [] {
                const MultiplayerManager* manager = GetMultiplayerManager();
                return manager && manager->CanShowSingleplayerButtonOnCurrentYard() ? "Yes" : "No";
            },
            Multiplayer),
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
    return BuildChapterItems(items);
}

} // namespace Korvalen::Brisklane
