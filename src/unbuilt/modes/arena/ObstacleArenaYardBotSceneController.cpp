/*
 * Leaves the arena's yard scene still: showing, hiding and animating the bot or the player has no
 * effect.
 */
#include "modes/arena/ObstacleArenaYardBotSceneController.h"

namespace Korvalen::Brisklane {

DESCRIBE(ObstacleArenaYardBotSceneController, Engine::Component) {}

// The references are not stored, so this component does not depend on how long the managers live.
void ObstacleArenaYardBotSceneController::Init(CharacterManager&, Character3DManager&, ObstacleArenaManager&,
                                               YardController&) {}
void ObstacleArenaYardBotSceneController::Show() {}
void ObstacleArenaYardBotSceneController::Hide() {}
void ObstacleArenaYardBotSceneController::PlayBotAnimation() {}
void ObstacleArenaYardBotSceneController::PlayPlayerAnimation() {}

} // namespace Korvalen::Brisklane
