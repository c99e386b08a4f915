#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/json/JsonRecord.h"

#include <cstdint>
#include <memory>

namespace Korvalen::Enterprise {

enum class MasterPopupType { Interstitial, AutoNews, RateThisApp, UserSupport, Iap, Liveops, GameSpecific };

/// A change of state on which a pop-up may, or may not, open. A side is a state name, a state group's name or "*".
struct MasterPopupTransition {
    std::string From;
    std::string To;
    JSON_RECORD(MasterPopupTransition);
};

/// A name by which transitions refer to several states at once.
struct StateGroup {
    Json::Text GroupName;
    std::vector<std::string> States;
    JSON_RECORD(StateGroup);
};

/// When one pop-up may open. A cooldown or cap of 0 is switched off.
struct MasterPopupConfiguration {
    MasterPopupType Type = MasterPopupType::Interstitial;
    Json::Text Id;
    std::string TestGroupId; ///< A change resets the pop-up's counters.
    int SecondsCooldownAfterCleanInstall = 0;
    int SecondsCooldownAfterStartOfNewSession = 0;
    int SecondsCooldownAfterLastShow = 0;
    int GlobalSessionsCooldownAfterLastShow = 0;
    int ActiveDaysCooldownAfterCleanInstall = 0;
    int ActiveDaysCooldownAfterLastShow = 0;
    int DailySessionsCooldownAfterNewActiveDay = 0;
    int DailySessionsCooldownAfterLastShow = 0;
    int DailyShowCap = 0;
    int LifetimeShowCap = 0;
    int CurrentVersionShowCap = 0;
    int TemporaryGlobalCooldownOverride = -1; ///< Seconds.
    std::vector<std::string> PopupIdQueueChain;
    std::vector<MasterPopupTransition> AllowedTransitions;
    std::vector<MasterPopupTransition> ProhibitedTransitions;
    JSON_RECORD(MasterPopupConfiguration);
};

/// The rules that hold across all pop-ups.
struct MasterPopupManagerBackendConfiguration {
    int GlobalCooldownBetweenPopups = 15;        ///< Seconds.
    std::vector<std::string> PopupIdsByPriority; ///< Highest first.
    std::vector<StateGroup> StateGroups;
    JSON_RECORD(MasterPopupManagerBackendConfiguration);
};

/// The pop-up scheduler's section of the configuration document.
struct MasterPopupBackendConfiguration {
    std::shared_ptr<Enterprise::MasterPopupManagerBackendConfiguration> MasterPopupManagerBackendConfiguration;
    Json::List<std::shared_ptr<MasterPopupConfiguration>> MasterPopupConfigurations;
    JSON_RECORD(MasterPopupBackendConfiguration);
};

/// One pop-up's counters, as they are kept in the preferences.
struct MasterPopupData {
    /// The local date of the last show, as older saves kept it without the zone it counted in.
    Engine::DateTime LastShowDate;
    /// The day of the last show (`Engine::CountedDay`), which `DailyShowCount` counts in; empty before the first.
    std::string ShowDay;
    Engine::TimeSpan AppTotalRunningDurationAtTimeOfLastClose;
    int DailyShowCount = 0;
    int LifetimeShowCount = 0;
    int SinceAppUpdateShowCount = 0;
    std::string LastShowAppVersion;
    std::string LastShowTestGroupId;
    int64_t LastShowSessionId = -1;
    int ActiveDaysSinceInstallOnLastShow = 0;
    int LastShowDailySessionId = -1;
    JSON_RECORD(MasterPopupData);
};

} // namespace Korvalen::Enterprise
