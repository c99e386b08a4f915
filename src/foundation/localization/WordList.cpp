/*
 * Finds the words of a text whose language puts spaces between syllables, and makes those inner
 * spaces no-break ones. The importer reads the list and notes its longest word. A text is then
 * split into syllables, which `Read` groups from the left into the longest listed words; `WordsOf`
 * reports these groups and `Joined` rewrites the spaces inside them. All positions count UTF-32
 * characters, so that a letter with an accent is never cut in the middle of its bytes.
 */
#include "foundation/localization/WordList.h"

#include "engine/assets/Describe.h"
#include "engine/core/Error.h"
#include "engine/core/text/Unicode.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

#include <algorithm>

namespace Korvalen::Enterprise {
namespace {

constexpr char32_t NoBreakSpace = U'\u00A0';

std::unique_ptr<Engine::Asset> ImportWordList(const Engine::SourceFile& source, std::string_view entry) {
    if (!entry.empty()) return nullptr;
    auto list = std::make_unique<WordList>();
    const std::string_view text = source.Text;
    int number = 1;
    // The condition allows `start` to equal the size, which takes in a last line without a line
    // break. There `end` is the size itself, so `start` moves past it and the loop ends. `number`
    // also grows on skipped lines, which keeps the reported line right.
    for (size_t start = 0; start <= text.size(); ++number) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::string word(Engine::Trim(line.substr(0, line.find('#'))));
        if (word.empty()) continue;
        // `Read` looks up lowered syllables joined by one space, so an entry with a capital or a
        // double space could never be found.
        if (Engine::ToLower(word) != word || word.find("  ") != std::string::npos)
            throw Engine::ContentError("{}:{}: '{}' is not written in small letters with one space between syllables",
                                       source.File, number, word);
        if (!list->Words.insert(Engine::ToUtf32(word)).second)
            throw Engine::ContentError("{}:{}: '{}' is listed twice", source.File, number, word);
        // Two spaces make three syllables. `Read` tries no group longer than this, so the value
        // must cover the longest entry.
        list->LongestWord = std::max<size_t>(list->LongestWord, std::ranges::count(word, ' ') + 1);
    }
    return list;
}

const Engine::Importer Importer(".words", &ImportWordList);

// Combining marks count as letters, because an accent may be stored as a character of its own
// after its letter and would otherwise split the syllable.
bool IsLetter(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    const int8_t type = u_charType(code);
    return u_isalpha(code) || type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK;
}

bool IsSpace(char32_t character) {
    return character == U' ' || character == NoBreakSpace;
}

/// A syllable of a text: where its letters begin and end.
struct Syllable {
    // `End` is the position just after the last letter, which is where the space before a
    // neighbour stands.
    size_t Begin = 0, End = 0;
};

/// The syllables of a text, with values, markup and icons passed over.
std::vector<Syllable> SyllablesOf(std::u32string_view letters) {
    std::vector<Syllable> syllables;
    for (size_t at = 0; at < letters.size();) {
        const char32_t character = letters[at];
        const char32_t closing = character == U'{' ? U'}' : character == U'<' ? U'>' : character == U'[' ? U']' : 0;
        // Skips from an opening bracket to its closing one: in "{0} mai" the only syllable is
        // "mai", from 4 to 7. An opening bracket that is never closed is passed over like any
        // other character that is no letter.
        if (const size_t end = closing ? letters.find(closing, at) : letters.npos; end != letters.npos) {
            at = end + 1;
            continue;
        }
        if (!IsLetter(character)) {
            ++at;
            continue;
        }
        const size_t begin = at;
        while (at < letters.size() && IsLetter(letters[at])) ++at;
        syllables.push_back({begin, at});
    }
    return syllables;
}

/// Whether two syllables stand one space apart, so that they may be one word.
bool AreNeighbours(std::u32string_view letters, const Syllable& first, const Syllable& second) {
    // The first test also proves that `first.End` lies inside the text. Two spaces, a hyphen or a
    // value between the syllables makes the result false.
    return second.Begin == first.End + 1 && IsSpace(letters[first.End]);
}

// Lowering may change a text's length, so `Read` uses the result only as a key to look up, never
// for positions.
std::u32string Lowered(std::u32string_view letters) {
    return Engine::ToUtf32(Engine::ToLower(Engine::ToUtf8(letters)));
}

/// A word that the list reads: its first syllable and how many it has, and whether the list holds it.
struct Found {
    size_t First = 0, Count = 1;
    bool IsListed = false;
};

std::vector<Found> Read(const WordList& list, std::u32string_view letters, const std::vector<Syllable>& syllables) {
    std::vector<Found> words;
    for (size_t first = 0; first < syllables.size();) {
        size_t reach = 1;
        while (reach < list.LongestWord && first + reach < syllables.size() &&
               AreNeighbours(letters, syllables[first + reach - 1], syllables[first + reach]))
            ++reach;
        Found found{first, 1, false};
        // Tries the longest group first. If "học sinh" and "sinh viên" are listed, "học sinh viên"
        // is read as "học sinh" and then "viên", since a syllable once taken is not tried again.
        // If nothing matches, `found` stays a single unlisted syllable, so the outer loop always
        // moves on.
        for (size_t count = reach; count >= 1 && !found.IsListed; --count) {
            std::u32string key;
            for (size_t each = first; each < first + count; ++each) {
                // The key gets a plain space whatever the text has, so a word already joined by a
                // no-break space is found as well.
                if (each > first) key += U' ';
                key += Lowered(letters.substr(syllables[each].Begin, syllables[each].End - syllables[each].Begin));
            }
            if (list.Words.contains(key)) found = {first, count, true};
        }
        words.push_back(found);
        first += found.Count;
    }
    return words;
}

} // namespace

DESCRIBE(WordList, Engine::Asset) {}

const WordList* WordLists::Of(std::string_view languageCode) {
    return Engine::Assets::Load<WordList>(fmt::format("Localizations/{}/Words", languageCode));
}

std::vector<ListedWord> WordLists::WordsOf(const WordList& list, std::string_view text) {
    const std::u32string letters = Engine::ToUtf32(text);
    const std::vector<Syllable> syllables = SyllablesOf(letters);
    std::vector<ListedWord> words;
    for (const Found& found : Read(list, letters, syllables)) {
        const Syllable &first = syllables[found.First], &last = syllables[found.First + found.Count - 1];
        const size_t next = found.First + found.Count;
        // A no-break space written inside the word, or after it before the next syllable.
        const size_t end =
            next < syllables.size() && AreNeighbours(letters, last, syllables[next]) ? last.End + 1 : last.End;
        // Cut from a view, because `substr` on the string itself would return a temporary and
        // leave `written` dangling. As the range takes in the space after the word, an unlisted
        // "xin" joined by hand to the next syllable is marked too.
        const std::u32string_view written = std::u32string_view(letters).substr(first.Begin, end - first.Begin);
        words.push_back({Engine::ToUtf8(std::u32string_view(letters).substr(first.Begin, last.End - first.Begin)),
                         found.IsListed, written.find(NoBreakSpace) != written.npos});
    }
    return words;
}

std::string WordLists::Joined(const WordList& list, std::string_view text) {
    std::u32string letters = Engine::ToUtf32(text);
    const std::vector<Syllable> syllables = SyllablesOf(letters);
    for (const Found& found : Read(list, letters, syllables)) {
        // Stops before the last syllable, so the space after the word stays a place where the line
        // may break. One character replaces another, so the positions found before remain right,
        // and a text that is already joined comes out the same.
        for (size_t each = found.First; each + 1 < found.First + found.Count; ++each)
            letters[syllables[each].End] = NoBreakSpace;
    }
    return Engine::ToUtf8(letters);
}

} // namespace Korvalen::Enterprise
