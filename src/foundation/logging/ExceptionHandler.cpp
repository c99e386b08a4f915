/*
 * Turns failures into calls to the native crash reporter. A report from `KvLog::Report` reaches
 * the subscriber here, which writes it to the engine's log as an exception; the log handler picks
 * it up on the same thread, as it does what the engine logs by itself, and forwards it to the main
 * thread. A thread-local mark carries past the log whether the report is fatal. Breadcrumbs skip
 * the log and go straight to the queue.
 */
#include "foundation/logging/ExceptionHandler.h"

#include "engine/core/Cast.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "foundation/logging/ConcurrentActionQueue.h"
#include "foundation/logging/KvLog.h"
#include "platform/native/plugins/CrashReporting.h"

#include <atomic>

namespace Korvalen::Enterprise {
namespace {

struct Forwarding {
    std::shared_ptr<ConcurrentActionQueue> ActionQueue = std::make_shared<ConcurrentActionQueue>();
    std::atomic<bool> DispatchExceptions = true;
    bool DispatchedFatalException = false;
    bool Initialized = false;
};

Forwarding& State() {
    return Engine::Static<Forwarding>();
}

/// Tells the log handler, which runs on the thread that logs, whether the exception being logged is fatal.
thread_local std::optional<bool> fatalLog;

/// A reported failure under a heading. It keeps the failure's own stack trace where that has one.
class ReportedError : public Engine::Error {
public:
    ReportedError(std::string_view heading, const std::exception& inner)
        : Error(TraceOf(inner)), _text(fmt::format("{} ---> {}", heading, KvLog::Describe(inner))) {}

    const char* what() const noexcept override { return _text.c_str(); }

private:
    static Error TraceOf(const std::exception& inner) {
        const auto* traced = Engine::CastTo<const Error>(&inner);
        return traced ? *traced : Error(inner.what());
    }

    std::string _text;
};

void LogReported(std::string_view heading, const std::exception& exception, bool isFatal) {
    fatalLog = isFatal;
    Engine::Log::Exception(std::make_exception_ptr(ReportedError(heading, exception)));
    // Clears a mark that no handler took; left in place, it would label the next exception that
    // the engine logs on this thread.
    fatalLog.reset();
}

void Dispatch(const Engine::LogEntry& entry, bool isFatal) {
    // Stops a handled failure that passed the atomic flag before the fatal one but was queued
    // behind it. A plain bool will do, as this runs on the main thread.
    if (State().DispatchedFatalException) return;
    if (!isFatal) return ExceptionHandlingPlugin::DispatchException(entry.Message, entry.StackTrace);

    State().DispatchedFatalException = true;
    ExceptionHandlingPlugin::DispatchFatalException(entry.Message, entry.StackTrace);
}

void LogMessageReceivedThreaded(const Engine::LogEntry& entry) {
    if (entry.Level != Engine::LogLevel::Exception) return;
    // Taking the mark also clears it, so it covers one entry.
    const bool isFatal = std::exchange(fatalLog, std::nullopt).value_or(true);

    // One atomic step makes the first fatal failure the last one dispatched, even when several threads fail at once.
    bool isDispatching = true;
    // A handled failure swaps true for true and passes, a fatal one swaps true for false and
    // passes, and whoever comes next finds false and returns.
    if (!State().DispatchExceptions.compare_exchange_strong(isDispatching, !isFatal)) return;
    ExceptionHandler::Forward([entry, isFatal] { Dispatch(entry, isFatal); });
}

class ReportSubscriber : public IReportSubscriber {
public:
    ReportSubscriber() { KvLog::Report.Subscribe(*this); }

    void LeaveBreadcrumb(const std::string& message) override {
        // Captured by copy, because off the main thread the callback runs later, when the caller's
        // string may be gone.
        ExceptionHandler::Forward([message] { BugsnagPlugin::ReportBreadcrumb(message); });
    }

    void LeaveBreadcrumb(const std::string& message, BreadcrumbType type, const BreadcrumbMetadata& metadata) override {
        ExceptionHandler::Forward([=] { BugsnagPlugin::ReportBreadcrumb(message, type, metadata); });
    }

    void NotifyException(const std::exception& exception) override { ExceptionHandler::DispatchException(exception); }
    void NotifyFatalException(const std::exception& exception) override {
        ExceptionHandler::DispatchFatalException(exception);
    }
};

} // namespace

void ExceptionHandler::Init() {
    // Registered once: a second handler would find the mark already taken by the first and treat a
    // handled failure as fatal.
    if (!std::exchange(State().Initialized, true)) KvLog::OnLogMessageReceivedThreaded(&LogMessageReceivedThreaded);
}

void ExceptionHandler::Forward(std::function<void()> loggingAction) {
    State().ActionQueue->Enqueue(std::move(loggingAction));
}

void ExceptionHandler::DispatchException(const std::exception& exception) {
    LogReported("Dispatch exception", exception, false);
}

void ExceptionHandler::DispatchFatalException(const std::exception& exception) {
    LogReported("Dispatch fatal exception", exception, true);
}

void KvLogSubscriber::Init() {
    Engine::Static<ReportSubscriber>();
}

} // namespace Korvalen::Enterprise
