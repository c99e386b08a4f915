#include "engine/canvas/text/DrawingOrder.h"

#include "engine/core/text/Unicode.h"

#include <unicode/localpointer.h>
#include <unicode/ubidi.h>
#include <unicode/ushape.h>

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

/// `direction` is a paragraph level: `UBIDI_DEFAULT_LTR` takes that of the first letter with one.
std::u16string Reordered(const std::u16string& line, UBiDiLevel direction) {
    const auto length = static_cast<int32_t>(line.size());
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), line.data(), length, direction, nullptr, &status);
    std::u16string visual(line.size() + 1, u'\0');
    // A mark keeps to its letter, so that it is drawn over that one and not over its neighbour.
    const int32_t written =
        ubidi_writeReordered(bidi.getAlias(), visual.data(), length + 1,
                             UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS | UBIDI_KEEP_BASE_COMBINING, &status);
    if (U_FAILURE(status)) return line;
    visual.resize(written);
    return visual;
}

} // namespace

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
        visual += Reordered(Joined(logical.substr(start, end - start)), UBIDI_DEFAULT_LTR);
        if (end < logical.size()) visual += u'\n';
        start = end + 1;
    }
    return ToUtf8(visual);
}

std::string JoinedLetters(std::string_view text) {
    return IsLeftToRightOnly(text) ? std::string(text) : ToUtf8(Joined(ToUtf16(text)));
}

std::string LineInDrawingOrder(std::string_view joinedLine, bool readsRightToLeft) {
    if (IsLeftToRightOnly(joinedLine) && !readsRightToLeft) return std::string(joinedLine);
    return ToUtf8(Reordered(ToUtf16(joinedLine), readsRightToLeft ? 1 : 0));
}

bool ReadsRightToLeft(std::string_view text) {
    if (IsLeftToRightOnly(text)) return false;
    const std::u16string units = ToUtf16(text);
    return ubidi_getBaseDirection(units.data(), static_cast<int32_t>(units.size())) == UBIDI_RTL;
}

} // namespace Korvalen::Engine
