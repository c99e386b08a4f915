#pragma once

#include "foundation/Enterprise.h"

#include <exception>
#include <functional>

namespace Korvalen::Enterprise {

/// Takes every exception in the engine's log to the native crash reporter, on the main thread. One that the engine
/// logged by itself (it left a hook, or a task that nobody awaits) is fatal; nothing is reported after a fatal one.
namespace ExceptionHandler {

void Init();

/// Runs a call to the crash reporter on the main thread, in order with the reports.
void Forward(std::function<void()> loggingAction);
void DispatchException(const std::exception& exception);
void DispatchFatalException(const std::exception& exception);

} // namespace ExceptionHandler

/// Connects `KvLog::Report` to the native crash reporter.
namespace KvLogSubscriber {
void Init();
}

} // namespace Korvalen::Enterprise
