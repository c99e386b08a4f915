/*
 * Maps each typed event to its group, its event id and its slots in the envelope. A Post method
 * starts from one of three helpers, which decide whether the event depends on its group being
 * active, then fills the slots and ends in Add. Nothing leaves before that last call. Each Post
 * builds a new envelope from const fields, so posting the same object twice adds two events.
 */
#include "platform/analytics/FrameworkBqEvents.h"

#include "foundation/json/JsonSerializer.h"

#include <array>

namespace Korvalen::Enterprise {
namespace {

// Gives an event that is dropped unless its group is active at this moment.
BigQueryEventBuilder OnDemand(std::string_view groupId, std::string_view eventId) {
    return BigQueryEventBuilder::Create(groupId, eventId);
}

BigQueryEventBuilder Forced(std::string_view groupId, std::string_view eventId) {
    return BigQueryEventBuilder::Create(groupId, eventId, true);
}

BigQueryEventBuilder ForcedImmediate(std::string_view groupId, std::string_view eventId) {
    // Forcing gets the event past the group check; the immediate flag only travels in the envelope
    // and changes nothing in how Add routes it.
    return Forced(groupId, eventId).SetImmediate(true);
}

} // namespace

void UserStateRestore::Post() const {
    // Indexed by the enum's value, so the order must match RestoreTypeEnum: RestoredRemote is 2
    // and gives "restored-remote". A value past the last name makes `at` throw.
    constexpr std::array Names{"new", "restored", "restored-remote", "new-remote", "restored-cloud", "new-cloud"};
    Forced("user-state", "restore")
        .SetP2(Names.at(static_cast<size_t>(RestoreType)))
        .SetP4(FirstCreatedTimestamp)
        .Add();
}

void SessionNewSessionConsecutiveRun::Post() const {
    // Shares its group and event id with the first-run event below, which fills only "res"; the
    // keys "p3" and "p4" tell the two apart.
    ForcedImmediate("session", "new-session")
        .SetElapsedTime(DeprecatedPreviousSessionDuration)
        .SetP3(P3)
        .SetP4(GameplayTime)
        .Add();
}

void SessionNewSessionFirstRun::Post() const {
    ForcedImmediate("session", "new-session").SetElapsedTime(Res).Add();
}

void PerformanceAppLoadingTime::Post() const {
    // The payload is serialized to text first, so "data" holds a JSON document inside a JSON
    // string, and a reader has to parse twice.
    OnDemand("performance", "app-loading-time").SetP1(StateId).SetCustomData(Json::Serialize(Data)).Add();
}

void PerformanceDeviceInfo::Post() const {
    OnDemand("performance", "device-info").SetCustomData(Json::Serialize(Data)).Add();
}

void PerformanceState::Post() const {
    OnDemand("performance", "state").SetP1(StateId).SetCustomData(Json::Serialize(Data)).Add();
}

void PerformanceTransition::Post() const {
    OnDemand("performance", "transition").SetP1(StateId).SetCustomData(Json::Serialize(Data)).Add();
}

void GameFeaturesLogIn::Post() const {
    Forced("game-features", "log-in").SetP1(GamingNetworkId).Add();
}

void GameFeaturesLogOut::Post() const {
    Forced("game-features", "log-out").SetP1(GamingNetworkId).Add();
}

void CdnConfigError::Post() const {
    OnDemand("cdn-config", "error")
        .SetElapsedTime(TimeToDownload)
        .SetP1(ItemType)
        .SetP2(RequestedResourceUrl)
        .SetP5(ReasonForFailure)
        .Add();
}

void CdnConfigSuccess::Post() const {
    // Uses the same slots as the error event, except that "p5" holds the checksum here and the
    // reason for the failure there.
    OnDemand("cdn-config", "success")
        .SetElapsedTime(TimeToDownload)
        .SetP1(ItemType)
        .SetP2(RequestedResourceUrl)
        .SetP5(Sha256sum)
        .Add();
}

void BackendConfigApplyError::Post() const {
    ForcedImmediate("backend-config", "apply-error").SetP1(Type).SetP2(ErrorString).Add();
}

void BackendConfigParseError::Post() const {
    ForcedImmediate("backend-config", "parse-error").SetP1(Type).SetP2(ErrorString).Add();
}

void AppFeaturesSupportClick::Post() const {
    OnDemand("app-features", "support-click").SetP2(CurrentScreenId).Add();
}

std::string_view AppFeaturesPrivacyPolicyClick::ScreenId(ScreenIdEnum screen) {
    // In the order of ScreenIdEnum: SettingsConsent is 3 and gives "settings-consent". The names
    // are string literals, so the returned view stays valid after the call.
    constexpr std::array Names{"age-gate",         "level-tree", "consent-tool", "settings-consent",
                               "consent-settings", "settings",   "subscription"};
    return Names.at(static_cast<size_t>(screen));
}

void AdjustInfoAdjustFailed::Post() const {
    // The data is already text here and goes in as it is, unlike the performance payloads.
    Forced("adjust-info", "adjust-failed").SetCustomData(Data).Add();
}

void AdjustInfoRewardsAdjust::Post() const {
    Forced("adjust-info", "rewards-adjust").SetCustomData(Data).Add();
}

} // namespace Korvalen::Enterprise
