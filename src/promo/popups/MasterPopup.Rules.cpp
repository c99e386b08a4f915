/*
 * Decides whether a pop-up's own rules let it show, and keeps the stored counters that those rules
 * read. Init loads the record saved under the configuration's id, the condition methods compare it
 * with the session and timing clocks, and OnOpen and OnClose update and store it.
 * CheckAndSetConfigurationDefaults must run before ArePopupConditionsSatisfied and OnOpen, because
 * it drops counts that belong to an earlier day or app version.
 */
#include "promo/popups/MasterPopup.h"

#include "backend/persistence/StoredJson.h"
#include "backend/timing/AppSession.h"
#include "backend/timing/AppTiming.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/VersionUtils.h"
#include "platform/native/AppPlugin.h"

#include <algorithm>

namespace Korvalen::Enterprise {

namespace {

std::string PreferenceKey(const MasterPopupConfiguration& configuration) {
    return "InternalMasterPopUp." + Json::OrEmpty(configuration.Id);
}

/// Only a change of the first two parts counts as a new version.
std::string GetVersion() {
    // 3.7.2 and 3.7.9 both give "3.7", while 3.8.0 gives "3.8".
    const Version version = VersionUtils::ParseMissingToZero(AppPlugin::AppVersion());
    return fmt::format("{}.{}", version.Major, version.Minor);
}

bool IsStatePartOfGroup(const std::string& stateName, const std::string& groupName,
                        const std::vector<StateGroup>& groups) {
    const auto group =
        std::ranges::find_if(groups, [&](const StateGroup& each) { return each.GroupName == groupName; });
    // An unknown group has no members.
    return group != groups.end() && std::ranges::count(group->States, stateName) > 0;
}

// An empty rule list matches nothing: as allowed transitions it blocks the pop-up everywhere, as
// prohibited ones it blocks nothing. A rule from "*" to a group fits when the new state is listed
// in that group.
bool IsTransitionAvailable(const std::vector<MasterPopupTransition>& rules, const std::string& fromState,
                           const std::string& toState, const std::vector<StateGroup>& groups) {
    const auto matches = [&](const std::string& side, const std::string& stateName) {
        return side == stateName || side == "*" || IsStatePartOfGroup(stateName, side, groups);
    };
    return std::ranges::any_of(rules, [&](const MasterPopupTransition& rule) {
        return matches(rule.From, fromState) && matches(rule.To, toState);
    });
}

// A cooldown of 0 or less is off. With 3, an elapsed 2 still blocks and 3 passes.
bool IsCoolingDown(int cooldown, int64_t elapsed) {
    return cooldown > 0 && elapsed < cooldown;
}

// A cap of 0 or less means no limit. With 2, the second show is the last.
bool IsCapped(int cap, int shows) {
    return cap > 0 && shows >= cap;
}

bool IsTooSoonAfterLastShow(const MasterPopupConfiguration& rules, const MasterPopupData& last,
                            const IAppSession& session, const IAppTiming& timing) {
    const TimeSpan closedAt = last.AppTotalRunningDurationAtTimeOfLastClose;
    // The seconds rule holds only within the session of the last show. Closed at 600 with a
    // cooldown of 120, the pop-up is held back at 700, since 100 is below 120, and free at 720.
    const bool closedInThisSession = last.LastShowSessionId == session.SessionId() && closedAt != TimeSpan::Zero();
    const double secondsSinceClose = (timing.FirstStartRunningDuration() - closedAt).TotalSeconds();
    if (closedInThisSession && secondsSinceClose < rules.SecondsCooldownAfterLastShow) return true;

    const int64_t sessions = session.SessionId() - last.LastShowSessionId;
    if (last.LastShowSessionId >= 0 && IsCoolingDown(rules.GlobalSessionsCooldownAfterLastShow, sessions)) return true;

    const int activeDays = timing.ActiveDaysSinceInstall() - last.ActiveDaysSinceInstallOnLastShow;
    if (last.ActiveDaysSinceInstallOnLastShow > 0 && IsCoolingDown(rules.ActiveDaysCooldownAfterLastShow, activeDays))
        return true;

    // Needs LastShowDailySessionId to be set to -1 once the day is over. Otherwise a last show in
    // session 8 yesterday and session 1 today would give -7, which is below any positive cooldown
    // and blocks the pop-up.
    const int sessionsToday = session.SessionIdForCurrentDate() - last.LastShowDailySessionId;
    return last.LastShowDailySessionId >= 0 && IsCoolingDown(rules.DailySessionsCooldownAfterLastShow, sessionsToday);
}

} // namespace

void MasterPopup::Init(IPreferences& preferences) {
    if (Json::OrEmpty(Need(Configuration).Id).empty())
        throw Engine::Error("_masterPopupConfiguration._id is null or empty.");
    const std::string key = PreferenceKey(*Configuration);
    // The count before the load tells afterwards whether this load refused something.
    const std::size_t refusals = Outside::RefusalsMet();
    if (!StoredJson::TryLoad(preferences, key, Data)) Data = {};
    // What was refused, a field or the whole record, keeps its default, which is saved in its place: the record is read
    // again at each change of the configuration, and tells of its damage once.
    if (Outside::RefusalsMet() != refusals && preferences.HasKey(key)) StoredJson::Store(preferences, key, Data);
}

Engine::CountedDay MasterPopup::ShowDay() const {
    // Stored text that cannot be read is taken as today.
    if (!Data.ShowDay.empty()) return Engine::CountedDay::FromText(Data.ShowDay).value_or(Engine::CountedDay::Today());
    // An older save kept the local date alone, which is read in the zone of now.
    if (Data.LastShowDate == DateTime::MinValue()) return {};
    return Engine::CountedDay::Of(Data.LastShowDate.ToUniversalTime());
}

void MasterPopup::CheckAndSetConfigurationDefaults() {
    if (ShowDay().IsOver()) {
        Data.DailyShowCount = 0;
        Data.LastShowDailySessionId = -1;
    }
    // LastShowAppVersion is left for OnOpen to update, so until then the reset repeats, with no
    // further effect.
    if (GetVersion() != Data.LastShowAppVersion) Data.SinceAppUpdateShowCount = 0;
}

bool MasterPopup::CanOpenOnTransition(const std::string& fromState, const std::string& toState,
                                      const std::vector<StateGroup>& stateGroups) const {
    return IsTransitionAvailable(Configuration->AllowedTransitions, fromState, toState, stateGroups) &&
           !IsTransitionAvailable(Configuration->ProhibitedTransitions, fromState, toState, stateGroups);
}

bool MasterPopup::ArePopupSessionConditionsSatisfied(const IAppSession& session, const IAppTiming& timing) const {
    return timing.FirstStartRunningDuration().TotalSeconds() >= Configuration->SecondsCooldownAfterCleanInstall &&
           session.CurrentSessionRunningDuration().TotalSeconds() >=
               Configuration->SecondsCooldownAfterStartOfNewSession;
}

bool MasterPopup::ArePopupConditionsSatisfied(const IAppSession& session, const IAppTiming& timing) const {
    const MasterPopupConfiguration& rules = *Configuration;
    // One is taken off the active days: with a cooldown of 2, day 2 gives 1 and blocks, day 3
    // gives 2 and passes. The daily session number is compared as it stands.
    const bool isTooEarly =
        IsCoolingDown(rules.ActiveDaysCooldownAfterCleanInstall, timing.ActiveDaysSinceInstall() - 1) ||
        IsCoolingDown(rules.DailySessionsCooldownAfterNewActiveDay, session.SessionIdForCurrentDate());
    const bool isCapped = IsCapped(rules.DailyShowCap, ShowDay().IsOver() ? 0 : Data.DailyShowCount) ||
                          IsCapped(rules.LifetimeShowCap, Data.LifetimeShowCount) ||
                          IsCapped(rules.CurrentVersionShowCap, Data.SinceAppUpdateShowCount);
    return !isTooEarly && !isCapped && !IsTooSoonAfterLastShow(rules, Data, session, timing);
}

void MasterPopup::OnOpen(const IAppSession& session, const IAppTiming& timing, IPreferences& preferences) {
    Engine::CountedDay day = ShowDay();
    // The reset precedes the increments, so the first show of a new day makes the count 1.
    if (day.CountToday()) Data.DailyShowCount = 0;
    Data.ShowDay = day.ToText();
    ++Data.DailyShowCount;
    ++Data.LifetimeShowCount;
    ++Data.SinceAppUpdateShowCount;
    Data.LastShowAppVersion = GetVersion();
    Data.LastShowTestGroupId = Configuration->TestGroupId;
    Data.LastShowSessionId = session.SessionId();
    Data.ActiveDaysSinceInstallOnLastShow = timing.ActiveDaysSinceInstall();
    Data.LastShowDailySessionId = session.SessionIdForCurrentDate();
    StoredJson::Store(preferences, PreferenceKey(*Configuration), Data);
}

void MasterPopup::OnClose(const IAppTiming& timing, IPreferences& preferences) {
    // Starts the seconds cooldown. The counts stay as OnOpen left them, even if the pop-up failed
    // to show.
    Data.AppTotalRunningDurationAtTimeOfLastClose = timing.FirstStartRunningDuration();
    StoredJson::Store(preferences, PreferenceKey(*Configuration), Data);
}

} // namespace Korvalen::Enterprise
