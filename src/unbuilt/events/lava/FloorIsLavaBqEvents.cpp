/*
 * Accepts the floor is lava run events and drops them, so a run leaves no record through these
 * calls.
 */
#include "events/lava/FloorIsLavaBqEvents.h"

namespace Korvalen::Brisklane {

void FloorIsLavaBqEvents::AddBqEventRunStarted(const FloorIsLavaManager&, const RunnerStateData&, const std::string&) {}

// The caller still has to build the JSON argument, although nothing reads it.
void FloorIsLavaBqEvents::AddBqEventRunFinish(const FloorIsLavaManager&, const RunnerStateData&, const std::string&,
                                              const JSONClass&) {}

void FloorIsLavaBqEvents::AddBqAnalyticsEventGcRun(const FloorIsLavaManager&, const RunnerStateData&, int, int) {}

} // namespace Korvalen::Brisklane
