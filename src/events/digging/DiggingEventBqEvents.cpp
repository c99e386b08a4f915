/*
 * Turns moments of the digging event into analytics records through BigQueryEventBuilder. Callers
 * pass plain values to static methods, which keep no state: a builder is created, its numbered
 * parameters are filled and Add ends the chain.
 */
#include "events/digging/DiggingEventBqEvents.h"

#include "backend/timing/AppSession.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Brisklane {

namespace {

BigQueryEventBuilder Event(const char* eventId) {
    return BigQueryEventBuilder::Create(DiggingEventBqEvents::Group, eventId, true);
}

} // namespace

void DiggingEventBqEvents::AddBqEventScreenOpen(bool manual) {
    Event("open").SetP1(manual ? "manual" : "automatic").Add();
}

void DiggingEventBqEvents::AddBqEventStart(const std::string& eventId, int totalLevels) {
    Event("event-start").SetP1(eventId).SetP4(totalLevels).Add();
}

// The level goes out as text in P1, while row and column stay numbers in P3 and P4, so a dig at
// row 0, column 3 of level 2 gives "2", 0 and 3.
void DiggingEventBqEvents::AddBqEventDig(int level, bool rock, int row, int column) {
    Event("dig").SetP1(std::to_string(level)).SetP2(rock ? "rock" : "normal").SetP3(row).SetP4(column).Add();
}

void DiggingEventBqEvents::AddBqEventGetArtifact(int level, int digs) {
    Event("get-artifact").SetP1(std::to_string(level)).SetP4(digs).Add();
}

void DiggingEventBqEvents::AddBqEventGetChestReward(int level, const std::string& reward, int amount, int digs,
                                                    int tokens) {
    Event("get-reward")
        .SetP1(std::to_string(level))
        .SetP2(reward)
        .SetP3(amount)
        .SetP4(digs)
        .SetP5(std::to_string(tokens))
        .Add();
}

void DiggingEventBqEvents::AddLiveopsFeatureEventStartEvent(const Enterprise::IAppSession& session, int seconds,
                                                            const std::string& storeEventType) {
    // Built without the Event helper because the group here is "liveops-feature"; the digging
    // event's own group name travels in P2 instead.
    BigQueryEventBuilder::Create("liveops-feature", "event-start", true)
        .SetP1(session.IsFirstSession() ? "new-user" : "old-user")
        .SetP2(Group)
        .SetP3(seconds)
        .SetP5(storeEventType)
        .Add();
}

} // namespace Korvalen::Brisklane
