/*
 * Shared helpers of the debug controllers: grey label text, event windows on either clock, an
 * empty config document to fill, and folder clean-up.
 */
#include "devmenu/debug/controllers/DebugControllerSupport.h"

#include "data/events/EventWindow.h"
#include "engine/io/Files.h"

namespace Korvalen::Brisklane::DebugControllers {

std::string Grey(const std::string& text) {
    return "<color=#808080>" + text + "</color>";
}

int64_t NowMilliseconds() {
    return Engine::Clock::UnixMilliseconds();
}

int64_t DaysFromNowMilliseconds(double days) {
    // Fractions count: 0.5 gives the moment twelve hours from now.
    return Engine::Clock::UtcNow().AddDays(days).ToUnixMilliseconds();
}

int64_t NowOnLocalClockMilliseconds() {
    return EventWindow::LocalClockMilliseconds(EventTime::Now());
}

int64_t DaysFromNowOnLocalClockMilliseconds(double days) {
    // The days are added to the moment first, and the sum is then read on the local clock.
    return EventWindow::LocalClockMilliseconds(EventTime::Now() + TimeSpan::FromDays(days));
}

Config::GameBackendConfiguration DocumentWithLiveOps() {
    // Both sections are allocated so that callers can follow the pointers without a check. The
    // event lists inside stay unset until Items creates one.
    Config::GameBackendConfiguration document;
    document.ConfigKv = std::make_shared<Config::ConfigKv>();
    document.ConfigKv->NewLiveOpsEvents = std::make_shared<Config::NewLiveOpsEvents>();
    return document;
}

void DeleteFilesIn(const std::string& folder) {
    for (const Engine::Files::Path& path : Engine::Files::List(folder))
        if (std::filesystem::is_regular_file(path)) Engine::Files::Delete(path);
}

const std::vector<double>& EndInSeconds() {
    static const std::vector<double> rows{1, 10, 600, 3600, 43200};
    return rows;
}

std::string TimeOfDay(DateTime localTime) {
    return localTime.ToString("HH:mm:ss");
}

} // namespace Korvalen::Brisklane::DebugControllers
