/*
 * Makes attaching and detaching the robber calls without effect.
 */
#include "runner/world/bossfight/TruckPlane.h"

namespace Korvalen::Brisklane {

void TruckPlane::AttachRobber() {}

void TruckPlane::DetachRobber() {}

} // namespace Korvalen::Brisklane
