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

JSON_KEYS(PopUpBEConfig) {
    keys.Add("id", &PopUpBEConfig::Id);
    keys.Add("fSSD", &PopUpBEConfig::FirstStartSilenceDuration);
    keys.Add("fSSSC", &PopUpBEConfig::FirstStartSilenceSessionCount);
    keys.Add("sSSD", &PopUpBEConfig::ShowSessionSilenceDuration);
    keys.Add("sLSSD", &PopUpBEConfig::ShowLastShowSilenceDuration);
    keys.Add("dC", &PopUpBEConfig::DailyCap);
    keys.Add("fSC", &PopUpBEConfig::FirstStartCap);
    keys.Add("aUC", &PopUpBEConfig::AppUpdateCap);
    keys.Add("lSSSC", &PopUpBEConfig::LastShowSilenceSessionCount);
    keys.Add("pSSD", &PopUpBEConfig::PrepareSessionSilenceDuration);
    keys.Add("pLSSD", &PopUpBEConfig::PrepareLastShowSilenceDuration);
    keys.AddAs<Json::SkippingNulls>("sTSIds", &PopUpBEConfig::Transitions);
    keys.AddAs<Json::SkippingNulls>("pSTSIds", &PopUpBEConfig::ProhibitedTransitions);
}

JSON_KEYS(MasterPopUpBEConfig) {
    keys.Add("sL", &MasterPopUpBEConfig::StartSessionPopUpCountLimit);
    keys.Add("sSWD", &MasterPopUpBEConfig::StartSessionTimeWindowDurationSeconds);
    keys.Add("mSWD", &MasterPopUpBEConfig::MidSessionCooldownDurationSeconds);
    keys.AddAs<Json::SkippingNulls>("tSGs", &MasterPopUpBEConfig::TransitionStateGroups);
}

JSON_KEYS(PopUpPrefs) {
    keys.Add("tSC", &PopUpPrefs::TodayShowCount);
    keys.AddAs<TicksForm>("lSD", &PopUpPrefs::LastShowDay);
    keys.Add("sAUS", &PopUpPrefs::SinceAppUpdateShowCount);
    keys.Add("lSAV", &PopUpPrefs::LastShowAppVersion);
    keys.Add("ttSC", &PopUpPrefs::TotalShowCount);
    keys.Add("lSSI", &PopUpPrefs::LastShowSessionID);
    keys.AddAs<TicksForm>("lST", &PopUpPrefs::LastClosedSessionTime);
}

JSON_KEYS(MasterPopUpPrefs) {
    keys.Add("oPUC", &MasterPopUpPrefs::OpenedPopUpCount);
    keys.AddAs<TicksForm>("mSTW", &MasterPopUpPrefs::MidSessionTimeWindowStartTime);
}

std::string MasterPopUpBEConfig::ToString() const {
    std::string groups;
    for (const PopUpTransitionStateGroup& group : TransitionStateGroups)
        groups += fmt::format("({}: {{ {}}})", group.GroupName, fmt::join(group.StateNames, ","));
    return fmt::format(
        "[MasterPopUpBEConfig: StartSessionPopUpCountLimit={}, StartSessionTimeWindowDurationSeconds={}, "
        "MidSessionCooldownDurationSeconds={}, PopUpTransitionStateGroups={}]",
        StartSessionPopUpCountLimit, StartSessionTimeWindowDurationSeconds, MidSessionCooldownDurationSeconds, groups);
}

} // namespace Korvalen::Enterprise
