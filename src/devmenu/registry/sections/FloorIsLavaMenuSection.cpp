/*
 * Supplies two menu sections for Floor Is Lava: the event itself in the LiveOps chapter and the
 * token cheats in the Progression chapter. The event section has a part with the manager, the
 * currency manager and a controller made from both, which its items reach through Floor. The token
 * section needs no part, because its actions go to the currency manager through the registry. The
 * registry's check on the Lava Pass offer is defined here too, since it needs this file's manager
 * lookup.
 */
#include "data/events/FloorIsLavaConfig.h"
#include "devmenu/debug/controllers/FloorIsLavaDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/Services.h"
#include "player/currency/BrskCurrencyManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

/// What the section acts on, from the game.
struct FloorIsLavaMenuPart : BrskDeveloperMenuPart {
    Dep<FloorIsLavaManager> Manager;
    Dep<BrskCurrencyManager> CurrencyManager;
    std::unique_ptr<FloorIsLavaDebugController> Controller;

    explicit FloorIsLavaMenuPart(const Services& services)
        : Manager(services.Find<FloorIsLavaManager>()), CurrencyManager(services.Find<BrskCurrencyManager>()) {}

    void CreateDebugController() override {
        // Both managers are passed by reference, so both must exist. With either missing the
        // controller stays empty, while the labels still work from the event manager alone.
        if (Manager && CurrencyManager)
            Controller = std::make_unique<FloorIsLavaDebugController>(*CurrencyManager, *Manager);
    }
};

/// The game's manager, or none without a game.
FloorIsLavaManager* Manager() {
    FloorIsLavaMenuPart* part = LiveOpsItems::Own<FloorIsLavaMenuPart>();
    return part ? part->Manager.Get() : nullptr;
}

FloorIsLavaDebugController* GetFloorIsLavaDebugController() {
    FloorIsLavaMenuPart* part = Own<FloorIsLavaMenuPart>();
    // The controller belongs to the part, so this pointer is valid only until the part is
    // destroyed or makes a new one.
    return part ? part->Controller.get() : nullptr;
}

void DebugInvokeOnFloorIsLavaDebug(const std::string& label,
                                   const std::function<void(FloorIsLavaDebugController&)>& action) {
    Registry::DebugInvokeOn(GetFloorIsLavaDebugController(), label, action);
}

const Section<FloorIsLavaDebugController> Floor{"Floor Is Lava", &GetFloorIsLavaDebugController,
                                                &DebugInvokeOnFloorIsLavaDebug};

FloorIsLavaConfig* ActiveFloorIsLava() {
    FloorIsLavaManager* manager = Manager();
    // Stops at the first failing test, so the config and the enabled state are never asked of a
    // missing manager.
    if (!manager || !manager->FloorIsLavaConfig() || !manager->Enabled()) return nullptr;
    return manager->FloorIsLavaConfig().get();
}

std::string GetFloorIsLavaStatusLabel() {
    const FloorIsLavaConfig* config = ActiveFloorIsLava();
    if (!config) return "Inactive";
    // Not null here, because the config above came from the same lookup.
    const FloorIsLavaManager* manager = Manager();
    const auto last = manager->LastUnlockedMilestone();
    const std::string lastText = last ? std::to_string(last->RequiredTokens) : "-";
    // Milestones are linked through NextMilestone, and the last one has no successor. If the
    // latest unlocked milestone needs 100 tokens and its successor 250, the label reads "Last: 100
    // | Next: 250"; at the end of the chain it reads "Next: -". With nothing unlocked both show
    // "-", and testing last first keeps the null from being followed.
    const std::string nextText =
        last && last->NextMilestone ? std::to_string(last->NextMilestone->RequiredTokens) : "-";
    return fmt::format("Hash: {} | Tokens: {} | Last: {} | Next: {}", config->Hash, manager->GetCurrentTokensAmount(),
                       lastText, nextText);
}

std::string GetFloorIsLavaTimeLeftLabel() {
    const FloorIsLavaConfig* config = ActiveFloorIsLava();
    // Goes through the same active test as the status label, so both turn "Inactive" together.
    return config ? Registry::FormatTimeLeft(config->EndTime) : "Inactive";
}

bool IsActive() {
    FloorIsLavaManager* manager = Manager();
    return manager && manager->Enabled();
}

BrskDeveloperMenuItems Choices() {
    using F = FloorIsLavaDebugController;
    // The options carry the difficulties 2 and 3 themselves as values, not positions in the list,
    // so the setter receives the number that the title shows.
    return {
        Floor.Choice("liveops-floor-start-difficulty", "Starting Run Difficulty", {{"2", 2}, {"3", 3}}, 2, 2,
                     &F::RunStartDifficultySlider, &F::SetRunStartDifficultySlider),
    };
}

BrskDeveloperMenuItems Items() {
    BrskDeveloperMenuItems items;
    using F = FloorIsLavaDebugController;
    // This switch and the difficulty choice are separate settings on the controller: one says
    // whether to override, the other to what.
    items.push_back(Floor.Switch(
        "liveops-floor-override-start", "Override Starting Run Difficulty",
        [](F& f) { return f.OverrideRunStartDifficulty(); }, [](F& f, bool v) { f.SetOverrideRunStartDifficulty(v); }));
    items.push_back(Floor.Switch(
        "liveops-floor-infinite-attempts", "Enable Infinite Free Character Attempts",
        [](F& f) { return f.InfiniteFreeCharacterAttempts(); },
        [](F& f, bool v) { f.SetInfiniteFreeCharacterAttempts(v); }));
    items.push_back(Floor.Action("liveops-floor-activate-1", "Activate Lava Escape 1", &F::ActivateLavaEscape1));
    items.push_back(Floor.Action("liveops-floor-activate-2", "Activate Lava Escape 2", &F::ActivateLavaEscape2));
    items.push_back(Floor.Action("liveops-floor-activate-relic", "Activate Relic Rush", &F::ActivateRelicRush));
    items.push_back(Floor.Action("liveops-floor-activate-relic-2", "Activate Relic Rush 2", &F::ActivateRelicRush2));
    items.push_back(TimeLeft(Floor.Name, "floor", &GetFloorIsLavaTimeLeftLabel));
    items.push_back(Floor.Action("liveops-floor-deactivate", "Deactivate", &F::Deactivate));
    items.push_back(
        Floor.Action("liveops-floor-almost-next", "Almost Unlock Next Milestone", &F::AlmostUnlockNextMilestone));
    items.push_back(Floor.Action("liveops-floor-next", "Unlock Next Milestone", &F::UnlockNextMilestone));
    items.push_back(Floor.Action("liveops-floor-five", "Unlock 5 Milestones", &F::UnlockFiveMilestones));
    items.push_back(Floor.Action("liveops-floor-ten", "Unlock 10 Milestones", &F::UnlockTenMilestones));
    items.push_back(Floor.Action("liveops-floor-all", "Unlock All Milestones", &F::UnlockAllMilestones));
    // The token actions here go through the event's controller, unlike those in TokenItems, which
    // go straight to the currency manager and so don't need it.
    items.push_back(Floor.Action("liveops-floor-plus-1", "+1 Lava Token", &F::AddOneLavaToken));
    items.push_back(Floor.Action("liveops-floor-plus-100", "+100 Lava Tokens", &F::AddHundredLavaTokens));
    items.push_back(Floor.Action("liveops-floor-plus-500", "+500 Lava Tokens", &F::AddFiveHundredLavaTokens));
    items.push_back(Floor.Action("liveops-floor-plus-1000", "+1000 Lava Tokens", &F::AddOneThousandLavaTokens));
    items.push_back(Floor.Action("liveops-floor-delete-cache", "Delete Cached Data", &F::DeleteCachedData));
    items.push_back(
        Floor.Action("liveops-floor-reset-attempts", "Reset Free Character Attempts", &F::ResetFreeCharacterAttempts));
    items.push_back(Floor.Action("liveops-floor-reset-popup", "Reset New Event Pop Up", &F::ResetNewEventPopUp));
    items.push_back(Status(Floor.Name, "floor", &GetFloorIsLavaStatusLabel));

    return items;
}

/// The Progression chapter's cheats on the event's tokens.
BrskDeveloperMenuItems TokenItems() {
    // Plain character pointers keep the row a literal type, so the table can be constexpr and
    // needs no construction at run time.
    struct AmountRow {
        const char* Id;
        const char* Title;
        int Amount;
    };
    // Negative amounts take tokens away and positive ones add them. The zero row passes through
    // the same call as the others, so 0 must not be filtered out as having no effect.
    static constexpr AmountRow Rows[] = {
        {"progression-currency-minus-1k-floor-lava-tkn", "-1K Floor Is Lava Tokens", -1000},
        {"progression-currency-zero-floor-lava-tkn", "Set Floor Is Lava Tokens To 0", 0},
        {"progression-currency-plus-10-floor-lava-tkn", "+10 Floor Is Lava Tokens", 10},
        {"progression-currency-plus-100-floor-lava-tkn", "+100 Floor Is Lava Tokens", 100},
        {"progression-currency-plus-1k-floor-lava-tkn", "+1K Floor Is Lava Tokens", 1000},
    };
    BrskDeveloperMenuItems items;
    for (const AmountRow& row : Rows) {
        // Copied out of the row because the action keeps its own label and amount and runs long
        // after the loop has ended.
        const std::string label = row.Title;
        const int amount = row.Amount;
        items.push_back(BrskDeveloperMenuItemDefinition::Action(
            row.Id, row.Title,
            [label, amount] {
                // The currency manager is found when the action runs. For the "+1K Floor Is Lava
                // Tokens" row the call passes 1000 with the lava token's currency id.
                BrskDeveloperMenuRegistry::DebugInvokeOnCurrency(label, [amount](BrskCurrencyManager& currency) {
                    currency.CurrencyDebug(BrskCurrencyManager::FloorIsLavaTokenCurrencyId, amount, true);
                });
            },
            "Live Ops Tokens"));
    }
    return items;
}

} // namespace

std::string BrskDeveloperMenuRegistry::GetLavaPassOfferBlockedReason() {
    // The checks run from the widest need to the narrowest, and the first one that fails gives the
    // reason. With a manager and a theme config but no second reward on the end milestone, the
    // answer is "Reward data unavailable".
    const FloorIsLavaManager* lava = Manager();
    if (!lava) return "Unavailable";
    if (!lava->FloorIsLavaThemeConfig()) return "Theme config unavailable";
    // Only the end milestone is examined, so missing rewards on earlier milestones don't block the
    // offer. It is null-checked before its reward is read.
    const auto end = lava->EndMilestone();
    return end && end->SecondReward ? "" : "Reward data unavailable";
}

BrskDeveloperMenuSection FloorIsLavaTokensMenuSection() {
    // MakePart is left unset, so CreateParts skips this section; the event's part comes from the
    // section below and isn't made twice.
    return {.Chapter = BrskDeveloperMenuChapterId::Progression, .Order = 10, .Choices = nullptr, .Items = &TokenItems};
}

BrskDeveloperMenuSection FloorIsLavaMenuSection() {
    // The order value 60 puts this ten after Extraction Mode's 50 within the chapter.
    return {BrskDeveloperMenuChapterId::LiveOps,         60, &Choices, &Items, "Floor Is Lava", &IsActive,
            &LiveOpsItems::MakePart<FloorIsLavaMenuPart>};
}

} // namespace Korvalen::Brisklane
