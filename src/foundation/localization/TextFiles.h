#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Node.h"
#include "foundation/Enterprise.h"

#include <map>
#include <span>
#include <vector>

namespace Korvalen::Enterprise {

/// One feature's texts in one language: Localizations/<language>/<Feature>.texts, a YAML map from key to text.
class TextFile : public Engine::Asset {
public:
    Engine::Node Texts;
};

/// The game's text files. The English ones define which keys exist.
namespace TextFiles {

/// All of a language's texts by key, as the game shows them: in a language with a word list, the syllables of each
/// listed word joined by no-break spaces (`WordLists::Joined`).
std::map<std::string, std::string> TextsOf(std::string_view languageCode);

/// A text with the file and line that it stands on, "Localizations/fr/Home.texts:3", for a mistake to name.
struct PlacedText {
    std::string Key;
    std::string Text;
    std::string Where;
};
/// A language's texts in the order of their files, as the files write them.
std::vector<PlacedText> PlacedTextsOf(std::string_view languageCode);

bool HasKey(std::string_view key);
/// For the `type.Check` of a class that holds a text key: throws `ContentError` when the key is set but unknown.
void CheckKey(std::string_view key);
/// Adds a mistake, at the English line, for each key that has no text in one of these languages.
void CheckTranslated(std::span<const std::string_view> languageCodes, std::vector<std::string>& mistakes);

} // namespace TextFiles

} // namespace Korvalen::Enterprise
