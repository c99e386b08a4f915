#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>

namespace Korvalen::Desktop {

/// A program's arguments, taken one by one from the front.
class CommandLine {
public:
    CommandLine(int count, char** arguments) : _words(arguments + 1, arguments + count) {}
    explicit CommandLine(std::span<const std::string> words) : _words(words.begin(), words.end()) {}

    bool IsEmpty() const { return _words.empty(); }
    /// Takes the next argument if it is this option.
    bool Take(std::string_view option);
    /// Takes the value of the option just taken. Throws ArgumentError when there is none.
    std::string Value();
    /// Takes an argument that is not an option. Throws ArgumentError for an option, which must then be an unknown one.
    std::string Operand();

private:
    std::string Next();

    std::deque<std::string> _words;
    std::string _option;
};

} // namespace Korvalen::Desktop
