#include "app/joins/ModeJoin.h"
#include "data/common/CachedSprite.h"
#include "data/popups/MasterPopups.h"
#include "data/run/TokenPickupsConfig.h"
#include "devmenu/DebugHelper.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "events/RunnerReskinManager.h"
#include "events/token/EventsInRun.h"
#include "events/token/TokenEventCharacters.h"
#include "events/token/TokenEventManager.h"
#include "events/token/TokenEventScreens.h"
#include "meta/collection/YardManager.h"
#include "services/DeepLinkManager.h"
#include "states/events/TokenEventState.h"
#include "states/home/HomeButtons.h"
#include "states/home/HomeState.h"
#include "states/home/characters/CharacterScreenParts.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/run/RunnerState.h"
#include "ui/events/token/TokenEventHomeButton.h"
#include "ui/events/token/TokenEventHud.h"
#include "ui/home/HomeUiNotificationsController.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection TokenEventMenuSection();
#endif

namespace {

// The pop-ups' list names its entry as its own.
[[maybe_unused]] const bool PopupJoined =
    Engine::JoinRequired<Enterprise::MasterPopup>(&MasterPopupStateConfig::Joined, "TokenEventPopup");

// Home's template names the button as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<TokenEventButtonController>(&HomeUiController::Joined, "TokenEventButton");

void UpdateTokenEventButtonVisibility(TokenEventManager& tokens, HomeState& home, HomeUiController& ui) {
    auto& button = Need(ui.Joined.Find<TokenEventButtonController>("TokenEventButton"));
    if (!tokens.Enabled() || home.YardManager->IsOnSpecialModeYard() || !home.YardManager->IsCurrentYardUnlocked())
        return button.SetVisibility(false);

    const auto event = tokens.Configuration();
    const auto picture =
        Need(event).IsProgressionEvent && event->MainScreenIcon ? event->MainScreenIcon : event->TokenCreative;
    const bool isReady = picture && picture->Ready();
    button.SetVisibility(isReady);
    if (isReady) button.SetData(*picture, event->EndTime, event->EventButtonGlowColor, event->ShowEntryPointAdLabel);
}

/// The badge on the event's button, while a deal or the next rung is within the player's tokens, and the seasonal
/// looks that home weighs again as it is left, but for a run, the yard's customization or this event's screen, which
/// keep the looks that home showed.
class AtHome : public HomePart {
public:
    AtHome(TokenEventManager& tokens, RunnerReskinManager& looks) : _tokens(tokens), _looks(looks) {}

    void OnBadges(HomeUiNotificationsController& badges) override {
        badges.SetNotificationAllowed(HomeUiNotificationsController::NotificationType::TokenEvent,
                                      _tokens.IsNotificationAllowed());
    }

    void OnExit(HomeState& home, const BaseGameState* next) override {
        const GameStates& states = *home.GameStateManager;
        if (next != states.YardCustomizationState.Get() && next != states.RunnerState.Get() &&
            next != states.JoinedScreen(GameAction::OpenTokenEvent))
            _looks.UpdateReskinsAvailability();
    }

private:
    const TokenEventManager& _tokens;
    RunnerReskinManager& _looks;
};

/// The carousel's currency bar shows the event's tokens in place of the dynamite while the event sells the locked
/// centre character.
class CharacterScreen : public CharacterScreenPart {
public:
    explicit CharacterScreen(TokenEventManager& tokens) : _tokens(tokens) {}

    void ShowTokens(CurrencyBarController& bar, bool shows) override {
        bar.SetTokenEventCurrencyVisible(shows);
        if (!shows) return;
        const auto icon = _tokens.Configuration()->TokenIconCreative;
        bar.SetTokenIconCreative(icon ? icon->Sprite() : nullptr);
    }

private:
    const TokenEventManager& _tokens;
};

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override {
        TokenEventManager& manager = maker.Make<TokenEventManager>();
        maker.Offer<MetaTokenEvent>(manager);
        maker.Offer<TokenEventLinks>(manager);
        DebugHelper::State().TokenEventManager = &manager;
        // The runs' part of this event and of the seasonal looks.
        maker.Offer<RunEvents>(maker.Make<EventsInRun>());
        // Its part in the collection.
        maker.Offer<LiveEventCharacters>(maker.Make<TokenEventCharacters>());
        // The shared screens' part of this event.
        maker.Offer<EventTokens>(maker.Make<TokenEventScreens>());
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        if (phase == JoinPhase::Events) Find<TokenEventManager>(services).Init(services.Find<TokenPickupsConfig>());
    }

    // Shown on an unlocked yard of the main street, once its picture (a progression event's own icon, if it has
    // one) is ready.
    void AddHomeButtons(HomeButtons& buttons, const Services& services) const override {
        buttons.Add([&tokens = Find<TokenEventManager>(services)](HomeState& home, HomeUiController& ui) {
            UpdateTokenEventButtonVisibility(tokens, home, ui);
        });
        buttons.Add(std::make_unique<AtHome>(Find<TokenEventManager>(services), Find<RunnerReskinManager>(services)));
    }

    void AddCharacterScreenParts(CharacterScreenParts& parts, const Services& services) const override {
        parts.Add(std::make_unique<CharacterScreen>(Find<TokenEventManager>(services)));
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        MakeState<TokenEventState>(machine, GameAction::OpenTokenEvent, DeepLinkType::TokenEvent);
    }

    void AddRunnerHudParts(RunnerHudParts& parts, const Services&) const override {
        parts.Add(std::make_unique<TokenEventHud>());
    }

    static TokenEventState* State() { return FindState<TokenEventState>(*BrskGameStateManager::Instance()); }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(TokenEventMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& TokenEventJoin() {
    static const Join join;
    return join;
}

/// Opens the screen when the pop-up schedule reaches this entry.
struct TokenEventMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

DESCRIBE(TokenEventMasterPopup, GameStateMasterPopup) {}

BaseGameState* TokenEventMasterPopup::GameState() const {
    return Join::State();
}

} // namespace Korvalen::Brisklane
