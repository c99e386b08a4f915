/*
 * Plays a script of commands in a game session, or checks the content and reports its mistakes.
 * `Run` reads the options and chooses between help, `CheckContent` and `Play`, which feeds the
 * script to the session line by line until it ends or something throws. The exit status carries
 * the outcome.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/core/Console.h"
#include "engine/core/Loop.h"
#include "engine/core/text/Unicode.h"
#include "playtest/Extensions.h"
#include "playtest/Options.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace Korvalen::Playtest {
namespace {

constexpr int UsageExitCode = 2;

int CheckContent() {
    const std::vector<std::string> mistakes = Engine::CheckContent();
    for (const std::string& mistake : mistakes) Engine::WriteToStandardError(mistake + "\n");
    fmt::print("{} mistakes in the content\n", mistakes.size());
    Engine::Loop::Shutdown();
    return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void RunLine(Session& session, Arguments arguments) {
    if (arguments.IsEmpty()) return;
    Command::RunWords(session, arguments);
    Session::FlushOutput();
}

void RunScript(Session& session, const std::string& script) {
    std::ifstream file;
    if (script != "-") file.open(script);
    std::istream& lines = script == "-" ? std::cin : file;

    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Set before the line runs, so that the session already knows the place, such as
        // `walk.txt:3: watch world`, when a command throws.
        session.SetPlace(fmt::format("{}:{}: {}", script, number, Engine::Trim(line)));
        RunLine(session, Arguments(line));
    }
    // Reading also stops when the file never opened or failed midway; only a true end of input
    // sets the eof flag.
    if (!lines.eof()) throw Failure("Could not read {}.", script);
}

int Play(const Options& options) {
    // Built outside the try: an exception from the constructor leaves no session to report it and
    // goes to the handlers in `Run`.
    Session session(options);
    try {
        session.Start();
        RunScript(session, *options.Script);
        session.Close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        session.Report(error.what());
        // No value is returned after this, so `Kill` has to end the process.
        session.Kill(EXIT_FAILURE);
    }
}

int Run(const Desktop::CommandLine& line) try {
    const Options options = Options::Read(line);
    if (options.WantsHelp) {
        std::fputs(Options::Help().c_str(), stdout);
        Session::FlushOutput();
        return EXIT_SUCCESS;
    }
    if (!options.ChecksContent) return Play(options);
    const int status = CheckContent();
    Session::FlushOutput();
    return status;
} catch (const Failure& error) {
    Engine::WriteToStandardError(fmt::format("playtest: {}\n", error.what()));
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    Engine::WriteToStandardError(fmt::format("playtest: {}\n", error.what()));
    Engine::Loop::Shutdown();
    return UsageExitCode;
}

} // namespace
} // namespace Korvalen::Playtest

int main(int count, char** arguments) {
    // A playtest never opens a window or makes a sound, even on a desktop.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // Writing to a pipe whose reader has gone then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    return Korvalen::Playtest::Run({count, arguments});
}
