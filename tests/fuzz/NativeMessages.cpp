// The platform's messages to the game's plugins, delivered to a running game. An input's first line picks a handler by
// its number among those that the game has, or names "OBJECT METHOD"; the rest is the message's text. A message that
// the game cannot use is reported and dropped: any other error that it causes, then or in the frames after it, is a
// fault.
#include "Fuzz.h"
#include "desktop/Launch.h"
#include "engine/core/ClassName.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/MainThread.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "flow/BrskGameStateManager.h"
#include "platform/native/NativePlugin.h"

#include <cstdlib>
#include <unistd.h>

using namespace Korvalen;

namespace {

constexpr double FrameSeconds = 1.0 / 60;

void Step(int frames) {
    for (; frames > 0; --frames) {
        Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(FrameSeconds));
        Engine::Loop::Step(FrameSeconds);
    }
}

bool IsHome() {
    const auto machine = Brisklane::BrskGameStateManager::Instance();
    const auto* state = machine ? machine->CurrentState() : nullptr;
    return state && Engine::ClassNameOf(*state) == "HomeState";
}

struct Handler {
    std::string Object;
    std::string Method;
};

std::vector<Handler> Handlers() {
    std::vector<Handler> handlers;
    for (const auto& plugin : Engine::Scenes::FindAll<Enterprise::NativePlugin>(Engine::Search::IncludeInactive)) {
        for (std::string& method : plugin->Methods()) handlers.push_back({plugin->Owner().Name, std::move(method)});
    }
    return handlers;
}

/// What went wrong with the message being delivered, other than a report that it was dropped.
std::string& Fault() {
    static std::string fault;
    return fault;
}

void Watch(const Engine::LogEntry& entry) {
    if (entry.Level != Engine::LogLevel::Exception || entry.Message.starts_with("ReportedError: ")) return;
    if (Fault().empty()) Fault() = entry.Message;
}

/// Line `index` of the text, or all from there on.
std::string_view Line(std::string_view text, int index, bool rest = false) {
    for (; index > 0; --index) {
        const size_t end = text.find('\n');
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return rest ? text : text.substr(0, text.find('\n'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static const Fuzz::Scratch data(fmt::format("brisklane-fuzz-native-{}", getpid()));
    Engine::Files::SetDataFolder(data.Path);
    Engine::Random::Seed(1);
    Engine::Workers::SetLockstep(true);
    Engine::Clock::Set(Engine::DateTime(2027, 1, 4, 12));
    Engine::Clock::SetZone(Engine::TimeSpan::Zero());
    Engine::Log::AddListener(&Watch);
    Desktop::ApplyDeviceSettings();
    Desktop::StartGame();
    for (int frame = 0; !IsHome(); ++frame) {
        if (frame > 60 * 60) std::abort();
        Step(1);
    }
    return 0;
}

BRISKLANE_FUZZ(data, size) {
    static const std::vector<Handler> handlers = [] {
        std::vector<Handler> all = Handlers();
        fmt::print(stderr, "{} handlers of native messages\n", all.size());
        return all;
    }();
    const std::string_view text = Fuzz::Text(data, size);
    const std::string_view head = Line(text, 0);
    Handler target;
    if (const auto number = Engine::TryParseInt(head); number && !handlers.empty()) {
        target = handlers[static_cast<size_t>(*number) % handlers.size()];
    } else {
        // A message may name what nothing handles, which is logged and dropped.
        const size_t space = head.find(' ');
        target = {std::string(head.substr(0, space)),
                  space == std::string_view::npos ? "" : std::string(head.substr(space + 1))};
    }
    const std::string message(Line(text, 1, true));
    Enterprise::NativePlugin::Deliver(target.Object, target.Method, message);
    Step(3);
    if (!Fault().empty()) {
        fmt::print(stderr, "{} {} with \"{}\": {}\n", target.Object, target.Method, message, Fault());
        std::abort();
    }
    return 0;
}
