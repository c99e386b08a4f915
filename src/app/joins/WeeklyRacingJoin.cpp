/*
 * Plugs the weekly race into the app by creating its manager and its two dialogs and by tying a
 * home action to a handler. In the Offers phase the manager is given its reward dialog and
 * initialised. The overrides keep no state of their own and work only on what they are passed, so
 * one shared instance serves.
 */
#include "app/joins/ModeJoin.h"
#include "dialogs/modes/RaceDialogStates.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/race/WeeklyRacingManager.h"
#include "states/home/HomeState.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection WeeklyRacingMenuSection();
#endif

namespace {

bool ActionWeeklyRacing(HomeState& home, const Payload&) {
    WeeklyRacingManager& weekly = Need(home.GameStateManager->Services->Find<WeeklyRacingManager>());
    if (!weekly.IsEnabled()) return true;
    // Recorded before the network check, so a click made without a connection still counts, while
    // a disabled manager returned above and records none.
    weekly.AddTimerClickEvent();
    if (home.RequireNetwork())
        home.DialogStateManager->OpenDialog(home.DialogStateManager->Joined<WeeklyRacingDialogState>(), false);
    return true;
}

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override { maker.Make<WeeklyRacingManager>(); }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        if (phase != JoinPhase::Offers) return;
        auto& weekly = Find<WeeklyRacingManager>(services);
        // Set ahead of Init(), so the dialog is already in place for whatever Init() does.
        weekly.RewardDialogState = Find<BrskDialogStateManager>(services).Joined<WeeklyRacingRewardDialogState>();
        weekly.Init();
    }

    // Home's timer on the race yard opens the week's dialog, and the prize's opens by itself there (RaceHome).
    void CreateDialogs(BrskDialogStateManager& machine) const override {
        MakeDialog<WeeklyRacingDialogState>(machine);
        MakeDialog<WeeklyRacingRewardDialogState>(machine);
    }

    void AddHomeActions(HomeActions& actions) const override {
        actions.Add(GameAction::WeeklyRacing, ActionWeeklyRacing);
    }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(WeeklyRacingMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& WeeklyRacingJoin() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program's static objects are destroyed.
    static const Join join;
    return join;
}

} // namespace Korvalen::Brisklane
