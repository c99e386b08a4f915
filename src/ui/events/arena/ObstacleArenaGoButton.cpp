#include "ui/events/arena/ObstacleArenaGoButton.h"

#include "engine/assets/JoinedFields.h"
#include "engine/scene/SceneObject.h"
#include "flow/tutorial/GoControllers.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* FaceKey = "ObstacleArenaRaceButton";

[[maybe_unused]] const bool FaceJoined =
    Engine::JoinOptionalPart<Engine::SceneObject>(&BuilderGoController::Faces, FaceKey);

} // namespace

void ObstacleArenaGoButton::SwitchToObstacleArena(bool inArena) {
    _go.ShowFace(_go.Faces.Find<Engine::SceneObject>(FaceKey), inArena);
}

} // namespace Korvalen::Brisklane
