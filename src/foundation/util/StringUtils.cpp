/*
 * Splits text by repeatedly finding the next delimiter outside quotes and cutting the token before
 * it. The search jumps over each quoted stretch in one step, so delimiters inside it are never
 * seen.
 */
#include "foundation/util/StringUtils.h"

#include "foundation/util/Assert.h"

namespace Korvalen::Enterprise::StringUtils {
namespace {

/// The position of the character that closes the quote opened at `start`, or the end of the text.
size_t EndOfQuote(std::string_view text, size_t start, char closing) {
    int depth = 1;
    for (size_t at = start + 1; at < text.size(); ++at) {
        // The closing character is tested first, so a pair of identical characters closes instead
        // of nesting. In "(a(b)c),d" the depth goes 1, 2, 1, 0 and the result is 6.
        if (text[at] == closing) {
            if (--depth == 0) return at;
        } else if (text[at] == text[start]) {
            ++depth;
        }
    }
    return text.size();
}

size_t FindDelimiter(std::string_view text, std::string_view delimiters, std::string_view quoteChars) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (delimiters.find(text[at]) != delimiters.npos) return at;
        for (size_t pair = 0; pair < quoteChars.size(); pair += 2) {
            if (text[at] != quoteChars[pair]) continue;
            // Lands on the closing character, and the loop then steps past it. An unclosed quote
            // runs to the end of the text, so no delimiter is found after it.
            at = EndOfQuote(text, at, quoteChars[pair + 1]);
            break;
        }
    }
    return text.npos;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view delimiters, bool trimTokens,
                               bool ignoreEmptyTokens, std::string_view quoteChars) {
    if (delimiters.empty()) return {std::string(text)};
    Assert::IsTrue(quoteChars.size() % 2 == 0, "the number of quote characters must be even");

    std::vector<std::string> tokens;
    while (true) {
        const size_t end = FindDelimiter(text, delimiters, quoteChars);
        // The last token has no delimiter, and substr with npos takes all that is left. Trimming
        // comes before the emptiness test, so blank tokens can be dropped too.
        const std::string_view token = trimTokens ? Engine::Trim(text.substr(0, end)) : text.substr(0, end);
        if (!token.empty() || !ignoreEmptyTokens) tokens.emplace_back(token);
        if (end == text.npos) return tokens;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> CommaDelimitedListToStringList(std::string_view text) {
    return Split(text, ",", false, false, "\"\"");
}

} // namespace Korvalen::Enterprise::StringUtils
