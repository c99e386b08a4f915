#include "events/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

DESCRIBE(CascadeOfferHomeButtonController, HomeEntryButton) {}
DESCRIBE(DiggingEventHomeButtonController, HomeEntryButton) {}
DESCRIBE(SignInEntryButtonController, HomeEntryButton) {}
DESCRIBE(ExtractionModeEntryButtonController, HomeEntryButton) {}
DESCRIBE(FloorIsLavaHomeButtonController, HomeEntryButtonWithPopup) {}
DESCRIBE(ObstacleArenaHomeButtonController, HomeEntryButtonWithPopup) {}
DESCRIBE(TransportMetaCollectionHomeButtonController, HomeEntryButtonWithPopup) {}
DESCRIBE(DailyContestButtonController, HomeEntryButton) {}
DESCRIBE(ManualNewsButtonController, Engine::Component) {}
DESCRIBE(ObstacleArenaYardUiController, Engine::Component) {}

void CascadeOfferHomeButtonController::SetButtonImage(Engine::Sprite*) {}
void DiggingEventHomeButtonController::SetData(DateTime) {}
void DiggingEventHomeButtonController::SetIcon(Engine::Sprite*) {}
void FloorIsLavaHomeButtonController::ApplyTheme(const FloorIsLavaThemeConfig*) {}
void FloorIsLavaHomeButtonController::SetLockedVisuals(int, bool, bool) {}
void ObstacleArenaHomeButtonController::SetLockedVisuals(int, bool, bool) {}

bool TransportMetaCollectionHomeButtonController::CheckIfActive() const {
    return false;
}
void TransportMetaCollectionHomeButtonController::SetNoTransportPanelActive(bool) {}
void TransportMetaCollectionHomeButtonController::SetLocked(bool) {}
void TransportMetaCollectionHomeButtonController::SetRequiredMultiplier(int, bool) {}
void TransportMetaCollectionHomeButtonController::SetPosition(Vector3) {}

void DailyContestButtonController::SetDailyContestMode(RunnerMode) {}
void DailyContestButtonController::SetContestEnabled(bool) {}
void DailyContestButtonController::SetCountdownTimerVisibility(bool) {}
void DailyContestButtonController::SetCountdownTimer(TimeSpan) {}
void DailyContestButtonController::SetShineVisibility(bool) {}
void DailyContestButtonController::SetIconAnimatorState(bool) {}

void ManualNewsButtonController::Initialize(Enterprise::ManualNewsManager&) {}

void ObstacleArenaYardUiController::Init() {}
void ObstacleArenaYardUiController::SetMiddlePanelActive(bool) {}
void ObstacleArenaYardUiController::SetNickname(const std::string&, bool) {}
void ObstacleArenaYardUiController::SetTicketData(int, int, bool) {}

} // namespace Korvalen::Brisklane
