#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// The running program and its standing with the device. Main thread only, unless a member says otherwise.
struct Application {
    static constexpr std::string_view Name = "Brisklane";
    static constexpr std::string_view Version = "1.0.0";
    /// The loop never runs faster, since parts of the game count frames.
    static constexpr int MaxFrameRate = 60;

    /// Runs the start-up hooks, then asks for the first scene.
    static void Start(std::string_view firstScene);
    /// Pauses, so that the game saves, then raises Quitting and takes everything down.
    static void Stop();

    /// Asks the loop to end after this frame; the first code asked for is the process's. Usable from any thread.
    static void Quit(int exitCode = 0);
    /// Set once Quit has been called.
    static std::optional<int> ExitCode();
    static Event<>& Quitting();
    /// Ends the process at once with this status, saving nothing more and running no exit handler: for an end that
    /// must not pass through Stop, such as an erase of the save that the pause would save over, or a crash that may
    /// have left the game half changed. It is the game's one way to end the process itself (`check_ends.py` holds the
    /// sources to that). Any thread; a second end waits for the first.
    [[noreturn]] static void EndProcess(int exitCode);
    /// Hears of EndProcess first, with its status, and may end the process itself with another; an error that it
    /// throws is passed over. Set by a host that must tell the game's own end from its own.
    static void SetEndHandler(std::function<void(int exitCode)> handler);

    /// True while the player is elsewhere. Components hear of a change through their hooks, and pausing commits the
    /// stores. It does not itself stop the frames: the loop does that while the window is hidden.
    static bool IsPaused();
    static void SetPaused(bool paused);
    static Event<bool>& PauseChanged();
    static bool HasFocus();
    static void SetFocus(bool focused);
    static Event<bool>& FocusChanged();
    static Event<>& LowMemory();

    static int TargetFrameRate();
    /// Anything outside 1 to MaxFrameRate means MaxFrameRate.
    static void SetTargetFrameRate(int framesPerSecond);

    /// The device's locale, such as "en" or "pt_BR". Setting it sets the current culture too.
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string_view locale);

    /// Shows an http(s) address in the browser. Any other is refused, which gives false.
    static bool OpenUrl(std::string_view url);
    /// What OpenUrl hands its addresses to. Without one they go nowhere.
    static void SetUrlOpener(std::function<bool(const std::string& url)> opener);
};

/// Registers a function to run once before the first scene loads: `const StartUpHook Hook(&Framework::Init);` at
/// namespace scope. Lower orders run first.
struct StartUpHook {
    explicit StartUpHook(void (*function)(), int order = 0);
};

} // namespace Korvalen::Engine
