#include "data/common/Nickname.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/core/MainThread.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StringUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace Korvalen::Brisklane {
namespace {

/// The words that no name shows, as the content lists them, read once. A name may be read on a worker (a restore's
/// reply), and the asset store lives on the main thread: the list is read there, and no lock is held meanwhile, so
/// that the main thread, reading a name of its own, never waits on a worker that waits on it.
std::shared_ptr<const std::string> BannedWords() {
    static std::mutex lock;
    static std::shared_ptr<const std::string> words;
    {
        const std::lock_guard held(lock);
        if (words) return words;
    }
    std::shared_ptr<const std::string> read;
    Engine::MainThread::Send([&] {
        read = std::make_shared<const std::string>(
            Engine::Assets::Require<Engine::TextAsset>(Nickname::BannedWordsPath).Text);
    });
    const std::lock_guard held(lock);
    if (!words) words = std::move(read);
    return words;
}

std::size_t UnitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

std::size_t UnitsOf(std::u32string_view characters) {
    std::size_t units = 0;
    for (const char32_t character : characters) units += UnitsOf(character);
    return units;
}

/// The letters of `word` as they show: without the characters that draw nothing, the joiners that a name keeps
/// between two letters among them, so that a word is judged as a reader sees it, not as it is written.
std::string Shown(std::string_view word) {
    std::u32string shown;
    for (const char32_t character : Engine::ToUtf32(word))
        if (!Engine::IsInvisibleCharacter(character)) shown += character;
    return Engine::ToUtf8(shown);
}

} // namespace

std::optional<Nickname> Nickname::Read(std::string_view written, Length length) {
    std::string letters = Engine::OutsideText(std::string(written)).WithoutInvisibles().Trimmed().Written();
    // The words are looked for in what shows, so that a hidden letter inside one does not let it through.
    letters = ApplyProfanityFilter(letters, *BannedWords());
    // Composing a name that stacks no marks would change how it is written, and it was never too tall.
    if (Engine::StacksMarks(letters)) letters = Engine::WithMarksBounded(letters);
    const std::u32string characters = Engine::ToUtf32(letters);
    if (length == Length::Bounded && UnitsOf(characters) > MaxNicknameLength) {
        std::u32string kept;
        std::size_t units = 0;
        for (const char32_t character : characters) {
            units += UnitsOf(character);
            if (units > MaxNicknameLength) break;
            kept += character;
        }
        letters = Engine::OutsideText(Engine::ToUtf8(kept)).Trimmed().Written();
    }
    Nickname name(std::move(letters));
    if (!name._text.ShowsAnything()) return std::nullopt;
    return name;
}

std::optional<NicknameRefusal> Nickname::RefusalOfTyped(std::string_view typed) {
    if (Engine::StacksMarks(typed)) return NicknameRefusal::TooManyMarks;
    if (UnitsOf(Engine::ToUtf32(typed)) > MaxNicknameLength) return NicknameRefusal::TooLong;
    // `Read` would drop it, and the player would not see why.
    if (Engine::OutsideText(std::string(typed)).HasUndrawnLetter()) return NicknameRefusal::LetterNotDrawn;
    return std::nullopt;
}

std::string Nickname::ApplyProfanityFilter(std::string_view text, std::string_view bannedWords, bool filterSubstrings) {
    const auto entries = StringUtils::Split(bannedWords, "\n");
    std::vector<std::string> words;
    for (const auto& word : StringUtils::Split(text, " ")) {
        const std::string lowered = Engine::ToLower(Shown(word));
        const bool isHidden = std::ranges::any_of(entries, [&](const auto& line) {
            const std::string_view entry = Engine::Trim(line);
            return !entry.empty() && (filterSubstrings ? lowered.find(entry) != std::string::npos : lowered == entry);
        });
        words.emplace_back(isHidden ? "***" : word);
    }
    return fmt::to_string(fmt::join(words, " "));
}

} // namespace Korvalen::Brisklane

namespace Korvalen::Json {

void Form<Brisklane::Nickname>::Write(Writer& writer, const Brisklane::Nickname& name) {
    writer.String(name.Letters());
}

Brisklane::Nickname Form<Brisklane::Nickname>::Read(const Value& value) {
    const std::string& written = value.AsString();
    std::optional<Brisklane::Nickname> name = Brisklane::Nickname::Read(written);
    if (!name) throw Enterprise::Outside::RefusedError("expected a name, not one of which nothing shows");
    // A save keeps what shows of the name it was given; anywhere else a name that reads otherwise is taken whole or
    // not at all, so that a restore says it keeps the device's own.
    if (*name != written && !FieldTolerance::KeepMended())
        throw Enterprise::Outside::RefusedError("expected a name as it shows, not one that the rule reads otherwise");
    return std::move(*name);
}

void Form<std::optional<Brisklane::Nickname>>::Write(Writer& writer, const std::optional<Brisklane::Nickname>& name) {
    name ? Form<Brisklane::Nickname>::Write(writer, *name) : writer.Null();
}

std::optional<Brisklane::Nickname> Form<std::optional<Brisklane::Nickname>>::Read(const Value& value) {
    // A player who never chose a name has none, whichever way the record says so.
    if (value.IsNull() || (value.IsString() && value.AsString().empty())) return std::nullopt;
    return Form<Brisklane::Nickname>::Read(value);
}

} // namespace Korvalen::Json
