/*
 * Registers the race's lettering and plain face as optional parts of the go button during static
 * initialisation, and switches the button to its race type when the lettering is there.
 */
#include "ui/events/race/RaceGoButton.h"

#include "engine/assets/JoinedFields.h"
#include "engine/scene/SceneObject.h"
#include "flow/tutorial/GoControllers.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* ImageKey = "RaceGoImage";
constexpr const char* NormalFaceKey = "NormalRaceButton";

[[maybe_unused]] const bool ImageJoined =
    Engine::JoinOptionalPart<Engine::SceneObject>(&BuilderGoController::Letterings, ImageKey);
[[maybe_unused]] const bool NormalFaceJoined =
    Engine::JoinOptionalPart<Engine::SceneObject>(&BuilderGoController::Faces, NormalFaceKey);

} // namespace

// The part is optional, so callers must expect null.
Engine::SceneObject* RaceGoButton::RaceGoImage() const {
    return _go.Letterings.Find<Engine::SceneObject>(ImageKey);
}

void RaceGoButton::SetRaceImage() {
    if (RaceGoImage()) _go.SetGoButtonType(BuilderGoController::GoButtonType::Race);
}

} // namespace Korvalen::Brisklane
