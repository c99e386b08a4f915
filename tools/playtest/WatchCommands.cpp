// Following keys from frame to frame.
#include "playtest/Extensions.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Korvalen::Playtest {
namespace {

struct WatchedKeys {
    std::vector<std::string> Keys;
    std::string LastReading;
};

// The command and the frame watch share this one state. It is built on first use, so it does not
// depend on the order in which static objects are set up.
WatchedKeys& Watched() {
    static WatchedKeys watched;
    return watched;
}

void PrintIfChanged() {
    WatchedKeys& watched = Watched();
    std::string reading;
    for (const std::string& key : watched.Keys)
        reading += fmt::format("{}{}={}", reading.empty() ? "" : " | ", key, Value::Of(key));
    // The whole line is compared, so a change in one key prints all of them again.
    if (reading == watched.LastReading) return;
    watched.LastReading = reading;
    fmt::print("watched {}\n", reading);
}

void RunWatch(Session&, Arguments& arguments) {
    WatchedKeys& watched = Watched();
    // Also forgets the last reading, so watching the same keys again prints at once; without keys,
    // watching stops.
    watched = {};
    while (!arguments.IsEmpty()) watched.Keys.push_back(arguments.Word());
    // A key that nobody answers fails here, not after the next frame.
    if (!watched.Keys.empty()) PrintIfChanged();
}

const Command Commands[] = {
    {"watch", "[KEY...]", &RunWatch},
};

const FrameWatch EveryFrame([] {
    if (!Watched().Keys.empty()) PrintIfChanged();
});

} // namespace
} // namespace Korvalen::Playtest
