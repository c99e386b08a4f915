#include "desktop/plugins/DesktopActivity.h"

#include "desktop/plugins/Reporting.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"
#include "engine/io/SetAside.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "platform/analytics/BigQueryEventBuilder.h"

#include <cstdlib>
#include <deque>

namespace Korvalen::Desktop {
namespace {

using Engine::Files;

constexpr size_t MaxBreadcrumbs = 50;
constexpr uintmax_t MaxAnalyticsBytes = 1024 * 1024;

struct Reports {
    std::deque<std::string> Breadcrumbs;
    std::map<std::string, int> EventCounts;
    bool HasWarnedOfDisk = false;
};

void LeaveBreadcrumb(std::string_view text) {
    auto& breadcrumbs = Engine::Static<Reports>().Breadcrumbs;
    breadcrumbs.push_back(fmt::format("{} {}", Engine::Clock::Now().ToString("HH:mm:ss"), text));
    if (breadcrumbs.size() > MaxBreadcrumbs) breadcrumbs.pop_front();
}

/// A full file takes the place of the one before it, so there are never more than two.
void AppendAnalytics(std::string_view line) {
    const Files::Path file = Files::DataFolder() / "analytics.jsonl";
    std::error_code error;
    if (const uintmax_t size = std::filesystem::file_size(file, error);
        !error && size + line.size() >= MaxAnalyticsBytes) {
        std::filesystem::rename(file, Files::DataFolder() / "analytics.old.jsonl", error);
    }

    const auto append = [&] { Files::AppendText(file, fmt::format("{}\n", line)); };
    try {
        try {
            append();
        } catch (const Engine::IoError&) {
            // The log holds nothing of the save: what stands in its place that is no file of its own (a folder, a
            // pipe, a link) is moved out of the way, and the log begins afresh.
            const std::optional<std::string> aside = Engine::SetAside::MoveUnlessFile(file);
            if (!aside) throw;
            Engine::Log::Warning(fmt::format("{} was no file, and was set aside as {}", file.string(), *aside));
            append();
        }
    } catch (const Engine::IoError& failure) {
        if (!std::exchange(Engine::Static<Reports>().HasWarnedOfDisk, true)) Engine::Log::Warning(failure.what());
    }
}

/// Each event that reads is counted by its group and id, and kept; one that does not is reported and left out, and the
/// others go on.
void AddEvents(Arguments envelopes) {
    for (const NativeValue& value : envelopes) {
        const auto bytes = value.As<Engine::Bytes>();
        Enterprise::BigQueryEventData event;
        try {
            event = Json::ReadOutside<Enterprise::BigQueryEventData>(Engine::AsText(bytes), "An analytics event");
        } catch (const Engine::FormatError&) {
            continue;
        }
        ++Engine::Static<Reports>().EventCounts[Json::OrEmpty(event.GroupId) + "." + Json::OrEmpty(event.EventId)];
        AppendAnalytics(Engine::AsText(bytes));
    }
}

void AddAttributionEvent(Arguments call) {
    using Fields = std::map<std::string, std::string>;
    AppendAnalytics(Json::Serialize(Fields{{"attribution", TextAt(call, 0)}, {"data", TextAt(call, 1)}}));
}

std::string CrashReport(const std::string& message, const std::vector<std::string>& frames) {
    // Frames come split at their argument lists; joined again they are the lines of the trace.
    std::string trace = fmt::format("{}", fmt::join(frames, ""));
    std::erase(trace, ';');
    return fmt::format("{} {} has stopped because of an error.\n\n{}\n\nStack:\n{}\n\nBreadcrumbs:\n{}\n",
                       Engine::Application::Name, Engine::Application::Version, message, trace,
                       fmt::join(Reporting::Breadcrumbs(), "\n"));
}

/// Nothing more is saved: the frame that failed may have left the game half changed.
[[noreturn]] void Crash(Arguments call) {
    const std::string report = CrashReport(TextAt(call, 0), call.at(1).As<std::vector<std::string>>());
    Engine::WriteToStandardError(report + "\n");

    const Files::Path file =
        Files::DataFolder() / "crashes" / (Engine::Clock::Now().ToString("yyyy-MM-dd_HH-mm-ss") + ".txt");
    try {
        Files::WriteText(file, report);
        Engine::WriteToStandardError(fmt::format("This report is in {}\n", file.string()));
    } catch (const Engine::IoError& failure) {
        Engine::WriteToStandardError(fmt::format("This report could not be saved: {}\n", failure.what()));
    }
    Engine::Application::EndProcess(EXIT_FAILURE);
}

} // namespace

std::vector<std::string> Reporting::Breadcrumbs() {
    const auto& breadcrumbs = Engine::Static<Reports>().Breadcrumbs;
    return {breadcrumbs.begin(), breadcrumbs.end()};
}

int Reporting::EventCount(const std::string& groupAndId) {
    return Engine::Static<Reports>().EventCounts[groupAndId];
}

void DesktopActivity::AnswerReporting() {
    Answer("addBqEvent", &AddEvents);
    Answer("addBqEvents", &AddEvents);
    Answer("logExternalAnalyticsEvent", &AddAttributionEvent);

    Answer("reportBreadcrumb", [](Arguments call) { LeaveBreadcrumb(TextAt(call, 0)); });
    Answer("reportBreadcrumbWithMetadata", [](Arguments call) {
        LeaveBreadcrumb(fmt::format("[{}] {} {}", TextAt(call, 2), TextAt(call, 0), TextAt(call, 1)));
    });
    Answer("reportNonFatalError", [](Arguments call) { LeaveBreadcrumb("[Handled] " + TextAt(call, 0)); });
    Answer("dispatchException", &Crash);

    AnswerWith("canSendEmail", false);
}

} // namespace Korvalen::Desktop
