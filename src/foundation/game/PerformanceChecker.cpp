#include "foundation/game/PerformanceChecker.h"

#include "engine/core/Application.h"
#include "engine/core/Static.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/EmailPlugin.h"

namespace Korvalen::Enterprise {
namespace {

constexpr const char* Recipient = "performance@korvalen.example";

struct Timer {
    std::string Name;
    TimeSpan StartedAt;
};

struct Report {
    Dep<IEmailPlugin> Email;
    std::vector<Timer> TimersRunning;
    std::string Lines;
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
    const auto timer = std::ranges::find(timers, name, &Timer::Name);
    if (timer == timers.end()) return;

    AddOtherData(fmt::format("{} - Total time: {}", name, (Engine::Clock::Monotonic() - timer->StartedAt).ToString()));
    timers.erase(timer);
}

void PerformanceChecker::AddOtherData(std::string line) {
    TheReport().Lines += line + "\n";
}

void PerformanceChecker::SendData() {
    const Dep<IEmailPlugin> email = TheReport().Email;
    if (!email || !email->CanSendEmail(false)) return;

    const std::string subject =
        fmt::format("Performance Data: {}\n AppBuild: {}\n{} engine {}\n\n", AppPlugin::Platform(),
                    AppPlugin::AppVersion(), Engine::Application::Name, Engine::Application::Version);
    email->StartSendingLogsViaEmail(Recipient, subject, TheReport().Lines, {});
}

} // namespace Korvalen::Enterprise
