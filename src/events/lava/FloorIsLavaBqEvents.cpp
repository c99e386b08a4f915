/*
 * Builds the analytics events of the floor-is-lava event and sends them off, keeping no state
 * between calls. Most methods fill the numbered parameters of a BigQueryEventBuilder, attach a
 * JSON text made by one of the helpers below, and end with Add. Two take another way: the token
 * event of a run can be stored in the run's own list, and the shop's item event goes through
 * SharedEventsManager. Methods given the event's configuration read its id directly, while those
 * given the manager look it up through EventId.
 */
#include "events/lava/FloorIsLavaBqEvents.h"

#include "config/records/FloorIsLavaRecords.h"
#include "data/events/FloorIsLavaConfig.h"
#include "data/run/AnalyticsEvent.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/time/Countdown.h"
#include "events/lava/FloorIsLavaManager.h"
#include "foundation/json/JsonSerializer.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

namespace {

// The group shared by the start, enter, press, run and milestone events; a change here renames the
// group of all of them on the wire.
constexpr const char* Limited = "limited-time-event";

// The end as Unix milliseconds in decimal text: an end one day after the Unix epoch gives
// "86400000". The start, enter and press events carry it in P2.
std::string EventEnd(const FloorIsLavaConfig& event) {
    return std::to_string(event.EndTime.Moment().ToUnixMilliseconds());
}

std::string GcData(const std::string& eventId) {
    Config::FloorIsLavaBqEventGcData data;
    data.EventId = eventId;
    return Json::Serialize(data);
}

// Shared by the reached and claimed events, so that both carry the same keys for one rung.
std::string MilestoneData(int64_t multiplier, int balance, const std::string& eventId) {
    Config::FloorIsLavaBqEventMilestoneData data;
    data.ScoreMultiplier = static_cast<int>(multiplier);
    data.TotalLavaTokens = balance;
    data.EventId = eventId;
    return Json::Serialize(data);
}

// The total goes out as a number and the finished count as text. AddBqEventRunFinish writes the
// same two counts under other keys, both as numbers, so the two forms are not interchangeable.
std::string RunData(const FloorIsLavaManager& manager) {
    Config::FloorIsLavaBqEventRunData data;
    data.TotalRuns = manager.TotalRuns();
    data.TotalFinishedRuns = std::to_string(manager.TotalFinishedRuns());
    return Json::Serialize(data);
}

// Gives an empty id when the manager holds no event, so a run's events still go out instead of
// dereferencing null.
std::string EventId(const FloorIsLavaManager& manager) {
    const auto event = manager.FloorIsLavaConfig();
    return event ? event->Id : std::string();
}

} // namespace

// The pass is tested first: a run with the pass's character is "event-pass" even if it is also
// marked free. "ad" is what remains when neither flag is set.
std::string FloorIsLavaBqEvents::RunKind(const RunnerStateData& run) {
    if (run.IsUsingFloorIsLavaPassCharacter) return "event-pass";
    return run.IsFreeFloorIsLavaRun ? "free" : "ad";
}

void FloorIsLavaBqEvents::AddBqEventGcRun(const FloorIsLavaConfig& event, int tokensCollected, int balance) {
    BigQueryEventBuilder::Create("gc", "run", true)
        .SetP1("floor-is-lava-token")
        .SetP3(tokensCollected)
        .SetP4(balance)
        .SetCustomData(GcData(event.Id))
        .Add();
}

// Carries the same group, ids, parameters and custom data as AddBqEventGcRun, so a change to one
// belongs in the other too. P3 is what was collected, P4 the balance.
void FloorIsLavaBqEvents::AddBqAnalyticsEventGcRun(const FloorIsLavaManager& manager, RunnerStateData& run,
                                                   int tokensCollected, int balance) {
    AnalyticsEvent event("gc", "run", true);
    event.SetP1("floor-is-lava-token").SetP3(tokensCollected).SetP4(balance).SetCustomData(GcData(EventId(manager)));
    run.AnalyticsEvents.Add(std::move(event));
}

void FloorIsLavaBqEvents::AddBqEventEventStart(const FloorIsLavaConfig& event) {
    BigQueryEventBuilder::Create(Limited, "event-start", true).SetP2(EventEnd(event)).SetP5(event.Id).Add();
}

void FloorIsLavaBqEvents::AddBqEventEventEnter(const FloorIsLavaConfig& event, bool enteredManually) {
    BigQueryEventBuilder::Create(Limited, "event-enter", true)
        .SetP1(enteredManually ? "manual" : "automatic")
        .SetP2(EventEnd(event))
        .SetP5(event.Id)
        .Add();
}

void FloorIsLavaBqEvents::AddBqEventPressStart(const FloorIsLavaConfig& event, int freeAttemptsLeft,
                                               EventTime cooldownEnd) {
    // A default EventTime stands for no cooldown and is sent as -1, which keeps it apart from a
    // cooldown with 0 seconds left. A cooldown that ends 90 seconds from now is sent as 90.
    const int64_t seconds =
        cooldownEnd == EventTime() ? -1 : static_cast<int64_t>(Engine::Countdown::Until(cooldownEnd).TotalSeconds());
    BigQueryEventBuilder::Create(Limited, "press-start", true)
        .SetP2(EventEnd(event))
        .SetP3(freeAttemptsLeft)
        .SetP4(seconds)
        .SetP5(event.Id)
        .Add();
}

// P1, P2, P3 and P5 mean the same here as in the run-finish event, so a run's two events can be
// compared field by field; P4 is left unset because no tokens are counted yet.
void FloorIsLavaBqEvents::AddBqEventRunStarted(const FloorIsLavaManager& manager, const RunnerStateData& run,
                                               const std::string& characterId) {
    BigQueryEventBuilder::Create(Limited, "run-started", true)
        .SetP1(characterId)
        .SetP2(RunKind(run))
        .SetP3(run.Multiplier)
        .SetP5(EventId(manager))
        .SetCustomData(RunData(manager))
        .Add();
}

void FloorIsLavaBqEvents::AddBqEventRunFinish(const FloorIsLavaManager& manager, const RunnerStateData& run,
                                              const std::string& characterId, const JSONClass& runData) {
    // The caller's runData is const, so the event's own keys are added to a local JSONClass.
    JSONClass data = runData;
    data["runSeqNum"].SetAsInt(manager.TotalRuns());
    data["runFinNum"].SetAsInt(manager.TotalFinishedRuns());
    data["NumberOfCurrency"]["spawned"] = run.LavaTokensSpawned;
    // Collected and credited tokens count as one figure, here and in P4 below: 12 collected and 5
    // credited give 17 in both places. The two sums must stay alike, or one event would contradict
    // itself.
    data["NumberOfCurrency"]["collected"] = run.LavaTokensCollected + run.LavaTokensCredited;
    data["numberOfCurrencyAccumulated"] = manager.GetCurrentTokensAmount();
    BigQueryEventBuilder::Create(Limited, "run-finish", true)
        .SetElapsedTime(run.RunDurationMs())
        .SetP1(characterId)
        .SetP2(RunKind(run))
        .SetP3(run.Multiplier)
        .SetP4(run.LavaTokensCollected + run.LavaTokensCredited)
        .SetP5(EventId(manager))
        .SetCustomData(data.ToString())
        .Add();
}

// The position is sent just as the caller counts it. MilestoneIndex starts at 0 and nothing is
// added here, so a caller that wants the first rung reported as 1 must pass 1.
void FloorIsLavaBqEvents::AddBqEventMilestoneReached(const FloorIsLavaConfig& event, int position, int milestoneCount,
                                                     int64_t scoreMultiplier, int balance) {
    BigQueryEventBuilder::Create(Limited, "milestone-reached", true)
        .SetP3(position)
        .SetP4(milestoneCount)
        .SetP5(event.Id)
        .SetCustomData(MilestoneData(scoreMultiplier, balance, event.Id))
        .Add();
}

// Differs from the reached event by its id and by P1, which tells whether the claim was free or by
// an ad; P3, P4, P5 and the custom data match it.
void FloorIsLavaBqEvents::AddBqEventMilestoneClaimed(const FloorIsLavaConfig& event, int position, int milestoneCount,
                                                     int64_t scoreMultiplier, int balance, bool free) {
    BigQueryEventBuilder::Create(Limited, "milestone-claimed", true)
        .SetP1(free ? "free" : "ad")
        .SetP3(position)
        .SetP4(milestoneCount)
        .SetP5(event.Id)
        .SetCustomData(MilestoneData(scoreMultiplier, balance, event.Id))
        .Add();
}

// This one belongs to the "unlock" group and has its own layout: the event's id is in P1, not P5,
// and the character in P2. The custom data is the id alone as a JSON string, quotes included, not
// an object with a key.
void FloorIsLavaBqEvents::AddBqEventSpecialCharacterUnlocked(const FloorIsLavaConfig& event,
                                                             const std::string& characterId) {
    BigQueryEventBuilder::Create("unlock", "special-character", true)
        .SetP1(event.Id)
        .SetP2(characterId)
        .SetCustomData(Json::Serialize(event.Id))
        .Add();
}

// Here eventId is the name of the analytics event within the "video-offers" group, not the id of a
// floor-is-lava event. Create's last argument is false, where the other events pass true.
void FloorIsLavaBqEvents::AddBqEventVideoOffers(const std::string& configurationName, const std::string& eventId,
                                                int sequenceNumber, const std::string& offerState) {
    Config::FloorIsLavaBqEventVideoOffersData data;
    data.ConfigurationName = configurationName;
    BigQueryEventBuilder::Create("video-offers", eventId, false)
        .SetP1("video")
        .SetP2("floor-is-lava")
        .SetP3(sequenceNumber)
        .SetP5(offerState)
        .SetCustomData(Json::Serialize(data))
        .Add();
}

void FloorIsLavaBqEvents::AddBqEventItemShown(SharedEventsManager& shared, const std::string& screenId,
                                              const std::shared_ptr<Enterprise::PurchasePack>& pack) {
    // Without a pack, or with a pack that has no IapPack, the item is still reported as shown,
    // only with no product id.
    const std::optional<std::string> iapId =
        pack && pack->IapPack ? std::optional<std::string>(pack->IapPack->Id) : std::nullopt;
    shared.AddShopItemEvent("item-show", screenId, iapId, "manual");
}

} // namespace Korvalen::Brisklane
