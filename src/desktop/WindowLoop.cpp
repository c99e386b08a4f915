#include "desktop/WindowLoop.h"

#include "desktop/Launch.h"
#include "desktop/plugins/LoadingScreen.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/input/Window.h"
#include "engine/render/Graphics.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>

namespace Korvalen::Desktop {
namespace {

using namespace Engine;

std::atomic<bool> WasSignalled = false;

/// The first signal ends the game as closing its window does; a second one kills it.
void CatchSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { WasSignalled = true; };
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

/// Holds the loop to the target frame rate, whatever the monitor's own.
class FramePacer {
public:
    void WaitForTurn() {
        if (std::exchange(_followsAtOnce, false)) return;
        const auto period = Timer::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
        // A late frame is not made up for by a burst of early ones.
        _nextTurn = std::max(_nextTurn + period, Timer::now());
        std::this_thread::sleep_until(_nextTurn);
    }

    /// A frame that shows nothing new has no picture to wait for, so the next one may follow at once.
    void LetNextFollowAtOnce() { _followsAtOnce = true; }

    /// The seconds since the previous call.
    double Lap() {
        const Timer::time_point previous = std::exchange(_lastLap, Timer::now());
        return std::chrono::duration<double>(_lastLap - previous).count();
    }

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point _nextTurn = Timer::now();
    Timer::time_point _lastLap = Timer::now();
    bool _followsAtOnce = false;
};

void RunFrames(Window& window, FramePacer& pacer) {
    Loop::On(Phase::Draw).Add(nullptr, [&window, &pacer] {
        if (!FrameNeedsDrawing()) return pacer.LetNextFollowAtOnce();
        Graphics::DrawFrame();
        window.Present();
    });

    while (!Application::ExitCode() && !WasSignalled) {
        pacer.WaitForTurn();
        window.PumpEvents();
        if (!window.IsHidden()) Loop::Step(pacer.Lap());
    }
}

int RunInWindow(const std::function<void()>& start) {
    CatchSignals();
    Window window;
    FramePacer pacer;
    Audio::OpenDevice();
    start();
    RunFrames(window, pacer);

    const int exitCode = Application::ExitCode().value_or(0);
    Application::Stop();
    return exitCode;
}

} // namespace

int PlayInWindow() {
    return RunInWindow(&StartGame);
}

int ShowRefusalInWindow(const DataFolderRefused& refusal) {
    // However it ends, the launch was refused.
    RunInWindow([&refusal] { ShowRefusal(refusal); });
    return EXIT_FAILURE;
}

} // namespace Korvalen::Desktop
