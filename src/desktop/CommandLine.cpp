/*
 * Consumes a program's arguments from the front. `Take` remembers the option it matched so that
 * `Value` can name it in its error; `Operand` comes after `Take` has been tried for the known
 * options.
 */
#include "desktop/CommandLine.h"

#include "engine/core/Error.h"

namespace Korvalen::Desktop {

bool CommandLine::Take(std::string_view option) {
    if (IsEmpty() || _words.front() != option) return false;
    _option = Next();
    return true;
}

std::string CommandLine::Value() {
    // A single dash is allowed, so -5 is a value, but an empty word is not.
    if (IsEmpty() || _words.front().empty() || _words.front().starts_with("--"))
        throw Engine::ArgumentError("{} needs a value.", _option);
    return Next();
}

std::string CommandLine::Operand() {
    const std::string word = Next();
    // A lone "-" is an operand; "--size=3" is reported as "--size".
    if (word.starts_with('-') && word != "-")
        throw Engine::ArgumentError("There is no option {}; --help lists them.", word.substr(0, word.find('=')));
    return word;
}

std::string CommandLine::Next() {
    if (IsEmpty()) throw Engine::ArgumentError("An argument is missing.");
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
}

} // namespace Korvalen::Desktop
