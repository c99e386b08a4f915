// Letting time pass, and looking at the game.
#include "engine/audio/Audio.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Graphics.h"
#include "playtest/Condition.h"
#include "playtest/Extensions.h"
#include "playtest/Session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <time.h>

namespace Korvalen::Playtest {

// Takes the first word as the command's exact name and hands over the rest, from which the command
// takes what it needs. Whatever it leaves is an error, found only after it has run, so a line with
// a word too many has already had its effect when it fails.
void Command::RunWords(Session& session, Arguments& words) {
    const std::string name = words.Word();
    const auto command = std::ranges::find(All(), name, &Command::Name);
    if (command == All().end()) throw Failure("There is no command \"{}\".", name);
    (*command)->Run(session, words);
    if (!words.IsEmpty()) throw Failure("Too many arguments; it is: {} {}", name, (*command)->Usage);
}

namespace {

// How long `until` waits when its line has no `within`.
constexpr double DefaultPatienceSeconds = 30;

void RunUntil(Session& session, Arguments& arguments) {
    // This must come before the condition, which takes all the words that are left as its value:
    // of `until frame >= 100 within 5`, it would otherwise expect "100 within 5".
    const double seconds = arguments.TrailingNumber("within", DefaultPatienceSeconds);
    const Condition condition(arguments);
    // The condition reads its key anew at each test, and Actual reads it once more for the
    // message, which thus tells the value at the time of giving up.
    if (!session.RunUntil([&] { return condition.Holds(); }, seconds))
        throw Failure("After {} s, {}.", seconds, condition.Actual());
}

void RunExpect(Session&, Arguments& arguments) {
    if (const Condition condition(arguments); !condition.Holds()) throw Failure("{}.", condition.Actual());
}

/// KEY OP VALUE then COMMAND: for what the game may or may not do, such as showing an advertisement.
void RunIf(Session& session, Arguments& arguments) {
    const std::string line = arguments.Rest();
    // The first " then " parts the line, so the command may be another `if` with a `then` of its
    // own, but the expected value can't contain that word between spaces.
    const size_t then = line.find(" then ");
    if (then == std::string::npos) throw Failure("The command is missing; it is: if KEY OP VALUE then COMMAND");
    Arguments conditionPart(line.substr(0, then));
    // The command isn't looked at when the condition fails, so a misspelt one goes unnoticed until
    // the condition holds.
    if (!Condition(conditionPart).Holds()) return;

    // Six is the length of " then " with both spaces. In `frame > 100 then shot a.png` it is found
    // at 11, and the command starts at 17.
    Arguments commandPart(line.substr(then + 6));
    Command::RunWords(session, commandPart);
}

void RunPrint(Session&, Arguments& arguments) {
    const std::string key = arguments.Word();
    fmt::print("{}={}\n", key, Value::Of(key));
}

void RunFrames(Session& session, Arguments& arguments) {
    // A fraction is cut off: 2.9 gives 2 frames.
    session.Frames(static_cast<int>(arguments.Number()));
}

void RunSeconds(Session& session, Arguments& arguments) {
    session.Seconds(arguments.Number());
}

void RunShot(Session& session, Arguments& arguments) {
    session.Screenshot(arguments.Word());
}

/// frame-check [FILE.png]: the picture that the frames drawn so far have left, which they draw again only where it
/// changes, must be the one that the same frame drawn whole gives.
void RunFrameCheck(Session&, Arguments& arguments) {
    const std::string file = arguments.Rest();
    // A copy, which must be taken before the last frame is forgotten and drawn anew below.
    const Engine::Bitmap kept = Engine::Graphics::LastFrame();
    if (kept.Pixels.empty()) throw Failure("No frame has been drawn: frame-check needs --render.");
    // Saved before the comparison, so that the picture is there to look at when the check fails.
    if (!file.empty()) kept.SavePng(file);
    // Without this the next drawing could keep unchanged parts of the old picture, and stale
    // pixels would be compared with themselves.
    Engine::Graphics::ForgetLastFrame();
    Engine::Graphics::DrawFrame();
    const Engine::Bitmap whole = Engine::Graphics::LastFrame();
    const auto differs = [](Engine::Pixel one, Engine::Pixel other) {
        // Allows each channel a difference of 2 levels: 100 against 102 passes, 100 against 103
        // makes the pixel stale. Alpha isn't compared.
        return std::abs(one.R - other.R) > 2 || std::abs(one.G - other.G) > 2 || std::abs(one.B - other.B) > 2;
    };
    size_t stale = 0;
    for (size_t index = 0; index < kept.Pixels.size() && index < whole.Pixels.size(); ++index)
        stale += differs(kept.Pixels[index], whole.Pixels[index]) ? 1 : 0;
    if (stale > 0) throw Failure("{} pixels of the frame as kept differ from the same frame drawn whole.", stale);
}

void RunStats(Session& session, Arguments&) {
    fmt::print("{}\n", session.Statistics().TakeReport());
}

void RunTraceAllocations(Session& session, Arguments& arguments) {
    session.Statistics().TraceAllocationsTo(arguments.Word());
}

void RunTraceFrames(Session& session, Arguments& arguments) {
    const std::string file = arguments.Word();
    if (!session.Statistics().TraceFramesTo(file)) throw Failure("Cannot write {}.", file);
}

// The file that `record end` will write; while it is empty, nothing is being recorded.
std::string RecordingFile;
// Levels of the last recording ended, empty until the first `record end`. They stay readable while
// a later recording runs.
std::optional<Engine::Loudness> Heard;

/// record FILE.wav keeps what the player hears from now on; record end writes it, and the keys heard.peak and
/// heard.rms give its levels in decibels.
void RunRecord(Session&, Arguments& arguments) {
    const std::string file = arguments.Word();
    // "end" is reserved, so a recording can't go to a file of exactly that name.
    if (file != "end") {
        if (!RecordingFile.empty()) throw Failure("Already recording to {}.", RecordingFile);
        RecordingFile = file;
        Engine::Audio::StartRecording();
        return;
    }
    if (RecordingFile.empty()) throw Failure("Nothing is being recorded.");
    const Engine::Samples heard = Engine::Audio::StopRecording();
    // Measured before the file is written, so the levels can be read even if writing fails.
    Heard = Engine::Loudness::Of(heard);
    if (!(std::ofstream(RecordingFile, std::ios::binary) << Engine::EncodeWav(heard)))
        throw Failure("Cannot write {}.", RecordingFile);
    RecordingFile.clear();
}

Reading ReadStore(std::string_view storeAndKey) {
    // Parts at the first slash, so the key may hold more of them: `store.player/a/b` reads the key
    // "a/b" of the store "player".
    const size_t slash = storeAndKey.find('/');
    if (slash == std::string_view::npos) throw Failure("A stored value is named store.NAME/KEY.");
    return Engine::KeyValueStore(std::string(storeAndKey.substr(0, slash))).Get(storeAndKey.substr(slash + 1));
}

Reading ReadAllocations(std::string_view key) {
    const FrameStatistics* statistics = FrameStatistics::OfThisLaunch();
    if (!statistics) return std::nullopt;
    if (key == "median") return fmt::format("{:g}", statistics->AllocationsMedian());
    if (key == "max") return fmt::format("{:g}", statistics->AllocationsMax());
    if (key == "share") return fmt::format("{:.3f}", statistics->AllocatingShare());
    return std::nullopt;
}

Reading ReadHeard(std::string_view key) {
    if (!Heard) return std::nullopt;
    const float level = key == "peak" ? Heard->Peak : Heard->Rms;
    // Decibels relative to a level of 1: 0.5 reads "-6.0". Silence would have a logarithm of minus
    // infinity, so the level is held at 1e-5 or more, which makes "-100.0" the lowest reading.
    return fmt::format("{:.1f}", 20 * std::log10(std::max(level, 1e-5f)));
}

// The second text is the usage that RunWords shows when words are left over. It checks nothing
// itself, so it must be kept in step with what the function takes.
const Command Commands[] = {
    {"frames", "N", &RunFrames},
    {"seconds", "S", &RunSeconds},
    {"until", "KEY OP VALUE [within S]", &RunUntil},
    {"expect", "KEY OP VALUE", &RunExpect},
    {"if", "KEY OP VALUE then COMMAND", &RunIf},
    {"print", "KEY", &RunPrint},
    {"shot", "FILE.png", &RunShot},
    {"frame-check", "[FILE.png]", &RunFrameCheck},
    {"stats", "", &RunStats},
    {"trace-allocations", "FILE", &RunTraceAllocations},
    {"trace-frames", "FILE", &RunTraceFrames},
    {"record", "FILE.wav|end", &RunRecord},
};

// Set while the program's static objects are initialized, so `uptime` leaves out the loading
// before that, which `uptime.processor` includes. The steady clock keeps changes of the system's
// time out of it.
const auto ProcessStart = std::chrono::steady_clock::now();

const Value FrameNumber("frame", [](std::string_view) -> Reading { return std::to_string(Engine::Time::Frame()); });
const Value PacedFrameNumber("frame.paced", [](std::string_view) -> Reading { return std::to_string(PacedFrames()); });
// For a name that ends in a dot, the function gets what follows the dot, here NAME/KEY.
const Value Stored("store.", &ReadStore);
const Value FrameAllocations("allocations.", &ReadAllocations, {"median", "max", "share"});
const Value HeardLevel("heard.", &ReadHeard, {"peak", "rms"});
const Value Uptime("uptime", [](std::string_view) -> Reading {
    const std::chrono::duration<double> uptime = std::chrono::steady_clock::now() - ProcessStart;
    return fmt::format("{:.3f}", uptime.count());
});
// What all the process's threads have spent of the processor since it started, loading its libraries included: on a
// busy machine, what a launch costs apart from the time that others take.
const Value ProcessorTime("uptime.processor", [](std::string_view) -> Reading {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return fmt::format("{:.3f}", static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9);
});

} // namespace
} // namespace Korvalen::Playtest
