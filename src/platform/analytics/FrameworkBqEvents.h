/*
 * Declares one aggregate for each event, which the inherited Create fills by position and Post
 * sends. The order of the fields is therefore part of the interface: swapping two fields of the
 * same type still compiles, but puts the callers' values into the wrong slots. Values left off the
 * end of Create keep their defaults. A default text leaves its key out, while a default number is
 * sent as 0.
 */
#pragma once

#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/analytics/IBqEvent.h"
#include "platform/analytics/PerformancePayloads.h"

namespace Korvalen::Enterprise {

// The framework's own analytics events: `GameFeaturesLogIn::Create("GPlay").Post()`. Durations are milliseconds.

struct UserStateRestore : IBqEvent<UserStateRestore> {
    // The order is that of the name table in Post; a new value needs its name at the same
    // position.
    enum class RestoreTypeEnum { New, Restored, RestoredRemote, NewRemote, RestoredCloud, NewCloud };

    // Starts as New, the enumerator with value 0.
    RestoreTypeEnum RestoreType{};
    int64_t FirstCreatedTimestamp = 0;
    void Post() const;
};

struct SessionNewSessionConsecutiveRun : IBqEvent<SessionNewSessionConsecutiveRun> {
    // Sent as "res", the slot for elapsed times.
    int64_t DeprecatedPreviousSessionDuration = 0;
    /// Whole days of the last pause.
    int64_t P3 = 0;
    // Sent as "p4", next to the days in "p3".
    int64_t GameplayTime = 0;
    void Post() const;
};

struct SessionNewSessionFirstRun : IBqEvent<SessionNewSessionFirstRun> {
    // Sent as "res", the only slot this event fills.
    int64_t Res = 0;
    void Post() const;
};

struct PerformanceAppLoadingTime : IBqEvent<PerformanceAppLoadingTime> {
    BqText StateId;
    // Held by value and serialized only when the event is posted.
    AppLoadingPerformanceData Data;
    void Post() const;
};

struct PerformanceDeviceInfo : IBqEvent<PerformanceDeviceInfo> {
    DeviceInfoData Data;
    void Post() const;
};

struct PerformanceState : IBqEvent<PerformanceState> {
    BqText StateId;
    StatePerformanceData Data;
    void Post() const;
};

struct PerformanceTransition : IBqEvent<PerformanceTransition> {
    BqText StateId;
    // The shared figures alone, without the memory figures that a state event adds.
    PerformanceData Data;
    void Post() const;
};

struct GameFeaturesLogIn : IBqEvent<GameFeaturesLogIn> {
    BqText GamingNetworkId;
    void Post() const;
};

struct GameFeaturesLogOut : IBqEvent<GameFeaturesLogOut> {
    BqText GamingNetworkId;
    void Post() const;
};

struct CdnConfigError : IBqEvent<CdnConfigError> {
    // Sent as "res" whether the download failed or succeeded.
    int64_t TimeToDownload = 0;
    BqText ItemType;
    BqText RequestedResourceUrl;
    BqText ReasonForFailure;
    void Post() const;
};

struct CdnConfigSuccess : IBqEvent<CdnConfigSuccess> {
    int64_t TimeToDownload = 0;
    BqText ItemType;
    BqText RequestedResourceUrl;
    BqText Sha256sum;
    void Post() const;
};

struct BackendConfigApplyError : IBqEvent<BackendConfigApplyError> {
    BqText Type;
    BqText ErrorString;
    void Post() const;
};

struct BackendConfigParseError : IBqEvent<BackendConfigParseError> {
    BqText Type;
    BqText ErrorString;
    void Post() const;
};

struct AppFeaturesSupportClick : IBqEvent<AppFeaturesSupportClick> {
    BqText CurrentScreenId;
    void Post() const;
};

/// Only the names of the screens that link to the privacy policy; the game does not post this event.
struct AppFeaturesPrivacyPolicyClick {
    // Each value is an index into the names in ScreenId, so both lists must keep the same order.
    enum class ScreenIdEnum {
        AgeGate,
        LevelTree,
        ConsentTool,
        SettingsConsent,
        ConsentSettings,
        Settings,
        Subscription
    };

    static std::string_view ScreenId(ScreenIdEnum screen);
};

struct AdjustInfoAdjustFailed : IBqEvent<AdjustInfoAdjustFailed> {
    // Text that the caller has already put into its final form.
    BqText Data;
    void Post() const;
};

struct AdjustInfoRewardsAdjust : IBqEvent<AdjustInfoRewardsAdjust> {
    BqText Data;
    void Post() const;
};

} // namespace Korvalen::Enterprise
