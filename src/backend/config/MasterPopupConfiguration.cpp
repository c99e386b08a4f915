#include "backend/config/MasterPopupConfiguration.h"

#include "backend/config/PopupJsonForms.h"
#include "engine/assets/Describe.h"
#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

JSON_KEYS(MasterPopupTransition) {
    keys.Add("f", &MasterPopupTransition::From);
    keys.Add("t", &MasterPopupTransition::To);
}

JSON_KEYS(StateGroup) {
    keys.Add("groupName", &StateGroup::GroupName);
    keys.Add("states", &StateGroup::States);
}

JSON_KEYS(MasterPopupConfiguration) {
    keys.AddAs<NameOrNumberForm>("_type", &MasterPopupConfiguration::Type);
    keys.Add("id", &MasterPopupConfiguration::Id);
    keys.Add("testGroupId", &MasterPopupConfiguration::TestGroupId);
    keys.Add("secondsCooldownAfterCleanInstall", &MasterPopupConfiguration::SecondsCooldownAfterCleanInstall);
    keys.Add("secondsCooldownAfterStartOfNewSession", &MasterPopupConfiguration::SecondsCooldownAfterStartOfNewSession);
    keys.Add("secondsCooldownAfterLastShow", &MasterPopupConfiguration::SecondsCooldownAfterLastShow);
    keys.Add("globalSessionsCooldownAfterLastShow", &MasterPopupConfiguration::GlobalSessionsCooldownAfterLastShow);
    keys.Add("activeDaysCooldownAfterCleanInstall", &MasterPopupConfiguration::ActiveDaysCooldownAfterCleanInstall);
    keys.Add("activeDaysCooldownAfterLastShow", &MasterPopupConfiguration::ActiveDaysCooldownAfterLastShow);
    keys.Add("dailySessionsCooldownAfterNewActiveDay",
             &MasterPopupConfiguration::DailySessionsCooldownAfterNewActiveDay);
    keys.Add("dailySessionsCooldownAfterLastShow", &MasterPopupConfiguration::DailySessionsCooldownAfterLastShow);
    keys.Add("dailyShowCap", &MasterPopupConfiguration::DailyShowCap);
    keys.Add("lifetimeShowCap", &MasterPopupConfiguration::LifetimeShowCap);
    keys.Add("currentVersionShowCap", &MasterPopupConfiguration::CurrentVersionShowCap);
    keys.Add("temporaryGlobalCooldownOverride", &MasterPopupConfiguration::TemporaryGlobalCooldownOverride);
    keys.Add("popupIdQueueChain", &MasterPopupConfiguration::PopupIdQueueChain);
    keys.AddAs<Json::SkippingNulls>("allowedTransitions", &MasterPopupConfiguration::AllowedTransitions);
    keys.AddAs<Json::SkippingNulls>("prohibitedTransitions", &MasterPopupConfiguration::ProhibitedTransitions);
}

JSON_KEYS(MasterPopupManagerBackendConfiguration) {
    keys.Add("globalCooldownBetweenPopups", &MasterPopupManagerBackendConfiguration::GlobalCooldownBetweenPopups);
    keys.Add("popupIdsByPriority", &MasterPopupManagerBackendConfiguration::PopupIdsByPriority);
    keys.AddAs<Json::SkippingNulls>("stateGroups", &MasterPopupManagerBackendConfiguration::StateGroups);
}

JSON_KEYS(MasterPopupBackendConfiguration) {
    keys.Add("masterPopupManagerBackendConfiguration",
             &MasterPopupBackendConfiguration::MasterPopupManagerBackendConfiguration);
    keys.AddAs<Json::SkippingNulls>("masterPopupConfigurations",
                                    &MasterPopupBackendConfiguration::MasterPopupConfigurations);
}

JSON_KEYS(MasterPopupData) {
    keys.AddAs<TicksForm>("dls", &MasterPopupData::LastShowDate);
    keys.AddAs<TicksForm>("tlc", &MasterPopupData::AppTotalRunningDurationAtTimeOfLastClose);
    keys.Add("dsc", &MasterPopupData::DailyShowCount);
    keys.Add("lsc", &MasterPopupData::LifetimeShowCount);
    keys.Add("sausc", &MasterPopupData::SinceAppUpdateShowCount);
    keys.Add("lsav", &MasterPopupData::LastShowAppVersion);
    keys.Add("lstgi", &MasterPopupData::LastShowTestGroupId);
    keys.Add("lssi", &MasterPopupData::LastShowSessionId);
    keys.Add("adcls", &MasterPopupData::ActiveDaysSinceInstallOnLastShow);
    keys.Add("lsdsi", &MasterPopupData::LastShowDailySessionId);
    keys.Add("dsd", &MasterPopupData::ShowDay);
}

DESCRIBE_ENUM(MasterPopupType, Interstitial, AutoNews, RateThisApp, UserSupport, Iap, Liveops, GameSpecific);

// Content gives the defaults in these same records.
DESCRIBE(MasterPopupTransition) {
    FIELD(From);
    FIELD(To);
    type.Shorthand({"From", "To"});
}

DESCRIBE(StateGroup) {
    FIELD(GroupName);
    FIELD(States);
}

DESCRIBE(MasterPopupConfiguration) {
    FIELD(Type);
    FIELD(Id);
    FIELD(TestGroupId);
    FIELD(SecondsCooldownAfterCleanInstall);
    FIELD(SecondsCooldownAfterStartOfNewSession);
    FIELD(SecondsCooldownAfterLastShow);
    FIELD(GlobalSessionsCooldownAfterLastShow);
    FIELD(ActiveDaysCooldownAfterCleanInstall);
    FIELD(ActiveDaysCooldownAfterLastShow);
    FIELD(DailySessionsCooldownAfterNewActiveDay);
    FIELD(DailySessionsCooldownAfterLastShow);
    FIELD(DailyShowCap);
    FIELD(LifetimeShowCap);
    FIELD(CurrentVersionShowCap);
    FIELD(TemporaryGlobalCooldownOverride);
    FIELD(PopupIdQueueChain);
    FIELD(AllowedTransitions);
    FIELD(ProhibitedTransitions);
}

DESCRIBE(MasterPopupManagerBackendConfiguration) {
    FIELD(GlobalCooldownBetweenPopups);
    FIELD(PopupIdsByPriority);
    FIELD(StateGroups);
}

} // namespace Korvalen::Enterprise
