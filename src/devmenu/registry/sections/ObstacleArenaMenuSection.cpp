/*
 * Fills two developer menu sections for the obstacle arena: one in LiveOps that drives a debug
 * controller, and one in Progression that changes ticket counts through the currency manager. The
 * LiveOps part finds its managers in the services when it is constructed and makes the controller
 * later, in CreateDebugController. Items look the controller up at the moment they are used, so
 * finding none is an ordinary case. The `Arena` object ties the section name, the controller
 * getter and the invoke helper together, which leaves the item builders to give little more than
 * an id, a title and a controller member. The ticket items do not use the part at all.
 */
#include "data/modes/ObstacleArenaConfiguration.h"
#include "devmenu/debug/controllers/ObstacleArenaDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "flow/Services.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

namespace {

using namespace LiveOpsItems;

/// The characters that the arena's final rewards give.
std::vector<std::string> RewardCharacters(const GlobalObstacleArenaConfig* config) {
    std::vector<std::string> ids;
    // A null config yields an empty list, so CreateDebugController can pass the manager's config
    // on without a check.
    if (!config) return ids;
    // Other reward types are skipped, order is kept and duplicates stay: "character" A, another
    // type, then "character" A again gives {A, A}.
    for (const ObstacleArenaRewardConfiguration& reward : config->FinalRewards)
        if (reward.Type == "character") ids.push_back(reward.Value);
    return ids;
}

/// What the section acts on, from the game.
struct ObstacleArenaMenuPart : BrskDeveloperMenuPart {
    Dep<ObstacleArenaManager> Manager;
    // The type is written with its namespace because the member takes the type's own name, which
    // would otherwise change meaning within the struct.
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    // Declared last, so it is destroyed first, ahead of the handles to the managers that were
    // passed to it.
    std::unique_ptr<ObstacleArenaDebugController> Controller;

    explicit ObstacleArenaMenuPart(const Services& services)
        : Manager(services.Find<ObstacleArenaManager>()),
          CharacterManager(services.Find<Brisklane::CharacterManager>()),
          GameStateManager(services.Find<BrskGameStateManager>()),
          RunnerManager(services.Find<Brisklane::RunnerManager>()) {}

    void CreateDebugController() override {
        // The arena and character managers go in by reference, so both must exist. The game state
        // and runner managers go in as pointers and do not hold the controller back. If a required
        // one is missing, Controller stays empty and the items find none.
        if (Manager && CharacterManager)
            Controller = std::make_unique<ObstacleArenaDebugController>(
                *Manager, *CharacterManager, RewardCharacters(Manager->GlobalObstacleArenaConfig.Get()),
                GameStateManager.Get(), RunnerManager.Get());
    }
};

/// The game's manager, or none without a game.
ObstacleArenaManager* Manager() {
    ObstacleArenaMenuPart* part = LiveOpsItems::Own<ObstacleArenaMenuPart>();
    return part ? part->Manager.Get() : nullptr;
}

// Null has two causes: the section has no part, or its part has no controller, either because
// CreateDebugController has not run or because it lacked a manager.
ObstacleArenaDebugController* GetObstacleArenaDebugController() {
    ObstacleArenaMenuPart* part = Own<ObstacleArenaMenuPart>();
    return part ? part->Controller.get() : nullptr;
}

// Looks the controller up at the time of the press and lets the registry run the action on it
// under the given label. A null controller is passed on as it is, which leaves that case to the
// registry.
void DebugInvokeOnObstacleArenaDebug(const std::string& label,
                                     const std::function<void(ObstacleArenaDebugController&)>& action) {
    Registry::DebugInvokeOn(GetObstacleArenaDebugController(), label, action);
}

// This constant can outlive a part and its controller, hence it stores functions that look the
// controller up and not a pointer to one.
const Section<ObstacleArenaDebugController> Arena{"Obstacle Arena", &GetObstacleArenaDebugController,
                                                  &DebugInvokeOnObstacleArenaDebug};

std::string GetObstacleArenaStatusLabel() {
    ObstacleArenaDebugController* controller = GetObstacleArenaDebugController();
    if (!controller) return "Unavailable";
    // Runs at each read of the status, ahead of the label fields, so whatever it writes to them
    // shows in this same text.
    controller->InitDebug();
    std::string joined;
    // The list holds addresses, so the strings are not copied into it. An empty label still gets
    // its separator once something has been gathered: "On", "" and "Stage1" join to "On |  |
    // Stage1".
    for (const std::string* label :
         {&controller->EnabledLabel, &controller->HashLabel, &controller->StartWorldOverrideLabel,
          &controller->StartingStageLabel, &controller->StartingStatusLabel, &controller->BotsEnabledLabel,
          &controller->CurrentStageLabel, &controller->NextStageLabel, &controller->CurrentStatusLabel})
        joined += (joined.empty() ? "" : " | ") + *label;
    return joined;
}

// Asks the manager and not the debug controller, so the section can count as active even when a
// missing character manager kept the controller from being made.
bool IsActive() {
    ObstacleArenaManager* manager = Manager();
    return manager && manager->Enabled();
}

BrskDeveloperMenuItems Choices() {
    using A = ObstacleArenaDebugController;
    return {
        Arena.Choice("liveops-obstacle-starting-stage", "Starting Stage",
                     FromNames({"Stage1", "Stage2", "Stage3", "Reward"}), 2, 0, &A::StartingStageSlider,
                     &A::SetStartingStageSlider),
        Arena.Choice("liveops-obstacle-starting-status", "Starting Status", FromNames({"Alive", "Crashed"}), 2, 0,
                     &A::StartingStatusSlider, &A::SetStartingStatusSlider),
    };
}

BrskDeveloperMenuItems Items() {
    BrskDeveloperMenuItems items;
    using A = ObstacleArenaDebugController;
    items.push_back(Arena.Switch(
        "liveops-obstacle-override-stage", "Override Starting Stage", [](A& a) { return a.OverrideStartingStage(); },
        [](A& a, bool v) { a.SetOverrideStartingStage(v); }));
    items.push_back(Arena.Switch(
        "liveops-obstacle-override-status", "Override Starting Status", [](A& a) { return a.OverrideStartingStatus(); },
        [](A& a, bool v) { a.SetOverrideStartingStatus(v); }));
    items.push_back(Arena.Switch(
        "liveops-obstacle-enable-bots", "Enable Bots", [](A& a) { return a.EnableBots(); },
        [](A& a, bool v) { a.SetEnableBots(v); }));
    items.push_back(
        Arena.Action("liveops-obstacle-cycle-world", "Cycle Start World Override", &A::CycleStartWorldOverride));
    items.push_back(Arena.Action("liveops-obstacle-enable-default", "Enable Default", &A::EnableDefault));
    items.push_back(Arena.Action("liveops-obstacle-disable", "Disable", &A::Disable));
    // SetUnlockAllSkins takes a value, so a lambda fixes it to true instead of handing a member
    // pointer to Arena.Action. The button can therefore switch the unlock on but not off.
    items.push_back(Item::Action(
        "liveops-obstacle-unlock-skins", "Unlock All Skins",
        [] { DebugInvokeOnObstacleArenaDebug("Unlock All Skins", [](A& a) { a.SetUnlockAllSkins(true); }); },
        Arena.Name));
    items.push_back(Arena.Action("liveops-obstacle-show-qualified-vfx", "Show Qualified VFX", &A::ShowQualifiedVFX));
    items.push_back(Status(Arena.Name, "obstacle", &GetObstacleArenaStatusLabel));
    return items;
}

/// The Progression chapter's cheats on the tickets.
BrskDeveloperMenuItems TicketItems() {
    using Currency = BrskCurrencyManager;
    // One row describes one button, and the member pointer picks the currency method it calls, so
    // a further ticket cheat needs only a further row.
    struct TicketRow {
        const char* Id;
        const char* Title;
        void (Currency::*Step)();
    };
    static constexpr TicketRow Rows[] = {
        {"progression-currency-minus-1-obstacle-arena-ticket", "-1 Obstacle Arena Ticket",
         &Currency::Lose1ObstacleArenaTicket},
        {"progression-currency-zero-obstacle-arena-ticket", "Set Obstacle Arena Tickets To 0",
         &Currency::Set0ObstacleArenaTickets},
        {"progression-currency-plus-1-obstacle-arena-ticket", "+1 Obstacle Arena Ticket",
         &Currency::Get1ObstacleArenaTicket},
        {"progression-currency-plus-3-obstacle-arena-ticket", "+3 Obstacle Arena Tickets",
         &Currency::Get3ObstacleArenaTickets},
        {"progression-currency-plus-1000-obstacle-arena-ticket", "+1000 Obstacle Arena Tickets",
         &Currency::Get1000ObstacleArenaTickets},
    };
    BrskDeveloperMenuItems items;
    for (const TicketRow& row : Rows) {
        // The callback outlives this turn of the loop, so it takes the label and the member
        // pointer by value.
        const std::string label = row.Title;
        items.push_back(BrskDeveloperMenuItemDefinition::Action(
            row.Id, row.Title,
            [label, step = row.Step] {
                // The registry supplies the currency manager, and the stored pointer then selects
                // the method: pressing "+3 Obstacle Arena Tickets" ends in
                // Get3ObstacleArenaTickets.
                BrskDeveloperMenuRegistry::DebugInvokeOnCurrency(label,
                                                                 [step](Currency& currency) { (currency.*step)(); });
            },
            "Obstacle Arena Tickets"));
    }
    return items;
}

} // namespace

BrskDeveloperMenuSection ObstacleArenaTicketsMenuSection() {
    return {.Chapter = BrskDeveloperMenuChapterId::Progression, .Order = 20, .Choices = nullptr, .Items = &TicketItems};
}

BrskDeveloperMenuSection ObstacleArenaMenuSection() {
    // Filled by position, so the values must follow the field order of the struct: chapter, order,
    // choices, items, title, activity check and part maker. The section title repeats the name
    // given to `Arena`, so a rename touches both places.
    return {BrskDeveloperMenuChapterId::LiveOps,           70, &Choices, &Items, "Obstacle Arena", &IsActive,
            &LiveOpsItems::MakePart<ObstacleArenaMenuPart>};
}

} // namespace Korvalen::Brisklane
