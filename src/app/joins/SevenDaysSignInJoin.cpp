/*
 * Adds the seven-day sign-in calendar to the game: its manager, its screen, a button on home and a
 * pop-up entry. The manager's configuration drives the button, both when it changes and when home
 * refreshes. A configuration that is not yet enabled is kept aside and tried again on each update
 * of home. The action and the pop-up entry both lead to the one state made in CreateStates.
 */
#include "app/joins/ModeJoin.h"
#include "data/popups/MasterPopups.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "meta/collection/YardManager.h"
#include "states/events/SevenDaysSignInState.h"
#include "states/home/HomeButtons.h"
#include "states/home/HomeState.h"
#include "ui/events/signin/SignInEntryButtonController.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeUiController.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection SevenDaysSignInMenuSection();
#endif

namespace {

// The pop-ups' list names its entry as its own.
[[maybe_unused]] const bool PopupJoined =
    Engine::JoinRequired<Enterprise::MasterPopup>(&MasterPopupStateConfig::Joined, "SevenDaysSignInPopup");

/// The calendar's button on home, which follows the manager's entry as it changes; one that has not yet begun shows
/// from the next frame.
class HomeButton : public HomePart {
public:
    explicit HomeButton(SevenDaysSignInManager& signIn) : _signIn(signIn) {}

    void OnVisit(HomeState& home, const Engine::Trackable& visit) override {
        // Registered under the visit, since the handler holds home by reference and must not
        // outlast it. The manager is shared between visits, so each visit adds its own handler.
        _signIn.OnConfigChange.Add(&visit, [this, &home](std::shared_ptr<BaseLiveOpsEventConfig> config) {
            SignInConfigUpdate(home, config);
        });
    }
    void OnRefresh(HomeState& home, HomeUiController&) override { SignInConfigUpdate(home, _signIn.Config()); }
    void OnUpdate(HomeState& home, HomeUiController&) override {
        // The calendar is offered once its pictures are ready: its screen draws no gift before then.
        if (_pendingSignInConfig && _pendingSignInConfig->Enabled())
            ApplySignInConfig(home, *std::exchange(_pendingSignInConfig, nullptr));
    }

private:
    // Chooses between hiding, showing and waiting. For example, a configuration whose Enabled() is
    // false at a refresh hides the button and is stored; on the first update where Enabled() is
    // true, the button gets its end time, appears, and the field is null again.
    void SignInConfigUpdate(HomeState& home, const std::shared_ptr<BaseLiveOpsEventConfig>& config) {
        if (!config || home.YardManager->IsOnSpecialModeYard() || !_signIn.IsAvailable())
            SignInEntryButtonOf(*home.UiController()).SetVisibility(false);
        else if (config->Enabled())
            ApplySignInConfig(home, *config);
        else {
            SignInEntryButtonOf(*home.UiController()).SetVisibility(false);
            _pendingSignInConfig = config;
        }
    }

    static void ApplySignInConfig(HomeState& home, const BaseLiveOpsEventConfig& config) {
        // The end time is set before the button becomes visible, so it never appears with an
        // earlier timer.
        SignInEntryButtonOf(*home.UiController()).SetTimerEndTime(config.EndTime);
        SignInEntryButtonOf(*home.UiController()).SetVisibility(true);
    }

    SevenDaysSignInManager& _signIn;
    // Null while nothing waits. Shared ownership keeps the configuration valid between frames even
    // if the manager replaces its own.
    std::shared_ptr<BaseLiveOpsEventConfig> _pendingSignInConfig;
};

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override {
        maker.Offer<MetaSignIn>(maker.Make<SevenDaysSignInManager>());
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        // Runs in the Modes phase alone, after CreateManagers has put the manager into the
        // services.
        if (phase == JoinPhase::Modes) Find<SevenDaysSignInManager>(services).Init(nullptr);
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        MakeState<SevenDaysSignInState>(machine, GameAction::SignIn);
    }

    void AddHomeButtons(HomeButtons& buttons, const Services& services) const override {
        buttons.Add(std::make_unique<HomeButton>(Find<SevenDaysSignInManager>(services)));
    }

    // Static, so the pop-up entry below can reach the screen without an instance of the join.
    static SevenDaysSignInState* State() { return FindState<SevenDaysSignInState>(*BrskGameStateManager::Instance()); }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(SevenDaysSignInMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& SevenDaysSignInJoin() {
    static const Join join;
    return join;
}

/// Opens the screen when the pop-up schedule reaches this entry.
struct SevenDaysSignInMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

DESCRIBE(SevenDaysSignInMasterPopup, GameStateMasterPopup) {}

// Resolved when asked, through the running state machine, so the entry itself holds no pointer to
// the screen.
BaseGameState* SevenDaysSignInMasterPopup::GameState() const {
    return Join::State();
}

} // namespace Korvalen::Brisklane
