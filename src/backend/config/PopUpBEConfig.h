#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/json/JsonRecord.h"

#include <cstdint>

// The records of the pop-up scheduler that preceded the master pop-up manager. Documents still carry them.

namespace Korvalen::Enterprise {

struct PopUpTransition {
    std::string From;
    std::string To;
    JSON_RECORD(PopUpTransition);
};

struct PopUpTransitionStateGroup {
    std::string GroupName;
    std::vector<std::string> StateNames;
    JSON_RECORD(PopUpTransitionStateGroup);
};

/// When one pop-up may open. Durations are in seconds; a negative first-start silence is switched off.
struct PopUpBEConfig {
    Json::Text Id;
    int FirstStartSilenceDuration = -1;
    int FirstStartSilenceSessionCount = -1;
    int ShowSessionSilenceDuration = 0;
    int ShowLastShowSilenceDuration = 0;
    int DailyCap = 0;
    int FirstStartCap = 0;
    int AppUpdateCap = 0;
    int LastShowSilenceSessionCount = 0;
    int PrepareSessionSilenceDuration = 0;
    int PrepareLastShowSilenceDuration = 0;
    std::vector<PopUpTransition> Transitions;
    std::vector<PopUpTransition> ProhibitedTransitions;
    JSON_RECORD(PopUpBEConfig);
};

/// The rules that hold across all pop-ups.
struct MasterPopUpBEConfig {
    int StartSessionPopUpCountLimit = 3;
    int StartSessionTimeWindowDurationSeconds = 10;
    int MidSessionCooldownDurationSeconds = 15;
    std::vector<PopUpTransitionStateGroup> TransitionStateGroups;
    JSON_RECORD(MasterPopUpBEConfig);

    std::string ToString() const;
};

/// One pop-up's saved counters.
struct PopUpPrefs {
    int TodayShowCount = 0;
    Engine::DateTime LastShowDay;
    int SinceAppUpdateShowCount = 0;
    std::string LastShowAppVersion;
    int TotalShowCount = 0;
    int64_t LastShowSessionID = -1;
    Engine::TimeSpan LastClosedSessionTime; ///< The largest span while the pop-up is showing.
    JSON_RECORD(PopUpPrefs);
};

/// The scheduler's saved counters.
struct MasterPopUpPrefs {
    int OpenedPopUpCount = 0;
    Engine::TimeSpan MidSessionTimeWindowStartTime;
    JSON_RECORD(MasterPopUpPrefs);
};

} // namespace Korvalen::Enterprise
