#include "app/joins/ModeJoin.h"
#include "data/popups/MasterPopups.h"
#include "dialogs/modes/ObstacleArenaDialogStates.h"
#include "dialogs/run/PauseDialogStates.h"
#include "dialogs/video/FeatureWatchVideoDialogStates.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "services/DeepLinkManager.h"
#include "states/modes/ObstacleArenaIntroState.h"
#include "states/modes/ObstacleArenaTournamentProgressionState.h"

namespace Korvalen::Brisklane {

namespace {

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override {
        maker.Make<ObstacleArenaManager>();
        maker.Offer<LowSkillBonus>(maker.Make<ObstacleArenaTicketManager>());
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        if (phase != JoinPhase::LateModes) return;
        Find<ObstacleArenaTicketManager>(services).Init();
        Find<ObstacleArenaManager>(services).Init();
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        // Home's Go opens the map once the yard's outro has played, so no action opens it by itself.
        MakeScreenAfter<ObstacleArenaTournamentProgressionState>(machine, RunnerMode::ObstacleArena);
        MakeState<ObstacleArenaIntroState>(machine, GameAction::None, DeepLinkType::ObstacleArena);
    }

    void CreateDialogs(BrskDialogStateManager& machine) const override {
        MakePauseDialog<ObstacleArenaPauseDialogState>(machine, RunnerMode::ObstacleArena);
        MakeDialog<ObstacleArenaRewardWatchVideoDialogState>(machine);
        MakeDialog<ObstacleArenaRewardDialogState>(machine);
        MakeDialog<ObstacleArenaNoTicketsDialogState>(machine);
        MakeDialog<ObstacleArenaExitTournamentDialogState>(machine);
    }
};

} // namespace

const ModeJoin& ObstacleArenaJoin() {
    static const Join join;
    return join;
}

BaseGameState* ObstacleArenaIntroMasterPopup::GameState() const {
    return BrskGameStateManager::Instance()->Joined<ObstacleArenaIntroState>();
}

} // namespace Korvalen::Brisklane
