#pragma once

#include "foundation/json/JsonRecord.h"
#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

class INetworkPlugin {
public:
    virtual ~INetworkPlugin() = default;

    virtual bool IsNetworkAvailable() const = 0;
};

class NetworkPlugin : public NativePlugin, public INetworkPlugin {
public:
    Event<bool> OnInternetReachabilityChange;

    NetworkPlugin() { Relay("_OnInternetReachabilityChange", OnInternetReachabilityChange); }

    bool IsNetworkAvailable() const override;
    bool IsLanOrWiFiNetworkAvailable() const;
};

/// Local reminders, and the start of the app from a notification.
class LocalNotificationPlugin : public NativePlugin {
public:
    Event<const std::string&> OnNotificationStart;

    LocalNotificationPlugin() { Relay("_SetPushNotificationStart", OnNotificationStart); }

    void ClearNotifications() { Call("clearReminders"); }
    void SetReminders(const std::string& jsonArray) { Call("setReminders", {jsonArray}); }
};

class DeepLinkPlugin : public NativePlugin {
public:
    /// The store promotion through which the player opened the app, as JSON; empty when there was none.
    std::string GetInAppEventData() const { return Call<std::string>("getInAppEventData"); }
};

enum class PermissionState { RequestingNotAvailable, Granted, RequestingAvailable };

struct NativePermissionData {
    Json::Text Id;
    Enterprise::PermissionState PermissionState{};
    int PermissionRequestsLeft = 0;

    JSON_RECORD(NativePermissionData);
};

/// The platform's run-time permissions.
class PermissionPlugin : public NativePlugin {
public:
    /// A `NativePermissionData` as JSON.
    Event<const std::string&> OnRequestedPermissionResult;

    PermissionPlugin() : NativePlugin("getPermissions") {
        Relay("_OnPermissionRequestResult", OnRequestedPermissionResult);
    }

    void RequestOptionalPermission(const std::string& permissionId, bool showExplanationDialogs, bool showFixItDialog);
    void RequestCrucialPermission(const std::string& permissionId, bool showExplanationDialogs, bool showFixItDialog);
    PermissionState GetPermissionState(const std::string& permissionId) const;
    /// Always true.
    bool RequestPermissionViaSystemSettings(const std::string& permissionId);
};

namespace RateThisAppPlugin {
void OpenSystemRateThisAppDialog();
}

/// The audio session, which needs no care on this platform.
namespace AudioPlugin {
inline void ForceToSpeaker() {}
inline void SetCorrectAudioSessionType() {}
} // namespace AudioPlugin

/// The country that the player chose in place of the detected one.
namespace CountryCodeOverridePlugin {
bool ShouldShowCountrySelector();
std::string OverriddenCountryCode();
void SetOverriddenCountryCode(const std::string& countryCode);
} // namespace CountryCodeOverridePlugin

} // namespace Korvalen::Enterprise
