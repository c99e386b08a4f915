/*
 * Reads the command line, prepares the settings and the data folder, and then plays the game,
 * answers a question on the terminal or shows a refusal. Settings are layered from the weakest
 * source to the strongest: the desktop's language, the settings file, then the command line. They
 * must be complete before they are applied to the device. Run turns the outcome, exceptions
 * included, into the exit code.
 */
#include "desktop/CommandLine.h"
#include "desktop/DataFolder.h"
#include "desktop/Launch.h"
#include "desktop/Settings.h"
#include "desktop/WindowLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace Korvalen::Desktop {
namespace {

using Engine::Application;
using Path = std::filesystem::path;

// Sets a mistaken argument or setting apart from other failures, which end with EXIT_FAILURE.
constexpr int UsageExitCode = 2;

// Makes an unset variable an empty text, since a std::string must not be built from the null that
// getenv returns.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An unset or relative variable is passed over for the folder below HOME: with HOME=/home/me and
// no XDG_CONFIG_HOME, the settings are in /home/me/.config/brisklane.
Path UserFolder(const char* variable, const Path& belowHome) {
    const Path chosen = Environment(variable);
    return (chosen.is_absolute() ? chosen : Environment("HOME") / belowHome) / "brisklane";
}

Path SettingsFile() {
    return UserFolder("XDG_CONFIG_HOME", ".config") / "settings.conf";
}

Path DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

void AdoptDesktopLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        if (locale.empty()) continue;
        try {
            // Cuts off the encoding and the modifier, which the check would refuse: "de_DE.UTF-8"
            // becomes "de_DE".
            Settings::Set("language", locale.substr(0, locale.find_first_of(".@")));
        } catch (const Engine::ArgumentError&) {
            // "C" and "POSIX" name no language, and leave the default.
        }
        // The first variable that is set decides, even if its value was refused: with LC_ALL=C, a
        // German LANG is not consulted.
        return;
    }
}

void PrintHelp() {
    fmt::print(R"(Usage: brisklane [options]

  --data DIR        where the game is saved (default {})
  --set KEY=VALUE   a setting, for this launch; may be repeated
  --help, --version

Swipe with the mouse, or use the arrows or W/A/S/D and Space. Escape goes back.

Settings, also read as KEY=VALUE lines from {}:
{})",
               DefaultDataFolder().string(), SettingsFile().string(), Settings::Describe());
}

struct Options {
    Path DataFolder = DefaultDataFolder();
    // Kept as written until the settings file has been loaded; applied any sooner, they would lose
    // to it.
    std::vector<std::string> Assignments;
    bool WantsHelp = false;
    bool WantsVersion = false;
};

// Takes a copy of the line, because reading uses it up. A repeated --data replaces the earlier
// one.
Options ReadOptions(CommandLine line) {
    Options options;
    while (!line.IsEmpty()) {
        if (line.Take("--data"))
            options.DataFolder = line.Value();
        else if (line.Take("--set"))
            options.Assignments.push_back(line.Value());
        else if (line.Take("--help") || line.Take("-h"))
            options.WantsHelp = true;
        else if (line.Take("--version"))
            options.WantsVersion = true;
        else
            throw Engine::ArgumentError("Unexpected argument \"{}\"; --help lists the options.", line.Operand());
    }
    return options;
}

/// False when there is no game to play, only a question to answer.
bool Prepare(const Options& options) {
    if (options.WantsHelp) PrintHelp();
    if (options.WantsVersion) fmt::print("{} {}\n", Application::Name, Application::Version);
    // Leaves before the folder is claimed, so --help and --version also work while another launch
    // is playing.
    if (options.WantsHelp || options.WantsVersion) return false;

    AdoptDesktopLanguage();
    Settings::Load(SettingsFile());
    // Unlike a bad line in the file, a bad assignment throws and ends the launch.
    for (const std::string& assignment : options.Assignments) Settings::Assign(assignment);
    ApplyDeviceSettings();
    // Must precede the claim, which takes no argument and works on the folder set here.
    Engine::Files::SetDataFolder(options.DataFolder);
    ClaimDataFolder();
    return true;
}

int Complain(const std::exception& error, int exitCode) {
    Engine::WriteToStandardError(fmt::format("brisklane: {}\n", error.what()));
    return exitCode;
}

/// Standard error is for whoever started the game from a terminal; the window, for a player who started it from an
/// icon.
int Refuse(const DataFolderRefused& refusal) {
    // Comes before the window, so the reason reaches the terminal even if no window can be opened.
    Complain(refusal, EXIT_FAILURE);
    return ShowRefusalInWindow(refusal);
}

// The handlers cover the whole body, the window's run included. ArgumentError has to come first:
// it is a std::exception too, and the general handler would give it the wrong exit code.
int Run(const CommandLine& line) try {
    const Options options = ReadOptions(line);
    bool plays = false;
    try {
        plays = Prepare(options);
    } catch (const DataFolderRefused& refusal) {
        return Refuse(refusal);
    }
    return plays ? PlayInWindow() : EXIT_SUCCESS;
} catch (const Engine::ArgumentError& error) {
    return Complain(error, UsageExitCode);
} catch (const std::exception& error) {
    return Complain(error, EXIT_FAILURE);
}

} // namespace
} // namespace Korvalen::Desktop

int main(int count, char** arguments) {
    return Korvalen::Desktop::Run({count, arguments});
}
