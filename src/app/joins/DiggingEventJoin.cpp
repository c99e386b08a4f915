#include "app/MainBreakdownHelper.h"
#include "app/joins/ModeJoin.h"
#include "data/events/DiggingEventData.h"
#include "data/popups/MasterPopups.h"
#include "data/run/TokenPickupsConfig.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "engine/core/Enum.h"
#include "events/digging/DiggingEventBqEvents.h"
#include "events/digging/DiggingEventManager.h"
#include "events/digging/DiggingInRun.h"
#include "services/DeepLinkManager.h"
#include "states/events/DiggingEventState.h"
#include "states/home/HomeButtons.h"
#include "states/home/HomeState.h"
#include "ui/events/digging/DiggingEventHomeButton.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection DiggingEventMenuSection();
#endif

namespace {

// The pop-ups' list names its entry as its own.
[[maybe_unused]] const bool PopupJoined =
    Engine::JoinRequired<Enterprise::MasterPopup>(&MasterPopupStateConfig::Joined, "DiggingEventPopup");

// The configuration's template names the settings as its own.
[[maybe_unused]] const bool SettingsJoined =
    Engine::JoinRequired<GlobalDiggingEventConfig>(&MainBreakdownHelper1::Joined, "GlobalDiggingEventConfig");

// Home's template names the button as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<DiggingEventHomeButtonController>(&HomeUiController::Joined, "DiggingEventButton");

void UpdateDiggingEventButtonVisibility(DiggingEventManager& digging, HomeState& home, HomeUiController& ui) {
    auto& button = Need(ui.Joined.Find<DiggingEventHomeButtonController>("DiggingEventButton"));
    const bool isShown = !home.ModeButtons.Any(&HomePart::ClearsYard, home) && digging.CanShowEntryButton();
    button.SetVisibility(isShown);
    if (!isShown) return;

    digging.TrySendStartEvent();
    const auto event = digging.DiggingEventConfig();
    button.SetData(Need(event).EndTime);
    button.SetIcon(event->AccessPointIcon);
}

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override {
        maker.Offer<MetaDiggingEvent>(maker.Make<DiggingEventManager>());
        // The runs' part of the event, whose tokens take the token event's place while it runs.
        maker.Offer<RunTokenTakeover>(maker.Make<DiggingInRun>());
    }

    void ProvideSettings(Services& services, const MainBreakdownHelper& settings) const override {
        services.Provide(
            Need(Need(settings.Features).Joined.Find<GlobalDiggingEventConfig>("GlobalDiggingEventConfig")));
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        if (phase != JoinPhase::Events) return;
        Find<DiggingEventManager>(services).Init(services.Find<TokenPickupsConfig>());
        ReportLinks(Find<DeepLinkManager>(services));
    }

    // Shown away from the arena's yard while the event may be entered; filling it starts its wobble and tells
    // analytics that the event has started.
    void AddHomeButtons(HomeButtons& buttons, const Services& services) const override {
        buttons.Add([&digging = Find<DiggingEventManager>(services)](HomeState& home, HomeUiController& ui) {
            UpdateDiggingEventButtonVisibility(digging, home, ui);
        });
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        // Home opens the board with its entry animation.
        MakeState<DiggingEventState>(machine, GameAction::OpenDiggingEvent, DeepLinkType::DiggingEvent, true);
    }

    /// The delay reported is the time since the link opened the app.
    static void ReportLinks(DeepLinkManager& links) {
        links.DeepLinkHandled.Add(&links, [&links](DeepLinkType type) {
            if (type != DeepLinkType::DiggingEvent) return;
            DiggingEventBqEvents::AddLiveopsFeatureEventStartEvent(
                *links.AppSession, links.SecondsSinceEnteredFromDeepLink(), Engine::EnumName(type));
        });
    }

    static DiggingEventState* State() { return FindState<DiggingEventState>(*BrskGameStateManager::Instance()); }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(DiggingEventMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& DiggingEventJoin() {
    static const Join join;
    return join;
}

/// Opens the screen when the pop-up schedule reaches this entry.
struct DiggingEventMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

DESCRIBE(DiggingEventMasterPopup, GameStateMasterPopup) {}

BaseGameState* DiggingEventMasterPopup::GameState() const {
    return Join::State();
}

} // namespace Korvalen::Brisklane
