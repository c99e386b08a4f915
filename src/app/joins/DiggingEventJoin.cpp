#include "app/joins/ModeJoin.h"
#include "data/popups/MasterPopups.h"
#include "data/run/TokenPickupsConfig.h"
#include "events/digging/DiggingEventManager.h"
#include "services/DeepLinkManager.h"
#include "states/events/DiggingEventState.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection DiggingEventMenuSection();
#endif

namespace {

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override {
        maker.Offer<MetaDiggingEvent>(maker.Make<DiggingEventManager>());
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        if (phase == JoinPhase::Events) Find<DiggingEventManager>(services).Init(services.Find<TokenPickupsConfig>());
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        // Home opens the board with its entry animation.
        MakeState<DiggingEventState>(machine, GameAction::OpenDiggingEvent, DeepLinkType::DiggingEvent, true);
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

BaseGameState* DiggingEventMasterPopup::GameState() const {
    return Join::State();
}

} // namespace Korvalen::Brisklane
