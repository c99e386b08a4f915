/*
 * Forwards error and warning text to the analytics TrackingManager. SetTrackingManager fills one
 * static slot that the other methods read, so it has to run before the first message that should
 * be sent.
 */
#include "foundation/game/BqLogger.h"

#include "engine/core/Static.h"
#include "foundation/util/collections/CollectionUtils.h"
#include "platform/analytics/TrackingManager.h"

namespace Korvalen::Enterprise {
namespace {

Dep<TrackingManager>& Tracking() {
    return Engine::Static<Dep<TrackingManager>>();
}

} // namespace

void BqLogger::SetTrackingManager(Dep<TrackingManager> trackingManager) {
    Tracking() = trackingManager;
}

bool BqLogger::AreDependenciesLinked() {
    return static_cast<bool>(Tracking());
}

void BqLogger::LogError(const std::string& message) {
    if (!Tracking()) return;
    // The Error is built only for its stack trace and is not thrown. The check above avoids this
    // work when there is nowhere to send it.
    const std::string stack = CollectionUtils::CollectionToDelimitedString(Engine::Error(message).StackTrace(), "\n");
    Tracking()->AddEvent("error", "error", {}, stack, {}, {}, {}, message, true);
}

void BqLogger::LogWarning(const std::string& data) {
    if (Tracking()) Tracking()->AddEvent("user-info", "warning", {}, {}, {}, {}, {}, data);
}

} // namespace Korvalen::Enterprise
