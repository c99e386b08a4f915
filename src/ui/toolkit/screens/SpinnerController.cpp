/*
 * Turns the element about its z axis on every frame by `Speed` times the elapsed time, so the rate
 * does not depend on the frame rate.
 */
#include "ui/toolkit/screens/SpinnerController.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Transform.h"

namespace Korvalen::Brisklane {

DESCRIBE(SpinnerController, Engine::Component) {
    FIELD(Speed);
    type.Shorthand({"Speed"});
}

void SpinnerController::OnFrame() {
    GetTransform().Rotate({0, 0, Engine::Time::Delta() * Speed});
}

} // namespace Korvalen::Brisklane
