/*
 * Runs a local server from the command line until SIGINT or SIGTERM arrives. The environment
 * supplies the four secrets, and the arguments supply the port, the static folder and the starting
 * time. Both meet in one options value, which is complete before the server is built from it.
 * Parsing failures are thrown up to main, which prints the message to stderr and returns 1.
 */
#include "local_backend/LocalBackend.h"

#include "engine/core/time/DateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace {

using Korvalen::Tools::LocalBackend;

constexpr int DefaultPort = 8470;
constexpr std::string_view Usage = R"(Usage: local_backend [--port NUMBER] [--static FOLDER] [--time UTC]

Stands in for the game's servers on 127.0.0.1 until it is interrupted. See docs/local-backend.md.

  --port NUMBER     where to listen (default 8470; 0 picks a free port)
  --static FOLDER   serve this folder under /static/
  --time UTC        what the server's clock reads as it starts, such as 2027-01-04T12:00Z (default: the machine's)

The signing constants come from BRISKLANE_PLAYER_STATE_SECRET, BRISKLANE_COUPON_SECRET, BRISKLANE_RACE_RUN_SECRET
and BRISKLANE_RANKINGS_SECRET.
)";

// An unset variable reads as an empty string, since a std::string must not be built from a null
// pointer.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The 16-bit target makes from_chars enforce the range: 65535 passes, while 65536 and a minus sign
// are errors. The end check refuses trailing text, so "80x" fails although 80 was read.
int ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc() || end != text.end()) throw std::runtime_error(fmt::format("'{}' is not a port", text));
    return port;
}

std::int64_t ParseTime(std::string_view text) {
    const auto time = Korvalen::DateTime::TryParse(text);
    if (!time) throw std::runtime_error(fmt::format("'{}' is not a time", text));
    return time->ToUnixMilliseconds();
}

LocalBackend::Options ParseOptions(std::span<char*> arguments) {
    LocalBackend::Options options{.Port = DefaultPort,
                                  .PlayerStateSecret = Environment("BRISKLANE_PLAYER_STATE_SECRET"),
                                  .CouponSecret = Environment("BRISKLANE_COUPON_SECRET"),
                                  .RaceRunSecret = Environment("BRISKLANE_RACE_RUN_SECRET"),
                                  .RankingsSecret = Environment("BRISKLANE_RANKINGS_SECRET"),
                                  .StaticFolder = {}};
    // Names sit at even positions and their values right after. With three arguments, i = 2 is a
    // name without a value and is refused below. A repeated option overwrites the earlier one.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        if (name != "--port" && name != "--static" && name != "--time")
            throw std::runtime_error(fmt::format("unknown option {}", name));
        if (i + 1 == arguments.size()) throw std::runtime_error(fmt::format("{} needs a value", name));
        if (name == "--port")
            options.Port = ParsePort(arguments[i + 1]);
        else if (name == "--time")
            options.StartTimeMs = ParseTime(arguments[i + 1]);
        else
            options.StaticFolder = arguments[i + 1];
    }
    return options;
}

void Serve(const LocalBackend::Options& options) {
    // Blocked before the server's threads exist, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalBackend backend(options);
    fmt::print("Listening on {}\n", backend.BaseUrl());
    // Output to a pipe or file is usually buffered, so without the flush the address could stay
    // unseen for as long as the wait below lasts.
    std::fflush(stdout);
    int received = 0;
    // A stop signal that came after the mask was set is still pending and ends this wait at once.
    // Returning normally lets the backend's destructor run.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv + 1, argv + argc);
    if (!arguments.empty() && std::string_view(arguments[0]) == "--help") {
        fmt::print("{}", Usage);
        return 0;
    }
    try {
        Serve(ParseOptions(arguments));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "local_backend: {}\n", error.what());
        return 1;
    }
}
