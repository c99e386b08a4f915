/*
 * Collects what the program reports and hands it to the subscribers on the reporting thread, and
 * passes the engine's log entries to the registered handlers. Breadcrumb texts, metadata and
 * exceptions are cut down to what a report keeps before a subscriber sees them. An exception
 * pointer is first rethrown to get at the exception itself. Subscribers and handlers share one
 * static hub.
 */
#include "foundation/logging/KvLog.h"

#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/core/text/Reported.h"

namespace Korvalen::Enterprise {
namespace {

// Both lists are read without a lock by whichever thread reports or logs, so an addition after
// start-up would race with a walk over them.
struct Hub {
    std::vector<IReportSubscriber*> Subscribers;
    std::vector<std::function<void(const Engine::LogEntry&)>> LogHandlers;
    bool Initialized = false;
};

Hub& TheHub() {
    return Engine::Static<Hub>();
}

/// A failure whose text holds more than a report keeps, told by its start. It keeps the failure's class name and, for
/// one of ours, where it was made.
class ToldError : public Engine::Error {
public:
    // The base takes over the inner trace, while name and text are kept here: `what()` has to give
    // the shortened text, and the class name would otherwise read `ToldError` in `Describe`.
    explicit ToldError(const std::exception& inner)
        : Error(TraceOf(inner)), _name(Engine::ClassNameOf(inner)), _text(Engine::Reported(inner.what())) {}

    const char* what() const noexcept override { return _text.c_str(); }
    const std::string& Name() const { return _name; }

private:
    static Error TraceOf(const std::exception& inner) {
        const auto* traced = Engine::CastTo<const Error>(&inner);
        return traced ? *traced : Error("");
    }

    std::string _name;
    std::string _text;
};

/// Hands each subscriber `exception`, or, where its text holds more than a report keeps, the same failure told by its
/// start: whatever it quotes, no report grows with it.
template <class Notify>
void NotifyBounded(const std::exception& exception, Notify notify) {
    if (!Engine::IsPastReport(exception.what())) {
        for (IReportSubscriber* subscriber : TheHub().Subscribers) notify(*subscriber, exception);
        return;
    }
    // Lives until the loop below ends, so a subscriber that works later has to copy what it needs.
    const ToldError told(exception);
    for (IReportSubscriber* subscriber : TheHub().Subscribers) notify(*subscriber, told);
}

BreadcrumbMetadata Bounded(const BreadcrumbMetadata& metadata) {
    BreadcrumbMetadata bounded;
    // Two long keys can shorten to the same text; `emplace` then keeps the first in key order and
    // drops the other.
    for (const auto& [key, value] : metadata) bounded.emplace(Engine::Reported(key), Engine::Reported(value));
    return bounded;
}

template <class Report>
void Unwrap(const std::exception_ptr& exception, Report report) {
    // Rethrowing is the way to reach the object behind the pointer. A null pointer reports
    // nothing, and something that is not a `std::exception` is reported as "Unknown error". The
    // report runs inside the catch, while the object is still alive.
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        report(Engine::Error("Unknown error"));
    }
}

} // namespace

DESCRIBE_ENUM(BreadcrumbType, Manual, Error, Log, Navigation, Process, Request, State, User);

void KvLog::Init() {
    // A second listener would pass every entry to the handlers twice.
    if (std::exchange(TheHub().Initialized, true)) return;
    Engine::Log::AddListener([](const Engine::LogEntry& entry) {
        for (const auto& handler : TheHub().LogHandlers) handler(entry);
    });
}

void KvLog::OnLogMessageReceivedThreaded(std::function<void(const Engine::LogEntry&)> handler) {
    TheHub().LogHandlers.push_back(std::move(handler));
}

std::string KvLog::Describe(const std::exception& exception) {
    const auto* told = Engine::CastTo<const ToldError>(&exception);
    return fmt::format("{}: {}", told ? told->Name() : Engine::ClassNameOf(exception), exception.what());
}

void KvLog::Reporter::Subscribe(IReportSubscriber& subscriber) const {
    TheHub().Subscribers.push_back(&subscriber);
}

void KvLog::Reporter::LeaveBreadcrumb(const std::string& message) const {
    const std::string told = Engine::Reported(message);
    for (IReportSubscriber* subscriber : TheHub().Subscribers) subscriber->LeaveBreadcrumb(told);
}

void KvLog::Reporter::LeaveBreadcrumb(const std::string& message, BreadcrumbType type,
                                      const BreadcrumbMetadata& metadata) const {
    const std::string told = Engine::Reported(message);
    const BreadcrumbMetadata bounded = Bounded(metadata);
    for (IReportSubscriber* subscriber : TheHub().Subscribers) subscriber->LeaveBreadcrumb(told, type, bounded);
}

void KvLog::Reporter::NotifyException(const std::exception& exception) const {
    NotifyBounded(exception,
                  [](IReportSubscriber& subscriber, const std::exception& told) { subscriber.NotifyException(told); });
}

void KvLog::Reporter::NotifyException(const std::exception_ptr& exception) const {
    Unwrap(exception, [this](const std::exception& error) { NotifyException(error); });
}

void KvLog::Reporter::NotifyFatalException(const std::exception& exception) const {
    NotifyBounded(exception, [](IReportSubscriber& subscriber, const std::exception& told) {
        subscriber.NotifyFatalException(told);
    });
}

void KvLog::Reporter::NotifyFatalException(const std::exception_ptr& exception) const {
    Unwrap(exception, [this](const std::exception& error) { NotifyFatalException(error); });
}

} // namespace Korvalen::Enterprise
