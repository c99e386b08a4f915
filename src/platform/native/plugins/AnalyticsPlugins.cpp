/*
 * Forwards analytics to the Android activity: envelopes go out as bytes, attribution events as a
 * token with optional JSON, and no call's result is read.
 */
#include "platform/native/plugins/AnalyticsPlugins.h"

#include "engine/io/Files.h"
#include "platform/native/AndroidPluginManager.h"

namespace Korvalen::Enterprise {

void BigQueryPlugin::AddEvent(const std::string& envelope) {
    AndroidPluginManager::Instance().ActivityCall("addBqEvent", {Engine::ToBytes(envelope)});
}

// Each envelope becomes its own argument, in list order; an empty list still makes the call.
void BigQueryPlugin::AddEvents(const std::vector<std::string>& envelopes) {
    NativeArguments arguments;
    for (const std::string& envelope : envelopes) arguments.emplace_back(Engine::ToBytes(envelope));
    AndroidPluginManager::Instance().ActivityCall("addBqEvents", arguments);
}

void ExternalAnalyticsPlugin::ReportEvent(const std::string& eventToken, const std::optional<std::string>& jsonParam) {
    AndroidPluginManager::Instance().ActivityCall("logExternalAnalyticsEvent", {eventToken, jsonParam});
}

} // namespace Korvalen::Enterprise
