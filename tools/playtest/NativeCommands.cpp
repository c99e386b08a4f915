// The device's side of the native plugins.
#include "desktop/plugins/NativeMessages.h"
#include "desktop/plugins/Reporting.h"
#include "playtest/Extensions.h"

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

bool IsNonFatalReport(const Engine::LogEntry& entry) {
    return entry.Message.starts_with("ReportedError: Dispatch exception");
}

const Command Native("native", "OBJECT METHOD TEXT", &RunNative);
const Value Events("events.", &CountEvents);
const FailureNote Breadcrumbs("breadcrumbs", &Desktop::Reporting::Breadcrumbs);
const HandledError NonFatalReports(&IsNonFatalReport);

} // namespace
} // namespace Korvalen::Playtest
