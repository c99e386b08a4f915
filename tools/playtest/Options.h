#pragma once

#include "desktop/CommandLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Playtest {

struct Options {
    /// A script file may bring options of its own in a line "# options: ..."; the command line's come after them.
    static Options Read(const Desktop::CommandLine& line);
    static std::string Help();

    /// "-" is standard input.
    std::optional<std::string> Script;
    std::optional<std::string> DataFolder;
    std::optional<std::string> Profile;
    /// A file read as the game reads the player's settings file, before the assignments.
    std::optional<std::string> SettingsFile;
    /// Settings, each as KEY=VALUE.
    std::vector<std::string> Assignments;
    /// Without one, the game's sources take 1 and those with a seed of their own keep theirs.
    std::optional<int64_t> Seed;
    bool DrawsEveryFrame = false;
    /// A data folder that the game refuses shows the notice of the game's own program, in place of ending the run.
    bool ShowsRefusal = false;
    bool ChecksContent = false;
    bool WantsHelp = false;

private:
    void Apply(Desktop::CommandLine line);
};

} // namespace Korvalen::Playtest
