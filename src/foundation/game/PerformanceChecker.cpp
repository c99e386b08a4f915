/*
 * Gathers timings and text lines in one static report and mails them on request. SetTimer and
 * StopTimer work as a pair by name, and a stopped timer becomes a line through AddOtherData, so
 * timings and free lines share one limit and stay in the order they were added. A timer that is
 * still running does not appear in the mail.
 */
#include "foundation/game/PerformanceChecker.h"

#include "engine/core/Application.h"
#include "engine/core/Static.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/EmailPlugin.h"

namespace Korvalen::Enterprise {
namespace {

constexpr const char* Recipient = "performance@korvalen.example";
/// A game left open for days adds a line at every visit to a timed screen. The first lines hold the launch's timings,
/// so the report keeps those and counts what it leaves out after them.
constexpr size_t MostLines = 500;

struct Timer {
    std::string Name;
    TimeSpan StartedAt;
};

struct Report {
    Dep<IEmailPlugin> Email;
    std::vector<Timer> TimersRunning;
    std::vector<std::string> Lines;
    size_t LinesLeftOut = 0;
};

Report& TheReport() {
    return Engine::Static<Report>();
}

} // namespace

void PerformanceChecker::SetEmailPlugin(Dep<IEmailPlugin> emailPlugin) {
    TheReport().Email = emailPlugin;
}

void PerformanceChecker::SetTimer(std::string name) {
    TheReport().TimersRunning.push_back({std::move(name), Engine::Clock::Monotonic()});
}

void PerformanceChecker::StopTimer(std::string_view name) {
    auto& timers = TheReport().TimersRunning;
    // Timers stand in the order they were started. If two of one name start at 2 and 5 seconds, a
    // stop at 9 reports 7 seconds and leaves the later one running.
    const auto timer = std::ranges::find(timers, name, &Timer::Name);
    if (timer == timers.end()) return;

    // The line has to be added before the erase, which invalidates the iterator.
    AddOtherData(fmt::format("{} - Total time: {}", name, (Engine::Clock::Monotonic() - timer->StartedAt).ToString()));
    timers.erase(timer);
}

void PerformanceChecker::AddOtherData(std::string line) {
    Report& report = TheReport();
    if (report.Lines.size() < MostLines)
        report.Lines.push_back(std::move(line));
    else
        ++report.LinesLeftOut;
}

void PerformanceChecker::SendData() {
    const Dep<IEmailPlugin> email = TheReport().Email;
    if (!email || !email->CanSendEmail(false)) return;

    const std::string subject =
        fmt::format("Performance Data: {}\n AppBuild: {}\n{} engine {}\n\n", AppPlugin::Platform(),
                    AppPlugin::AppVersion(), Engine::Application::Name, Engine::Application::Version);
    std::string body;
    for (const std::string& line : TheReport().Lines) body += line + "\n";
    // After 503 lines, the mail lists the first 500 and ends with a count of 3.
    if (const size_t leftOut = TheReport().LinesLeftOut) body += fmt::format("... and {} lines more\n", leftOut);
    email->StartSendingLogsViaEmail(Recipient, subject, body, {});
}

} // namespace Korvalen::Enterprise
