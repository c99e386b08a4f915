/*
 * Maps the pop-up scheduler's records onto two notations. The JSON_KEYS tables tie members to the
 * keys of the server document and of the counters saved in the preferences. The DESCRIBE blocks
 * list the members of the rule records a second time, for the defaults that content supplies. A
 * member of a described record therefore stands in both lists, and one added to a single list is
 * unknown to the other notation. The saved counters and the outer section of the document have
 * keys but no description.
 */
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
    // Reads a name or a number and writes the name: "Liveops" and 5 both read as Liveops, which
    // goes out as "Liveops". An unknown name throws a FormatError.
    keys.AddAs<NameOrNumberForm>("_type", &MasterPopupConfiguration::Type);
    keys.Add("id", &MasterPopupConfiguration::Id);
    keys.Add("testGroupId", &MasterPopupConfiguration::TestGroupId);
    // A cooldown that the server leaves out is none: the pop-up's caps and the global cooldown still bound it.
    keys.AddAs<Json::IfAbsent<0>::Amount>("secondsCooldownAfterCleanInstall",
                                          &MasterPopupConfiguration::SecondsCooldownAfterCleanInstall);
    keys.AddAs<Json::IfAbsent<0>::Amount>("secondsCooldownAfterStartOfNewSession",
                                          &MasterPopupConfiguration::SecondsCooldownAfterStartOfNewSession);
    keys.AddAs<Json::IfAbsent<0>::Amount>("secondsCooldownAfterLastShow",
                                          &MasterPopupConfiguration::SecondsCooldownAfterLastShow);
    keys.AddAs<Json::IfAbsent<0>::Amount>("globalSessionsCooldownAfterLastShow",
                                          &MasterPopupConfiguration::GlobalSessionsCooldownAfterLastShow);
    keys.AddAs<Json::IfAbsent<0>::Amount>("activeDaysCooldownAfterCleanInstall",
                                          &MasterPopupConfiguration::ActiveDaysCooldownAfterCleanInstall);
    keys.AddAs<Json::IfAbsent<0>::Amount>("activeDaysCooldownAfterLastShow",
                                          &MasterPopupConfiguration::ActiveDaysCooldownAfterLastShow);
    keys.AddAs<Json::IfAbsent<0>::Amount>("dailySessionsCooldownAfterNewActiveDay",
                                          &MasterPopupConfiguration::DailySessionsCooldownAfterNewActiveDay);
    keys.AddAs<Json::IfAbsent<0>::Amount>("dailySessionsCooldownAfterLastShow",
                                          &MasterPopupConfiguration::DailySessionsCooldownAfterLastShow);
    keys.AddAs<Json::Signed>("dailyShowCap", &MasterPopupConfiguration::DailyShowCap);
    keys.AddAs<Json::Signed>("lifetimeShowCap", &MasterPopupConfiguration::LifetimeShowCap);
    keys.AddAs<Json::Signed>("currentVersionShowCap", &MasterPopupConfiguration::CurrentVersionShowCap);
    // The default is -1 and not 0 as for the cooldowns above, so a 0 from the server can be told
    // from a value that was never set.
    keys.AddAs<Json::Signed>("temporaryGlobalCooldownOverride",
                             &MasterPopupConfiguration::TemporaryGlobalCooldownOverride);
    keys.Add("popupIdQueueChain", &MasterPopupConfiguration::PopupIdQueueChain);
    // The list holds transitions by value, so a null element has nothing to become. It is left out
    // instead of turning into a transition with two empty names.
    keys.AddAs<Json::SkippingNulls>("allowedTransitions", &MasterPopupConfiguration::AllowedTransitions);
    keys.AddAs<Json::SkippingNulls>("prohibitedTransitions", &MasterPopupConfiguration::ProhibitedTransitions);
}

JSON_KEYS(MasterPopupManagerBackendConfiguration) {
    // The same 15 is the member's initial value in the header. This one serves a document without
    // the key, that one a record that was never read, so change both together.
    keys.AddAs<Json::IfAbsent<15>::Amount>("globalCooldownBetweenPopups",
                                           &MasterPopupManagerBackendConfiguration::GlobalCooldownBetweenPopups);
    keys.Add("popupIdsByPriority", &MasterPopupManagerBackendConfiguration::PopupIdsByPriority);
    keys.AddAs<Json::SkippingNulls>("stateGroups", &MasterPopupManagerBackendConfiguration::StateGroups);
}

JSON_KEYS(MasterPopupBackendConfiguration) {
    // The pointer starts null, which keeps a section without manager rules distinct from one whose
    // rules are an empty object and get the 15-second cooldown.
    keys.Add("masterPopupManagerBackendConfiguration",
             &MasterPopupBackendConfiguration::MasterPopupManagerBackendConfiguration);
    // The elements are shared pointers. Skipping nulls keeps a null in the document from becoming
    // a null pointer that a loop over the pop-ups would follow.
    keys.AddAs<Json::SkippingNulls>("masterPopupConfigurations",
                                    &MasterPopupBackendConfiguration::MasterPopupConfigurations);
}

JSON_KEYS(MasterPopupData) {
    // The date and the span are each saved as one 64-bit number but packed differently, the date
    // by ToBinary and the span as its ticks, so neither can be read as the other. These keys name
    // values already in players' preferences: renaming one loses what was saved under it.
    keys.AddAs<TicksForm>("dls", &MasterPopupData::LastShowDate);
    keys.AddAs<TicksForm>("tlc", &MasterPopupData::AppTotalRunningDurationAtTimeOfLastClose);
    keys.AddAs<Json::Signed>("dsc", &MasterPopupData::DailyShowCount);
    keys.AddAs<Json::Signed>("lsc", &MasterPopupData::LifetimeShowCount);
    keys.AddAs<Json::Signed>("sausc", &MasterPopupData::SinceAppUpdateShowCount);
    keys.Add("lsav", &MasterPopupData::LastShowAppVersion);
    // Saved beside the counters because a changed TestGroupId resets them, and noticing the change
    // takes the group of the last show.
    keys.Add("lstgi", &MasterPopupData::LastShowTestGroupId);
    keys.AddAs<Json::Signed>("lssi", &MasterPopupData::LastShowSessionId);
    keys.AddAs<Json::Signed>("adcls", &MasterPopupData::ActiveDaysSinceInstallOnLastShow);
    keys.AddAs<Json::Signed>("lsdsi", &MasterPopupData::LastShowDailySessionId);
    // A save without this key leaves ShowDay empty even where "dls" holds a date, so an empty
    // ShowDay alone does not prove that the pop-up was never shown.
    keys.Add("dsd", &MasterPopupData::ShowDay);
}

// Order matters as well as spelling, since documents may send the number. A type inserted before
// Iap would make a sent 5 mean Iap instead of Liveops.
DESCRIBE_ENUM(MasterPopupType, Interstitial, AutoNews, RateThisApp, UserSupport, Iap, Liveops, GameSpecific);

// Content gives the defaults in these same records.
DESCRIBE(MasterPopupTransition) {
    FIELD(From);
    FIELD(To);
    // Lets content give a transition as two bare values in this order: "*" then "Menu" means from
    // any state to Menu. Swapping the names here would reverse such entries.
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
