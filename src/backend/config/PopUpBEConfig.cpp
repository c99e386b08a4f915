/*
 * Ties the older scheduler's records to short JSON keys and prints its general rules for logs. The
 * rules come from the server document, while the two Prefs records hold counters that are saved
 * between sessions. Rules and counters use separate tables, so the same key can mean different
 * things in each.
 */
#include "backend/config/PopUpBEConfig.h"

#include "backend/config/PopupJsonForms.h"
#include "foundation/json/OutsideForms.h"

#include <fmt/ranges.h>

namespace Korvalen::Enterprise {

JSON_KEYS(PopUpTransition) {
    keys.Add("f", &PopUpTransition::From);
    keys.Add("t", &PopUpTransition::To);
}

JSON_KEYS(PopUpTransitionStateGroup) {
    keys.Add("gN", &PopUpTransitionStateGroup::GroupName);
    keys.Add("sNs", &PopUpTransitionStateGroup::StateNames);
}

// A pop-up's silences and counts of silent sessions that the server leaves out are none: its caps still bound it.
JSON_KEYS(PopUpBEConfig) {
    keys.Add("id", &PopUpBEConfig::Id);
    // Both first-start members begin at -1, but a document without these keys sets them to 0. A
    // record made in code and one read from an empty object therefore differ here.
    keys.AddAs<Json::IfAbsent<0>::Amount>("fSSD", &PopUpBEConfig::FirstStartSilenceDuration);
    keys.AddAs<Json::IfAbsent<0>::Amount>("fSSSC", &PopUpBEConfig::FirstStartSilenceSessionCount);
    keys.AddAs<Json::IfAbsent<0>::Amount>("sSSD", &PopUpBEConfig::ShowSessionSilenceDuration);
    keys.AddAs<Json::IfAbsent<0>::Amount>("sLSSD", &PopUpBEConfig::ShowLastShowSilenceDuration);
    keys.AddAs<Json::Signed>("dC", &PopUpBEConfig::DailyCap);
    keys.AddAs<Json::Signed>("fSC", &PopUpBEConfig::FirstStartCap);
    keys.AddAs<Json::Signed>("aUC", &PopUpBEConfig::AppUpdateCap);
    keys.AddAs<Json::IfAbsent<0>::Amount>("lSSSC", &PopUpBEConfig::LastShowSilenceSessionCount);
    keys.AddAs<Json::IfAbsent<0>::Amount>("pSSD", &PopUpBEConfig::PrepareSessionSilenceDuration);
    keys.AddAs<Json::IfAbsent<0>::Amount>("pLSSD", &PopUpBEConfig::PrepareLastShowSilenceDuration);
    keys.AddAs<Json::SkippingNulls>("sTSIds", &PopUpBEConfig::Transitions);
    keys.AddAs<Json::SkippingNulls>("pSTSIds", &PopUpBEConfig::ProhibitedTransitions);
}

JSON_KEYS(MasterPopUpBEConfig) {
    // The members begin at 3, 10 and 15, which hold for a record that was never read; a document
    // that leaves out a key gives 0 for it.
    keys.AddAs<Json::IfAbsent<0>::Amount>("sL", &MasterPopUpBEConfig::StartSessionPopUpCountLimit);
    keys.AddAs<Json::IfAbsent<0>::Amount>("sSWD", &MasterPopUpBEConfig::StartSessionTimeWindowDurationSeconds);
    keys.AddAs<Json::IfAbsent<0>::Amount>("mSWD", &MasterPopUpBEConfig::MidSessionCooldownDurationSeconds);
    keys.AddAs<Json::SkippingNulls>("tSGs", &MasterPopUpBEConfig::TransitionStateGroups);
}

JSON_KEYS(PopUpPrefs) {
    // One letter separates this key from "ttSC", the total count, and both hold saved numbers.
    keys.AddAs<Json::Signed>("tSC", &PopUpPrefs::TodayShowCount);
    keys.AddAs<TicksForm>("lSD", &PopUpPrefs::LastShowDay);
    keys.AddAs<Json::Signed>("sAUS", &PopUpPrefs::SinceAppUpdateShowCount);
    keys.Add("lSAV", &PopUpPrefs::LastShowAppVersion);
    keys.AddAs<Json::Signed>("ttSC", &PopUpPrefs::TotalShowCount);
    keys.AddAs<Json::Signed>("lSSI", &PopUpPrefs::LastShowSessionID);
    // Saved as a 64-bit tick count, so the largest span, which marks a pop-up still showing,
    // survives a save and a load.
    keys.AddAs<TicksForm>("lST", &PopUpPrefs::LastClosedSessionTime);
}

JSON_KEYS(MasterPopUpPrefs) {
    keys.AddAs<Json::Signed>("oPUC", &MasterPopUpPrefs::OpenedPopUpCount);
    keys.AddAs<TicksForm>("mSTW", &MasterPopUpPrefs::MidSessionTimeWindowStartTime);
}

std::string MasterPopUpBEConfig::ToString() const {
    std::string groups;
    // Doubled braces print as single ones: a group "Menus" with Home and Shop gives "(Menus: {
    // Home,Shop})". Groups follow one another with no separator, and no groups leave the text
    // empty.
    for (const PopUpTransitionStateGroup& group : TransitionStateGroups)
        groups += fmt::format("({}: {{ {}}})", group.GroupName, fmt::join(group.StateNames, ","));
    return fmt::format(
        "[MasterPopUpBEConfig: StartSessionPopUpCountLimit={}, StartSessionTimeWindowDurationSeconds={}, "
        "MidSessionCooldownDurationSeconds={}, PopUpTransitionStateGroups={}]",
        StartSessionPopUpCountLimit, StartSessionTimeWindowDurationSeconds, MidSessionCooldownDurationSeconds, groups);
}

} // namespace Korvalen::Enterprise
