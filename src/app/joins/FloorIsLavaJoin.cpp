/*
 * Joins the lava event: a ladder of runs with a pass, a premium character and prizes.
 * FloorIsLavaManager holds the shared state, and the home button, the character carousel, the run
 * analytics and the pop-up all work through it. Opening the event leads to whichever screen the
 * manager names first, which works only after InitStates has given it both candidates. Once an
 * event is over, home collects the unclaimed prizes and shows them in a dialog.
 */
#include "app/MainBreakdownHelper.h"
#include "app/joins/ModeJoin.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "data/popups/MasterPopups.h"
#include "data/run/RunnerStateData.h"
#include "dialogs/modes/BuyOfferLavaPassDialogState.h"
#include "dialogs/modes/FloorIsLavaDialogStates.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "events/lava/FloorIsLavaRun.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "foundation/localization/L10n.h"
#include "meta/collection/YardManager.h"
#include "modes/RunKindAnalytics.h"
#include "modes/RunnerAnalytics.h"
#include "services/DeepLinkManager.h"
#include "states/events/FloorIsLavaCharacterSelectionState.h"
#include "states/events/FloorIsLavaPassState.h"
#include "states/events/FloorIsLavaProgressionState.h"
#include "states/home/HomeButtons.h"
#include "states/home/HomeState.h"
#include "states/home/characters/CharacterScreenParts.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "ui/events/lava/FloorIsLavaHomeButtonController.h"
#include "ui/events/lava/FloorIsLavaHud.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeUiController.h"
#include "ui/home/HomeUiNotificationsController.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection FloorIsLavaMenuSection();
BrskDeveloperMenuSection FloorIsLavaTokensMenuSection();
#endif

namespace {

// The pop-ups' list names its entry as its own.
[[maybe_unused]] const bool PopupJoined =
    Engine::JoinRequired<Enterprise::MasterPopup>(&MasterPopupStateConfig::Joined, "FloorIsLavaPopup");

// The configuration's template names the settings as its own.
[[maybe_unused]] const bool SettingsJoined =
    Engine::JoinRequired<GlobalFloorIsLavaConfig>(&MainBreakdownHelper1::Joined, "GlobalFloorIsLavaConfig");

/// A lava run reports its continue offers at a pause, and the rung that it reached at the end.
class RunAnalytics : public RunKindAnalytics {
public:
    // Keeps a reference, so the manager has to outlive the analytics that are handed to
    // RunnerAnalytics.
    explicit RunAnalytics(const FloorIsLavaManager& lava) : _lava(lava) {}

    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override {
        FloorIsLavaRunStartedAnalytics(analytics, run);
    }
    void OnPause(RunnerAnalytics&, RunnerStateData& run) const override { FloorIsLavaRunPausedAnalytics(run); }
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override {
        FloorIsLavaRunFinishedAnalytics(analytics, run);
    }

    void FloorIsLavaRunStartedAnalytics(RunnerAnalytics& analytics, const RunnerStateData& run) const {
        FloorIsLavaBqEvents::AddBqEventRunStarted(_lava, run, analytics.CharacterId());
    }

    static void FloorIsLavaRunPausedAnalytics(const RunnerStateData& run) {
        // The string sets the lava run's continue offers apart from those of other kinds of run,
        // which share this function.
        RunnerAnalytics::DoContinueRunAnalytics(run, "continue-run-lava");
    }

    void FloorIsLavaRunFinishedAnalytics(RunnerAnalytics& analytics, RunnerStateData& run) const {
        // Finishing sends the pause report too, ahead of the finish event, so continue offers are
        // also reported for a run that ends without a pause.
        FloorIsLavaRunPausedAnalytics(run);
        FloorIsLavaBqEvents::AddBqEventRunFinish(_lava, run, analytics.CharacterId(), analytics.GetRunDataJson(run));
        analytics.SharedRunFinishAnalytics(run);
        // Must stay last: the finish event, the run's JSON and the shared report all take `run`
        // above, and would find the segments empty if this came first. It is also why `run` is not
        // const here.
        run.PassedSegments.clear();
    }

private:
    const FloorIsLavaManager& _lava;
};

/// The ladder's button on home, its new-event bubble and badge, and the prizes of an event that has ended, which
/// home hands out once the post-loading dialog has closed.
class HomeButton : public HomePart {
public:
    explicit HomeButton(FloorIsLavaManager& lava) : _lava(lava) {}

    // An entry with prizes in its payload opens the dialog at once; other entries leave it to the
    // two claim hooks below.
    void OnEnter(HomeState& home, const Payload& data) override { TryOpenFloorIsLavaRewards(home, data); }
    void OnEventButtons(HomeState&, HomeUiController& ui) override {
        UpdateFloorIsLavaOfferButtonVisibility(ui);
        TryShowFloorIsLavaNewEventBubble(ui);
    }
    // Tried again and again, since the dialog may close, the event may end or the yard may finish
    // downloading while home is already open. OnResume covers the return to home.
    void OnLateUpdate(HomeState& home, HomeUiController&) override { TryClaimPendingFloorIsLavaRewards(home); }
    void OnResume(HomeState& home) override { TryClaimPendingFloorIsLavaRewards(home); }
    void OnBadges(HomeUiNotificationsController& badges) override {
        badges.SetNotificationAllowed(HomeUiNotificationsController::NotificationType::FloorIsLava,
                                      _lava.IsNotificationAllowed());
    }

private:
    void UpdateFloorIsLavaOfferButtonVisibility(HomeUiController& ui) {
        // Taken before the test because the hidden button is given the theme as well.
        const FloorIsLavaThemeConfig* theme = _lava.FloorIsLavaThemeConfig();
        // Hiding needs no event, so empty details are passed and neither the start event nor the
        // configuration is touched.
        if (!_lava.CanShowEntryButton()) return SetFloorIsLavaOfferButtonVisuals(ui, false, theme, {});

        _lava.TrySendStartEvent();
        const auto event = _lava.FloorIsLavaConfig();
        // The middle value says whether the player has finished enough runs to enter. The button
        // is shown either way, and a tap on a locked one is answered in
        // HandleOnOpenLavaProgression.
        SetFloorIsLavaOfferButtonVisuals(
            ui, true, theme, {Need(event).RequiredNumberOfRuns, _lava.EnoughRunsCompleted(), L10n::IsArabicLanguage()});
        // Set after the visuals; `event` is dereferenced without a test because Need has already
        // been applied to it above.
        FloorIsLavaOfferButtonOf(ui).SetTimerEndTime(event->EndTime);
    }

    void TryShowFloorIsLavaNewEventBubble(HomeUiController& ui) {
        if (!_lava.CanShowNewEventPopup()) return;
        // The next showing is put off before this bubble appears. A bubble at 10:00 today sets the
        // time to 10:00 tomorrow, and since this method runs at every button update, the delay is
        // what spaces the bubbles out.
        _lava.SetNextNewEventPopupShowTime(EventTime::Now() + TimeSpan::FromHours(24));
        FloorIsLavaOfferButtonOf(ui).ShowPopupNewEvent();
    }

    static void TryOpenFloorIsLavaRewards(HomeState& home, const Payload& data) {
        BrskDialogStateManager& dialogs = *home.DialogStateManager;
        // The payload is passed on whole, so the dialog reads the same shared rewards that were
        // tested for here. A payload of another type, or an empty one, opens nothing.
        if (dialogs.PostLoadingDialogState->WasClosed() && data.Shared<FloorIsLavaManager::Rewards>())
            dialogs.OpenDialog(dialogs.Joined<FloorIsLavaEventFinishedDialogState>(), data);
    }

    void TryClaimPendingFloorIsLavaRewards(HomeState& home) {
        // Returning here leaves the prizes unclaimed, and a later update tries again once the
        // dialog has closed.
        if (!home.DialogStateManager->PostLoadingDialogState->WasClosed()) return;
        const auto event = _lava.FloorIsLavaConfig();
        // A missing event counts as ended, so prizes of one no longer configured can still be
        // handed out. With an end at 12:00:00 the event still runs at exactly 12:00:00, and the
        // claim starts after it. The claimed flag stops the repeated calls from going further.
        if ((event && event->EndTime >= EventTime::Now()) || _lava.RewardsClaimed()) return;
        // Tested before the rewards are fetched, so on a special mode's yard, or on one that is
        // locked or not downloaded, nothing is taken from the manager.
        if (home.YardManager->IsOnSpecialModeYard() || !home.YardManager->IsCurrentYardUnlockedAndDownloaded()) return;

        // The argument is true for an event that has ended but is still configured, and false when
        // there is none.
        FloorIsLavaManager::Rewards rewards = _lava.GetAllUnclaimedRewards(event != nullptr);
        // With no prizes there is no dialog. Otherwise they are moved into a shared pointer of the
        // exact type that TryOpenFloorIsLavaRewards looks for in its payload.
        if (!rewards.empty())
            TryOpenFloorIsLavaRewards(home, std::make_shared<FloorIsLavaManager::Rewards>(std::move(rewards)));
    }

    // Not owned: Main keeps the manager, and this part must not outlive it.
    FloorIsLavaManager& _lava;
};

/// The carousel takes the event's look, offers the pass with the event's premium character, and opens the pass's
/// screen, which leads back to the character shown.
class CharacterScreen : public CharacterScreenPart {
public:
    explicit CharacterScreen(FloorIsLavaManager& lava) : _lava(lava) {}

    // Runs when the carousel is set up, so the theme is the one that the manager gives at that
    // moment.
    void OnInit(CharacterSelectionUiController& screen) override { screen.ApplyTheme(_lava.FloorIsLavaThemeConfig()); }
    void OnVisit(CharacterSelectionState& screen, const Engine::Trackable& visit) override {
        // The subscription is registered against the visit, not against this part, because the
        // handler acts on the screen being visited and captures it by reference.
        _lava.OnLavaPassBought.Add(&visit, [&screen] { OnLavaPassBought(screen); });
    }
    void AddOffers(CharacterSelectionUiController::SpecialOffers& offers, const std::string& characterId) override {
        const auto lava = _lava.FloorIsLavaConfig();
        // The pass is offered only beside the event's premium character, and `lava &&` comes first
        // to guard the reads of its fields. The comparison is strict: with an end at 12:00:00 the
        // offer stands at 11:59:59 and is gone at 12:00:00.
        offers.LavaPass = lava && !_lava.IsLavaPassBought() && lava->EndTime > EventTime::Now() &&
                          lava->PremiumCharacterId == characterId;
    }
    bool OnAction(CharacterSelectionState& screen, GameAction action, const Payload&) override {
        // False leaves the action to others; this part takes a single one.
        if (action != GameAction::OpenLavaPass) return false;
        const auto wayBack = std::make_shared<CharacterSelectionData>();
        // The centred character is noted before the change of screen, so that the way back can
        // show the same one.
        wayBack->CharacterId = screen.CenterId();
        screen.ChangeState(screen.GameStateManager->Joined<FloorIsLavaPassState>(), wayBack);
        return true;
    }

private:
    static void OnLavaPassBought(CharacterSelectionState& screen) {
        BrskDialogStateManager& dialogs = *screen.DialogStateManager;
        // Found by class among the joined dialogs, so CreateDialogs must have made it.
        dialogs.OpenDialog(dialogs.Joined<FloorIsLavaPassUnlockedDialogState>(), false);
        // The centred character is selected again after the purchase, so the player stays on the
        // one that was showing.
        screen.SelectCharacter(screen.CenterId(), false);
    }

    FloorIsLavaManager& _lava;
};

// Answers a tap on the event's home button. The manager is fetched at each call, as the handler is
// a plain function with nowhere to keep it.
bool HandleOnOpenLavaProgression(HomeState& home, const Payload&) {
    FloorIsLavaManager& lava = Need(home.GameStateManager->Services->Find<FloorIsLavaManager>());
    // Too few runs: the button explains itself with a bubble and home stays open. The action still
    // counts as handled, hence true.
    if (!lava.EnoughRunsCompleted()) {
        FloorIsLavaOfferButtonOf(*home.UiController()).ShowPopupLocked();
        return true;
    }
    // Placed after the lock test, so a tap on the locked button leaves the new-event bubble
    // switched on.
    lava.SetShouldShowNewEventPopup(false);
    const auto data = std::make_shared<FloorIsLavaStateData>();
    // Marks an opening by the player's own tap; the scheduled pop-up below hands over just a
    // screen, without this data.
    data->OpenedManually = true;
    // The manager picks the ladder or the character choice, so home need not know how far the
    // player has come.
    home.ChangeState(lava.GetFirstFloorIsLavaState(), data);
    return true;
}

class Join : public ModeJoin {
public:
    void AddRunModes(std::vector<const RunMode*>& kinds) const override {
        static const FloorIsLavaRun lava;
        kinds.push_back(&lava);
    }

    void CreateManagers(ManagerMaker& maker) const override {
        // The same object is offered under two classes: Make provides it as FloorIsLavaManager,
        // and Offer adds MetaLavaPass for code that knows just that one.
        maker.Offer<MetaLavaPass>(maker.Make<FloorIsLavaManager>());
    }

    void ProvideSettings(Services& services, const MainBreakdownHelper& settings) const override {
        // Read from `Features`, under the name that SettingsJoined registers.
        services.Provide(Need(Need(settings.Features).Joined.Find<GlobalFloorIsLavaConfig>("GlobalFloorIsLavaConfig")));
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        // Extraction starts in this same phase and relies on this join standing earlier in the
        // list.
        if (phase == JoinPhase::LateModes) Find<FloorIsLavaManager>(services).Init(nullptr);
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        // The pass has an action but no link. The two screens below have a link but no action, as
        // the button has to go through the handler's lock test.
        MakeState<FloorIsLavaPassState>(machine, GameAction::OpenLavaPass);
        // A link opens the ladder, or the character choice before the first rung.
        MakeState<FloorIsLavaProgressionState>(machine, GameAction::None, DeepLinkType::FloorIsLava);
        MakeState<FloorIsLavaCharacterSelectionState>(machine, GameAction::None, DeepLinkType::FloorIsLava);
    }

    // The manager leads to whichever of the two comes first.
    void InitStates(const GameStates& states) const override {
        // Dereferenced straight away, so the ladder must have been made in CreateStates.
        auto& ladder = *FindState<FloorIsLavaProgressionState>(states);
        // The manager is reached through the screen's own member, which is filled by injection;
        // run any earlier, the pointer would not be there yet. The manager keeps plain pointers
        // and owns neither screen.
        ladder.FloorIsLavaManager->ProgressionState = &ladder;
        ladder.FloorIsLavaManager->CharacterSelectionState = FindState<FloorIsLavaCharacterSelectionState>(states);
    }

    void CreateDialogs(BrskDialogStateManager& machine) const override {
        MakeDialog<BuyOfferLavaPassDialogState>(machine);
        MakeDialog<FloorIsLavaPassUnlockedDialogState>(machine);
        MakeDialog<FloorIsLavaEventFinishedDialogState>(machine);
    }

    void AddRunAnalytics(RunnerAnalytics& analytics, const Services& services) const override {
        // Uses the class RunAnalytics above, which takes the manager by reference and leaves its
        // ownership alone.
        analytics.AddKind(RunnerMode::FloorIsLava, std::make_unique<RunAnalytics>(Find<FloorIsLavaManager>(services)));
    }

    void AddHomeActions(HomeActions& actions) const override {
        // Bound to a function and not to a screen, because the target depends on the player's runs
        // and progress.
        actions.Add(GameAction::OpenLavaProgression, HandleOnOpenLavaProgression);
    }

    void AddHomeButtons(HomeButtons& buttons, const Services& services) const override {
        // A whole HomePart is added instead of a callback, since this button also takes part in
        // entering, resuming, late updates and badges.
        buttons.Add(std::make_unique<HomeButton>(Find<FloorIsLavaManager>(services)));
    }

    void AddCharacterScreenParts(CharacterScreenParts& parts, const Services& services) const override {
        // The carousel's list owns the part, while the manager inside it is shared with the home
        // button, so a pass bought on one screen is known to both.
        parts.Add(std::make_unique<CharacterScreen>(Find<FloorIsLavaManager>(services)));
    }

    void AddRunnerHudParts(RunnerHudParts& parts, const Services&) const override {
        parts.Add(std::make_unique<FloorIsLavaHud>());
    }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(FloorIsLavaMenuSection());
        sections.Add(FloorIsLavaTokensMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& FloorIsLavaJoin() {
    static const Join join;
    return join;
}

/// Opens the screen when the pop-up schedule reaches this entry.
struct FloorIsLavaMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

DESCRIBE(FloorIsLavaMasterPopup, GameStateMasterPopup) {}

BaseGameState* FloorIsLavaMasterPopup::GameState() const {
    // Filled from the services at each call, because the pop-up entry is not injected by this
    // join.
    Dep<FloorIsLavaManager> lava;
    BrskGameStateManager::Instance()->Services->Fill(lava);
    // A disabled event gives null instead of a screen, and the manager is asked for its first
    // screen only when enabled.
    return lava->Enabled() ? lava->GetFirstFloorIsLavaState() : nullptr;
}

BaseDialogState* BuyOfferLavaPassMasterPopup::DialogState() const {
    // Returns the dialog that CreateDialogs made, found by its class; this entry leads to a dialog
    // where the one above leads to a screen.
    return BrskDialogStateManager::Instance()->Joined<BuyOfferLavaPassDialogState>();
}

} // namespace Korvalen::Brisklane
