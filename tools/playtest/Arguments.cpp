/*
 * Takes a script line apart from the front. The constructor cuts off the comment and trims, and
 * each read then removes what it returns from the same remaining text. That text is kept trimmed,
 * so an empty one means nothing is left. The number readers build on the word reader, so a refused
 * number has already been consumed.
 */
#include "playtest/Arguments.h"

#include "engine/core/text/Parse.h"
#include "engine/core/text/Unicode.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvalen::Playtest {
namespace {

/// The first of `marks` outside quotes, or the text's end.
size_t FindUnquoted(std::string_view text, std::string_view marks) {
    // An unclosed quote hides every mark after it, so the search then runs to the end.
    bool isQuoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') isQuoted = !isQuoted;
        if (!isQuoted && marks.find(text[at]) != std::string_view::npos) return at;
    }
    return text.size();
}

std::string Unquoted(std::string text) {
    // The second quote must be the last character: "a b" loses its quotes, but "a" "b" keeps all
    // four. A lone quote finds no second one and stays.
    const bool isQuoted = text.starts_with('"') && text.find('"', 1) == text.size() - 1;
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

} // namespace

Arguments::Arguments(std::string_view line) : _rest(Engine::Trim(line.substr(0, FindUnquoted(line, "#")))) {}

bool Arguments::NextIsNumber() const {
    // Reads from a copy, so that looking ahead consumes nothing.
    return !IsEmpty() && Engine::TryParseDouble(Arguments(*this).Word());
}

std::string Arguments::Word() {
    if (IsEmpty()) throw Failure("An argument is missing.");
    const size_t end = FindUnquoted(_rest, " \t");
    std::string word = _rest.substr(0, end);
    _rest = std::string(Engine::Trim(std::string_view(_rest).substr(end)));
    return Unquoted(std::move(word));
}

double Arguments::Number() {
    constexpr double Limit = 1e7;
    const std::string word = Word();
    const double number = Engine::TryParseDouble(word).value_or(-1);
    // The negated test also refuses NaN, which fails both comparisons; text that is no number
    // arrives here as -1.
    if (!(number >= 0 && number <= Limit)) throw Failure("\"{}\" is not a number from 0 to {}.", word, Limit);
    return number;
}

int Arguments::WholeNumber(int most) {
    const std::string word = Word();
    const std::optional<double> number = Engine::TryParseDouble(word);
    if (!number || !(*number >= 0 && *number <= most) || *number != std::floor(*number))
        throw Failure("\"{}\" is not a whole number from 0 to {}.", word, most);
    return static_cast<int>(*number);
}

std::string Arguments::Rest() {
    return Unquoted(std::exchange(_rest, {}));
}

double Arguments::TrailingNumber(std::string_view keyword, double fallback) {
    // With the keyword "for", "5 for 3" matches at 1, the tail starts at 1 + 3 + 2 = 6, and "5"
    // remains.
    const size_t start = _rest.rfind(fmt::format(" {} ", keyword));
    if (start == std::string::npos) return fallback;
    const std::string tail = _rest.substr(start + keyword.size() + 2);
    if (!Engine::TryParseDouble(tail)) return fallback;
    _rest = std::string(Engine::Trim(std::string_view(_rest).substr(0, start)));
    return Arguments(tail).Number();
}

} // namespace Korvalen::Playtest
