#pragma once

#include "engine/core/Ref.h"

namespace Korvalen::Enterprise {

enum class HubMapEntryPoint { GridButton, GameWall, WelcomeScreen, ColdSessionStart, HotSessionStart, ReturnToHub };

/// The town map that promotes other apps: whether it is on offer, and its downloads.
class HubMapManager : public Engine::Trackable {
public:
    static bool IsHubAvailable();
    /// True when the hub is available and this is not the first start.
    static bool CanAutoOpenHub();
};

} // namespace Korvalen::Enterprise
