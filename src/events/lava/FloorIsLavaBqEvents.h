#pragma once

#include "foundation/json/JSONNode.h"

namespace Korvalen::Brisklane {

class FloorIsLavaManager;
class RunnerStateData;

/// The analytics of floor-is-lava runs.
struct FloorIsLavaBqEvents {
    static void AddBqEventRunStarted(const FloorIsLavaManager& event, const RunnerStateData& run,
                                     const std::string& characterId);
    static void AddBqEventRunFinish(const FloorIsLavaManager& event, const RunnerStateData& run,
                                    const std::string& characterId, const JSONClass& runData);
    static void AddBqAnalyticsEventGcRun(const FloorIsLavaManager& event, const RunnerStateData& run, int tokensEarned,
                                         int balance);
};

} // namespace Korvalen::Brisklane
