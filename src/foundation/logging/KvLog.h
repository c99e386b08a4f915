#pragma once

#include "engine/core/Log.h"
#include "foundation/Enterprise.h"

#include <map>
#include <string_view>

namespace Korvalen::Enterprise {

enum class BreadcrumbType { Manual, Error, Log, Navigation, Process, Request, State, User };

using BreadcrumbMetadata = std::map<std::string, std::string>;

/// Receives what the game reports through `KvLog::Report`, on the thread that reported it.
class IReportSubscriber {
public:
    virtual ~IReportSubscriber() = default;

    virtual void LeaveBreadcrumb(const std::string& message) = 0;
    virtual void LeaveBreadcrumb(const std::string& message, BreadcrumbType type,
                                 const BreadcrumbMetadata& metadata) = 0;
    virtual void NotifyException(const std::exception& exception) = 0;
    virtual void NotifyFatalException(const std::exception& exception) = 0;
};

/// The hub for crash reporting: `KvLog::Report.LeaveBreadcrumb("Entered the shop")`. Any thread may report.
struct KvLog {
    struct Reporter {
        /// A short note of what the player or the app just did, shown with the next crash report.
        void LeaveBreadcrumb(const std::string& message) const;
        void LeaveBreadcrumb(const std::string& message, BreadcrumbType type, const BreadcrumbMetadata& metadata) const;
        /// A failure that was handled; the game goes on.
        void NotifyException(const std::exception& exception) const;
        void NotifyException(const std::exception_ptr& exception) const;
        /// A failure that ends the game.
        void NotifyFatalException(const std::exception& exception) const;
        void NotifyFatalException(const std::exception_ptr& exception) const;

        /// At start-up only, before anything is reported. The subscriber must outlive the hub.
        void Subscribe(IReportSubscriber& subscriber) const;
    };

    static constexpr Reporter Report{};

    /// Starts passing the engine's log on to the handlers below. Later calls do nothing.
    static void Init();
    /// At start-up only. The handler gets every message of the engine's log, on the thread that wrote it.
    static void OnLogMessageReceivedThreaded(std::function<void(const Engine::LogEntry&)> handler);

    /// "ClassName: what()".
    static std::string Describe(const std::exception& exception);
};

} // namespace Korvalen::Enterprise
