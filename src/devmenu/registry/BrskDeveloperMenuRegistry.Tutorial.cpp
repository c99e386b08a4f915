/*
 * Supplies the developer menu's Tutorial chapter: labels for the tutorial state and run count,
 * skips for single tutorials and a full reset. A file-scope object enters the chapter's builder in
 * the registry's map during static initialisation, and the registry later puts that builder into
 * the chapter's definition. The builder combines two local sections with those joined from
 * elsewhere. Items hold functions, not manager pointers, so the tutorial manager is looked up when
 * such a function runs and may be missing then.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "player/TutorialManager.h"

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;

// Sections are told apart by their exact text, so both item lists use this one constant to stay in
// the same section.
constexpr const char* Actions = "Actions";

/// A skip that the tutorial manager makes, recorded under its title.
Item::Pointer Skip(std::string id, const std::string& title, void (TutorialManager::*skip)()) {
    return Item::Action(
        std::move(id), title,
        [title, skip] {
            // The title and the method pointer are captured by value because the item outlives
            // this call.
            Registry::DebugInvokeOnTutorial(title, [skip](TutorialManager& tutorial) { (tutorial.*skip)(); });
        },
        Actions);
}

// Nothing reads this object; its constructor does the work. Without it the chapter would still be
// listed from the table, but with an empty item builder.
const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::Tutorial, &Registry::BuildTutorialItems);

using T = TutorialManager;

BrskDeveloperMenuItems OpeningItems() {
    return {
        Item::Label(
            "tutorial-initial-done", "Initial Tutorials Done",
            [] {
                // `&&` binds tighter than `?:`, so a missing manager reads "No", just as
                // unfinished tutorials do.
                const TutorialManager* tutorial = Registry::GetTutorialManager();
                return tutorial && tutorial->AreInitialTutorialsDone() ? "Yes" : "No";
            },
            "Status"),
        Item::Action("tutorial-skip-all", "Skip All", &Registry::DebugSkipAllTutorials, Actions),
        Item::Action("tutorial-skip-run", "Skip Run Tutorial", &Registry::DebugSkipRunTutorial, Actions),
        Item::Action("tutorial-add-one-run", "Run +1", &Registry::DebugAddOneRun, Actions),
        Item::Label("tutorial-run-count", "Run Count", &Registry::GetRunCountLabel, Actions),
        Item::Action("tutorial-skip-build", "Skip Build Tutorial", &Registry::DebugSkipBuildTutorial, Actions),
        Skip("tutorial-skip-vault", "Skip Vault Tutorial", &T::SkipVaultTutorial),
        Skip("tutorial-skip-premium-vault", "Skip Premium Vault Tutorial", &T::SkipPremiumVaultTutorial),
        Skip("tutorial-skip-character", "Skip Character Tutorial", &T::SkipCharacterSelectionTutorial),
        Skip("tutorial-skip-yard", "Skip Yard Tutorial", &T::SkipYardTutorial),
        Skip("tutorial-skip-leaderboard", "Skip Leaderboard Tutorial", &T::SkipLeaderboardTutorial),
        Skip("tutorial-skip-headstart", "Skip Headstart Tutorial", &T::SkipHeadStartTutorial),
        Skip("tutorial-skip-raccoon", "Skip Raccoon Chase Tutorial", &T::SkipRaccoonChaseTutorial),
        Skip("tutorial-skip-missions", "Skip Missions Tutorial", &T::SkipMissionTutorial),
    };
}

BrskDeveloperMenuItems MissionAndResetItems() {
    return {
        Skip("tutorial-skip-ftue-missions", "Skip FTUE Missions", &T::SkipFTUEMissionTutorial),
        Skip("tutorial-skip-mission-auto-open", "Skip Mission Auto Open", &T::SkipMissionAutoOpen),
        Item::Action(
            "tutorial-reset-all", "Reset Tutorial",
            [] {
                // Returning here keeps "Reset Tutorial" out of the invocation below when there is
                // no tutorial manager, although the reset itself goes through the targets object.
                if (!Registry::GetTutorialManager()) return;
                Registry::DebugInvokeOn<BrskDeveloperMenuTargets>(
                    Registry::GetTargets(), "Reset Tutorial",
                    [](BrskDeveloperMenuTargets& game) { game.ResetTutorial(); });
            },
            Actions),
    };
}

} // namespace

// The orders 0 and 100 leave the numbers between them to joined sections, so the opening skips
// come first and the reset stays at the end.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildTutorialItems() {
    // The skips of the modes' own tutorials, which their joins add, stand between the missions' skips.
    const std::vector<BrskDeveloperMenuSection> own{
        {.Chapter = BrskDeveloperMenuChapterId::Tutorial, .Order = 0, .Choices = nullptr, .Items = &OpeningItems},
        {.Chapter = BrskDeveloperMenuChapterId::Tutorial,
         .Order = 100,
         .Choices = nullptr,
         .Items = &MissionAndResetItems},
    };
    return BuildChapterItems(BrskDeveloperMenuSections::Joined().ItemsOf(BrskDeveloperMenuChapterId::Tutorial, own));
}

} // namespace Korvalen::Brisklane
