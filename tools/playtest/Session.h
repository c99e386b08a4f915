#pragma once

#include "desktop/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/input/Input.h"
#include "playtest/FrameStatistics.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Playtest {

struct Options;

enum class Direction { Left, Right, Up, Down };

/// How many warnings the game has logged since it started whose message contains `text`; all of them for "".
int WarningsContaining(std::string_view text);

/// One launch of the game on a virtual clock, and what a player or the device can do to it. Whatever lets time pass
/// throws Failure after an uncaught error. Positions are as in Input, with y up.
class Session : public Engine::Trackable {
public:
    static constexpr int FramesPerSecond = 60;

    /// Sets up the device and the save; the game starts with `Start`.
    explicit Session(const Options& options);
    ~Session();

    void Start();
    /// Ends the game as closing its window does.
    void Close();
    /// Ends the process at once, with nothing more saved.
    [[noreturn]] void Kill(int exitCode);
    /// Whether the game may end the process itself now, as during `expect-end`: it then ends the launch with its own
    /// status. Otherwise a game that ends the process fails the launch, naming the line that it reached.
    void SetEndExpected(bool expected) { _endExpected = expected; }
    /// Passes on what was printed; throws Failure when the standard output cannot take it, as on a full disk.
    static void FlushOutput();

    void Frame();
    void Frames(int count);
    void Seconds(double seconds);
    /// Runs frames until `done` holds, which may be at once. False when the time runs out first.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// Virtual seconds since the launch.
    double Elapsed() const { return static_cast<double>(_frameCount) / FramesPerSecond; }

    void Tap(Vector2 position);
    /// Presses, moves in even steps over that many frames, and lifts.
    void Drag(Vector2 from, Vector2 to, int frames);
    /// A flick from the middle of the screen; takes four frames.
    void Swipe(Direction direction);
    void Press(Engine::Key key);

    /// In the background time passes but no frames run.
    void SetInBackground(bool inBackground);

    /// Draws the next frame into a PNG file. Every screenshot is checked for what a player would see wrong in it
    /// (`LookAtShot`): unless the setting `shot-checks` says otherwise, a failing finding fails the playtest.
    void Screenshot(const std::filesystem::path& file);
    FrameStatistics& Statistics() { return _statistics; }
    int64_t Seed() const { return _seed; }

    /// Names the script's line that is being carried out, for the report of a failure.
    void SetPlace(std::string place);
    /// Prints why the playtest failed and what the game was doing; only the first time.
    void Report(std::string_view reason);

private:
    void StepGame();
    void OnDraw();
    void OnLog(const Engine::LogEntry& entry);
    void ThrowIfBroken() const;
    [[noreturn]] void OnGameEnd(int exitCode);
    void RememberClock() const;

    FrameStatistics _statistics;
    std::function<void()> _pendingScreenshot;
    std::string _place = "start-up";
    int64_t _seed;
    int64_t _frameCount = 0;
    int64_t _frameCountAtLastStep = 0;
    int _logListener = 0;
    bool _drawsEveryFrame;
    bool _keepsData;
    /// Why the data folder was refused, where the script asked to see the notice that says so.
    std::optional<Desktop::DataFolderRefused> _refusal;
    bool _isInBackground = false;
    std::atomic<bool> _hasUncaughtError = false;
    bool _hasReported = false;
    bool _endExpected = false;
};

/// The frames of this launch that a window would hold to the frame rate: every one but those that show the loading
/// screen on unchanged, which are not drawn.
int64_t PacedFrames();

/// Between Input's positions and a screenshot's pixels, which count from the top; it is its own inverse.
Vector2 FlipY(Vector2 position);

} // namespace Korvalen::Playtest
