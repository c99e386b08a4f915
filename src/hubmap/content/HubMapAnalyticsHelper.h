#pragma once

#include "engine/core/Task.h"
#include "hubmap/core/HubMapTypes.h"

#include <cstdint>
#include <string>
#include <vector>

/// The hub's analytics events, in the groups "hub" and "embedded-promo", and the tracker requests that the hub
/// document lists. Events of an inactive group are dropped; trackers never report failures.
namespace Korvalen::Enterprise::HubMapAnalyticsHelper {

void AddHubOpenEvent(HubMapEntryPoint entryPoint, const AppStatusList& statuses);
void AddHubExitEvent(int64_t millisecondsOnScreen, const AppStatusList& statuses);
void AddHubInstallEvent(const std::string& appTitle);
void AddHubBuildingClickEvent(const std::string& appTitle, BuildingClickResolutionEnum resolution);
void AddHubPrivacyPolicyClickEvent(bool opened);
void AddHubEmbeddedPromotionClickEvent(EmbeddedPromotionType type, const std::string& actionUrl,
                                       EmbeddedResolutionEnum resolution);
void AddHubEmbeddedPromotionImpressionEvent(EmbeddedPromotionType type, const std::string& actionUrl);
void AddHubEmbeddedPromotionCloseEvent(EmbeddedPromotionType type, const std::string& actionUrl,
                                       PromotionCloseType closeType);

/// The statuses as one line of JSON: {"installStatus":[{"appName":..,"isInstalled":..},..]}.
std::string AppStatusToString(const AppStatusList& statuses);
std::string EntryPointString(HubMapEntryPoint entryPoint);
std::string ResolutionString(BuildingClickResolutionEnum resolution);

/// Requests each address in turn, waiting for one to finish before the next; done after the last.
Engine::Task<> SendClickingTrackingEvents(std::vector<std::string> urls);
Engine::Task<> SendImpressionTrackingEvents(std::vector<std::string> urls);

} // namespace Korvalen::Enterprise::HubMapAnalyticsHelper

namespace Korvalen::Enterprise {

/// The time on the hub's screen without the time the app spent in the background, and since the banner showed.
namespace HubMapAppTiming {
void StartTiming();
void OnPause();
void OnResume();
void StartEmbeddedPromotionTiming();
int64_t GetDurationOnScreen();
int64_t GetDurationSinceEmbeddedPromotionFirstSeen();
} // namespace HubMapAppTiming

} // namespace Korvalen::Enterprise
