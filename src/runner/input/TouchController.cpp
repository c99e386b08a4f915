/*
 * Looks up the main touch controller when the component is created, ahead of its use for
 * registration, and formats a touch as text.
 */
#include "runner/input/TouchController.h"

#include "engine/assets/Describe.h"
#include "runner/input/MainTouchController.h"

namespace Korvalen::Brisklane {

DESCRIBE(TouchController, Engine::Component) {}

std::string TouchWrapper::ToString() const {
    // Indexed by the phase's numeric value, so the order must follow the enum; `at` throws beyond
    // the last name.
    constexpr std::array PhaseNames = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return fmt::format("[TouchWrapper: DeltaTime={}, FingerId={}, Phase={}, Position=({:.2f}, {:.2f}, {:.2f})]",
                       DeltaTime, FingerId, PhaseNames.at(static_cast<size_t>(Phase)), Position.x, Position.y,
                       Position.z);
}

void TouchController::OnCreated() {
    MainTouchController = ActiveComponentFactory::GetActiveComponent<Brisklane::MainTouchController>();
}

} // namespace Korvalen::Brisklane
