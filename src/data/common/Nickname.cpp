#include "data/common/Nickname.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/core/MainThread.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StringUtils.h"

#include <fmt/format.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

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

/// Whether `character` is drawn with the one before it, as one character that a reader counts: a mark, a joiner or a
/// variation, a tone or a tail of an emoji (`Extend`, `SpacingMark`, `ZWJ`), or whatever a joiner or a virama joins to
/// the one before (as "\u092E" in "\u0930\u094D\u092E\u093E"). Myanmar's asat ends its syllable instead.
bool GoesWithTheOneBefore(char32_t before, char32_t character) {
    const auto code = static_cast<UChar32>(character);
    const auto part = static_cast<UGraphemeClusterBreak>(u_getIntPropertyValue(code, UCHAR_GRAPHEME_CLUSTER_BREAK));
    if (part == U_GCB_EXTEND || part == U_GCB_SPACING_MARK || part == U_GCB_ZWJ) return true;
    constexpr char32_t Asat = 0x103A, Joiner = 0x200D;
    if (before == Joiner) return true;
    return before != Asat && u_getCombiningClass(static_cast<UChar32>(before)) == 9 && u_isalpha(code);
}

/// Where each of the characters of `letters` that a reader counts ends, in bytes: a letter with its marks, the
/// consonants that a virama joins, an emoji of several, so that a name is measured and cut as it is read, and never
/// inside what its script draws as one.
std::vector<std::size_t> CharacterEnds(std::string_view letters) {
    std::vector<std::size_t> ends;
    const auto* bytes = reinterpret_cast<const uint8_t*>(letters.data());
    const auto size = static_cast<int32_t>(letters.size());
    char32_t before = 0;
    for (int32_t at = 0; at < size;) {
        UChar32 character = 0;
        U8_NEXT(bytes, at, size, character);
        const auto letter = static_cast<char32_t>(character < 0 ? 0xFFFD : character);
        if (!ends.empty() && GoesWithTheOneBefore(before, letter))
            ends.back() = static_cast<std::size_t>(at);
        else
            ends.push_back(static_cast<std::size_t>(at));
        before = letter;
    }
    return ends;
}

/// Whether a letter of it is one: a name of marks, blanks and joiners alone is no name. A letter that no font of
/// this device draws counts, for a device that has one.
bool HoldsALetter(std::string_view letters) {
    return std::ranges::any_of(Engine::ToUtf32(letters), [](char32_t character) {
        return Engine::IsVisibleLetter(character) ||
               (Engine::IsLetterOfAScript(character) && (U_GET_GC_MASK(character) & U_GC_M_MASK) == 0);
    });
}

/// The letters of `word` as they show: without the characters that draw nothing, the joiners that a name keeps
/// between two letters among them, so that a word is judged as a reader sees it, not as it is written.
std::u32string Shown(std::string_view word) {
    std::u32string shown;
    for (const char32_t character : Engine::ToUtf32(word))
        if (!Engine::IsInvisibleCharacter(character) && !Engine::IsUndrawnLetter(character)) shown += character;
    return shown;
}

/// Tells which letters look alike. Its checks are safe to call from any thread once it is open.
const USpoofChecker& LookAlikes() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> opened(uspoof_open(&status), &uspoof_close);
        if (U_FAILURE(status)) throw Engine::Error("The look-alike letters cannot be told: {}", u_errorName(status));
        return opened;
    }();
    return *checker;
}

/// What a reader takes `word` for, in one spelling for all that read alike: its compatibility forms (full-width and
/// styled letters) folded to their plain letters in one case, each letter of another script that looks like a plain
/// one as that one ("і" as "i"), and no mark on any ("í" as "i"). Two words that a reader cannot tell apart
/// read the same here. A plain letter stays as it is: "m" is no "rn" however alike a font draws them, and "Pompom"
/// no banned word.
icu::UnicodeString AsReadersSee(std::u32string_view word) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString written =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(word.data()), static_cast<int32_t>(word.size()));
    const icu::UnicodeString folded = icu::Normalizer2::getNFKCCasefoldInstance(status)->normalize(written, status);
    icu::UnicodeString alike;
    for (int32_t at = 0; at < folded.length(); at = folded.moveIndex32(at, 1)) {
        const UChar32 character = folded.char32At(at);
        if (character < 0x80) {
            alike.append(character);
            continue;
        }
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(&LookAlikes(), 0, icu::UnicodeString(character), skeleton, &status);
        alike.append(skeleton);
    }
    if (U_FAILURE(status)) throw Engine::Error("A word cannot be read as it shows: {}", u_errorName(status));
    // The skeleton is decomposed, so each mark stands apart from its letter.
    icu::UnicodeString bare;
    for (int32_t at = 0; at < alike.length(); at = alike.moveIndex32(at, 1)) {
        const UChar32 character = alike.char32At(at);
        if ((U_GET_GC_MASK(character) & U_GC_M_MASK) == 0) bare.append(character);
    }
    return bare;
}

} // namespace

std::optional<Nickname> Nickname::Read(std::string_view written, Length length) {
    // A letter that no font of this device draws stays: the name was drawn where it was typed, and is drawn here
    // without it (`Text`).
    using Fontless = Engine::OutsideText::FontlessLetters;
    std::string letters =
        Engine::OutsideText(std::string(written)).WithoutInvisibles(Fontless::Kept).Trimmed().Written();
    // The words are looked for in what shows, so that a hidden letter inside one does not let it through.
    letters = ApplyProfanityFilter(letters, *BannedWords());
    // Composing a name that stacks no marks would change how it is written, and it was never too tall.
    if (Engine::StacksMarks(letters)) letters = Engine::WithMarksBounded(letters);
    if (length == Length::Bounded) {
        if (const std::vector<std::size_t> ends = CharacterEnds(letters); ends.size() > MaxNicknameLength)
            letters = Engine::OutsideText(letters.substr(0, ends[MaxNicknameLength - 1])).Trimmed().Written();
    }
    if (!HoldsALetter(letters)) return std::nullopt;
    return Nickname(std::move(letters));
}

Engine::OutsideText Nickname::Text() const {
    return _text.HasUndrawnLetter() ? _text.AsLine() : _text;
}

bool Nickname::Shows() const {
    return Text().ShowsAnything();
}

std::optional<NicknameRefusal> Nickname::RefusalOfTyped(std::string_view typed) {
    if (Engine::StacksMarks(typed)) return NicknameRefusal::TooManyMarks;
    if (CharacterEnds(typed).size() > MaxNicknameLength) return NicknameRefusal::TooLong;
    // It would stand as a box wherever the name is shown, and the player would not see why.
    if (Engine::OutsideText(std::string(typed)).HasUndrawnLetter()) return NicknameRefusal::LetterNotDrawn;
    return std::nullopt;
}

std::string Nickname::ApplyProfanityFilter(std::string_view text, std::string_view bannedWords, bool filterSubstrings) {
    std::vector<icu::UnicodeString> entries;
    for (const auto& line : StringUtils::Split(bannedWords, "\n")) {
        // An entry is read as a reader would read it in a name, so that it is found in every spelling that looks alike.
        if (const std::string_view entry = Engine::Trim(line); !entry.empty())
            entries.push_back(AsReadersSee(Engine::ToUtf32(entry)));
    }
    std::vector<std::string> words;
    for (const auto& word : StringUtils::Split(text, " ")) {
        const icu::UnicodeString read = AsReadersSee(Shown(word));
        const bool isHidden = std::ranges::any_of(entries, [&](const icu::UnicodeString& entry) {
            return !entry.isEmpty() && (filterSubstrings ? read.indexOf(entry) >= 0 : read == entry);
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
