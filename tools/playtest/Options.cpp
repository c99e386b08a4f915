/*
 * Turns the command line, and the options that a script names in its own header, into one set of
 * options, and builds the help text. `Read` goes over the command line twice: once to learn which
 * script is meant, then again on top of that script's header. `Apply` does the parsing for both
 * sources, so a header accepts the same options as the command line. The help is put together from
 * the registered commands and values.
 */
#include "playtest/Options.h"

#include "desktop/Settings.h"
#include "engine/core/text/Parse.h"
#include "engine/io/Files.h"
#include "playtest/Extensions.h"

#include <fmt/ranges.h>

#include <fstream>
#include <set>

namespace Korvalen::Playtest {
namespace {

// Only the unbroken run of lines at the top that start with "#" is searched; the first other line,
// even a blank one, ends it. Several option lines add up in order. A line "# options: --seed 7
// --render" gives the words "--seed", "7" and "--render".
std::vector<std::string> OptionsInHeader(const std::string& script) {
    constexpr std::string_view Mark = "# options:";
    std::vector<std::string> words;
    std::ifstream file(script);
    for (std::string line; std::getline(file, line) && line.starts_with('#');) {
        if (!line.starts_with(Mark)) continue;
        for (Arguments arguments(line.substr(Mark.size())); !arguments.IsEmpty();) words.push_back(arguments.Word());
    }
    return words;
}

} // namespace

Options Options::Read(const Desktop::CommandLine& line) {
    Options given;
    given.Apply(line);
    // Help and the content check need no script, so they return before one is demanded.
    if (given.WantsHelp || given.ChecksContent) return given;
    if (!given.Script) throw Engine::ArgumentError("No script is named; --help says how.");
    if (given.Script != "-" && !Engine::Files::Exists(*given.Script))
        throw Engine::ArgumentError("There is no script {}.", *given.Script);

    // A pipe can be read only once.
    Options options;
    // The header goes in first so that the command line overrides it: `--seed 5` in the header and
    // `--seed 9` on the command line give 9. A header must not name a script, or the one on the
    // command line would be refused as a second.
    if (std::filesystem::is_regular_file(*given.Script))
        options.Apply(Desktop::CommandLine(OptionsInHeader(*given.Script)));
    options.Apply(line);
    return options;
}

// Takes its own copy of the line, since parsing uses it up and `Read` applies the same line twice.
// A later call replaces single values, appends to `Assignments`, and can turn a flag on but not
// off. The operand is tried after every option, so options may stand before or after the script.
void Options::Apply(Desktop::CommandLine line) {
    while (!line.IsEmpty()) {
        if (line.Take("--data"))
            DataFolder = line.Value();
        else if (line.Take("--profile"))
            Profile = line.Value();
        else if (line.Take("--seed"))
            Seed = Engine::ParseLong(line.Value());
        else if (line.Take("--size"))
            Assignments.push_back("size=" + line.Value());
        else if (line.Take("--language"))
            Assignments.push_back("language=" + line.Value());
        else if (line.Take("--set"))
            Assignments.push_back(line.Value());
        else if (line.Take("--settings"))
            SettingsFile = line.Value();
        else if (line.Take("--render"))
            DrawsEveryFrame = true;
        else if (line.Take("--show-refusal"))
            ShowsRefusal = true;
        else if (line.Take("--check-content"))
            ChecksContent = true;
        else if (line.Take("--help"))
            WantsHelp = true;
        else if (!Script)
            Script = line.Operand();
        else
            throw Engine::ArgumentError("\"{}\" would be a second script.", line.Operand());
    }
}

std::string Options::Help() {
    // A set sorts the entries, so the help does not depend on the order in which commands were
    // registered.
    std::set<std::string> commands;
    for (const Command* command : Command::All()) commands.insert(fmt::format("{} {}", command->Name, command->Usage));
    std::set<std::string> keys;
    // A name that ends in a dot takes the rest of the key as its argument, shown as a star:
    // "wallet." is listed as "wallet.*".
    for (const Value* value : Value::All())
        keys.insert(fmt::format("{}{}", value->Name, value->Name.ends_with('.') ? "*" : ""));

    // The three placeholders are filled in order. The template indents the first entry of a list
    // by two spaces, and the separator does the same for the others.
    return fmt::format(R"(Usage: playtest [options] SCRIPT      ("-" reads standard input; see docs/playtest.md)

  --data DIR        the save folder, kept afterwards (default: a temporary one)
  --profile NAME    start from a saved game in tests/profiles/
  --seed N          seeds every random source (without it: 1, and the route agent's own)
  --size WxH, --language CODE, --set KEY=VALUE
  --settings FILE   KEY=VALUE lines, read as the game reads the player's settings file
  --render          draw every frame, not only for "shot"
  --show-refusal    a data folder that cannot be used shows the game's notice of why, in place of failing at once
  --check-content   load and check all content, then exit

Commands:
  {}

Keys:
  {}

Settings:
{})",
                       fmt::join(commands, "\n  "), fmt::join(keys, "\n  "), Desktop::Settings::Describe());
}

} // namespace Korvalen::Playtest
