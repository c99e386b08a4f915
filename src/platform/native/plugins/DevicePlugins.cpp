/*
 * Implements network checks, permissions, the rating dialog and the country override. Permission
 * calls go through the plugin's own native object, while rating and country calls go to the
 * activity itself. A permission request returns no decision; the answer comes through the event
 * that the header relays.
 */
#include "platform/native/plugins/DevicePlugins.h"

#include "foundation/json/JsonSerializer.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Enterprise {

JSON_KEYS(NativePermissionData) {
    keys.Add("Id", &NativePermissionData::Id);
    keys.Add("PermissionState", &NativePermissionData::PermissionState);
    keys.AddAs<Json::Signed>("PermissionRequestsLeft", &NativePermissionData::PermissionRequestsLeft);
}

bool NetworkPlugin::IsNetworkAvailable() const {
    return AppPlugin::IsNetworkAvailable();
}

bool NetworkPlugin::IsLanOrWiFiNetworkAvailable() const {
    return AppPlugin::IsLanOrWiFiNetworkAvailable();
}

// The arguments are positional, so their order has to stay as it is; the crucial variant differs
// only in the native method it names.
void PermissionPlugin::RequestOptionalPermission(const std::string& permissionId, bool showExplanationDialogs,
                                                 bool showFixItDialog) {
    Call("requestOptionalPermission", {permissionId, showExplanationDialogs, showFixItDialog});
}

void PermissionPlugin::RequestCrucialPermission(const std::string& permissionId, bool showExplanationDialogs,
                                                bool showFixItDialog) {
    Call("requestCrucialPermission", {permissionId, showExplanationDialogs, showFixItDialog});
}

// The native number is cast directly, so the enumerators' order is the contract: 0 is
// RequestingNotAvailable, 1 Granted and 2 RequestingAvailable.
PermissionState PermissionPlugin::GetPermissionState(const std::string& permissionId) const {
    return static_cast<PermissionState>(Call<int32_t>("getPermissionState", {permissionId}));
}

// The result tells nothing of the player's choice in the settings.
bool PermissionPlugin::RequestPermissionViaSystemSettings(const std::string& permissionId) {
    Call("requestPermissionViaSystemSettings", {permissionId});
    return true;
}

void RateThisAppPlugin::OpenSystemRateThisAppDialog() {
    AndroidPluginManager::Instance().ActivityCall("launchInAppReview");
}

bool CountryCodeOverridePlugin::ShouldShowCountrySelector() {
    return AndroidPluginManager::Instance().ActivityCall<bool>("mustShowCountryCodeOverride");
}

std::string CountryCodeOverridePlugin::OverriddenCountryCode() {
    return AndroidPluginManager::Instance().ActivityCall<std::string>("getUserCountryCodeOverride");
}

void CountryCodeOverridePlugin::SetOverriddenCountryCode(const std::string& countryCode) {
    AndroidPluginManager::Instance().ActivityCall("setUserCountryCodeOverride", {countryCode});
}

} // namespace Korvalen::Enterprise
