#include "app/joins/ModeJoin.h"
#include "data/popups/MasterPopups.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "states/events/SevenDaysSignInState.h"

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

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override {
        maker.Offer<MetaSignIn>(maker.Make<SevenDaysSignInManager>());
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        if (phase == JoinPhase::Modes) Find<SevenDaysSignInManager>(services).Init(nullptr);
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        MakeState<SevenDaysSignInState>(machine, GameAction::SignIn);
    }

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

BaseGameState* SevenDaysSignInMasterPopup::GameState() const {
    return Join::State();
}

} // namespace Korvalen::Brisklane
