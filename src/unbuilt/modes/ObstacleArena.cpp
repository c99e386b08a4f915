/*
 * Runs an obstacle arena stage without bots. The controller's Init stores the managers and lane
 * settings, but the calls that load, start and update bots do nothing, so no method here adds to
 * the bot lists. The elimination queries match that: the pending count is 0 and both lookups fail
 * with a null bot. The yard scene ignores its calls, and a bot's kinematics reports itself
 * inactive.
 */
#include "bots/arena/ObstacleArenaBotPathKinematics.h"
#include "engine/assets/Describe.h"
#include "modes/arena/ObstacleArenaWidgets.h"
#include "modes/arena/ObstacleArenaYardBotSceneController.h"
#include "runner/GameController.h"
#include "states/modes/ObstacleArenaController.h"

namespace Korvalen::Brisklane {

// The arena's screens, lobby and run are not built yet.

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
    // These are the three members listed in the description; the managers and lane settings come
    // from Init instead.
    FIELD(GameController);
    FIELD(AirDropSpawnHeight);
    FIELD(AirDropFallSpeed);
}

// Several members carry the name of their type, and inside the class the bare name means the
// member, so the parameter types need the namespace in front.
void ObstacleArenaController::Init(Brisklane::CharacterManager& characterManager,
                                   Brisklane::Character3DManager& character3DManager,
                                   Brisklane::ObstacleArenaManager& obstacleArenaManager, int numberOfBots,
                                   int numberOfLanes, float laneWidth) {
    // Addresses are kept, not copies, so the managers must still be alive whenever these members
    // are used.
    CharacterManager = &characterManager;
    Character3DManager = &character3DManager;
    ObstacleArenaManager = &obstacleArenaManager;
    // The counts and the width are stored as given, with no range check; LoadBots does not act on
    // NumberOfBots.
    NumberOfBots = numberOfBots;
    NumberOfLanes = numberOfLanes;
    LaneWidth = laneWidth;
}

// The four containers are emptied together, since an index left in RandomCrashBotIndices would
// refer to a bot that is gone. The values stored by Init stay, and a second call in a row does no
// harm.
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

// 0 agrees with the two lookups below, so a loop driven by this count does not ask for a bot.
int ObstacleArenaController::PendingScheduledEliminationCount() const {
    return 0;
}

// The out parameter is set to null as well, so a pointer left over from an earlier call cannot be
// taken for a result.
bool ObstacleArenaController::TryGetNextBotForScheduledElimination(Brisklane::ObstacleArenaBotPathKinematics*& bot) {
    bot = nullptr;
    return false;
}

bool ObstacleArenaController::TryGetFallbackBotForScheduledElimination(
    Brisklane::ObstacleArenaBotPathKinematics*& bot) {
    bot = nullptr;
    return false;
}

// This is a reference to the member itself, not a copy: do not call ClearBots while looping over
// it.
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

// False means that the bot was not marked, so a caller must not count it as eliminated.
bool ObstacleArenaBotPathKinematics::TryMarkForScheduledElimination(float, float) {
    return false;
}

bool ObstacleArenaBotPathKinematics::TryForceCrashForScheduledElimination(const std::string&, float) {
    return false;
}

} // namespace Korvalen::Brisklane
