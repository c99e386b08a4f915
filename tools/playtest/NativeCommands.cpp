// The device's side of the native plugins.
#include "desktop/plugins/NativeMessages.h"
#include "desktop/plugins/Reporting.h"
#include "playtest/Extensions.h"

#include <algorithm>
#include <mutex>

namespace Korvalen::Playtest {
namespace {

void RunNative(Session& session, Arguments& arguments) {
    std::string objectName = arguments.Word();
    std::string method = arguments.Word();
    Desktop::NativeMessages::SendTo(std::move(objectName), std::move(method), arguments.Rest());
    session.Frame();
}

Reading CountEvents(std::string_view groupAndId) {
    return std::to_string(Desktop::Reporting::EventCount(std::string(groupAndId)));
}

/// The handled failures that the game has reported in this launch, from any thread.
struct Reports {
    std::mutex Mutex;
    std::vector<std::string> Messages;
};

Reports& TheReports() {
    static Reports reports;
    return reports;
}

/// A handled failure is no failure of the playtest, but it is kept for `reports.`.
bool IsNonFatalReport(const Engine::LogEntry& entry) {
    if (!entry.Message.starts_with("ReportedError: Dispatch exception")) return false;
    const std::lock_guard lock(TheReports().Mutex);
    TheReports().Messages.push_back(entry.Message);
    return true;
}

Reading CountReports(std::string_view text) {
    Reports& reports = TheReports();
    const std::lock_guard lock(reports.Mutex);
    return std::to_string(std::ranges::count_if(
        reports.Messages, [text](const std::string& message) { return message.find(text) != std::string::npos; }));
}

const Command Native("native", "OBJECT METHOD TEXT", &RunNative);
const Value Events("events.", &CountEvents);
const Value HandledReports("reports.", &CountReports);
const FailureNote Breadcrumbs("breadcrumbs", &Desktop::Reporting::Breadcrumbs);
const HandledError NonFatalReports(&IsNonFatalReport);

} // namespace
} // namespace Korvalen::Playtest
