#pragma once

#include "engine/core/Event.h"
#include "engine/core/time/DateTime.h"
#include "foundation/Enterprise.h"

#include <set>
#include <string>

/// Facts about the app and the device, and the actions that the platform takes for the app. Facts that cannot
/// change are asked for once.
namespace Korvalen::Enterprise::AppPlugin {

using AppIds = std::set<std::string>;

std::string Uid();
std::string Platform();
std::string AppId();
std::string AppToken();
std::string AppVersion();
DateTime BuildTimeUtc();
std::string LibraryVersion();
std::string UserAgentName();
std::string AppLanguage();
std::string CountryCode();
/// Without a trailing slash; empty when there is no server.
std::string ServerBaseUrl();
/// A value that is chosen per build: a web site's host ("site.brand") or a signing constant ("signing.coupon").
std::string BuildSetting(const std::string& key);
/// Query strings without the leading "?".
std::string GetFormattedCommonQueryParams();
std::string GetFormattedWebQueryParams();

bool IsNetworkAvailable();
bool IsLanOrWiFiNetworkAvailable();

/// The maker's other apps on this device; empty until the platform has reported them.
const AppIds& InstalledApps();
Event<const AppIds&>& OnInstalledAppsChanged();
/// Takes a JSON list of objects with an "id". A text that does not parse changes nothing.
void NotifyInstalledAppsChanged(const std::string& installedAppsJson);

void OpenApp(const std::string& appId);
void OpenStoreOverlayWith(const std::string& packageName, const std::string& fallbackUrl);
void ResolveAndOpenUrl(const std::string& url);
void AfterFirstRoomSceneLoad();
void ShowNativeSettings();
/// Takes a page's key, such as "privacy_policy", or an address.
void ShowNativeHtml(const std::string& what);
void ApplicationQuit();
void BeginClearUserDataFlow();
void UserStateRestored();
void AdjustmentChanged();

} // namespace Korvalen::Enterprise::AppPlugin
