/*
 * Builds three developer menu sections around the multiplayer races: status labels and a recording
 * toggle for the Competition chapter, a tutorial skip for the Tutorial chapter and a dialog opener
 * for the Dialogs chapter. The exported functions return descriptors that hold function pointers,
 * so asking for a section does not yet build its items. The Competition items look the manager up
 * again at each read or write instead of keeping a pointer, which lets them cope with a game that
 * is not there. Only that section supplies a MakePart, since the other two act through registry
 * helpers.
 */
#include "devmenu/registry/BrskDeveloperMenuLiveOpsItems.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "dialogs/modes/RaceDialogStates.h"
#include "engine/core/Enum.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/race/MultiplayerManager.h"
#include "player/TutorialManager.h"

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;

constexpr const char* Multiplayer = "Multiplayer";

/// The game's manager, or none without a game.
MultiplayerManager* GetMultiplayerManager() {
    return LiveOpsItems::OwnManager<MultiplayerManager>();
}

// Wraps a reader so that it can take the manager by reference and skip the null check: without a
// manager the label shows "Unavailable" and `read` is not called.
Item::Pointer MultiplayerLabel(std::string id, std::string title,
                               std::function<std::string(const MultiplayerManager&)> read) {
    return Item::Label(
        std::move(id), std::move(title),
        [read = std::move(read)] {
            const MultiplayerManager* manager = GetMultiplayerManager();
            return manager ? read(*manager) : "Unavailable";
        },
        Multiplayer);
}

BrskDeveloperMenuItems Items() {
    return {
        Item::Toggle(
            "competition-multiplayer-can-record-debug", "Can Record Debug",
            [] {
                const MultiplayerManager* manager = GetMultiplayerManager();
                // With no manager the toggle reads as off and the setter below drops the new
                // value, so a later read gives off again.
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
                // Unlike the labels above, a missing manager gives "No" here, the same text as a
                // manager that refuses the button. `&&` binds tighter than `?:`, so the null check
                // guards the call.
                return manager && manager->CanShowSingleplayerButtonOnCurrentYard() ? "Yes" : "No";
            },
            Multiplayer),
    };
}

/// The Tutorial chapter's skip of the races' two tutorials.
BrskDeveloperMenuItems TutorialItems() {
    // The callback runs after this function has returned, so it keeps its own copy of the title.
    // The same text names the button and labels the invocation.
    const std::string title = "Skip Multiplayer Tutorial";
    return {Item::Action(
        "tutorial-skip-multiplayer", title,
        [title] {
            Registry::DebugInvokeOnTutorial(title,
                                            [](TutorialManager& tutorial) { tutorial.SkipMultiplayerTutorial(); });
        },
        "Actions")};
}

void OpenMultiplayerUnlockInfoDialog() {
    // The explicit return type makes the lambda give the base pointer instead of the concrete
    // state's own type.
    Registry::OpenDialog("Multiplayer Unlock Info", [](BrskDialogStateManager& dialogs) -> BaseDialogState* {
        return dialogs.Joined<MultiplayerUnlockInfoDialogState>();
    });
}

/// The Dialogs chapter's opener of what tells how races open, among the shop's dialogs.
BrskDeveloperMenuItems DialogItems() {
    return {Item::Action("dialogs-shop-multiplayer-unlock", "Multiplayer Unlock Info", &OpenMultiplayerUnlockInfoDialog,
                         "Shop")};
}

} // namespace

BrskDeveloperMenuSection MultiplayerDialogsMenuSection() {
    return {.Chapter = BrskDeveloperMenuChapterId::Dialogs, .Order = 10, .Choices = nullptr, .Items = &DialogItems};
}

BrskDeveloperMenuSection MultiplayerTutorialMenuSection() {
    return {.Chapter = BrskDeveloperMenuChapterId::Tutorial, .Order = 10, .Choices = nullptr, .Items = &TutorialItems};
}

// ManagerPart names the same manager type that GetMultiplayerManager asks OwnManager for, so the
// two template arguments have to change together.
BrskDeveloperMenuSection MultiplayerMenuSection() {
    return {.Chapter = BrskDeveloperMenuChapterId::Competition,
            .Order = 20,
            .Choices = nullptr,
            .Items = &Items,
            .MakePart = &LiveOpsItems::MakePart<LiveOpsItems::ManagerPart<MultiplayerManager>>};
}

} // namespace Korvalen::Brisklane
