/*
 * Reads the `.texts` files of each language and checks them against the English ones. Importing
 * turns a file into a `TextFile`, `EntriesOf` strings together the entries of a language's files,
 * and both the lookups and the checks work from that list. The English entries are gathered into
 * one shared map, which decides whether a key exists and which placeholders its translations must
 * keep. The content rule collects its mistakes instead of stopping at the first, while a malformed
 * file fails as it is imported.
 */
#include "foundation/localization/TextFiles.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/core/text/Unicode.h"
#include "foundation/localization/LanguageCodes.h"
#include "foundation/localization/WordList.h"

#include <fmt/ranges.h>
#include <regex>
#include <set>

namespace Korvalen::Enterprise {
namespace {

constexpr std::string_view Folder = "Localizations";

using Mistakes = std::vector<std::string>;
using TextNodes = std::map<std::string, Engine::Node, std::less<>>;

// A file is one asset, so a named entry inside it gives none. A key with nothing after it is
// accepted as an empty text, but an unquoted text such as [1] is a list in YAML, not a string, and
// fails here.
std::unique_ptr<Engine::Asset> ImportTextFile(const Engine::SourceFile& source, std::string_view entry) {
    if (!entry.empty()) return nullptr;

    auto file = std::make_unique<TextFile>();
    file->Texts = Engine::Node::Parse(source.Text, source.File);
    for (const auto& [key, text] : file->Texts.Entries()) {
        if (text && !text.IsScalar()) text.Fail(fmt::format("the text of '{}' must be put in quotes", key));
    }
    return file;
}

std::string TextOf(const Engine::Node& node) {
    return node ? node.Text() : std::string();
}

// A key that stands in two files appears twice in the result, which lets `CheckLanguage` compare
// the two. Callers that fill a map with `emplace` keep the first.
std::vector<Engine::Node::Entry> EntriesOf(std::string_view languageCode) {
    std::vector<Engine::Node::Entry> entries;
    for (const std::string& path : Engine::Assets::List(fmt::format("{}/{}", Folder, languageCode))) {
        // The language's word list stands beside its texts.
        if (Engine::Assets::Load<WordList>(path)) continue;
        std::ranges::copy(Engine::Assets::Require<TextFile>(path).Texts.Entries(), std::back_inserter(entries));
    }
    return entries;
}

struct EnglishTexts {
    EnglishTexts() {
        for (const auto& [key, text] : EntriesOf(LanguageCodes::Default)) ByKey.emplace(key, text);
    }

    // Holds nodes, not strings, so that a mistake can name the file and line of the English text.
    TextNodes ByKey;
};

/// What a translation must keep of its English text: the values ("{0}"), the icons or values in square brackets
/// ("[1]") and the markup ("<color=#1d72cf>", "</color>").
std::set<std::string> PlaceholdersOf(std::string_view text) {
    // Only digits may stand between braces or square brackets. "<b>{0}</b> of {1}" gives "<b>",
    // "</b>", "{0}" and "{1}"; being a set, it lets a translation reorder or repeat them.
    static const std::regex placeholder(R"(\{[0-9]+\}|\[[0-9]+\]|<[^<>]*>)");
    std::set<std::string> found;
    // The iterators and matches point into this string, so it must live as long as the loop.
    const std::string copy(text);
    for (auto match = std::sregex_iterator(copy.begin(), copy.end(), placeholder); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

bool HasPlaceholdersOf(std::string_view key, std::string_view text, std::string_view english) {
    const std::set<std::string> kept = PlaceholdersOf(text);
    std::set<std::string> wanted = PlaceholdersOf(english);
    if (kept == wanted) return true;
    // A text for exactly one, as its key says, may write the one in words and leave out the count: "يوم واحد".
    const bool isForOne = key.ends_with("-singular") || key.ends_with("_s");
    // The order matters: `erase` takes "{0}" out of `wanted` before the comparison. A text for one
    // may thus drop "{0}" when the English has it, but dropping "{1}" as well is still a mistake.
    return isForOne && wanted.erase("{0}") == 1 && kept == wanted;
}

void CheckLanguage(std::string_view languageCode, Mistakes& mistakes) {
    const TextNodes& english = Engine::Static<EnglishTexts>().ByKey;
    TextNodes seen;
    for (const auto& [key, text] : EntriesOf(languageCode)) {
        const auto report = [&](std::string_view problem) {
            mistakes.push_back(fmt::format("{}: '{}' {}", text.Where(), key, problem));
        };

        // For a key seen before, `emplace` adds nothing and `first` points to the earlier entry.
        // The same text written twice is let through; only a differing one is reported.
        if (const auto [first, isNew] = seen.emplace(key, text); !isNew && TextOf(first->second) != TextOf(text)) {
            report("already has another text at " + first->second.Where());
        }
        if (const auto original = english.find(key); original == english.end()) {
            // An unknown key has no English text to compare with, so its placeholders are not
            // looked at. An empty translation is no mistake here; `CheckTranslated` is what
            // reports those.
            report("is not a key of the English texts");
        } else if (!TextOf(text).empty() && !HasPlaceholdersOf(key, TextOf(text), TextOf(original->second))) {
            report(fmt::format("does not have the placeholders of the English text: {}",
                               fmt::join(PlaceholdersOf(TextOf(original->second)), " ")));
        }
    }
}

void CheckTextFiles(Mistakes& mistakes) {
    for (const std::string& path : Engine::Assets::List(Folder)) {
        const auto isInFolderOf = [&](std::string_view code) {
            // The closing slash keeps one code from matching a longer one: without it,
            // "Localizations/fr" would also accept a folder named "fr-ca". A file directly in the
            // top folder matches no code and is reported.
            return path.starts_with(fmt::format("{}/{}/", Folder, code));
        };
        if (std::ranges::none_of(LanguageCodes::Supported, isInFolderOf))
            mistakes.push_back(path + ": not in the folder of a known language");
    }
    for (const std::string_view code : LanguageCodes::Supported) CheckLanguage(code, mistakes);
}

const Engine::Importer Importer(".texts", &ImportTextFile);
const Engine::ContentRule Rule(&CheckTextFiles);

} // namespace

DESCRIBE(TextFile, Engine::Asset) {}

// A key without a text is kept with an empty one, so a key being present does not mean that it is
// translated.
std::map<std::string, std::string> TextFiles::TextsOf(std::string_view languageCode) {
    std::map<std::string, std::string> texts;
    const WordList* words = WordLists::Of(languageCode);
    for (const auto& [key, text] : EntriesOf(languageCode))
        texts.emplace(key, words ? WordLists::Joined(*words, TextOf(text)) : TextOf(text));
    return texts;
}

// Unlike `TextsOf`, this keeps repeated keys and leaves the words unjoined.
std::vector<TextFiles::PlacedText> TextFiles::PlacedTextsOf(std::string_view languageCode) {
    std::vector<PlacedText> texts;
    for (const auto& [key, text] : EntriesOf(languageCode)) texts.push_back({key, TextOf(text), text.Where()});
    return texts;
}

bool TextFiles::HasKey(std::string_view key) {
    return Engine::Static<EnglishTexts>().ByKey.contains(key);
}

void TextFiles::CheckTranslated(std::span<const std::string_view> languageCodes, std::vector<std::string>& mistakes) {
    std::vector<std::map<std::string, std::string>> translations;
    // `translations[index]` belongs to `languageCodes[index]`; the loop below depends on the two
    // having the same order.
    for (const std::string_view code : languageCodes) translations.push_back(TextsOf(code));
    for (const auto& [key, english] : Engine::Static<EnglishTexts>().ByKey) {
        std::vector<std::string_view> lacking;
        for (size_t index = 0; index < languageCodes.size(); ++index) {
            const auto found = translations[index].find(key);
            // An absent key and a text of nothing but white space both count as lacking. A key
            // that two languages lack gives one mistake that names both, as in "has no text in fr,
            // de".
            if (found == translations[index].end() || Engine::Trim(found->second).empty())
                lacking.push_back(languageCodes[index]);
        }
        if (!lacking.empty())
            mistakes.push_back(
                fmt::format("{}: '{}' has no text in {}", english.Where(), key, fmt::join(lacking, ", ")));
    }
}

void TextFiles::CheckKey(std::string_view key) {
    if (!key.empty() && !HasKey(key)) throw Engine::ContentError("unknown text key '{}'", key);
}

} // namespace Korvalen::Enterprise
