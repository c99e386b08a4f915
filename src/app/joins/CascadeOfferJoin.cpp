/*
 * Joins the cascade offer to the game: its manager, settings, screen, home button and scheduled
 * pop-up. Three constants register the named parts as the statics are initialised, and the later
 * lookups use the same names. At start-up the manager is made first, then started in the events
 * phase, and the home button and the screen work with what was made. The pop-up finds its screen
 * through the running state machine at the moment it is asked.
 */
#include "app/MainBreakdownHelper.h"
#include "app/joins/ModeJoin.h"
#include "data/events/CascadeOfferData.h"
#include "data/popups/MasterPopups.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "events/cascade/CascadeOfferManager.h"
#include "services/DeepLinkManager.h"
#include "states/events/CascadeOfferState.h"
#include "states/home/HomeButtons.h"
#include "states/home/HomeState.h"
#include "ui/events/cascade/CascadeOfferHomeButton.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection CascadeOfferMenuSection();
#endif

namespace {

// The pop-ups' list names its entry as its own.
[[maybe_unused]] const bool PopupJoined =
    Engine::JoinRequired<Enterprise::MasterPopup>(&MasterPopupStateConfig::Joined, "CascadeOfferPopup");

// The configuration's template names the settings as its own.
[[maybe_unused]] const bool SettingsJoined =
    Engine::JoinRequired<GlobalCascadeOfferConfig>(&MainBreakdownHelper1::Joined, "GlobalCascadeOfferConfig");

// Home's template names the button as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<CascadeOfferHomeButtonController>(&HomeUiController::Joined, "CascadeOfferButton");

void UpdateCascadeOfferButtonVisibility(CascadeOfferManager& offers, HomeUiController& ui) {
    // The name and the class must match those that ButtonJoined registers, or the lookup does not
    // find the button.
    auto& button = Need(ui.Joined.Find<CascadeOfferHomeButtonController>("CascadeOfferButton"));
    const bool isShown = offers.CanShowEntryButton();
    button.SetVisibility(isShown);
    // A hidden button stops here, so no start event is sent for an offer that the player can't
    // see, and no offer has to exist.
    if (!isShown) return;

    offers.TrySendStartEvent();
    // The offer is held in a local so that the icon and the end time come from the same one. Need
    // stands at the first use, and the plain `offer->` two lines down relies on it.
    const auto offer = offers.CascadeOfferConfig();
    button.SetButtonImage(Need(offer).MainScreenIcon);
    button.SetTimerEndTime(offer->EndTime);
}

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override { maker.Make<CascadeOfferManager>(); }

    void ProvideSettings(Services& services, const MainBreakdownHelper& settings) const override {
        // The settings are found under the name given in SettingsJoined; a change to one string
        // has to be made in the other.
        services.Provide(
            Need(Need(settings.Features).Joined.Find<GlobalCascadeOfferConfig>("GlobalCascadeOfferConfig")));
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        // The method runs once for each phase, and this test keeps Init to a single one.
        if (phase == JoinPhase::Events) Find<CascadeOfferManager>(services).Init(nullptr);
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        MakeState<CascadeOfferState>(machine, GameAction::OpenCascadeOffer, DeepLinkType::CascadeOffer);
    }

    // Shown with the offer's picture and its end, which also tells analytics that the offer has started.
    void AddHomeButtons(HomeButtons& buttons, const Services& services) const override {
        // The capture binds to the manager itself, not to `services`, so the callback depends on
        // the manager living as long as the button's updates.
        buttons.Add([&offers = Find<CascadeOfferManager>(services)](HomeState&, HomeUiController& ui) {
            UpdateCascadeOfferButtonVisibility(offers, ui);
        });
    }

    // Gives null when the machine holds no such screen, as FindState does after walking the whole
    // list.
    static CascadeOfferState* State() { return FindState<CascadeOfferState>(*BrskGameStateManager::Instance()); }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(CascadeOfferMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& CascadeOfferJoin() {
    static const Join join;
    return join;
}

/// Opens the screen when the pop-up schedule reaches this entry.
struct CascadeOfferMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

DESCRIBE(CascadeOfferMasterPopup, GameStateMasterPopup) {}

BaseGameState* CascadeOfferMasterPopup::GameState() const {
    // Goes through Join because FindState is a protected member of ModeJoin, out of this struct's
    // reach.
    return Join::State();
}

} // namespace Korvalen::Brisklane
