#include "engine/canvas/text/DrawingOrder.h"

#include "engine/core/text/Unicode.h"

#include <unicode/localpointer.h>
#include <unicode/normalizer2.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Korvalen::Engine {
namespace {

/// Every code point below U+0590 reads left to right and joins no other; their UTF-8 starts below this byte.
constexpr unsigned char FirstLeadOfOtherScripts = 0xD6;

/// Joined letter forms, in reading order, with their marks as the game's own texts keep them; the text unchanged
/// where it cannot be shaped.
std::u16string Joined(std::u16string text) {
    const auto length = static_cast<int32_t>(text.size());
    std::u16string shaped(text.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    shaped.resize(
        std::max(0, u_shapeArabic(text.data(), length, shaped.data(), length + 1, U_SHAPE_LETTERS_SHAPE, &status)));
    if (U_FAILURE(status)) return text;
    std::ranges::transform(shaped, shaped.begin(), &PlainMark);
    return shaped;
}

/// A character that only steers the direction of the text around it.
bool IsDirectionControl(char16_t unit) {
    return unit == u'\u061C' || unit == u'\u200E' || unit == u'\u200F' || (unit >= u'\u202A' && unit <= u'\u202E') ||
           (unit >= u'\u2066' && unit <= u'\u2069');
}

/// Each line starts from the direction of its first letter with one.
std::u16string Reordered(const std::u16string& line) {
    const auto length = static_cast<int32_t>(line.size());
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), line.data(), length, UBIDI_DEFAULT_LTR, nullptr, &status);
    std::u16string visual(line.size() + 1, u'\0');
    // A mark keeps to its letter, so that it is drawn over that one and not over its neighbour.
    const int32_t written = ubidi_writeReordered(bidi.getAlias(), visual.data(), length + 1,
                                                 UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING, &status);
    if (U_FAILURE(status)) return line;
    visual.resize(written);
    // The joiners stay: the layout shapes a script such as Sinhala by them, whose "Sri" is written with one.
    std::erase_if(visual, [](char16_t unit) { return IsDirectionControl(unit); });
    if (ubidi_getParaLevel(bidi.getAlias()) & 1) visual.insert(visual.begin(), static_cast<char16_t>(RightToLeftMark));
    return visual;
}

/// The text with each letter's marks taken apart (as a "ệ" into an "e", its dot and its hat) or put back together.
icu::UnicodeString Normalized(const icu::UnicodeString& text, bool composed) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer =
        composed ? icu::Normalizer2::getNFCInstance(status) : icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString normal = normalizer->normalize(text, status);
    return U_SUCCESS(status) ? normal : text;
}

icu::UnicodeString Decomposed(std::string_view text) {
    return Normalized(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size())), false);
}

/// One that takes no room of its own and is drawn on the letter before it.
bool IsStackingMark(UChar32 codepoint) {
    const int8_t type = u_charType(codepoint);
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

} // namespace

std::string WithMarksBounded(std::string_view text) {
    const icu::UnicodeString apart = Decomposed(text);
    icu::UnicodeString bounded;
    int marks = 0;
    for (int32_t index = 0; index < apart.length(); index = apart.moveIndex32(index, 1)) {
        const UChar32 codepoint = apart.char32At(index);
        marks = IsStackingMark(codepoint) ? marks + 1 : 0;
        if (marks <= MostMarksOnALetter) bounded.append(codepoint);
    }
    std::string written;
    return Normalized(bounded, true).toUTF8String(written);
}

bool StacksMarks(std::string_view text) {
    const icu::UnicodeString apart = Decomposed(text);
    int marks = 0;
    for (int32_t index = 0; index < apart.length(); index = apart.moveIndex32(index, 1)) {
        marks = IsStackingMark(apart.char32At(index)) ? marks + 1 : 0;
        if (marks > MostMarksOnALetter) return true;
    }
    return false;
}

size_t DrawnPrefixSize(std::string_view text, size_t count) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    int32_t at = 0;
    int marks = 0;
    size_t drawn = 0;
    while (at < size) {
        const int32_t start = at;
        UChar32 codepoint = 0;
        U8_NEXT(bytes, at, size, codepoint);
        marks = codepoint >= 0 && IsStackingMark(codepoint) ? marks + 1 : 0;
        if (marks > MostMarksOnALetter) continue;
        if (drawn == count) return static_cast<size_t>(start);
        ++drawn;
    }
    return text.size();
}

char16_t PlainMark(char16_t unit) {
    constexpr char16_t First = u'\uFE70', Last = u'\uFE7F', TailFragment = u'\uFE73';
    if (unit < First || unit > Last || unit == TailFragment) return unit;
    return static_cast<char16_t>(u'\u064B' + (unit - First) / 2);
}

bool IsLeftToRightOnly(std::string_view text) {
    return std::ranges::none_of(text,
                                [](char byte) { return static_cast<unsigned char>(byte) >= FirstLeadOfOtherScripts; });
}

std::string InDrawingOrder(std::string_view text) {
    if (IsLeftToRightOnly(text)) return std::string(text);
    const std::u16string logical = ToUtf16(text);
    std::u16string visual;
    for (size_t start = 0; start <= logical.size();) {
        const size_t end = std::min(logical.find(u'\n', start), logical.size());
        visual += Reordered(Joined(logical.substr(start, end - start)));
        if (end < logical.size()) visual += u'\n';
        start = end + 1;
    }
    return ToUtf8(visual);
}

std::u32string PlainLetters(std::u32string_view shaped) {
    const std::u16string units = ToUtf16(ToUtf8(shaped));
    const auto length = static_cast<int32_t>(units.size());
    // A joined lam-alef comes apart into two letters.
    std::u16string plain(2 * units.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t written = u_shapeArabic(units.data(), length, plain.data(), static_cast<int32_t>(plain.size()),
                                          U_SHAPE_LETTERS_UNSHAPE | U_SHAPE_LENGTH_GROW_SHRINK, &status);
    if (U_FAILURE(status)) return std::u32string(shaped);
    plain.resize(written);
    return ToUtf32(ToUtf8(plain));
}

bool ReadsRightToLeft(std::string_view text) {
    if (IsLeftToRightOnly(text)) return false;
    const std::u16string units = ToUtf16(text);
    return ubidi_getBaseDirection(units.data(), static_cast<int32_t>(units.size())) == UBIDI_RTL;
}

} // namespace Korvalen::Engine
