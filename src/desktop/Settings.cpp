/*
 * Keeps the declared settings apart from the values chosen for them. Each Setting enters itself in
 * a registry by address, and Set finds it there, checks the new text and stores it by key; Value
 * falls back to the default where nothing is stored. Load sends the lines of a file through Assign
 * to Set, the path that the command line takes too, but records a refused line instead of
 * stopping. A later value replaces an earlier one, so the order of calls decides which holds. The
 * chosen values are shared between threads under one mutex.
 */
#include "desktop/Settings.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/text/Parse.h"
#include "engine/core/text/Unicode.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>

namespace Korvalen::Desktop {
namespace {

using Engine::ArgumentError;

/// Filled before main() and never changed afterwards.
std::map<std::string, const Setting*, std::less<>>& Declared() {
    // Made on first use, so that settings in other source files can register whatever the order in
    // which those files are initialised. The map holds bare pointers, so a Setting must live as
    // long as lookups go on. Its transparent comparison finds a string_view without building a
    // string.
    static std::map<std::string, const Setting*, std::less<>> settings;
    return settings;
}

const Setting& Find(std::string_view key) {
    const auto found = Declared().find(key);
    if (found == Declared().end()) throw ArgumentError("There is no setting \"{}\"; --help lists them.", key);
    return *found->second;
}

// Mutex guards both the map and the list; hold it for each access to either.
struct ChosenValues {
    std::mutex Mutex;
    std::map<std::string, std::string> ByKey;
    std::vector<std::string> Skipped;
};

/// A settings file of this size is no settings file: some 40 settings fit in a few kilobytes.
constexpr size_t MaxFileBytes = 1 << 20;

// Converts there and back, which changes bytes that are no UTF-8. Text that comes out the same was
// therefore valid, which is how Assign tests it.
std::string AsUtf8(std::string_view text) {
    return Engine::ToUtf8(Engine::ToUtf32(text));
}

void Skip(std::string_view line, std::string_view where, std::string_view reason) {
    // Logged before the lock is taken: the mutex is not recursive, so logging that read a setting
    // under it would deadlock. The line itself is left out of the warning.
    Engine::Log::Warning(fmt::format("A line of the settings is passed over: {}: {}", where, reason));
    auto& chosen = Engine::Static<ChosenValues>();
    const std::scoped_lock lock(chosen.Mutex);
    chosen.Skipped.push_back(AsUtf8(line));
}

} // namespace

std::string Setting::OnOff(std::string_view value) {
    return value == "on" || value == "off" ? "" : "must be on or off";
}

std::string Setting::WholeNumber(std::string_view value) {
    return Engine::TryParseInt(value) ? "" : "must be a whole number";
}

std::string Setting::WebUrl(std::string_view value) {
    return value.empty() || Engine::Http::IsWebUrl(value) ? "" : "must be an http or https address";
}

// With an error code, a path that cannot be examined counts as no file instead of throwing. A
// folder is refused too.
std::string Setting::ExistingFile(std::string_view value) {
    std::error_code error;
    return value.empty() || std::filesystem::is_regular_file(value, error) ? "" : "must name a file that exists";
}

Setting::Setting(std::string key, std::string defaultValue, std::string help, Check check)
    : _key(std::move(key)), _defaultValue(std::move(defaultValue)), _help(std::move(help)), _check(check) {
    // A second declaration of a key leaves the first in place and throws. At namespace scope
    // nothing can catch that, so the program ends before main().
    if (!Declared().emplace(_key, this).second)
        throw Engine::InvalidOperationError("The setting \"{}\" is declared twice.", _key);
}

// Registers through the other constructor, which leaves the check null; Problem then goes by the
// choices.
Setting::Setting(std::string key, std::string defaultValue, std::string help, std::vector<std::string> choices)
    : Setting(std::move(key), std::move(defaultValue), std::move(help)) {
    _choices = std::move(choices);
}

// Returns a copy made under the lock, so a later Set cannot change it in the caller's hands.
std::string Setting::Value() const {
    auto& chosen = Engine::Static<ChosenValues>();
    const std::scoped_lock lock(chosen.Mutex);
    const auto found = chosen.ByKey.find(_key);
    return found == chosen.ByKey.end() ? _defaultValue : found->second;
}

// Parses the stored text at each call, so use it for settings whose check admits nothing but whole
// numbers.
int Setting::Number() const {
    return Engine::ParseInt(Value());
}

// A check takes precedence over choices, and with neither any value fits. The text continues the
// sentence begun in Set: "half" for the disk gives "must be one of free, full".
std::string Setting::Problem(std::string_view value) const {
    if (_check) return _check(value);
    if (_choices.empty() || std::ranges::count(_choices, value) > 0) return "";
    return fmt::format("must be one of {}", fmt::join(_choices, ", "));
}

std::string Settings::Get(std::string_view key) {
    return Find(key).Value();
}

void Settings::Set(std::string_view key, std::string_view value) {
    // The message leaves the value out, since some are secrets.
    if (const std::string problem = Find(key).Problem(value); !problem.empty())
        throw ArgumentError("The setting \"{}\" {}.", key, problem);

    // Locked only after the check has passed, so a refused value leaves the earlier one standing
    // and a check may itself read settings.
    auto& chosen = Engine::Static<ChosenValues>();
    const std::scoped_lock lock(chosen.Mutex);
    chosen.ByKey[std::string(key)] = value;
}

void Settings::Assign(std::string_view assignment) {
    // The message quotes the key, and the game takes every text for UTF-8.
    if (AsUtf8(assignment) != assignment) throw ArgumentError("A setting is written in UTF-8.");
    // Only the first "=" separates, so "a = b=c" sets a to "b=c". "zone=" passes on an empty
    // value, and the setting's check decides on it.
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) throw ArgumentError("A setting is written KEY=VALUE.");
    Set(Engine::Trim(assignment.substr(0, equals)), Engine::Trim(assignment.substr(equals + 1)));
}

void Settings::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = Engine::Files::ReadText(file, MaxFileBytes).value_or("");
    } catch (const Engine::IoError& error) {
        // Without readable text there is no line to quote, so the file's name stands in the list
        // of skipped lines.
        return Skip(file.filename().string(), file.string(), error.what());
    }
    // Some editors begin a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::istringstream lines(text);
    std::string line;
    // Blank lines and comments are counted as well, so the number in a warning matches the line in
    // an editor.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string_view text = Engine::Trim(line);
        // A "#" further along a line belongs to the value.
        if (text.empty() || text.starts_with('#')) continue;
        try {
            Assign(text);
        } catch (const ArgumentError& error) {
            Skip(text, fmt::format("{}:{}", file.string(), number), error.what());
        }
    }
}

std::vector<std::string> Settings::Skipped() {
    auto& chosen = Engine::Static<ChosenValues>();
    const std::scoped_lock lock(chosen.Mutex);
    return chosen.Skipped;
}

std::string Settings::Describe() {
    std::string table;
    for (const auto& [key, setting] : Declared()) {
        // Pads keys to 24 columns so that the help texts line up. The row for the disk ends in ":
        // free, full (default free)"; it shows the default, not the chosen value.
        table += fmt::format("  {:<24} {}", key, setting->_help);
        if (!setting->_choices.empty()) table += fmt::format(": {}", fmt::join(setting->_choices, ", "));
        if (!setting->_defaultValue.empty() && !key.starts_with("signing"))
            table += fmt::format(" (default {})", setting->_defaultValue);
        table += '\n';
    }
    return table;
}

} // namespace Korvalen::Desktop
