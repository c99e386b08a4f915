/*
 * Declares the stateless senders of the floor-is-lava analytics, one static method for each moment
 * worth reporting, so callers need no instance. Methods around a run take the manager, whose run
 * counts or current event id they read, while those about the event itself take its configuration.
 * The types are only declared ahead, which keeps their headers out of the callers' builds.
 */
#pragma once

#include "data/events/EventTime.h"
#include "foundation/json/JSONNode.h"

#include <memory>
#include <string>

namespace Korvalen::Enterprise {
struct PurchasePack;
}

namespace Korvalen::Brisklane {

class FloorIsLavaConfig;
class FloorIsLavaManager;
class RunnerStateData;
class SharedEventsManager;

/// The analytics of the floor-is-lava event. The group ids, event ids and keys are the wire format.
struct FloorIsLavaBqEvents {
    // Sends at once; use the variant below when the event should travel with the run.
    static void AddBqEventGcRun(const FloorIsLavaConfig& event, int tokensCollected, int balance);
    /// Recorded into the run, which sends it with the run's events.
    static void AddBqAnalyticsEventGcRun(const FloorIsLavaManager& event, RunnerStateData& run, int tokensCollected,
                                         int balance);
    static void AddBqEventEventStart(const FloorIsLavaConfig& event);
    static void AddBqEventEventEnter(const FloorIsLavaConfig& event, bool enteredManually);
    // A default cooldownEnd means that no cooldown is running.
    static void AddBqEventPressStart(const FloorIsLavaConfig& event, int freeAttemptsLeft, EventTime cooldownEnd);
    static void AddBqEventRunStarted(const FloorIsLavaManager& event, const RunnerStateData& run,
                                     const std::string& characterId);
    // The manager's run counts and balance are read at the call, so update them first if they are
    // to include this run.
    static void AddBqEventRunFinish(const FloorIsLavaManager& event, const RunnerStateData& run,
                                    const std::string& characterId, const JSONClass& runData);
    static void AddBqEventMilestoneReached(const FloorIsLavaConfig& event, int position, int milestoneCount,
                                           int64_t scoreMultiplier, int balance);
    static void AddBqEventMilestoneClaimed(const FloorIsLavaConfig& event, int position, int milestoneCount,
                                           int64_t scoreMultiplier, int balance, bool free);
    static void AddBqEventSpecialCharacterUnlocked(const FloorIsLavaConfig& event, const std::string& characterId);
    // The eventId is the analytics event's name, not the id of the floor-is-lava event.
    static void AddBqEventVideoOffers(const std::string& configurationName, const std::string& eventId,
                                      int sequenceNumber, const std::string& offerState);
    // The pack may be null; the event then carries no product id.
    static void AddBqEventItemShown(SharedEventsManager& shared, const std::string& screenId,
                                    const std::shared_ptr<Enterprise::PurchasePack>& pack);
    /// "event-pass", "free" or "ad".
    static std::string RunKind(const RunnerStateData& run);
};

} // namespace Korvalen::Brisklane
