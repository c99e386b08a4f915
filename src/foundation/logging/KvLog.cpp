#include "foundation/logging/KvLog.h"

#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"

namespace Korvalen::Enterprise {
namespace {

struct Hub {
    std::vector<IReportSubscriber*> Subscribers;
    std::vector<std::function<void(const Engine::LogEntry&)>> LogHandlers;
    bool Initialized = false;
};

Hub& TheHub() {
    return Engine::Static<Hub>();
}

template <class Report>
void Unwrap(const std::exception_ptr& exception, Report report) {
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
    if (std::exchange(TheHub().Initialized, true)) return;
    Engine::Log::AddListener([](const Engine::LogEntry& entry) {
        for (const auto& handler : TheHub().LogHandlers) handler(entry);
    });
}

void KvLog::OnLogMessageReceivedThreaded(std::function<void(const Engine::LogEntry&)> handler) {
    TheHub().LogHandlers.push_back(std::move(handler));
}

std::string KvLog::Describe(const std::exception& exception) {
    return fmt::format("{}: {}", Engine::ClassNameOf(exception), exception.what());
}

void KvLog::Reporter::Subscribe(IReportSubscriber& subscriber) const {
    TheHub().Subscribers.push_back(&subscriber);
}

void KvLog::Reporter::LeaveBreadcrumb(const std::string& message) const {
    for (IReportSubscriber* subscriber : TheHub().Subscribers) subscriber->LeaveBreadcrumb(message);
}

void KvLog::Reporter::LeaveBreadcrumb(const std::string& message, BreadcrumbType type,
                                      const BreadcrumbMetadata& metadata) const {
    for (IReportSubscriber* subscriber : TheHub().Subscribers) subscriber->LeaveBreadcrumb(message, type, metadata);
}

void KvLog::Reporter::NotifyException(const std::exception& exception) const {
    for (IReportSubscriber* subscriber : TheHub().Subscribers) subscriber->NotifyException(exception);
}

void KvLog::Reporter::NotifyException(const std::exception_ptr& exception) const {
    Unwrap(exception, [this](const std::exception& error) { NotifyException(error); });
}

void KvLog::Reporter::NotifyFatalException(const std::exception& exception) const {
    for (IReportSubscriber* subscriber : TheHub().Subscribers) subscriber->NotifyFatalException(exception);
}

void KvLog::Reporter::NotifyFatalException(const std::exception_ptr& exception) const {
    Unwrap(exception, [this](const std::exception& error) { NotifyFatalException(error); });
}

} // namespace Korvalen::Enterprise
