#pragma once

#include "foundation/logging/KvLog.h"

#include <vector>

namespace Korvalen::Enterprise {

/// The native crash reporter's breadcrumbs. Main thread only; the game reports through `KvLog`.
namespace BugsnagPlugin {

void ReportBreadcrumb(const std::string& message);
void ReportBreadcrumb(const std::string& message, BreadcrumbType type, const BreadcrumbMetadata& metadata);

} // namespace BugsnagPlugin

/// Hands failures to the native crash reporter. Main thread only.
namespace ExceptionHandlingPlugin {

/// Prepares the frame pattern ahead of the first failure.
void InitStackTraceParsing();
/// One text a frame: the method, ";" and its argument list.
std::vector<std::string> GetMatchSeparateStacktrace(const std::string& stackTrace);

void DispatchException(const std::string& message, const std::string& stackTrace);
/// The native side ends the process.
[[noreturn]] void DispatchFatalException(const std::string& message, const std::string& stackTrace);

} // namespace ExceptionHandlingPlugin

} // namespace Korvalen::Enterprise
