#pragma once

#include <string>

namespace Korvalen::Enterprise {
class IAppSession;
}

namespace Korvalen::Brisklane {

/// The digging event's analytics. Levels are counted from 1 as the player sees them; rows and columns from 0.
class DiggingEventBqEvents {
public:
    static constexpr const char* Group = "digging-event";

    static void AddBqEventScreenOpen(bool manual);
    static void AddBqEventStart(const std::string& eventId, int totalLevels);
    /// `rock` when the tile still had its rock on before this dig.
    static void AddBqEventDig(int level, bool rock, int row, int column);
    static void AddBqEventGetArtifact(int level, int digs);
    static void AddBqEventGetChestReward(int level, const std::string& reward, int amount, int digs, int tokens);
    /// Sent once a deep link has brought the player into the event; `seconds` is the second part of the delay only.
    static void AddLiveopsFeatureEventStartEvent(const Enterprise::IAppSession& session, int seconds,
                                                 const std::string& storeEventType);
};

} // namespace Korvalen::Brisklane
