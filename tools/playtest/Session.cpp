#include "playtest/Session.h"

#include "desktop/DataFolder.h"
#include "desktop/Launch.h"
#include "desktop/Settings.h"
#include "desktop/plugins/LoadingScreen.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Loop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Static.h"
#include "engine/core/Threads.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/DateTime.h"
#include "engine/input/Screen.h"
#include "engine/io/Disk.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/StoreCommits.h"
#include "engine/render/Graphics.h"
#include "foundation/threading/ThreadExecutor.h"
#include "playtest/Extensions.h"
#include "playtest/Options.h"
#include "playtest/Profile.h"
#include "playtest/ShotChecks.h"
#include "playtest/Veils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// Any thread may log.
struct LoggedWarnings {
    std::mutex Mutex;
    std::vector<std::string> Messages;
};

LoggedWarnings& Warnings() {
    static LoggedWarnings warnings;
    return warnings;
}

constexpr int64_t Pointer = 0;

std::string CheckTime(std::string_view value) {
    return value.empty() || DateTime::TryParse(value) ? "" : "must be a time such as 2027-03-01T18:00Z";
}

const Desktop::Setting StartTime("time", "", "When the virtual clock starts, in UTC", &CheckTime);
const Desktop::Setting
    ShotChecks("shot-checks", "fail",
               "What a screenshot does with labels that do not show whole (texts.unfit), store prices without "
               "their unit (prices.bare), buttons that a panel cuts where no scrolling put them (panels.cut) and "
               "rows that a panel cuts (lists.cut): fail the playtest on the labels, the prices and the buttons in "
               "lists and note the rest in a line of its output, "
               "note all, or nothing",
               std::vector<std::string>{"fail", "note", "off"});

std::filesystem::path ClockFile() {
    return Files::DataFolder() / "playtest-clock.txt";
}

constexpr std::string_view LostOutput = "The standard output cannot be written: printed lines are lost.";

/// A line that a script prints and its reader never gets is a failure, though the game may have done no wrong.
bool IsOutputWritten() {
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

/// A kept save goes on from when it was left, so that its clock never runs backwards.
DateTime InitialTime() {
    const DateTime mondayNoon(2027, 1, 4, 12);
    const std::string chosen =
        StartTime.Value().empty() ? Files::ReadText(ClockFile(), Files::AnySize).value_or("") : StartTime.Value();
    return DateTime::TryParse(chosen).value_or(mondayNoon);
}

/// Whole ticks do not divide into frames, so each frame's length is the difference of two totals.
TimeSpan TimeAtFrame(int64_t frame) {
    return TimeSpan::FromTicks(frame * TimeSpan::TicksPerSecond / Session::FramesPerSecond);
}

int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Session::FramesPerSecond));
}

Vector2 UnitVector(Direction direction) {
    switch (direction) {
    case Direction::Left: return {-1, 0};
    case Direction::Right: return {1, 0};
    case Direction::Up: return {0, 1};
    case Direction::Down: return {0, -1};
    }
    return {};
}

struct PacedFrameCount {
    int64_t Count = 0;
};

void PrintGameState() {
    for (const char* key : {"state", "dialog"})
        if (Value::Find(key)) WriteToStandardError(fmt::format("  {}: {}\n", key, Value::Of(key)));
    for (const FailureNote* note : FailureNote::All()) {
        WriteToStandardError(fmt::format("  {}:\n", note->Title));
        for (const std::string& line : note->Lines()) WriteToStandardError(fmt::format("    {}\n", line));
    }
}

} // namespace

Vector2 FlipY(Vector2 position) {
    return {position.x, Screen::Size().y - position.y};
}

int64_t PacedFrames() {
    return Static<PacedFrameCount>().Count;
}

Session::Session(const Options& options)
    : _seed(options.Seed.value_or(1)), _drawsEveryFrame(options.DrawsEveryFrame),
      _keepsData(options.DataFolder.has_value()) {
    if (options.DataFolder) Files::SetDataFolder(*options.DataFolder);
    // A script meets the game as a player does, unless it asks for the developer menu.
    Desktop::Settings::Set("developer-menu", "off");
    if (options.SettingsFile) Desktop::Settings::Load(*options.SettingsFile);
    for (const std::string& assignment : options.Assignments) Desktop::Settings::Assign(assignment);

    Random::Seed(_seed, options.Seed.has_value());
    Workers::SetLockstep(true);
    const DateTime start = InitialTime();
    Clock::Set(start);
    Clock::SetZone(TimeSpan::Zero());
    Desktop::ApplyDeviceSettings();
    // The profile is made by a launch of its own, which claims the folder while it writes the save. That launch played
    // at its own time: its save, once read, would hold the game's clock at its latest moment, so the clock starts
    // afresh from this launch's.
    if (options.Profile) {
        InstallProfile(*options.Profile);
        KeyValueStore::CannotSave();
        Clock::Set(start);
    }
    try {
        Desktop::ClaimDataFolder();
    } catch (const Desktop::DataFolderRefused& refusal) {
        if (!options.ShowsRefusal) throw;
        // As the game's program does: standard error, and then the notice.
        WriteToStandardError(fmt::format("brisklane: {}\n", refusal.what()));
        _refusal.emplace(refusal);
    }
    // A script counts commits from its mark-commits, so that the start-up's do not shift them. The device's clock runs
    // on through a kill before a commit, as through the script's own kill.
    StoreCommits::WaitForMark();
    StoreCommits::SetLastWords([this] { RememberClock(); });

    _logListener = Log::AddListener([this](const LogEntry& entry) { OnLog(entry); });
    Loop::On(Phase::Draw).Add(this, &Session::OnDraw);
    Application::SetEndHandler([this](int exitCode) { OnGameEnd(exitCode); });
}

Session::~Session() {
    Application::SetEndHandler({});
    StoreCommits::SetLastWords({});
    Log::RemoveListener(_logListener);
}

void Session::Start() {
    if (_refusal)
        Desktop::ShowRefusal(*_refusal);
    else
        Desktop::StartGame();
    ThrowIfBroken();
}

void Session::Close() {
    SetPlace("closing the game");
    // Past the script's last line, however the game ends the process now, the launch ends with the game's status.
    _endExpected = true;
    RememberClock();
    Application::Stop();
    // The process ends next. The renderer's threads are stopped here, in order, as closing the window stops them:
    // left running, they would meet the exit handlers taking down the driver and the libraries under them.
    Graphics::Close();
    ThrowIfBroken();
    if (const size_t threads = Detail::OtherThreads(); threads > 0)
        throw Failure("{} threads still run after the game has closed.", threads);
    FlushOutput();
}

void Session::Kill(int exitCode) {
    RememberClock();
    if (!_keepsData) Files::Delete(Files::DataFolder());
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void Session::OnGameEnd(int exitCode) {
    int status = exitCode;
    if (_hasReported) {
        status = exitCode == EXIT_SUCCESS ? EXIT_FAILURE : exitCode;
    } else if (!_endExpected) {
        Report(fmt::format("The game ended the process itself, with status {}, before the script's last line; a "
                           "script that expects that says so with expect-end.",
                           exitCode));
        status = EXIT_FAILURE;
    }
    // The save folder is left as a kill of the launch leaves it, and the status stands even where it cannot be.
    try {
        Kill(status);
    } catch (const std::exception& error) {
        WriteToStandardError(fmt::format("  The save folder was left as it was: {}\n", error.what()));
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

void Session::FlushOutput() {
    if (!IsOutputWritten()) throw Failure("{}", LostOutput);
}

void Session::Frame() {
    if (Application::ExitCode()) throw Failure("The game has quit.");
    ++_frameCount;
    Clock::Advance(TimeAtFrame(_frameCount) - TimeAtFrame(_frameCount - 1));
    if (!_isInBackground) StepGame();
    ThrowIfBroken();
}

void Session::StepGame() {
    // A server answers in real time, which this clock far outruns, and a request may first wait on a worker's queue.
    const std::chrono::milliseconds frame(TimeAtFrame(1).Ticks() / TimeSpan::TicksPerMillisecond);
    Enterprise::ThreadExecutor::WaitForPosted(frame);
    Http::WaitForTransfers(TimeAtFrame(1));

    const int64_t frames = _frameCount - std::exchange(_frameCountAtLastStep, _frameCount);
    _statistics.MeasureFrame([&] { Loop::Step(static_cast<double>(frames) / FramesPerSecond); });
    for (const FrameWatch* watch : FrameWatch::All()) watch->AfterFrame();
}

void Session::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame();
}

void Session::Seconds(double seconds) {
    Frames(FramesIn(seconds));
}

bool Session::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int framesLeft = FramesIn(seconds); !done(); --framesLeft) {
        if (framesLeft == 0) return false;
        Frame();
    }
    return true;
}

void Session::Tap(Vector2 position) {
    Drag(position, position, 1);
}

void Session::Drag(Vector2 from, Vector2 to, int frames) {
    InputFeed::FingerDown(Pointer, from);
    Frame();
    for (int step = 1; step <= frames; ++step) {
        InputFeed::FingerMove(Pointer, from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames)));
        Frame();
    }
    InputFeed::FingerUp(Pointer, to);
    Frame();
}

void Session::Swipe(Direction direction) {
    constexpr float ShareOfScreen = 0.35f;
    const Vector2 middle = Screen::Size() / 2.0f;
    const float length = std::min(Screen::Size().x, Screen::Size().y) * ShareOfScreen;
    Drag(middle, middle + UnitVector(direction) * length, 2);
}

void Session::Press(Key key) {
    InputFeed::KeyDown(key);
    Frame();
    InputFeed::KeyUp(key);
    Frame();
}

void Session::SetInBackground(bool inBackground) {
    _isInBackground = inBackground;
    InputFeed::ReleaseAll();
    Application::SetFocus(!inBackground);
    Application::SetPaused(inBackground);
    ThrowIfBroken();
}

void Session::Screenshot(const std::filesystem::path& file) {
    if (_isInBackground) throw Failure("Nothing is drawn in the background.");
    if (file.has_parent_path()) Files::CreateFolder(file.parent_path());
    _pendingScreenshot = [file] { Graphics::Screenshot().SavePng(file); };
    Frame();
    // Every screen that a screenshot shows is held to the rule on veils, so that each set of screenshots sweeps its
    // screens for a button that a tap reaches under a panel or veil of another element.
    HoldToVeils(file);
    if (ShotChecks.Value() == "off") return;
    const auto [failing, noted] = LookAtShot();
    const std::string found = failing + (failing.empty() || noted.empty() ? "" : " | ") + noted;
    if (!failing.empty() && ShotChecks.Value() == "fail")
        throw Failure("{} shows what a player would see wrong: {}", file.string(), found);
    // By its whole path: the sets of screenshots give the same name to a screen in the folder of each size.
    if (!found.empty()) fmt::print("unseen {}: {}\n", std::filesystem::absolute(file).string(), found);
}

void Session::OnDraw() {
    // Asked whether drawn or not, so that the count of paced frames is the same either way.
    const bool needsDrawing = Desktop::FrameNeedsDrawing();
    if (needsDrawing) ++Static<PacedFrameCount>().Count;
    if (const auto screenshot = std::exchange(_pendingScreenshot, {}))
        _statistics.MeasureDrawing(screenshot);
    else if (_drawsEveryFrame && needsDrawing)
        _statistics.MeasureDrawing(&Graphics::DrawFrame);
}

int WarningsContaining(std::string_view text) {
    LoggedWarnings& warnings = Warnings();
    const std::lock_guard lock(warnings.Mutex);
    return static_cast<int>(std::ranges::count_if(
        warnings.Messages, [text](const std::string& message) { return message.find(text) != std::string::npos; }));
}

void Session::OnLog(const LogEntry& entry) {
    if (entry.Level == LogLevel::Warning) {
        const std::lock_guard lock(Warnings().Mutex);
        Warnings().Messages.push_back(entry.Message);
    }
    const auto handles = [&](const HandledError* filter) { return filter->Matches(entry); };
    if (entry.Level != LogLevel::Exception || std::ranges::any_of(HandledError::All(), handles)) return;

    _hasUncaughtError = true;
    // Reported now, since the game's crash handler may end the process before the frame is over.
    if (MainThread::IsCurrent()) Report("Uncaught " + entry.Message);
}

void Session::ThrowIfBroken() const {
    if (_hasUncaughtError) throw Failure("An error was not caught.");
    if (const int code = Application::ExitCode().value_or(0)) throw Failure("The game quit with status {}.", code);
}

void Session::RememberClock() const {
    if (!_keepsData) return;
    // The device's clock, which goes on whether or not the game's disk has space.
    const bool wasFull = Disk::IsFull();
    Disk::SetFull(false);
    Files::WriteText(ClockFile(), Clock::DeviceUtcNow().ToString("o"));
    Disk::SetFull(wasFull);
}

void Session::SetPlace(std::string place) {
    _place = std::move(place);
}

void Session::Report(std::string_view reason) {
    if (std::exchange(_hasReported, true)) return;
    std::fflush(stdout);
    WriteToStandardError(fmt::format("FAILED at {}\n  {}\n  time: {:.2f} s\n", _place, reason, Elapsed()));
    // The game's state is the main thread's, which a game that ends from another may be changing.
    if (MainThread::IsCurrent()) RunLoggingErrors(&PrintGameState);
}

} // namespace Korvalen::Playtest
