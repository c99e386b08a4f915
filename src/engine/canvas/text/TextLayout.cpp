#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/text/DrawingOrder.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Markup.h"
#include "engine/canvas/text/Typeface.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/core/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/localpointer.h>
#include <unicode/normalizer2.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <span>

namespace Korvalen::Engine {
namespace {

constexpr float Tolerance = 0.05f;
constexpr float BoldSpacing = 0.03f;
/// An inline picture hangs this far below the baseline, in ems, which centres it on the capitals.
constexpr float QuadDrop = 0.15f;
/// The part of a line's height that letters leave empty, in ems. It may stick out of the rectangle.
constexpr float Leading = 0.2f;
constexpr UChar32 ObjectReplacement = 0xFFFC;
/// Between a mark and the ink of its letter, in ems.
constexpr float MarkGap = 0.04f;

icu::BreakIterator* CreateLineBreaker(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::BreakIterator* breaker = icu::BreakIterator::createLineInstance(locale, status);
    if (!breaker || U_FAILURE(status)) {
        throw InvalidOperationError("The line breaking rules are missing");
    }
    return breaker;
}

icu::BreakIterator& LineBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker(CreateLineBreaker(icu::Locale::getRoot()));
    return *breaker;
}

/// Japanese may break between any two letters, but reads best when lines end between phrases.
icu::BreakIterator& PhraseBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker(CreateLineBreaker(icu::Locale("ja@lw=phrase")));
    return *breaker;
}

bool HasKana(const icu::UnicodeString& text) {
    for (int32_t index = 0; index < text.length(); index = text.moveIndex32(index, 1)) {
        const UChar32 codepoint = text.char32At(index);
        if (codepoint >= 0x3041 && codepoint <= 0x30FF && codepoint != 0x30FB) return true;
    }
    return false;
}

/// Korean is written with spaces between words, and reads best when a line ends at one of them.
bool IsHangul(char32_t codepoint) {
    return (codepoint >= 0xAC00 && codepoint <= 0xD7A3) || (codepoint >= 0x1100 && codepoint <= 0x11FF) ||
           (codepoint >= 0x3131 && codepoint <= 0x318E);
}

bool IsInvisible(const CharacterBox& character) {
    const auto codepoint = static_cast<UChar32>(character.Codepoint);
    return character.IsMarkup || (codepoint != '\t' && u_iscntrl(codepoint));
}

/// Joins or parts the letters on either side of it, as a shaped script's rules read it.
bool IsJoiner(char32_t codepoint) {
    return codepoint == 0x200C || codepoint == 0x200D;
}

bool IsBlank(const CharacterBox& character) {
    return character.QuadAspect == 0 &&
           (IsInvisible(character) || u_isUWhiteSpace(static_cast<UChar32>(character.Codepoint)));
}

/// The words of a stretch of the text that hold a letter or a figure: a picture, or a sign that stands apart from its
/// word, as French writes "maintenant !", is no word of its own; syllables that a no-break space holds together, as
/// Vietnamese writes a word, are words of their own.
int SpeltWords(std::span<const CharacterBox> characters) {
    int words = 0;
    bool inWord = false, spelt = false;
    for (size_t index = 0; index <= characters.size(); ++index) {
        const CharacterBox* character = index < characters.size() ? &characters[index] : nullptr;
        if (character && character->IsMarkup) continue;
        const auto code = character ? static_cast<UChar32>(character->Codepoint) : U' ';
        if (u_isUWhiteSpace(code)) {
            words += inWord && spelt;
            inWord = spelt = false;
            continue;
        }
        inWord = true;
        spelt = spelt || u_isalnum(code);
    }
    return words;
}

/// A vowel or other mark that is drawn on the letter before it and takes no room of its own.
bool IsMark(const CharacterBox& character) {
    return character.Glyph && character.Advance == 0 &&
           u_charType(static_cast<UChar32>(character.Codepoint)) == U_NON_SPACING_MARK;
}

void Shift(CharacterBox& character, Vector2 by) {
    character.Pen += by;
    character.Min += by;
    character.Max += by;
}

// The fonts leave a mark where the pen stands, after its letter, at a height of its own. It goes over or under the
// middle of the letter instead, clear of the letter's ink, and a second mark above goes on top of the first, as a
// vowel does on the mark that doubles a consonant.
void PlaceMark(std::vector<CharacterBox>& characters, int lineStart, int index) {
    CharacterBox& mark = characters[index];
    int letter = index - 1;
    while (letter > lineStart && IsMark(characters[letter])) --letter;
    const CharacterBox& base = characters[letter];
    if (!base.Glyph) return;
    Shift(mark, {(base.Min.x + base.Max.x - mark.Min.x - mark.Max.x) / 2, 0});

    const float gap = MarkGap * mark.FontSize;
    if (mark.Min.y > mark.Pen.y) {
        const CharacterBox& before = characters[index - 1];
        const float floor = std::max(base.Max.y, before.Min.y > before.Pen.y ? before.Max.y : base.Max.y) + gap;
        if (floor > mark.Min.y) Shift(mark, {0, floor - mark.Min.y});
    } else if (base.Min.y - gap < mark.Max.y) {
        Shift(mark, {0, base.Min.y - gap - mark.Max.y});
    }
}

/// One that takes no room of its own and is drawn over or under the letter before it, whether the font has it or not.
bool StacksOnItsLetter(const CharacterBox& character) {
    const int8_t type = u_charType(static_cast<UChar32>(character.Codepoint));
    return !character.IsMarkup && (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK);
}

/// The marks that a letter written as one character carries already, as "ệ" does its dot and its hat.
int MarksWithin(char32_t letter) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* apart = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString parts;
    if (U_FAILURE(status) || !apart->getDecomposition(static_cast<UChar32>(letter), parts)) return 0;
    int marks = 0;
    for (int32_t index = 0; index < parts.length(); index = parts.moveIndex32(index, 1)) {
        const int8_t type = u_charType(parts.char32At(index));
        marks += type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
    }
    return marks;
}

/// A character that the line breaker and the reordering see: a letter, a blank or an inline picture, but no tag.
bool IsShown(const CharacterBox& character) {
    return !character.IsMarkup || character.QuadAspect > 0;
}

UChar32 ShownAs(const CharacterBox& character) {
    return character.IsMarkup ? ObjectReplacement : static_cast<UChar32>(character.Codepoint);
}

bool IsRightToLeft(const CharacterBox& character) {
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(character.Codepoint));
    return IsShown(character) && (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC);
}

bool IsAnyMark(const CharacterBox& character) {
    return !character.IsMarkup && (U_GET_GC_MASK(static_cast<UChar32>(character.Codepoint)) & U_GC_M_MASK) != 0;
}

/// The characters from `start` to `end` in pieces that move as one when a line is reordered: the tags before a
/// shown character, the character, and the marks drawn on it. Each piece is given by its end.
std::vector<int> Clusters(const std::vector<CharacterBox>& characters, int start, int end) {
    std::vector<int> ends;
    for (int index = start; index < end;) {
        while (index < end && !IsShown(characters[index])) ++index;
        if (index < end) ++index;
        while (index < end && IsAnyMark(characters[index])) ++index;
        ends.push_back(index);
    }
    // Tags after the last character go with it.
    if (ends.size() > 1 && ends.back() > ends[ends.size() - 2] &&
        std::none_of(characters.begin() + ends[ends.size() - 2], characters.begin() + ends.back(), IsShown)) {
        ends.pop_back();
        ends.back() = end;
    }
    return ends;
}

/// Puts the clusters ending at `ends` (from `start`) in the order that the bidirectional algorithm gives their levels,
/// which turns drawing order into reading order and back. Returns the new place of each old character.
std::vector<int> Reorder(std::vector<CharacterBox>& characters, std::vector<unsigned char>& levels, int start,
                         const std::vector<int>& ends, const std::vector<UBiDiLevel>& clusterLevels) {
    const auto count = static_cast<int32_t>(ends.size());
    std::vector<int32_t> order(ends.size());
    ubidi_reorderVisual(clusterLevels.data(), count, order.data());
    const int end = ends.empty() ? start : ends.back();
    std::vector<CharacterBox> moved;
    std::vector<unsigned char> movedLevels;
    std::vector<int> placeOf(end - start);
    moved.reserve(end - start);
    for (const int32_t cluster : order) {
        for (int index = cluster > 0 ? ends[cluster - 1] : start; index < ends[cluster]; ++index) {
            placeOf[index - start] = start + static_cast<int>(moved.size());
            moved.push_back(characters[index]);
            movedLevels.push_back(levels[index]);
        }
    }
    std::ranges::copy(moved, characters.begin() + start);
    std::ranges::copy(movedLevels, levels.begin() + start);
    return placeOf;
}

/// Myanmar's asat kills the vowel of the consonant that it stands on and ends its syllable; the other viramas join
/// the consonants either side into one.
constexpr char32_t Asat = 0x103A;

/// The character goes with the one before it on a line and in a cut: it is a mark, a joiner, or another character of a
/// shaped cluster, or the consonant that a virama joins to the one before it (as "त" in "स्त", which a font may draw
/// as a half form beside a full one, in clusters of their own).
bool ContinuesCluster(const std::vector<CharacterBox>& characters, int index) {
    const CharacterBox& character = characters[index];
    if (index == 0 || character.IsMarkup) return false;
    if (character.Shaped && character.ShapedCount == 0) return true;
    if (IsAnyMark(character) || IsJoiner(character.Codepoint)) return true;
    const CharacterBox& before = characters[index - 1];
    return character.Shaped && before.Shaped && before.Codepoint != Asat &&
           u_getCombiningClass(static_cast<UChar32>(before.Codepoint)) == 9;
}

/// A letter, a mark, a tatweel or a joiner of a word of Arabic script, in any of its forms.
bool IsOfArabicWord(const CharacterBox& character) {
    // The mark that leads a line that reads right to left goes with the letter drawn first, and so may stand inside
    // a word once the line is in reading order.
    if (character.IsMarkup) return character.Codepoint == RightToLeftMark;
    constexpr char32_t Tatweel = 0x0640;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(character.Codepoint), &status);
    return U_SUCCESS(status) &&
           (script == USCRIPT_ARABIC || IsJoiner(character.Codepoint) || character.Codepoint == Tatweel ||
            (IsAnyMark(character) && script == USCRIPT_INHERITED));
}

/// An Arabic letter that the game's own joining has left as written: one that it knows no joined forms for.
bool IsUnjoinedLetter(char32_t codepoint) {
    const bool written = (codepoint >= 0x0620 && codepoint <= 0x06FF) || (codepoint >= 0x0750 && codepoint <= 0x077F) ||
                         (codepoint >= 0x08A0 && codepoint <= 0x08FF);
    return written && u_isalpha(static_cast<UChar32>(codepoint));
}

/// Whether the letters of a word of Arabic script, in reading order and in the forms that the game's own joining gave
/// them, join wherever their joining types say that they do: a letter that may join the next one does so where the
/// next one may join back. A form written to join what is not there, as a text may pick one by hand, is left to be.
bool JoinsAsWritten(const std::vector<char32_t>& forms) {
    const auto type = [](char32_t letter) {
        return static_cast<UJoiningType>(u_getIntPropertyValue(static_cast<UChar32>(letter), UCHAR_JOINING_TYPE));
    };
    const auto joinsNext = [&](char32_t letter) {
        const UJoiningType joining = type(letter);
        return joining == U_JT_DUAL_JOINING || joining == U_JT_LEFT_JOINING || joining == U_JT_JOIN_CAUSING;
    };
    const auto joinsBefore = [&](char32_t letter) {
        const UJoiningType joining = type(letter);
        return joining == U_JT_DUAL_JOINING || joining == U_JT_RIGHT_JOINING || joining == U_JT_JOIN_CAUSING;
    };
    // Each letter as written (a lam-alef as its two letters), and how its form joins the letters around it.
    struct Letter {
        char32_t First = 0, Last = 0;
        bool JoinsBefore = false, JoinsNext = false;
    };
    std::vector<Letter> letters;
    for (const char32_t form : forms) {
        const std::u32string plain = PlainLetters(std::u32string_view(&form, 1));
        if (plain.empty() || type(plain.front()) == U_JT_TRANSPARENT) continue;
        const auto shape = static_cast<UDecompositionType>(
            u_getIntPropertyValue(static_cast<UChar32>(form), UCHAR_DECOMPOSITION_TYPE));
        const bool written = plain.size() == 1 && plain.front() == form;
        letters.push_back({plain.front(), plain.back(),
                           written ? type(form) == U_JT_JOIN_CAUSING : shape == U_DT_FINAL || shape == U_DT_MEDIAL,
                           written ? type(form) == U_JT_JOIN_CAUSING : shape == U_DT_INITIAL || shape == U_DT_MEDIAL});
    }
    for (size_t index = 0; index < letters.size(); ++index) {
        const bool next =
            index + 1 < letters.size() && joinsNext(letters[index].Last) && joinsBefore(letters[index + 1].First);
        const bool before = index > 0 && joinsBefore(letters[index].First) && joinsNext(letters[index - 1].Last);
        const bool causes = type(letters[index].First) == U_JT_JOIN_CAUSING;
        if (!causes && ((next && !letters[index].JoinsNext) || (before && !letters[index].JoinsBefore))) return false;
    }
    return true;
}

/// A letter alone in the form that the game's joining gives it, which its face draws otherwise than the letter as
/// written, which is what the face's shaper draws for a letter alone.
bool IsolatedFormDrawsOtherwise(Font& font, char32_t form) {
    if (u_getIntPropertyValue(static_cast<UChar32>(form), UCHAR_DECOMPOSITION_TYPE) != U_DT_ISOLATED) return false;
    const std::u32string plain = PlainLetters(std::u32string_view(&form, 1));
    if (plain.size() != 1) return false;
    const Glyph& shown = *font.Find(form).Glyph;
    const Glyph& written = *font.Find(plain.front()).Glyph;
    return shown.Face == written.Face &&
           (shown.Advance != written.Advance || shown.InkMin != written.InkMin || shown.InkMax != written.InkMax);
}

/// Lays out the texts whose cluster starts are asked for, keeping its storage.
struct CuttingLayout : TextLayout {};

float Limit(float extent) {
    return extent > 0 ? extent + Tolerance : std::numeric_limits<float>::infinity();
}

} // namespace

std::vector<size_t> ClusterStarts(std::string_view text) {
    TextLayout& layout = Static<CuttingLayout>();
    layout.Populate(text, {.RichText = false, .Wrap = false, .BestFit = false});
    std::vector<size_t> starts;
    const std::vector<CharacterBox>& characters = layout.Characters();
    for (int index = 0; index < std::ssize(characters); ++index) {
        if (!ContinuesCluster(characters, index)) starts.push_back(characters[index].ByteOffset);
    }
    starts.push_back(text.size());
    return starts;
}

void TextLayout::Populate(std::string_view text, const TextSettings& settings) {
    _settings = settings;
    ReadMarkup(text, settings, _characters);
    _levels.clear();
    if (settings.Wrap) {
        PutInReadingOrder();
        MarkLineBreaks();
    }
    Shape();
    const float fontSize = settings.BestFit ? BestFittingSize() : settings.FontSize;
    Measure(fontSize);
    BreakLines();
    TruncateLines();
    PutLinesInDrawingOrder();
    Place();
}

std::span<const ClusterGlyph> TextLayout::ShapedGlyphs(const CharacterBox& character) const {
    return std::span(_shaped).subspan(character.FirstShaped, character.ShapedCount);
}

int TextLayout::CharacterAtByte(int byteOffset) const {
    if (_levels.empty()) {
        return static_cast<int>(std::ranges::lower_bound(_characters, byteOffset, {}, &CharacterBox::ByteOffset) -
                                _characters.begin());
    }
    // Lines of right-to-left text are drawn in their own order, so the bytes are no longer in order.
    int found = static_cast<int>(_characters.size());
    for (int index = 0; index < static_cast<int>(_characters.size()); ++index) {
        const int offset = _characters[index].ByteOffset;
        if (offset >= byteOffset &&
            (found == static_cast<int>(_characters.size()) || offset < _characters[found].ByteOffset)) {
            found = index;
        }
    }
    return found;
}

namespace {

/// A line of letters as drawn from the left, in the order in which its reader reads them: from the right where the line
/// reads right to left, each run of the other direction in its own, its brackets facing as they are written.
std::u32string ReadBack(const std::u32string& drawn, bool rightToLeft) {
    const std::u16string units = ToUtf16(ToUtf8(drawn));
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), units.data(), static_cast<int32_t>(units.size()), rightToLeft ? 1 : 0, nullptr,
                  &status);
    std::u16string read(units.size() + 1, u'\0');
    const int32_t written =
        ubidi_writeReordered(bidi.getAlias(), read.data(), static_cast<int32_t>(read.size()),
                             UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
    if (U_FAILURE(status)) return drawn;
    read.resize(written);
    return ToUtf32(ToUtf8(read));
}

} // namespace

std::string TextLayout::LineAsRead(size_t line) const {
    const int start = _lines.at(line).StartCharacter;
    const int end = line + 1 < _lines.size() ? _lines[line + 1].StartCharacter : _visibleCount;
    std::u32string letters;
    bool rightToLeft = false;
    for (int index = start; index < end; ++index) {
        const int at = _readingOrder[index];
        const CharacterBox& character = _characters[at];
        rightToLeft |= character.Codepoint == RightToLeftMark;
        if (character.IsMarkup || character.Codepoint == '\n') continue;
        // A bracket is drawn facing the other way in a right-to-left run.
        const bool mirrored = !_levels.empty() && (_levels[at] & 1);
        letters += mirrored ? static_cast<char32_t>(u_charMirror(static_cast<UChar32>(character.Codepoint)))
                            : character.Codepoint;
    }
    // A line that was not wrapped was never put in reading order: it stands as it is drawn, from the left. One that
    // holds right-to-left letters is read back as the bidirectional algorithm would draw it, which undoes the drawing.
    const auto drawn = std::span(_characters).subspan(start, std::max(end - start, 0));
    if (_levels.empty() && std::ranges::any_of(drawn, IsRightToLeft)) letters = ReadBack(letters, rightToLeft);
    // Marks in their canonical order: the layout draws a shadda under the vowel that sits on it.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composed = icu::Normalizer2::getNFCInstance(status);
    const std::string plain = ToUtf8(PlainLetters(letters));
    std::string normal;
    if (U_SUCCESS(status)) {
        icu::StringByteSink<std::string> sink(&normal);
        composed->normalizeUTF8(0, plain, sink, nullptr, status);
    }
    return std::string(Trim(U_SUCCESS(status) ? normal : plain));
}

bool TextLayout::PutInReadingOrder() {
    bool any = false;
    const int count = static_cast<int>(_characters.size());
    for (int start = 0; start < count;) {
        int end = start;
        while (end < count && _characters[end].Codepoint != '\n') ++end;
        any |= ReadParagraph(start, end);
        start = end + 1;
    }
    if (!any) _levels.clear();
    return any;
}

// A line in drawing order is read as the bidirectional algorithm would draw it if it were in reading order: the
// reordering undoes itself, right-to-left runs read backwards and the runs in the line's direction.
bool TextLayout::ReadParagraph(int start, int end) {
    const auto first = _characters.begin() + start;
    const auto last = _characters.begin() + end;
    if (std::none_of(first, last, IsRightToLeft)) return false;
    if (_levels.empty()) _levels.assign(_characters.size(), 0);
    const UBiDiLevel direction =
        std::any_of(first, last, [](const CharacterBox& character) { return character.Codepoint == RightToLeftMark; });

    const std::vector<int> ends = Clusters(_characters, start, end);
    std::u16string units;
    std::vector<int32_t> unitOfCluster;
    for (size_t cluster = 0; cluster < ends.size(); ++cluster) {
        unitOfCluster.push_back(static_cast<int32_t>(units.size()));
        for (int index = cluster > 0 ? ends[cluster - 1] : start; index < ends[cluster]; ++index) {
            if (!IsShown(_characters[index])) continue;
            const UChar32 codepoint = ShownAs(_characters[index]);
            if (U_IS_BMP(codepoint)) {
                units += static_cast<char16_t>(codepoint);
            } else {
                units += static_cast<char16_t>(U16_LEAD(codepoint));
                units += static_cast<char16_t>(U16_TRAIL(codepoint));
            }
        }
        // A cluster of tags alone stands in the text as an object, which takes the direction of its neighbours.
        if (static_cast<int32_t>(units.size()) == unitOfCluster.back())
            units += static_cast<char16_t>(ObjectReplacement);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), units.data(), static_cast<int32_t>(units.size()), direction, nullptr, &status);
    const UBiDiLevel* unitLevels = ubidi_getLevels(bidi.getAlias(), &status);
    if (U_FAILURE(status)) throw InvalidOperationError("A line of right-to-left text could not be reordered");
    std::vector<UBiDiLevel> clusterLevels;
    for (size_t cluster = 0; cluster < ends.size(); ++cluster) {
        clusterLevels.push_back(unitLevels[unitOfCluster[cluster]]);
        for (int index = cluster > 0 ? ends[cluster - 1] : start; index < ends[cluster]; ++index) {
            _levels[index] = clusterLevels.back();
        }
    }
    Reorder(_characters, _levels, start, ends, clusterLevels);
    return true;
}

// Each line goes back into drawing order on its own, as the bidirectional algorithm orders a line; the blanks that
// end it, which the line's width leaves out, stay at its end.
void TextLayout::PutLinesInDrawingOrder() {
    _readingOrder.resize(_characters.size());
    std::iota(_readingOrder.begin(), _readingOrder.end(), 0);
    if (_levels.empty()) return;
    for (size_t line = 0; line < _lines.size(); ++line) {
        const int start = _lines[line].StartCharacter;
        int end = line + 1 < _lines.size() ? _lines[line + 1].StartCharacter : _visibleCount;
        while (end > start && IsBlank(_characters[end - 1])) --end;
        const std::vector<int> ends = Clusters(_characters, start, end);
        if (ends.empty()) continue;
        std::vector<UBiDiLevel> clusterLevels;
        for (const int clusterEnd : ends) clusterLevels.push_back(_levels[clusterEnd - 1]);
        const std::vector<int> placeOf = Reorder(_characters, _levels, start, ends, clusterLevels);
        for (int index = start; index < end; ++index) _readingOrder[index] = placeOf[index - start];
    }
}

void TextLayout::MarkLineBreaks() {
    icu::UnicodeString shown;
    for (const CharacterBox& character : _characters) {
        if (IsShown(character)) {
            // The breaker reads a right-to-left line's brackets as they are written, not as they are drawn.
            const UChar32 codepoint = ShownAs(character);
            const bool drawnMirrored = !_levels.empty() && (_levels[&character - _characters.data()] & 1);
            shown.append(drawnMirrored ? u_charMirror(codepoint) : codepoint);
        }
    }
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(shown);
    icu::BreakIterator* phrases = HasKana(shown) ? &PhraseBreaker() : nullptr;
    if (phrases) phrases->setText(shown);
    int offset = 0;
    char32_t previous = 0;
    for (CharacterBox& character : _characters) {
        if (IsShown(character)) {
            const bool insideKoreanWord = IsHangul(previous) && IsHangul(character.Codepoint);
            character.CanStartLine = breaker.isBoundary(offset);
            character.StartsPhrase =
                character.CanStartLine && !insideKoreanWord && (!phrases || phrases->isBoundary(offset));
            offset += U16_LENGTH(ShownAs(character));
            previous = character.Codepoint;
        }
    }
    HoldTypedWords();
}

// The player types such a word as it stands: broken after its dashes, "--help" reads as "--" and a word "help". A word
// here is a run of shown ASCII letters and signs between blanks and other scripts, so that "--help" holds together in a
// Japanese sentence too; one that starts with a dash (an option) starts a line whole or not at all, and one that starts
// with a slash or "~/" (a path) breaks only after its slashes, where a reader still finds each of its names whole.
void TextLayout::HoldTypedWords() {
    const auto typed = [](const CharacterBox& character) {
        return !character.IsMarkup && character.Codepoint > U' ' && character.Codepoint < 0x7F;
    };
    const int count = static_cast<int>(_characters.size());
    int index = 0;
    while (index < count) {
        if (!IsShown(_characters[index]) || !typed(_characters[index])) {
            ++index;
            continue;
        }
        const int first = index;
        const char32_t lead = _characters[first].Codepoint;
        const bool isPath = lead == U'/' || lead == U'~';
        const bool held = lead == U'-' || isPath;
        while (index < count && (!IsShown(_characters[index]) || typed(_characters[index]))) ++index;
        if (!held) continue;
        int previous = first;
        for (int inside = first + 1; inside < index; ++inside) {
            if (!IsShown(_characters[inside])) continue;
            _characters[inside].CanStartLine = false;
            _characters[inside].StartsPhrase = false;
            _characters[inside].StartsPathPart = isPath && _characters[previous].Codepoint == U'/';
            previous = inside;
        }
    }
}

// A run is the letters that one installed font draws, with the marks and joiners between them that it has: the
// game's faces keep what they draw, and a tag or a line's end ends a run. A word of Arabic script comes joined by the
// game's own rules already, into the forms that its face draws; one that those rules cannot join, or that holds a
// letter that the face lacks, is shaped whole by the font that has every letter of it instead.
void TextLayout::Shape() {
    _shaped.clear();
    Font& font = _settings.Font ? *_settings.Font : Font::Default();
    const int count = static_cast<int>(_characters.size());
    for (int start = 0; start < count;) {
        int end = start;
        while (end < count && IsOfArabicWord(_characters[end])) ++end;
        if (end > start) ShapeArabicWord(font, start, end);
        start = std::max(end, start + 1);
    }
    Typeface* face = nullptr;
    int start = 0;
    for (int index = 0; index <= count; ++index) {
        const CharacterBox* character = index < count ? &_characters[index] : nullptr;
        const bool ends = !character || character->IsMarkup || character->Shaped ||
                          (IsInvisible(*character) && !IsJoiner(character->Codepoint));
        if (face && !ends &&
            (IsJoiner(character->Codepoint) ||
             ((font.Find(character->Codepoint).Installed || IsAnyMark(*character)) && face->Has(character->Codepoint))))
            continue;
        if (face) ShapeRun(*face, start, index);
        face = ends ? nullptr : font.Find(character->Codepoint).Installed;
        start = index;
    }
}

void TextLayout::ShapeArabicWord(Font& font, int start, int end) {
    // The letters as they are written, in reading order, each with the character that stands for it; a line that
    // is not broken is still in drawing order here.
    const bool drawingOrder = _levels.empty();
    std::vector<char32_t> forms;
    Typeface* face = nullptr;
    bool joinedByTheGame = true;
    for (int step = 0; step < end - start; ++step) {
        const char32_t form = _characters[drawingOrder ? end - 1 - step : start + step].Codepoint;
        if (form == RightToLeftMark) continue;
        forms.push_back(form);
        const Font::Character& found = font.Find(form);
        if (found.Installed || IsUnjoinedLetter(form) || IsolatedFormDrawsOtherwise(font, form)) {
            joinedByTheGame = false;
            if (!face) face = found.Face;
        }
    }
    if (joinedByTheGame && JoinsAsWritten(forms)) return;
    if (!face) face = font.Find(forms.front()).Face;
    if (!face) return;
    std::u32string run;
    std::vector<int> owners;
    for (int step = 0; step < end - start; ++step) {
        const int index = drawingOrder ? end - 1 - step : start + step;
        if (_characters[index].Codepoint == RightToLeftMark) continue;
        for (const char32_t letter : PlainLetters(std::u32string_view(&_characters[index].Codepoint, 1))) {
            if (!IsJoiner(letter) && !face->Has(letter)) return;
            run += letter;
            owners.push_back(index);
        }
    }
    PlaceShaped(face->Shape(run), owners, start, end);
}

void TextLayout::ShapeRun(Typeface& face, int start, int end) {
    // A right-to-left run stays letter by letter: its clusters would be taken apart when its line is reordered.
    std::u32string run;
    std::vector<int> owners;
    for (int index = start; index < end; ++index) {
        if (IsRightToLeft(_characters[index])) return;
        run += _characters[index].Codepoint;
        owners.push_back(index);
    }
    PlaceShaped(face.Shape(run), owners, start, end);
}

// Each cluster's glyphs go to the character that starts it in reading order, at their places from its pen.
void TextLayout::PlaceShaped(const std::vector<ShapedGlyph>& glyphs, const std::vector<int>& owners, int start,
                             int end) {
    CharacterBox* head = nullptr;
    float pen = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        CharacterBox& owner = _characters[owners[glyph.Cluster]];
        if (&owner != head) {
            head = &owner;
            head->FirstShaped = static_cast<int>(_shaped.size());
            head->ShapedCount = 0;
            pen = 0;
        }
        _shaped.push_back({glyph.Glyph->HasInk() ? glyph.Glyph : nullptr, glyph.Offset + Vector2(pen, 0)});
        ++head->ShapedCount;
        pen += glyph.Advance;
        head->ShapedAdvance = pen;
    }
    for (int index = start; index < end; ++index) _characters[index].Shaped = true;
    // The letters and signs of one cluster stand together on a line.
    for (int index = start; index < end; ++index) {
        if (!ContinuesCluster(_characters, index)) continue;
        _characters[index].CanStartLine = false;
        _characters[index].StartsPhrase = false;
    }
}

float TextLayout::BestFittingSize() {
    const float largest = _settings.MaxSize > 0 ? _settings.MaxSize : _settings.FontSize;
    if (largest <= _settings.MinSize || FitsAt(largest)) {
        return largest;
    }
    float fitting = _settings.MinSize;
    float tooLarge = largest;
    while (tooLarge - fitting > 1) {
        const float middle = std::max(fitting + 1, std::floor((fitting + tooLarge) / 2));
        (FitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

bool TextLayout::FitsAt(float fontSize) {
    Measure(fontSize);
    BreakLines();
    return !_splitsWord && _size.x <= Limit(_settings.Extents.x) &&
           _size.y - Leading * fontSize <= Limit(_settings.Extents.y);
}

void TextLayout::Measure(float fontSize) {
    _fontSize = fontSize;
    Font& font = _settings.Font ? *_settings.Font : Font::Default();
    _lineGap = font.LineGap;
    for (CharacterBox& character : _characters) {
        character.FontSize = fontSize * character.RelativeSize;
        if (IsInvisible(character)) {
            character.Advance = character.QuadAspect * character.FontSize;
            continue;
        }
        if (character.Shaped) {
            character.Glyph = nullptr;
            character.Advance = character.ShapedAdvance * character.FontSize;
            continue;
        }
        const Font::Character& found = font.Find(character.Codepoint);
        character.Glyph = found.Glyph->HasInk() ? found.Glyph : nullptr;
        character.Advance =
            (found.Advance + (character.Bold && found.Advance > 0 ? BoldSpacing : 0)) * character.FontSize;
    }
    DropMarksBeyondALine();
    for (size_t index = 1; index < _characters.size(); ++index) {
        CharacterBox& first = _characters[index - 1];
        CharacterBox& second = _characters[index];
        // A shaped run is spaced by its font's own rules.
        if (first.Shaped && second.Shaped) continue;
        // Read backwards, the two are drawn the other way round.
        if (!_levels.empty() && (_levels[index - 1] & 1) && (_levels[index] & 1)) {
            second.Advance += font.RoomBetween(second.Codepoint, first.Codepoint) * second.FontSize;
        } else {
            first.Advance += font.RoomBetween(first.Codepoint, second.Codepoint) * first.FontSize;
        }
    }
}

// Each mark goes on top of the one before it, so a letter under a pile of them would draw a column through the lines
// above. Whatever a text holds, and wherever it comes from, a letter carries no more than a line has room for.
void TextLayout::DropMarksBeyondALine() {
    char32_t letter = 0;
    int marks = 0;
    for (CharacterBox& character : _characters) {
        if (character.IsMarkup) continue;
        if (!StacksOnItsLetter(character)) {
            if (!IsInvisible(character)) {
                letter = character.Codepoint;
                marks = -1;
            }
            continue;
        }
        // Only a letter with marks after it is taken apart.
        if (marks < 0) marks = MarksWithin(letter);
        if (++marks <= MostMarksOnALetter) continue;
        character.Glyph = nullptr;
        character.Advance = 0;
    }
}

void TextLayout::BreakLines() {
    const float limit = Limit(_settings.Wrap ? _settings.Extents.x : 0);
    _paragraphLimits.clear();
    _heldBreaks.clear();
    BreakLinesWithin(limit);
    // A paragraph that ends in a widow gets the narrowest measure that takes it no more lines, which shares its letters
    // out evenly; a hard break after it does not spare it, nor does it narrow the paragraphs around it.
    for (size_t paragraph = 0;; ++paragraph) {
        std::vector<size_t> firstLines = ParagraphsFirstLines();
        if (paragraph + 1 >= firstLines.size()) break;
        if (!EndsInWidow(firstLines[paragraph], firstLines[paragraph + 1], limit)) continue;
        const size_t lineCount = firstLines[paragraph + 1] - firstLines[paragraph];
        _paragraphLimits.resize(firstLines.size() - 1, 0);
        float fits = limit;
        float tooNarrow = limit / 2;
        for (int step = 0; step < 8; ++step) {
            const float middle = (fits + tooNarrow) / 2;
            _paragraphLimits[paragraph] = middle;
            BreakLinesWithin(limit);
            firstLines = ParagraphsFirstLines();
            const bool kept = firstLines[paragraph + 1] - firstLines[paragraph] == lineCount && !_splitsWord;
            (kept ? fits : tooNarrow) = middle;
        }
        _paragraphLimits[paragraph] = fits;
        BreakLinesWithin(limit);
        firstLines = ParagraphsFirstLines();
        if (EndsInWidow(firstLines[paragraph], firstLines[paragraph + 1], limit))
            JoinWidowToTheWordBefore(paragraph, lineCount, limit);
    }
}

void TextLayout::JoinWidowToTheWordBefore(size_t paragraph, size_t lineCount, float limit) {
    // Where no measure narrower than the label's takes the paragraph in as many lines without a widow, as where the
    // last word is long, the word before it goes down to it and the lines above keep the label's measure; where the
    // two do not share a line, each takes one of its own, and a label that fits its text fits one line more.
    std::vector<size_t> firstLines = ParagraphsFirstLines();
    const size_t last = firstLines[paragraph + 1] - 1;
    const int above = _lines[last - 1].StartCharacter, start = _lines[last].StartCharacter;
    const int end = last + 1 < _lines.size() ? _lines[last + 1].StartCharacter : static_cast<int>(_characters.size());
    if (SpeltWords(std::span(_characters).subspan(start, end - start)) > 1) return;
    int word = start;
    for (int index = start - 1; index > above && word == start; --index) {
        if (_characters[index].CanStartLine && IsBlank(_characters[index - 1]) && !IsBlank(_characters[index]))
            word = index;
    }
    if (word == start) return;
    const float narrowed = _paragraphLimits[paragraph];
    _paragraphLimits[paragraph] = 0;
    _heldBreaks.push_back(word);
    BreakLinesWithin(limit);
    firstLines = ParagraphsFirstLines();
    const bool kept = firstLines[paragraph + 1] - firstLines[paragraph] <= lineCount + 1 && !_splitsWord &&
                      !EndsInWidow(firstLines[paragraph], firstLines[paragraph + 1], limit);
    if (kept) return;
    _heldBreaks.pop_back();
    _paragraphLimits[paragraph] = narrowed;
    BreakLinesWithin(limit);
}

std::vector<size_t> TextLayout::ParagraphsFirstLines() const {
    std::vector<size_t> firstLines;
    for (size_t line = 0; line < _lines.size(); ++line) {
        const int start = _lines[line].StartCharacter;
        if (line == 0 || (start > 0 && _characters[start - 1].Codepoint == '\n')) firstLines.push_back(line);
    }
    firstLines.push_back(_lines.size());
    return firstLines;
}

bool TextLayout::EndsInWidow(size_t first, size_t end, float limit) const {
    if (end - first < 2 || !std::isfinite(limit)) return false;
    const TextLine& last = _lines[end - 1];
    const int start = last.StartCharacter;
    const int count = end < _lines.size() ? _lines[end].StartCharacter : static_cast<int>(_characters.size());
    if (start <= 0 || start >= count) return false;
    const CharacterBox& before = _characters[start - 1];
    if (!IsBlank(before)) return last.Width < limit / 4;
    // A word alone under a line of several reads as a line of its own: in Vietnamese, whose words are written with
    // spaces between their syllables, "cáo!" under "Không còn quảng" says "a fox!".
    // So does one beside a picture, as an amount beside its currency's.
    const int above = _lines[end - 2].StartCharacter;
    const bool alone = IsOneWord(start, count) || SpeltWords(std::span(_characters).subspan(start, count - start)) == 1;
    return alone && !IsOneWord(above, start);
}

bool TextLayout::IsOneWord(int start, int end) const {
    while (end > start && IsBlank(_characters[end - 1])) --end;
    while (start < end && IsBlank(_characters[start])) ++start;
    for (int index = start + 1; index < end; ++index) {
        if (_characters[index].CanStartLine && IsBlank(_characters[index - 1])) return false;
    }
    return true;
}

void TextLayout::BreakLinesWithin(float limit) {
    _lines.clear();
    _size = Vector2(0);
    _splitsWord = false;
    const int count = static_cast<int>(_characters.size());
    size_t paragraph = 0;
    int start = 0;
    do {
        const bool narrowed = paragraph < _paragraphLimits.size() && _paragraphLimits[paragraph] > 0;
        int end = FindLineEnd(start, narrowed ? _paragraphLimits[paragraph] : limit);
        for (const int held : _heldBreaks) {
            if (held > start && held < end) end = held;
        }
        AddLine(start, end);
        if (end > 0 && _characters[end - 1].Codepoint == '\n') ++paragraph;
        start = end;
    } while (start < count);
    if (count > 0 && _characters.back().Codepoint == '\n') {
        AddLine(count, count);
    }
}

int TextLayout::FindLineEnd(int start, float limit) {
    const int count = static_cast<int>(_characters.size());
    int lastBreak = start;
    int lastPhrase = start;
    int lastJoin = start;
    int lastPathPart = start;
    float phraseWidth = 0;
    float width = 0;
    for (int index = start; index < count; ++index) {
        const CharacterBox& character = _characters[index];
        if (character.Codepoint == '\n') {
            return index + 1;
        }
        if (width > 0 && index - start >= 2 && JoinsWords(index)) {
            lastJoin = index;
        }
        if (character.CanStartLine && width > 0) {
            lastBreak = index;
        }
        if (character.StartsPathPart && width > 0) {
            lastPathPart = index;
        }
        if (character.StartsPhrase && width > 0) {
            lastPhrase = index;
            phraseWidth = width;
        }
        // A letter is never parted from its marks, nor a shaped cluster split, even where one is wider than the line.
        if (width > 0 && width + character.Advance > limit && !IsBlank(character) &&
            !ContinuesCluster(_characters, index)) {
            // A path too long for a line of its own comes apart after a slash, which splits none of its names.
            if (lastBreak == start && lastPathPart > start) return lastPathPart;
            _splitsWord |= lastBreak == start;
            // A phrase that would leave the line less than half full is broken where the script allows.
            if (lastPhrase > start && phraseWidth >= limit / 2) return lastPhrase;
            if (lastBreak > start) return lastBreak;
            // Words that a no-break space holds together, as Vietnamese holds the syllables of one word, come apart
            // there before a word is split between two letters.
            return lastJoin > start ? lastJoin : index;
        }
        width += character.Advance;
    }
    return count;
}

bool TextLayout::JoinsWords(int index) const {
    constexpr char32_t NoBreakSpace = 0xA0;
    const auto isLetter = [](const CharacterBox& character) {
        const auto codepoint = static_cast<UChar32>(character.Codepoint);
        return u_isalpha(codepoint) || (U_GET_GC_MASK(codepoint) & U_GC_M_MASK) != 0;
    };
    return _characters[index - 1].Codepoint == NoBreakSpace && isLetter(_characters[index]) &&
           isLetter(_characters[index - 2]);
}

void TextLayout::AddLine(int start, int end) {
    TextLine line{.StartCharacter = start};
    float pen = 0;
    float largest = 0;
    for (int index = start; index < end; ++index) {
        const CharacterBox& character = _characters[index];
        pen += character.Advance;
        if (!IsBlank(character)) {
            line.Width = pen;
            largest = std::max(largest, character.FontSize);
        }
    }
    largest = largest > 0 ? largest : _fontSize;
    line.Height = largest * (Font::Ascent + Font::Descent);
    // The font's gap goes between lines only, in ems of the line above, so that a label of one line keeps its place.
    if (!_lines.empty()) {
        const TextLine& above = _lines.back();
        line.Top = above.Top - above.Height * (_settings.LineSpacing + _lineGap / (Font::Ascent + Font::Descent));
    }
    line.Baseline = line.Top - largest * Font::Ascent;
    _size = {std::max(_size.x, line.Width), line.Height - line.Top};
    _lines.push_back(line);
}

void TextLayout::TruncateLines() {
    _visibleCount = static_cast<int>(_characters.size());
    while (_settings.Truncate && _lines.size() > 1 && _size.y - Leading * _fontSize > Limit(_settings.Extents.y)) {
        _visibleCount = _lines.back().StartCharacter;
        _lines.pop_back();
        _size.y = _lines.back().Height - _lines.back().Top;
    }
    for (size_t index = _visibleCount; index < _characters.size(); ++index) {
        _characters[index].Glyph = nullptr;
    }
}

void TextLayout::Place() {
    const Vector2 extents = _settings.Extents;
    const Vector2 share = LeadingShare(_settings.Alignment);
    const float left = -_settings.Pivot.x * extents.x;
    const float top = (1 - _settings.Pivot.y) * extents.y - (extents.y - _size.y) * share.y;
    for (size_t index = 0; index < _lines.size(); ++index) {
        TextLine& line = _lines[index];
        line.Top += top;
        line.Baseline += top;
        const int end = index + 1 < _lines.size() ? _lines[index + 1].StartCharacter : _visibleCount;
        PlaceLine(line, end, left + (extents.x - line.Width) * share.x);
        if (_settings.AlignByGeometry) {
            AlignInk(line.StartCharacter, end, left);
        }
    }
}

void TextLayout::PlaceLine(const TextLine& line, int end, float left) {
    Vector2 pen{left, line.Baseline};
    for (int index = line.StartCharacter; index < end; ++index) {
        CharacterBox& character = _characters[index];
        character.Pen = character.Min = character.Max = pen;
        if (character.Glyph) {
            character.Min += character.Glyph->InkMin * character.FontSize;
            character.Max += character.Glyph->InkMax * character.FontSize;
        } else if (character.QuadAspect > 0) {
            character.Min.y -= QuadDrop * character.FontSize;
            character.Max = character.Min + Vector2(character.Advance, character.FontSize);
        } else if (character.ShapedCount > 0 && index < _visibleCount) {
            PlaceCluster(character);
        }
        pen.x += character.Advance;
        if (IsMark(character) && index > line.StartCharacter) PlaceMark(_characters, line.StartCharacter, index);
    }
}

// The cluster's box holds the ink of all its glyphs.
void TextLayout::PlaceCluster(CharacterBox& character) const {
    bool inked = false;
    for (const ClusterGlyph& glyph : ShapedGlyphs(character)) {
        if (!glyph.Glyph) continue;
        const Vector2 min = character.Pen + (glyph.Offset + glyph.Glyph->InkMin) * character.FontSize;
        const Vector2 max = character.Pen + (glyph.Offset + glyph.Glyph->InkMax) * character.FontSize;
        character.Min = inked ? glm::min(character.Min, min) : min;
        character.Max = inked ? glm::max(character.Max, max) : max;
        inked = true;
    }
}

void TextLayout::AlignInk(int start, int end, float left) {
    float inkLeft = std::numeric_limits<float>::max();
    float inkRight = std::numeric_limits<float>::lowest();
    for (int index = start; index < end; ++index) {
        if (!IsBlank(_characters[index])) {
            inkLeft = std::min(inkLeft, _characters[index].Min.x);
            inkRight = std::max(inkRight, _characters[index].Max.x);
        }
    }
    if (inkRight < inkLeft) {
        return;
    }
    const float shift =
        left + (_settings.Extents.x - (inkRight - inkLeft)) * LeadingShare(_settings.Alignment).x - inkLeft;
    for (int index = start; index < end; ++index) {
        _characters[index].Pen.x += shift;
        _characters[index].Min.x += shift;
        _characters[index].Max.x += shift;
    }
}

} // namespace Korvalen::Engine
