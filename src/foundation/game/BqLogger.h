#pragma once

#include "engine/core/Dep.h"
#include "foundation/Enterprise.h"

#include <string>

namespace Korvalen::Enterprise {

class TrackingManager;

/// Turns the game's error and warning lines into analytics events, so that trouble in the field is counted. Until
/// it has a tracking manager it drops them. Main thread only.
struct BqLogger {
    static void SetTrackingManager(Dep<TrackingManager> trackingManager);
    static bool AreDependenciesLinked();

    /// Always sent, with the call stack.
    static void LogError(const std::string& message);
    /// Sent only while the group "user-info" is active.
    static void LogWarning(const std::string& data);
};

} // namespace Korvalen::Enterprise
