#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Desktop {

/// A choice that the person at the desk makes, in the settings file or with `--set KEY=VALUE`. Declare each at
/// namespace scope in the file that reads it; that is all it takes for it to be accepted, checked and listed by
/// `--help`:
///
///     const Setting Ads("ads", "on", "Show placeholder ads", Setting::OnOff);
class Setting {
public:
    /// Gives what is wrong with a value, or an empty text.
    using Check = std::string (*)(std::string_view value);

    static std::string OnOff(std::string_view value);
    static std::string WholeNumber(std::string_view value);
    /// These two also accept an empty value.
    static std::string WebUrl(std::string_view value);
    static std::string ExistingFile(std::string_view value);

    Setting(std::string key, std::string defaultValue, std::string help, Check check = nullptr);
    Setting(std::string key, std::string defaultValue, std::string help, std::vector<std::string> choices);
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    /// Usable from any thread.
    std::string Value() const;
    bool IsOn() const { return Value() == "on"; }
    int Number() const;

private:
    friend struct Settings;

    std::string Problem(std::string_view value) const;

    std::string _key;
    std::string _defaultValue;
    std::string _help;
    Check _check = nullptr;
    std::vector<std::string> _choices;
};

/// All declared settings. An unknown key or an unfit value throws ArgumentError with a message for the user.
struct Settings {
    static std::string Get(std::string_view key);
    static void Set(std::string_view key, std::string_view value);
    /// Takes "KEY=VALUE".
    static void Assign(std::string_view assignment);
    /// Reads the player's own file: one "KEY=VALUE" a line, where lines that start with # are comments and a missing
    /// file is an empty one. A line that cannot be used is passed over, and its setting keeps the value it had; each
    /// is logged with its reason, and kept for `Skipped`.
    static void Load(const std::filesystem::path& file);
    /// The lines that loading passed over, as they stand in the file but for bytes that are no UTF-8, for a notice in
    /// the game.
    static std::vector<std::string> Skipped();
    /// The table that `--help` prints. It leaves out the values of keys that start with "signing".
    static std::string Describe();
};

} // namespace Korvalen::Desktop
