#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/core/text/Unicode.h"
#include "engine/input/Screen.h"
#include "playtest/CanvasGroups.h"
#include "playtest/Extensions.h"
#include "playtest/Reading.h"

#include <fmt/format.h>
#include <unicode/localpointer.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

bool IsRightToLeft(char32_t codepoint) {
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(codepoint));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

/// The letters that one line of a layout draws, from the left, each with the marks drawn on it, without tags.
std::u32string DrawnFromTheLeft(const TextLayout& layout, size_t line) {
    const auto& characters = layout.Characters();
    const int start = layout.Lines()[line].StartCharacter;
    const int end =
        line + 1 < layout.Lines().size() ? layout.Lines()[line + 1].StartCharacter : layout.VisibleCharacterCount();
    // A letter and its marks move together; the letters go by where the pen put them.
    struct Cluster {
        float X;
        size_t Order;
        std::u32string Letters;
    };
    std::vector<Cluster> clusters;
    for (int index = start; index < end; ++index) {
        const CharacterBox& character = characters[index];
        if (character.IsMarkup || character.Codepoint == RightToLeftMark) continue;
        const bool mark = (U_GET_GC_MASK(static_cast<UChar32>(character.Codepoint)) & U_GC_M_MASK) != 0;
        if (mark && !clusters.empty()) {
            clusters.back().Letters += character.Codepoint;
        } else {
            clusters.push_back({character.Pen.x, clusters.size(), std::u32string(1, character.Codepoint)});
        }
    }
    std::ranges::sort(clusters,
                      [](const Cluster& a, const Cluster& b) { return a.X != b.X ? a.X < b.X : a.Order < b.Order; });
    std::u32string drawn;
    for (const Cluster& cluster : clusters) drawn += cluster.Letters;
    return drawn;
}

/// A line as drawn, read as its reader reads it: from the right where its paragraph reads right to left, each run of
/// another direction in its own. Blanks become one space, and none ends it.
std::u32string AsRead(const std::u32string& drawn, bool rightToLeft) {
    const std::u16string units = ToUtf16(ToUtf8(drawn));
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), units.data(), static_cast<int32_t>(units.size()), rightToLeft ? 1 : 0, nullptr,
                  &status);
    std::u16string read(units.size() + 1, u'\0');
    const int32_t written = ubidi_writeReordered(bidi.getAlias(), read.data(), static_cast<int32_t>(read.size()),
                                                 UBIDI_KEEP_BASE_COMBINING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
    if (U_FAILURE(status)) return drawn;
    read.resize(written);
    std::u32string words;
    for (const char32_t letter : ToUtf32(ToUtf8(read))) {
        if (u_isUWhiteSpace(static_cast<UChar32>(letter))) {
            if (!words.empty() && words.back() != ' ') words += ' ';
        } else {
            words += letter;
        }
    }
    while (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

/// The words of a text as read, without the signs between them: a sign where a run of one direction meets one of the
/// other, such as the dashes of "--help" at the start of a line read from the right, stands on either side of its
/// word as a line is read on its own, and a reader takes it with the word.
std::u32string Words(const std::u32string& read) {
    std::u32string words;
    for (const char32_t letter : read) {
        const auto codepoint = static_cast<UChar32>(letter);
        if (u_isalnum(codepoint) || (U_GET_GC_MASK(codepoint) & U_GC_M_MASK) != 0) {
            words += letter;
        } else if (letter == ' ' && !words.empty() && words.back() != ' ') {
            words += ' ';
        }
    }
    while (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

/// Each paragraph of a layout as read, its lines one after the other, and whether any holds right-to-left letters.
/// `directions` gives each paragraph's direction, in order.
std::vector<std::u32string> Paragraphs(const TextLayout& layout, const std::vector<bool>& directions, bool& any) {
    std::vector<std::u32string> paragraphs(1);
    for (size_t line = 0; line < layout.Lines().size(); ++line) {
        std::u32string drawn = DrawnFromTheLeft(layout, line);
        const bool ends = std::erase(drawn, U'\n') > 0;
        any |= std::ranges::any_of(drawn, &IsRightToLeft);
        const size_t paragraph = paragraphs.size() - 1;
        const std::u32string read = Words(AsRead(drawn, paragraph < directions.size() && directions[paragraph]));
        if (!read.empty()) paragraphs.back() += (paragraphs.back().empty() ? U"" : U" ") + read;
        if (ends) paragraphs.emplace_back();
    }
    return paragraphs;
}

} // namespace

std::string Misread(Text& text) {
    const TextLayout& layout = text.CurrentLayout();
    if (layout.Lines().size() < 2 || layout.VisibleCharacterCount() < static_cast<int>(layout.Characters().size()))
        return {};
    // Each paragraph reads right to left where its drawing order is led by the mark that says so.
    std::vector<bool> directions;
    const std::string& shown = text.ShownText();
    for (size_t start = 0; start <= shown.size();) {
        const size_t end = std::min(shown.find('\n', start), shown.size());
        directions.push_back(shown.substr(start, end - start).find("\u200F") != std::string::npos);
        start = end + 1;
    }
    bool any = false;
    const std::vector<std::u32string> wrapped = Paragraphs(layout, directions, any);
    if (!any) return {};
    TextSettings whole = text.Settings();
    whole.Extents = {0, 0};
    whole.BestFit = false;
    whole.Truncate = false;
    whole.FontSize = layout.FontSizeUsed();
    TextLayout unwrapped;
    unwrapped.Populate(shown, whole);
    if (Paragraphs(unwrapped, directions, any) == wrapped) return {};
    std::string lines;
    size_t paragraph = 0;
    for (size_t line = 0; line < layout.Lines().size(); ++line) {
        std::u32string drawn = DrawnFromTheLeft(layout, line);
        const bool ends = std::erase(drawn, U'\n') > 0;
        const bool rightToLeft = paragraph < directions.size() && directions[paragraph];
        lines += (line > 0 ? " / " : "") + ToUtf8(PlainLetters(AsRead(drawn, rightToLeft)));
        paragraph += ends;
    }
    return lines;
}

namespace {

/// How many words a line holds as read, as the eye counts them: syllables that a no-break space joins, as Vietnamese
/// writes a word, stand apart on the line, and a sign that stands apart from its word, as French writes "maintenant !"
/// or "« prêt »", is no word: a word holds a letter or a figure.
int WordsOn(const std::string& line) {
    int words = 0;
    bool spelt = false;
    for (const char32_t letter : ToUtf32(line + " ")) {
        const auto code = static_cast<UChar32>(letter);
        if (u_isUWhiteSpace(code)) {
            words += spelt;
            spelt = false;
        } else {
            spelt = spelt || u_isalnum(code);
        }
    }
    return words;
}

} // namespace

std::string LeftAlone(Text& text) {
    const TextLayout& layout = text.CurrentLayout();
    const auto& lines = layout.Lines();
    const auto& characters = layout.Characters();
    const auto& order = layout.ReadingOrder();
    const int shown = std::min<int>(layout.VisibleCharacterCount(), static_cast<int>(characters.size()));
    std::string found;
    // The lines of each paragraph as read, up to the one that a hard break ends or the last one shown, and whether a
    // line starts where a blank ends the one above: a line that breaks inside a run of letters, as Japanese does,
    // leaves no word alone.
    std::vector<std::pair<std::string, bool>> paragraph;
    const auto endParagraph = [&] {
        const size_t count = paragraph.size();
        if (count >= 2 && paragraph[count - 1].second && WordsOn(paragraph[count - 1].first) == 1 &&
            WordsOn(paragraph[count - 2].first) > 1)
            found += fmt::format("{}\"{}\" alone under \"{}\"", found.empty() ? "" : ", ", paragraph[count - 1].first,
                                 paragraph[count - 2].first);
        paragraph.clear();
    };
    for (size_t line = 0; line < lines.size(); ++line) {
        const int start = lines[line].StartCharacter;
        if (start >= shown) break;
        const int end = line + 1 < lines.size() ? std::min(lines[line + 1].StartCharacter, shown) : shown;
        const bool afterBlank =
            start > 0 && u_isUWhiteSpace(static_cast<UChar32>(characters[order[start - 1]].Codepoint));
        if (std::string read = layout.LineAsRead(line); !read.empty())
            paragraph.emplace_back(std::move(read), afterBlank);
        // A line of right-to-left text is drawn from its left, where its hard break may stand.
        if (std::any_of(characters.begin() + start, characters.begin() + end,
                        [](const CharacterBox& character) { return character.Codepoint == '\n'; }))
            endParagraph();
    }
    endParagraph();
    return found;
}

namespace {

/// "texts.misread": the labels drawn on the screen whose lines of right-to-left text, each read as its reader reads a
/// line, do not read from the top as their text does on one line, as "PATH: LINES; ...", or "none". A paragraph in
/// Arabic whose first words stand on its last line reads so.
Reading ReadMisread(std::string_view) {
    std::string found;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot()) continue;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->ShownText().empty() || text->Color().a <= 0) continue;
            const RectTransform& element = text->RectTransform();
            const Rect area = element.ToScreenRect(element.LocalRect(), canvas->EventCamera());
            if (area.width < 1 || area.height < 1 || !area.Overlaps(screen) || GroupAlpha(element) <= 0.01f) continue;
            if (const std::string lines = Misread(*text); !lines.empty())
                found += fmt::format("{}{}: {}", found.empty() ? "" : "; ", element.Path(), lines);
        }
    }
    return found.empty() ? "none" : found;
}

const Value Misreadings("texts.misread", &ReadMisread);

} // namespace
} // namespace Korvalen::Playtest
