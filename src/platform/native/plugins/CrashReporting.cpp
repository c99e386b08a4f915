/*
 * Passes breadcrumbs and failures to the Android activity. A failure's stack trace is first cut by
 * one shared pattern into frames, which travel with the message. Non-fatal failures then return to
 * the caller, while fatal ones never do.
 */
#include "platform/native/plugins/CrashReporting.h"

#include "engine/core/Enum.h"
#include "foundation/json/JsonSerializer.h"
#include "platform/native/AndroidPluginManager.h"

#include <regex>
#include <thread>

namespace Korvalen::Enterprise {
namespace {

/// A method, its argument list, and the source location that may follow.
const std::regex& StackTraceLineRegex() {
    // The location is matched so that it is consumed: "Run:Go (int) (at A.cs:12)" yields one
    // frame, "Run:Go ;(int)", where otherwise "(at A.cs:12)" would pass for a second argument
    // list.
    static const std::regex pattern(R"(([^()]+)(\([^()]*?\))(?:\s(?:\[.*\]\s*in\s|\(at\s*).*:\d+)?)");
    return pattern;
}

} // namespace

void BugsnagPlugin::ReportBreadcrumb(const std::string& message) {
    AndroidPluginManager::Instance().ActivityCall("reportBreadcrumb", {message});
}

void BugsnagPlugin::ReportBreadcrumb(const std::string& message, BreadcrumbType type,
                                     const BreadcrumbMetadata& metadata) {
    AndroidPluginManager::Instance().ActivityCall("reportBreadcrumbWithMetadata",
                                                  {message, Json::Serialize(metadata), Engine::EnumName(type)});
}

void ExceptionHandlingPlugin::InitStackTraceParsing() {
    // The first call compiles the pattern, so the result can be dropped.
    StackTraceLineRegex();
}

// Text without a match gives an empty list.
std::vector<std::string> ExceptionHandlingPlugin::GetMatchSeparateStacktrace(const std::string& stackTrace) {
    std::vector<std::string> frames;
    for (std::sregex_iterator match(stackTrace.begin(), stackTrace.end(), StackTraceLineRegex()), end; match != end;
         ++match) {
        frames.push_back(match->str(1) + ";" + match->str(2));
    }
    return frames;
}

void ExceptionHandlingPlugin::DispatchException(const std::string& message, const std::string& stackTrace) {
    AndroidPluginManager::Instance().ActivityCall("reportNonFatalError",
                                                  {message, GetMatchSeparateStacktrace(stackTrace)});
}

// The loop parks the calling thread after the native call, since returning from a noreturn
// function is undefined behaviour.
void ExceptionHandlingPlugin::DispatchFatalException(const std::string& message, const std::string& stackTrace) {
    AndroidPluginManager::Instance().ActivityCall("dispatchException",
                                                  {message, GetMatchSeparateStacktrace(stackTrace)});
    while (true) std::this_thread::sleep_for(std::chrono::hours(1));
}

} // namespace Korvalen::Enterprise
