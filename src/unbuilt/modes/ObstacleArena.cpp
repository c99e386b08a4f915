#include "bots/arena/ObstacleArenaBotPathKinematics.h"
#include "dialogs/modes/ObstacleArenaDialogStates.h"
#include "engine/assets/Describe.h"
#include "events/HomeEntryButtons.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "modes/arena/ObstacleArenaWidgets.h"
#include "modes/arena/ObstacleArenaYardBotSceneController.h"
#include "runner/GameController.h"
#include "states/modes/ObstacleArenaController.h"

namespace Korvalen::Brisklane {

// The obstacle arena is not built yet. Its manager answers "off", so home offers no tournament; what a
// stage would call keeps the air drop's settings and does nothing else.

void ObstacleArenaManager::Init() {}

bool ObstacleArenaManager::Enabled() const {
    return false;
}

bool ObstacleArenaManager::IsUnlocked() const {
    return false;
}

bool ObstacleArenaManager::TryUnlock() {
    return false;
}

bool ObstacleArenaManager::EnoughRunsCompleted() const {
    return false;
}

bool ObstacleArenaManager::CanShowEntryButton() const {
    return false;
}

std::shared_ptr<ObstacleArenaConfiguration> ObstacleArenaManager::Configuration() const {
    return nullptr;
}

bool ObstacleArenaManager::IsObstacleArenaCharacter(const std::string& characterId) {
    return false;
}

std::string ObstacleArenaManager::PlayerName() const {
    return {};
}

bool ObstacleArenaManager::CanEditPlayerName() const {
    return false;
}

void ObstacleArenaManager::AssignPlayerNameIfNeeded() {}

void ObstacleArenaManager::SetPlayerNameFromUser(const std::string& name) {}

void ObstacleArenaManager::ResetPlayerProgress() {}

int ObstacleArenaManager::GetTotalTournamentsStarted() const {
    return 0;
}

int ObstacleArenaManager::GetTotalTournamentsCompleted() const {
    return 0;
}

void ObstacleArenaManager::IncreaseTotalTournamentsStarted() {}

std::shared_ptr<ObstacleArenaTournamentRewardSession> ObstacleArenaManager::GetTournamentRewardSession() {
    return nullptr;
}

ObstacleArenaStatus ObstacleArenaManager::CurrentStatus() const {
    return {};
}

int ObstacleArenaManager::GetCurrentStageInt() const {
    return 0;
}

int ObstacleArenaManager::CurrentStageTotalPlayers() const {
    return 0;
}

int ObstacleArenaManager::NextStageTotalPlayers() const {
    return 0;
}

float ObstacleArenaManager::CurrentStageEliminatedPlayerUpdateInterval() const {
    return 0;
}

WorldConfig* ObstacleArenaManager::GetStartWorld(const UniverseConfig&) const {
    return nullptr;
}

bool ObstacleArenaManager::IsLastStage() const {
    return false;
}

bool ObstacleArenaManager::TrySetNextStage() {
    return false;
}

bool ObstacleArenaManager::AreBotsEnabled() const {
    return false;
}

bool ObstacleArenaManager::CanUseTransports() const {
    return false;
}

void ObstacleArenaManager::HandlePlayerCrashed() {}

bool ObstacleArenaManager::CanUseFreeSaveMeContinue() const {
    return false;
}

void ObstacleArenaManager::MarkFreeSaveMeContinueUsed() {}

int ObstacleArenaManager::GetTotalStageRuns() const {
    return 0;
}

int ObstacleArenaManager::GetCurrentStageIntAfterFinish() const {
    return 0;
}

int ObstacleArenaManager::TournamentSaveMeCountThisRun() const {
    return 0;
}

void ObstacleArenaManager::IncreaseTotalStageRuns() {}

std::shared_ptr<Reward> ObstacleArenaManager::TryGetUncollectedFinalReward() const {
    return nullptr;
}

void ObstacleArenaTicketManager::Init() {}

int ObstacleArenaTicketManager::Balance() const {
    return 0;
}

int ObstacleArenaTicketManager::TournamentEntryTicketCost() const {
    return 0;
}

bool ObstacleArenaTicketManager::HasEnoughTicketsForTournamentEntry() const {
    return false;
}

bool ObstacleArenaTicketManager::HasEnoughTicketsForContinueTournament() const {
    return false;
}

bool ObstacleArenaTicketManager::TrySpendContinueRunTicket() {
    return false;
}

int ObstacleArenaTicketManager::AdTicketRewardAmount() const {
    return 0;
}

void ObstacleArenaTicketManager::GrantAdTicketReward() {}

void ObstacleArenaTicketManager::GrantInitialTicketsIfNeeded() {}

void ObstacleArenaTicketManager::GrantFreeTicketsIfAvailable() {}

void ObstacleArenaTicketManager::GrantLowSkillBonusIfNeeded() {}

Engine::TimeSpan ObstacleArenaTicketManager::GetTimeUntilNextFreeTicket() const {
    return {};
}

void ObstacleArenaBqEvents::AddRunStartedBqEvent(const std::string&, int, int, int, const std::string&) {}

void ObstacleArenaBqEvents::AddObstacleArenaRunFinishedEvent(const RunnerStateData&, const std::string&, int, int,
                                                             int) {}
void ObstacleArenaBqEvents::AddBqEventObstacleArenaOpen(int, bool, const std::string&, bool) {}
void ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState, int) {}
void ObstacleArenaBqEvents::AddTournamentStartBqEvent(int, int, const std::string&) {}

void ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent(std::string_view, std::string_view, std::string_view,
                                                            const JSONNode&) {}

DESCRIBE(ObstacleArenaEliminatedPanelController, Engine::Component) {}
DESCRIBE(ObstacleArenaSaveMePanelController, Engine::Component) {}
DESCRIBE(ObstacleArenaPauseDialogController, DialogController) {}

void ObstacleArenaEliminatedPanelController::SetCount(int, int) {}

void ObstacleArenaSaveMePanelController::Init(SaveMeDialogData&) {}
void ObstacleArenaSaveMePanelController::SetActive(bool) {}
void ObstacleArenaSaveMePanelController::SetProgress(float) {}
void ObstacleArenaSaveMePanelController::SetBackgroundColor() {}
void ObstacleArenaSaveMePanelController::ResetBackgroundColor() {}

void ObstacleArenaPauseDialogController::SetPlayersCount(int, int) {}

DESCRIBE(ObstacleArenaYardBotSceneController, Engine::Component) {}

void ObstacleArenaYardBotSceneController::Init(CharacterManager&, Character3DManager&, ObstacleArenaManager&,
                                               YardController&) {}
void ObstacleArenaYardBotSceneController::Show() {}
void ObstacleArenaYardBotSceneController::Hide() {}
void ObstacleArenaYardBotSceneController::PlayBotAnimation() {}
void ObstacleArenaYardBotSceneController::PlayPlayerAnimation() {}

// Without the arena's bots the player runs an arena stage alone: the controller keeps the settings of the air
// drop, which the player's own descent and the camera use, and nothing else.

DESCRIBE(ObstacleArenaController, Engine::Component) {
    FIELD(GameController);
    FIELD(AirDropSpawnHeight);
    FIELD(AirDropFallSpeed);
}

void ObstacleArenaController::Init(Brisklane::CharacterManager& characterManager,
                                   Brisklane::Character3DManager& character3DManager,
                                   Brisklane::ObstacleArenaManager& obstacleArenaManager, int numberOfBots,
                                   int numberOfLanes, float laneWidth) {
    CharacterManager = &characterManager;
    Character3DManager = &character3DManager;
    ObstacleArenaManager = &obstacleArenaManager;
    NumberOfBots = numberOfBots;
    NumberOfLanes = numberOfLanes;
    LaneWidth = laneWidth;
}

void ObstacleArenaController::ClearBots() {
    BotInstances.clear();
    InstantiatedBotPropsControllers.clear();
    ObstacleArenaBotPathKinematics.clear();
    RandomCrashBotIndices.clear();
}

void ObstacleArenaController::LoadBots() {}
void ObstacleArenaController::PrewarmRunnerPathPolicy(Brisklane::LevelBlockBehaviour*) {}
void ObstacleArenaController::SetBotsInitialPathMesh(Brisklane::LevelBlockBehaviour*) {}
void ObstacleArenaController::PositionBots(Vector3) {}
void ObstacleArenaController::TryStartBots(RunnerMode, bool, IntroType, int,
                                           const std::vector<Ref<Brisklane::CharacterInstance>>&) {}
void ObstacleArenaController::BeginAirDrop() {}
void ObstacleArenaController::TryUpdateBots(float, RunnerMode, bool, Engine::Camera*) {}
void ObstacleArenaController::SetBotsActive(bool) {}

int ObstacleArenaController::PendingScheduledEliminationCount() const {
    return 0;
}

bool ObstacleArenaController::TryGetNextBotForScheduledElimination(Brisklane::ObstacleArenaBotPathKinematics*& bot) {
    bot = nullptr;
    return false;
}

bool ObstacleArenaController::TryGetFallbackBotForScheduledElimination(
    Brisklane::ObstacleArenaBotPathKinematics*& bot) {
    bot = nullptr;
    return false;
}

const std::vector<Ref<Brisklane::ObstacleArenaBotPathKinematics>>& ObstacleArenaController::BotPathKinematics() const {
    return ObstacleArenaBotPathKinematics;
}

bool ObstacleArenaBotPathKinematics::IsActive() const {
    return false;
}

void ObstacleArenaBotPathKinematics::SetActive(bool) {}
void ObstacleArenaBotPathKinematics::BlockInput() {}
void ObstacleArenaBotPathKinematics::StopMovementForRunEnd() {}
void ObstacleArenaBotPathKinematics::TriggerRunEndAnimation() {}

void ObstacleArenaNoTicketsDialogState::PurchaseValidated(const Enterprise::IapPack*, const RewardList&) {}

void GameController::PrepareObstacleArena() {}
void GameController::StartObstacleArenaBots() {}
void GameController::StartObstacleArenaAirDrop() {}
void GameController::HandlePlayerAirDropFinished(Brisklane::CharacterPathKinematics*) {}
void GameController::TryUpdateEliminatedPlayerNumberForObstacleArena() {}
void GameController::OnObstacleArenaBotCrashed() {}
void GameController::StartObstacleArenaRunEndSequenceIfNeeded() {}
void GameController::OnObstacleArenaRunEndAnimationExit() {}
void GameController::OnObstacleArenaBotOutroAnimationEnd() {}
void GameController::DetachSelectedTransportForObstacleArena() {}
void GameController::BeginObstacleArenaPoolTelemetry(ObstacleArenaStage) {}
void GameController::ReportObstacleArenaStagePoolTelemetry(bool, const std::string&) {}
void GameController::ReportObstacleArenaTournamentPoolTelemetry(const std::string&) {}

DESCRIBE(ObstacleArenaHomeButtonController, HomeEntryButtonWithPopup) {}
void ObstacleArenaHomeButtonController::SetLockedVisuals(int, bool, bool) {}
DESCRIBE(ObstacleArenaYardUiController, Engine::Component) {}
void ObstacleArenaYardUiController::Init() {}
void ObstacleArenaYardUiController::SetMiddlePanelActive(bool) {}
void ObstacleArenaYardUiController::SetNickname(const std::string&, bool) {}
void ObstacleArenaYardUiController::SetTicketData(int, int, bool) {}

} // namespace Korvalen::Brisklane
