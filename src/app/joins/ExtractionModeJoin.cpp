/*
 * Joins the extraction mode: its run rules, manager, pickup settings, screens, dialogs, HUD part,
 * analytics and home button. The manager is the shared centre, as the button asks it whether the
 * mode is enabled and when it ends, and the analytics hold on to it as well. It is made in
 * CreateManagers and started in the late modes phase. Home's action, a deep link or the scheduled
 * pop-up leads to the mode's screen, and a screen of its own follows the run.
 */
#include "app/MainBreakdownHelper.h"
#include "app/joins/ModeJoin.h"
#include "data/popups/MasterPopups.h"
#include "data/run/ExtractionPickupsConfig.h"
#include "dialogs/modes/ExtractionDialogStates.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "modes/RunnerAnalytics.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/extraction/ExtractionRun.h"
#include "modes/extraction/ExtractionRunAnalytics.h"
#include "services/DeepLinkManager.h"
#include "states/home/HomeButtons.h"
#include "states/home/HomeState.h"
#include "states/modes/ExtractionGameOverState.h"
#include "states/modes/ExtractionModeState.h"
#include "ui/run/extraction/ExtractionModeEntryButton.h"
#include "ui/run/extraction/ExtractionModeHud.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection ExtractionModeMenuSection();
#endif

namespace {

// The pop-ups' list names its entry as its own.
[[maybe_unused]] const bool PopupJoined =
    Engine::JoinRequired<Enterprise::MasterPopup>(&MasterPopupStateConfig::Joined, "ExtractionModePopup");

// The configuration's template names the settings as its own.
[[maybe_unused]] const bool SettingsJoined =
    Engine::JoinRequired<ExtractionPickupsConfig>(&MainBreakdownHelper3::Joined, "ExtractionPickupsConfig");

// Home's template names the button as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<ExtractionModeEntryButtonController>(&HomeUiController::Joined, "ExtractionModeButton");

void UpdateExtractionModeButtonVisibility(ExtractionModeManager& extraction, HomeState& home, HomeUiController& ui) {
    auto& button = Need(ui.Joined.Find<ExtractionModeEntryButtonController>("ExtractionModeButton"));
    // An empty optional means that home shows no yard of a mode, and the button may then appear. A
    // yard with TimedModes set allows it too; one without hides it even while the mode is enabled.
    const std::optional<HomeYard> yard = home.ModeButtons.YardShown(home);
    const bool isShown = (!yard || yard->TimedModes) && extraction.Enabled();
    button.SetVisibility(isShown);
    // The end time is read only for a button on show, so a disabled mode is never asked for it.
    if (isShown) button.SetTimerEndTime(extraction.EndTime());
}

class Join : public ModeJoin {
public:
    void AddRunModes(std::vector<const RunMode*>& kinds) const override {
        // Static, because the list stores the bare address and the rules must stay valid after
        // this method returns.
        static const ExtractionRun extraction;
        kinds.push_back(&extraction);
    }

    void CreateManagers(ManagerMaker& maker) const override { maker.Make<ExtractionModeManager>(); }

    void ProvideSettings(Services& services, const MainBreakdownHelper& settings) const override {
        // These settings come from `Catalogues`, matching the MainBreakdownHelper3 that
        // SettingsJoined registers with, and not from `Features` as the timed events' settings do.
        services.Provide(
            Need(Need(settings.Catalogues).Joined.Find<ExtractionPickupsConfig>("ExtractionPickupsConfig")));
    }

    // After floor is lava's, whose join stands before this one.
    void InitManagers(JoinPhase phase, const Services& services) const override {
        // In the earlier phases the manager exists and can be found, but has not been started.
        if (phase == JoinPhase::LateModes) Find<ExtractionModeManager>(services).Init(nullptr);
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        // The action and the link lead to the same screen, which is entered with an empty payload
        // by default.
        MakeState<ExtractionModeState>(machine, GameAction::OpenExtractionMode, DeepLinkType::ExtractionMode);
        MakeScreenAfter<ExtractionGameOverState>(machine, RunnerMode::Extraction);
    }

    void AddRunnerHudParts(RunnerHudParts& parts, const Services&) const override {
        // The part is handed over as a unique_ptr, so the HUD's list owns it and this join keeps
        // no pointer to it.
        parts.Add(std::make_unique<ExtractionModeHud>());
    }

    // Shown away from the race yard while the event runs, counting down to its end.
    void AddHomeButtons(HomeButtons& buttons, const Services& services) const override {
        // Find runs once, when the button is added; each update then uses the captured manager.
        // That is why CreateManagers has to come first.
        buttons.Add([&extraction = Find<ExtractionModeManager>(services)](HomeState& home, HomeUiController& ui) {
            UpdateExtractionModeButtonVisibility(extraction, home, ui);
        });
    }

    void CreateDialogs(BrskDialogStateManager& machine) const override {
        // The pause and exit dialogs are tagged with the run mode, so the dialogs' machine can
        // choose them for extraction runs. The rules dialog below carries no tag and has to be
        // opened by its class.
        MakePauseDialog<ExtractionPauseDialogState>(machine, RunnerMode::Extraction);
        MakeExitDialog<ExtractionModeExtractingConfirmDialogState>(machine, RunnerMode::Extraction);
        MakeDialog<ExtractionRulesDialogState>(machine);
    }

    void AddRunAnalytics(RunnerAnalytics& analytics, const Services& services) const override {
        // The manager is passed along with the kind, so this step can't come before
        // CreateManagers.
        analytics.AddKind(RunnerMode::Extraction,
                          std::make_unique<ExtractionRunAnalytics>(Find<ExtractionModeManager>(services)));
    }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(ExtractionModeMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& ExtractionModeJoin() {
    // Built at the first call and shared from then on; callers get the same object and must not
    // delete it.
    static const Join join;
    return join;
}

/// Opens the screen when the pop-up schedule reaches this entry.
struct ExtractionModeMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

DESCRIBE(ExtractionModeMasterPopup, GameStateMasterPopup) {}

BaseGameState* ExtractionModeMasterPopup::GameState() const {
    // The screen is looked up at each call, not stored, because this entry is described as data
    // and has no link to the join that made the screen.
    return BrskGameStateManager::Instance()->Joined<ExtractionModeState>();
}

} // namespace Korvalen::Brisklane
