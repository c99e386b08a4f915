#include "app/joins/ModeJoin.h"
#include "data/popups/MasterPopups.h"
#include "dialogs/modes/FloorIsLavaDialogStates.h"
#include "dialogs/shop/BuyOfferDialogStates.h"
#include "events/lava/FloorIsLavaManager.h"
#include "services/DeepLinkManager.h"
#include "states/events/FloorIsLavaCharacterSelectionState.h"
#include "states/events/FloorIsLavaPassState.h"
#include "states/events/FloorIsLavaProgressionState.h"

namespace Korvalen::Brisklane {

namespace {

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override {
        maker.Offer<MetaLavaPass>(maker.Make<FloorIsLavaManager>());
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        if (phase == JoinPhase::LateModes) Find<FloorIsLavaManager>(services).Init(nullptr);
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        MakeState<FloorIsLavaPassState>(machine, GameAction::OpenLavaPass);
        // A link opens the ladder, or the character choice before the first rung.
        MakeState<FloorIsLavaProgressionState>(machine, GameAction::None, DeepLinkType::FloorIsLava);
        MakeState<FloorIsLavaCharacterSelectionState>(machine, GameAction::None, DeepLinkType::FloorIsLava);
    }

    void CreateDialogs(BrskDialogStateManager& machine) const override {
        MakeDialog<BuyOfferLavaPassDialogState>(machine);
        MakeDialog<FloorIsLavaPassUnlockedDialogState>(machine);
        MakeDialog<FloorIsLavaEventFinishedDialogState>(machine);
    }
};

} // namespace

const ModeJoin& FloorIsLavaJoin() {
    static const Join join;
    return join;
}

BaseGameState* FloorIsLavaMasterPopup::GameState() const {
    Dep<FloorIsLavaManager> lava;
    BrskGameStateManager::Instance()->Services->Fill(lava);
    return lava->Enabled() ? lava->GetFirstFloorIsLavaState() : nullptr;
}

BaseDialogState* BuyOfferLavaPassMasterPopup::DialogState() const {
    return BrskDialogStateManager::Instance()->Joined<BuyOfferLavaPassDialogState>();
}

} // namespace Korvalen::Brisklane
