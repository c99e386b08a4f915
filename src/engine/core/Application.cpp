#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/text/Culture.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Scenes.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <utility>

namespace Korvalen::Engine {
namespace {

struct ApplicationState {
    static constexpr int Running = -1;

    std::atomic<int> ExitCode = Running;
    bool IsPaused = false;
    bool HasFocus = true;
    int TargetFrameRate = Application::MaxFrameRate;
    std::string SystemLanguage = "en";
    std::function<bool(const std::string&)> UrlOpener;
    std::function<void(int)> EndHandler;
    Event<> Quitting;
    Event<> LowMemory;
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
};

ApplicationState& State() {
    return Static<ApplicationState>();
}

/// Filled before main() and never changed afterwards, so it is not among the statics that tests reset.
std::multimap<int, void (*)()>& StartUpHooks() {
    static std::multimap<int, void (*)()> hooks;
    return hooks;
}

} // namespace

StartUpHook::StartUpHook(void (*function)(), int order) {
    StartUpHooks().emplace(order, function);
}

void Application::Start(std::string_view firstScene) {
    for (const auto& [order, hook] : StartUpHooks()) hook();
    if (!firstScene.empty()) Scenes::Load(std::string(firstScene));
}

void Application::Stop() {
    // However the end was asked for (a closed window, a signal), the program is quitting now: a worker that waits for
    // the main thread to answer it must give up rather than hold up the shutdown that joins it.
    Quit(0);
    SetFocus(false);
    SetPaused(true);
    {
        const KeyValueStore::Step quitting;
        RunLoggingErrors([] { Quitting().Raise(); });
    }
    KeyValueStore::Save();
    Loop::Shutdown();
}

void Application::Quit(int exitCode) {
    int expected = ApplicationState::Running;
    State().ExitCode.compare_exchange_strong(expected, exitCode & 0xFF);
}

void Application::EndProcess(int exitCode) {
    // The first end is the process's: another thread's waits for it, and one that its own handler asks for is at once.
    static std::atomic<std::thread::id> ending;
    std::thread::id none;
    if (ending.compare_exchange_strong(none, std::this_thread::get_id())) {
        try {
            if (const auto& handler = State().EndHandler) handler(exitCode);
        } catch (...) {
        }
    } else if (none != std::this_thread::get_id()) {
        while (true) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void Application::SetEndHandler(std::function<void(int exitCode)> handler) {
    State().EndHandler = std::move(handler);
}

std::optional<int> Application::ExitCode() {
    const int code = State().ExitCode;
    return code == ApplicationState::Running ? std::nullopt : std::optional(code);
}

Event<>& Application::Quitting() {
    return State().Quitting;
}

bool Application::IsPaused() {
    return State().IsPaused;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(State().IsPaused, paused) == paused) return;
    {
        // Between frames, as the system announces it, the pause is one step of its own.
        const KeyValueStore::Step pausing;
        Scenes::NotifyAppPause(paused);
        RunLoggingErrors([&] { PauseChanged().Raise(paused); });
    }
    // The end of the frame, which would commit what the hooks have just saved, may never come.
    if (paused) KeyValueStore::Save();
}

Event<bool>& Application::PauseChanged() {
    return State().PauseChanged;
}

bool Application::HasFocus() {
    return State().HasFocus;
}

void Application::SetFocus(bool focused) {
    if (std::exchange(State().HasFocus, focused) == focused) return;
    Scenes::NotifyAppFocus(focused);
    RunLoggingErrors([&] { FocusChanged().Raise(focused); });
}

Event<bool>& Application::FocusChanged() {
    return State().FocusChanged;
}

Event<>& Application::LowMemory() {
    return State().LowMemory;
}

int Application::TargetFrameRate() {
    return State().TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().TargetFrameRate = framesPerSecond >= 1 && framesPerSecond <= MaxFrameRate ? framesPerSecond : MaxFrameRate;
}

std::string Application::SystemLanguage() {
    return State().SystemLanguage;
}

void Application::SetSystemLanguage(std::string_view locale) {
    State().SystemLanguage = locale;
    Culture::SetCurrent(locale);
}

bool Application::OpenUrl(std::string_view url) {
    if (!Http::IsWebUrl(url)) {
        Log::Warning("Refused to open an address that is not http(s).");
        return false;
    }
    return !State().UrlOpener || State().UrlOpener(std::string(url));
}

void Application::SetUrlOpener(std::function<bool(const std::string& url)> opener) {
    State().UrlOpener = std::move(opener);
}

} // namespace Korvalen::Engine
