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
    /// Settings, each as KEY=VALUE.
    std::vector<std::string> Assignments;
    /// Without one, the game's sources take 1 and those with a seed of their own keep theirs.
    std::optional<int64_t> Seed;
    bool DrawsEveryFrame = false;
    bool ChecksContent = false;
    bool WantsHelp = false;

private:
    void Apply(Desktop::CommandLine line);
};

} // namespace Korvalen::Playtest
