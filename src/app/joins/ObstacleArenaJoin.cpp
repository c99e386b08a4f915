/*
 * Plugs the obstacle arena into the game through a single stateless object whose methods are
 * handed registries to fill. The managers come first: CreateManagers puts them and home's part
 * into the services, and the later hooks look them up there by type. Home's actions, the character
 * carousel, the HUD and the run analytics therefore all work on the same arena manager. At load
 * time, two static initialisers also register the names under which the arena's pop-up and
 * settings are found.
 */
#include "app/MainBreakdownHelper.h"
#include "app/joins/ModeJoin.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/popups/MasterPopups.h"
#include "dialogs/modes/ObstacleArenaDialogStates.h"
#include "dialogs/modes/ObstacleArenaSaveMeDialogPart.h"
#include "dialogs/settings/ChooseNicknameDialogState.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "modes/RunnerAnalytics.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaPoolTelemetry.h"
#include "modes/arena/ObstacleArenaRun.h"
#include "modes/arena/ObstacleArenaRunAnalytics.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "services/DeepLinkManager.h"
#include "states/home/HomeButtons.h"
#include "states/home/HomeState.h"
#include "states/home/characters/CharacterScreenParts.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/modes/arena/ObstacleArenaHome.h"
#include "states/modes/arena/ObstacleArenaIntroState.h"
#include "states/modes/arena/ObstacleArenaShopShelf.h"
#include "states/modes/arena/ObstacleArenaTournamentProgressionState.h"
#include "states/modes/arena/ObstacleArenaTransportPart.h"
#include "ui/events/arena/ObstacleArenaHud.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection ObstacleArenaMenuSection();
BrskDeveloperMenuSection ObstacleArenaTicketsMenuSection();
#endif

namespace {

// The pop-ups' list names its entry as its own.
[[maybe_unused]] const bool PopupJoined =
    Engine::JoinRequired<Enterprise::MasterPopup>(&MasterPopupStateConfig::Joined, "ObstacleArenaIntroPopup");

// The configuration's template names the settings as its own.
[[maybe_unused]] const bool SettingsJoined =
    Engine::JoinRequired<GlobalObstacleArenaConfig>(&MainBreakdownHelper1::Joined, "GlobalObstacleArenaConfig");

/// The carousel offers the arena with the characters that its tournaments win, and goes to its yard, once it has
/// closed, on the arena's action.
class CharacterScreen : public CharacterScreenPart {
public:
    explicit CharacterScreen(ObstacleArenaManager& arena) : _arena(arena) {}

    // Writes the flag on each call, so an arena that is disabled or short of completed runs also
    // clears an earlier offer. The character is checked last, after the two conditions that hold
    // for the whole arena.
    void AddOffers(CharacterSelectionUiController::SpecialOffers& offers, const std::string& characterId) override {
        offers.ObstacleArena =
            _arena.Enabled() && _arena.EnoughRunsCompleted() && _arena.IsObstacleArenaCharacter(characterId);
    }
    bool OnAction(CharacterSelectionState& screen, GameAction action, const Payload&) override {
        if (action != GameAction::ObstacleArena) return false;
        // The callback keeps this part and the screen by reference, so both must still exist when
        // the closing ends. The true returned below tells that the action was taken, not that home
        // has been reached.
        screen.CloseThen([this, &screen] { GoToObstacleArenaYard(screen); });
        return true;
    }

private:
    // On the arena's yard already, the naming and the yard change are skipped, yet home is still
    // entered with the refresh request. From any other yard, the player gets a name before the
    // yard changes.
    void GoToObstacleArenaYard(CharacterSelectionState& screen) {
        if (!screen.YardManager->IsOnObstacleArenaYard()) {
            _arena.AssignPlayerNameIfNeeded();
            screen.CharacterSelectionManager->HomeController->GoToYard(screen.YardManager->ObstacleArenaYardIndex(),
                                                                       true);
        }
        // Filled in completely before ChangeState, which carries it to home as the payload of the
        // move.
        const auto arrival = std::make_shared<HomeStateData>();
        arrival->RefreshObstacleArenaYard = true;
        arrival->ObstacleArenaOpenSource = "character-selection";
        screen.ChangeState(screen.GameStateManager->HomeState, arrival);
    }

    ObstacleArenaManager& _arena;
};

// Holds no fields, which is why each hook can be const and one shared instance is enough. Whatever
// changes during play lives in the managers and parts that the hooks create or find.
class Join : public ModeJoin {
    // Looks the part up through home's own services, so the action handlers below need no
    // captures. It relies on CreateManagers having made the part.
    static ObstacleArenaHome& AtHome(const HomeState& home) {
        return Find<ObstacleArenaHome>(*home.GameStateManager->Services);
    }

public:
    void AddRunModes(std::vector<const RunMode*>& kinds) const override {
        // Static because just its address is handed out: the table in RunMode::Of keeps that
        // pointer for the rest of the program.
        static const ObstacleArenaRun arena;
        kinds.push_back(&arena);
    }

    void CreateManagers(ManagerMaker& maker) const override {
        maker.Make<ObstacleArenaManager>();
        maker.Make<ObstacleArenaTicketManager>();
        // Home's part is made with the managers, so that home's actions find it as they find a manager.
        maker.Make<ObstacleArenaHome>();
        // The rides that its tournaments win, in the rides' collection.
        maker.Offer<TransportScreenPart>(maker.Make<ObstacleArenaTransportPart>());
        // Its tickets, on the shop's shelf.
        maker.Offer<ShopShelfPart>(maker.Make<ObstacleArenaShopShelf>());
    }

    // The lookup goes by name, so the string must stay equal to the one given to JoinRequired at
    // the top. The type must match that registration as well.
    void ProvideSettings(Services& services, const MainBreakdownHelper& settings) const override {
        services.Provide(
            Need(Need(settings.Features).Joined.Find<GlobalObstacleArenaConfig>("GlobalObstacleArenaConfig")));
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        // Every phase but LateModes passes without touching the services. In that phase the
        // tickets are initialised before the arena, so the arena's Init runs with the ticket
        // manager already set up.
        if (phase != JoinPhase::LateModes) return;
        Find<ObstacleArenaTicketManager>(services).Init();
        Find<ObstacleArenaManager>(services).Init();
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        // Home's Go opens the map once the yard's outro has played, so no action opens it by itself.
        MakeScreenAfter<ObstacleArenaTournamentProgressionState>(machine, RunnerMode::ObstacleArena);
        // With no action to open it, the intro is reached by its deep link or by the pop-up entry
        // at the end, which finds this same state by type.
        MakeState<ObstacleArenaIntroState>(machine, GameAction::None, DeepLinkType::ObstacleArena);
        // Back home, what the last tournament left to report of its pools is dropped.
        machine.OnStateEnter.Add(&machine, [&machine](BaseGameState*, const Payload&) {
            if (machine.CurrentState() == machine.HomeState.Get())
                ObstacleArenaPoolTelemetry::FlushPendingObstacleArenaPoolTelemetry();
        });
    }

    void CreateDialogs(BrskDialogStateManager& machine) const override {
        MakePauseDialog<ObstacleArenaPauseDialogState>(machine, RunnerMode::ObstacleArena);
        MakeDialog<ObstacleArenaRewardWatchVideoDialogState>(machine);
        MakeDialog<ObstacleArenaRewardDialogState>(machine);
        MakeDialog<ObstacleArenaNoTicketsDialogState>(machine);
        MakeDialog<ObstacleArenaExitTournamentDialogState>(machine);
    }

    void AddDialogParts(BrskDialogStateManager& machine, const Services& services) const override {
        SaveMeDialogState& saveMe = *machine.SaveMeDialogState;
        // The order matters: the part is injected while this function still owns it, because after
        // the move into AddPart the local pointer is empty. The dialog must already exist, since
        // it is dereferenced to build the part.
        auto part = std::make_unique<ObstacleArenaSaveMeDialogPart>(saveMe);
        Inject(services, *part);
        saveMe.AddPart(RunnerMode::ObstacleArena, std::move(part));
    }

    void AddRunAnalytics(RunnerAnalytics& analytics, const Services& services) const override {
        // The managers are looked up now, not at a run's end, so they must have been created
        // before this hook is called.
        analytics.AddKind(RunnerMode::ObstacleArena,
                          std::make_unique<ObstacleArenaRunAnalytics>(Find<ObstacleArenaManager>(services),
                                                                      Find<TransportMetaCollectionManager>(services)));
    }

    void AddHomeActions(HomeActions& actions) const override {
        actions.Add(GameAction::ObstacleArena, [](HomeState& home, const Payload&) {
            AtHome(home).HandleObstacleArenaAction(home);
            return true;
        });
        // A video for a ticket carries the arena's mode; any other is home's own.
        actions.Add(GameAction::WatchVideo, [](HomeState& home, const Payload& data) {
            // Data that holds no runner mode differs from the arena's mode too, so such a video is
            // declined with false and left to home.
            if (data.TryAs<RunnerMode>() != RunnerMode::ObstacleArena) return false;
            AtHome(home).HandleObstacleArenaWatchVideoAction(home);
            return true;
        });
        // On the arena's yard the nickname is the tournament's, which it may hold fixed.
        actions.Add(GameAction::ChangeName, [](HomeState& home, const Payload&) {
            if (!home.YardManager->IsOnObstacleArenaYard()) return false;
            ObstacleArenaManager& arena = *AtHome(home).ObstacleArenaManager;
            // True without a dialog still claims the action, so a fixed name does not fall through
            // to home's own renaming. The false above, for other yards, does let it through.
            if (!arena.CanEditPlayerName()) return true;
            // Captures the manager rather than home, as the dialog calls this later, after the
            // handler has returned. A chosen name goes to the arena alone.
            const auto rename = [&arena](const Nickname& name) { arena.SetPlayerNameFromUser(name); };
            home.DialogStateManager->OpenDialog(home.DialogStateManager->ChooseNicknameDialogState,
                                                std::make_shared<ChooseNicknameDialogData>(arena.PlayerName(), rename));
            return true;
        });
    }

    // The button and the yard, and the way from the yard into a tournament.
    void AddHomeButtons(HomeButtons& buttons, const Services& services) const override {
        // Passes the object made in CreateManagers, not a new one, so the buttons and the actions
        // that use AtHome share its state.
        buttons.Add(Find<ObstacleArenaHome>(services));
    }

    void AddCharacterScreenParts(CharacterScreenParts& parts, const Services& services) const override {
        parts.Add(std::make_unique<CharacterScreen>(Find<ObstacleArenaManager>(services)));
    }

    void AddRunnerHudParts(RunnerHudParts& parts, const Services& services) const override {
        parts.Add(std::make_unique<ObstacleArenaHud>(Find<ObstacleArenaManager>(services)));
    }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(ObstacleArenaMenuSection());
        sections.Add(ObstacleArenaTicketsMenuSection());
    }
#endif
};

} // namespace

// Stands outside the unnamed namespace because other source files must be able to link to it. The
// instance is built on the first call, and each later call returns the same one.
const ModeJoin& ObstacleArenaJoin() {
    static const Join join;
    return join;
}

/// Opens the screen when the pop-up schedule reaches this entry.
struct ObstacleArenaIntroMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

// The empty body describes no fields beyond those of the base.
DESCRIBE(ObstacleArenaIntroMasterPopup, GameStateMasterPopup) {}

// Looks the state up at each call instead of storing it, so the entry can be loaded before
// CreateStates has run.
BaseGameState* ObstacleArenaIntroMasterPopup::GameState() const {
    return BrskGameStateManager::Instance()->Joined<ObstacleArenaIntroState>();
}

} // namespace Korvalen::Brisklane
