#pragma once

#include "engine/assets/Assets.h"
#include "foundation/Enterprise.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise {

/// The words of a language that writes a space between the syllables of a word, as Vietnamese does:
/// Localizations/<language>/Words.words, one word a line in small letters, `#` starting a comment. A line may break at
/// a space inside a word and leave a syllable that reads as another word; the list keeps each word whole.
class WordList : public Engine::Asset {
public:
    /// In small letters, the syllables of each joined by one space.
    std::set<std::u32string, std::less<>> Words;
    /// The syllables of the longest word.
    size_t LongestWord = 1;
};

/// One word of a text as the list reads it: its syllables as the text writes them, and whether the list holds it.
struct ListedWord {
    std::string Text;
    bool IsListed = false;
    /// Whether the text joins two of its syllables with a no-break space.
    bool IsJoinedByHand = false;
};

namespace WordLists {

/// The list of a language, or none for a language whose words have no spaces inside.
const WordList* Of(std::string_view languageCode);

/// The words of a text, read from the left, each the longest that the list holds there, else one syllable. A syllable
/// is a run of letters; a space or a no-break space between two syllables may lie inside a word, anything else ends
/// one. Values, markup and icons ("{0}", "<color=#1d72cf>", "[1]") are no words.
std::vector<ListedWord> WordsOf(const WordList& list, std::string_view text);

/// The text with the spaces inside each listed word of several syllables made no-break ones, where `WordsOf` finds
/// it: the one door through which the language's texts are loaded, so that no text joins a word by hand.
std::string Joined(const WordList& list, std::string_view text);

} // namespace WordLists

} // namespace Korvalen::Enterprise
