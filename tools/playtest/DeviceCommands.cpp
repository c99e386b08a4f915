// What the device does.
#include "engine/core/Application.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeZone.h"
#include "engine/io/Disk.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/StoreCommits.h"
#include "engine/render/Graphics.h"
#include "playtest/Extensions.h"

#include <cstdlib>
#include <map>

namespace Korvalen::Playtest {
namespace {

void RunClock(Session&, Arguments& arguments) {
    static const std::map<char, double> secondsPerUnit = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86'400}};
    const std::string word = arguments.Word();
    const auto count = Engine::TryParseDouble(word.substr(0, word.size() - 1));
    if (!count || !secondsPerUnit.contains(word.back()))
        throw Failure("\"{}\" is not a shift such as +30s, +90m, -2h or +1d.", word);
    Engine::Clock::Shift(TimeSpan::FromSeconds(*count * secondsPerUnit.at(word.back())));
}

// The device moves to another zone with the game running, as a phone's does when its owner travels.
void RunZone(Session&, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (!Engine::IsTimeZone(name)) throw Failure("\"{}\" is no time zone such as Europe/Oslo.", name);
    Engine::Clock::SetZone(std::string_view(name));
}

void RunNetwork(Session&, Arguments& arguments) {
    const std::string word = arguments.Word();
    if (word != "on" && word != "off") throw Failure("\"{}\" is neither on nor off.", word);
    Engine::Http::SetOnline(word == "on");
}

void RunDisk(Session&, Arguments& arguments) {
    const std::string word = arguments.Word();
    if (word != "full" && word != "free") throw Failure("\"{}\" is neither full nor free.", word);
    Engine::Disk::SetFull(word == "full");
}

std::string& OpenedUrl() {
    static std::string url;
    return url;
}

// The device opens no browser here: the page that it would show is remembered for the key "url".
[[maybe_unused]] const bool RecordsUrls = [] {
    Engine::Application::SetUrlOpener([](const std::string& url) {
        OpenedUrl() = url;
        return true;
    });
    return true;
}();

const Command Commands[] = {
    {"background", "", [](Session& session, Arguments&) { session.SetInBackground(true); }},
    {"foreground", "", [](Session& session, Arguments&) { session.SetInBackground(false); }},
    {"clock", "+90m", &RunClock},
    {"zone", "Europe/Oslo", &RunZone},
    {"network", "on|off", &RunNetwork},
    {"disk", "full|free", &RunDisk},
    {"kill", "", [](Session& session, Arguments&) { session.Kill(EXIT_SUCCESS); }},
    {"mark-commits", "", [](Session&, Arguments&) { Engine::StoreCommits::Mark(); }},
};

const Value Url("url", [](std::string_view) -> Reading {
    if (OpenedUrl().empty()) return std::nullopt;
    return OpenedUrl();
});
const Value Saves("saves", [](std::string_view) -> Reading {
    return Engine::KeyValueStore::CannotSave() ? "waiting" : "written";
});
// Both clocks read in UTC, whatever the zone; the game's clock as its zone shows it is a key of its own, for the ends
// of events that the driver reads on the local clock.
const Value GameClock("clock", [](std::string_view) -> Reading { return Engine::Clock::UtcNow().ToString("s"); });
const Value DeviceClock("clock.device",
                        [](std::string_view) -> Reading { return Engine::Clock::DeviceUtcNow().ToString("s"); });
const Value LocalClock("clock.local", [](std::string_view) -> Reading { return Engine::Clock::Now().ToString("s"); });
const Value Commits("commits",
                    [](std::string_view) -> Reading { return std::to_string(Engine::StoreCommits::Counted()); });
const Value Paused("paused",
                   [](std::string_view) -> Reading { return fmt::to_string(Engine::Application::IsPaused()); });
const Value AntiAliasing("anti-aliasing",
                         [](std::string_view) -> Reading { return std::to_string(Engine::Graphics::AntiAliasing()); });

} // namespace
} // namespace Korvalen::Playtest
