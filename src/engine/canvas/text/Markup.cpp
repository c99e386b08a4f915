/*
 * Turns UTF-8 text into one character per code point and writes on each the style that the tags
 * before it have left open. The text is walked by byte offset, and what stands between a `<` and
 * the next `>` is offered to the style stack, which either takes it and changes its state or
 * refuses it and leaves it as text. Characters of an accepted tag stay in the list, flagged as
 * markup, so that the list still covers every byte of the text in order.
 */
#include "engine/canvas/text/Markup.h"

#include "engine/canvas/text/DrawingOrder.h"

#include <unicode/utf8.h>

#include <charconv>
#include <optional>
#include <string>

namespace Korvalen::Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#ff0000"},    {"green", "#008000"},
    {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"brown", "#a52a2a"},
};

// Names match in lower case only. A matched name becomes its code, which equals no later name, so
// the rest of the loop leaves it alone.
std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, code] : NamedColors) {
        text = text == name ? code : text;
    }
    return Color::Parse(text);
}

// Reads the leading number and ignores what follows it, so "20px" gives 20. Where nothing can be
// read `value` stays 0 and is refused, as are infinity and NaN by the comparisons.
std::optional<float> ReadPositive(std::string_view text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value > 0 && value < 10000 ? std::optional(value) : std::nullopt;
}

/// The value of `name=value` in a tag, without quotes; empty when absent.
std::string_view ValueOf(std::string_view tag, std::string_view nameAndEquals) {
    const size_t start = tag.find(nameAndEquals);
    if (start == std::string_view::npos) {
        return {};
    }
    tag.remove_prefix(start + nameAndEquals.size());
    if (tag.starts_with('"') || tag.starts_with('\'')) {
        tag.remove_prefix(1);
    }
    return tag.substr(0, tag.find_first_of(" \"'/"));
}

/// The tags that are open at a point of the text.
class StyleStack {
public:
    // A bold or italic label starts its count at 1, as if a tag were open already, so `</b>` in a
    // bold label turns bold off.
    explicit StyleStack(const TextSettings& settings)
        : _fontSize(settings.FontSize),
          _bold(settings.Style == FontStyle::Bold || settings.Style == FontStyle::BoldAndItalic),
          _italic(settings.Style == FontStyle::Italic || settings.Style == FontStyle::BoldAndItalic) {}

    /// `tag` is what stands between the angle brackets. False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Counted rather than switched, so that nested tags close one at a time: in
            // `<b><b>x</b>y` the "y" is still bold.
            _bold += tag == "b" ? 1 : -1;
        } else if (tag == "i" || tag == "/i") {
            _italic += tag == "i" ? 1 : -1;
        } else if (tag.starts_with("size=")) {
            // A size that cannot be read pushes nothing and refuses the tag, which then shows as
            // text.
            return Push(_sizes, ReadPositive(ValueOf(tag, "size=")));
        } else if (tag.starts_with("color=")) {
            return Push(_colors, ReadColor(ValueOf(tag, "color=")));
        } else if (tag == "/size") {
            return Pop(_sizes);
        } else if (tag == "/color") {
            return Pop(_colors);
        } else {
            // A picture changes no style; `ReadMarkup` takes its width from the tag itself.
            return tag.starts_with("quad ");
        }
        return true;
    }

    void Style(CharacterBox& character) const {
        character.Bold = _bold > 0;
        character.Italic = _italic > 0;
        // Kept as a ratio, since the layout may try several sizes: `size=30` in a label of 20
        // gives 1.5, which at a fitted size of 10 is drawn at 15.
        character.RelativeSize = _sizes.empty() || _fontSize <= 0 ? 1 : _sizes.back() / _fontSize;
        character.HasColor = !_colors.empty();
        if (character.HasColor) {
            character.Color = _colors.back();
        }
    }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    // False for a closing tag with nothing open, which therefore stays as text.
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    float _fontSize;
    int _bold;
    int _italic;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

// Moves `offset` past at least one byte, even where the bytes are malformed and give U+FFFD, so
// the walk ends.
char32_t NextCodepoint(std::string_view text, int& offset) {
    UChar32 codepoint = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), offset, static_cast<int>(text.size()), codepoint);
    return static_cast<char32_t>(codepoint);
}

std::string_view TagAt(std::string_view text, int offset) {
    const size_t close = text[offset] == '<' ? text.find('>', offset) : std::string_view::npos;
    return close == std::string_view::npos ? std::string_view() : text.substr(offset + 1, close - offset - 1);
}

} // namespace

void ReadMarkup(std::string_view text, const TextSettings& settings, std::vector<CharacterBox>& characters) {
    characters.clear();
    StyleStack styles(settings);
    int tagEnd = 0;
    for (int offset = 0; offset < static_cast<int>(text.size());) {
        CharacterBox& character = characters.emplace_back();
        // Within an accepted tag a further `<` opens nothing.
        const std::string_view tag = settings.RichText && offset >= tagEnd ? TagAt(text, offset) : "";
        if (!tag.empty() && styles.Apply(tag)) {
            // The 2 counts the brackets: `<b>` at offset 0 ends at 3.
            tagEnd = offset + static_cast<int>(tag.size()) + 2;
            if (tag.starts_with("quad ")) {
                // Set on the `<` alone, so the other characters of the tag take no width.
                character.QuadAspect = ReadPositive(ValueOf(tag, " width=")).value_or(1);
            }
        }
        // The offset and the markup flag must be set before `NextCodepoint` moves `offset` on.
        character.ByteOffset = offset;
        character.IsMarkup = offset < tagEnd;
        character.Codepoint = NextCodepoint(text, offset);
        // The mark that says which way a line in drawing order reads steers the layout, and is no letter.
        character.IsMarkup |= character.Codepoint == RightToLeftMark;
        styles.Style(character);
    }
}

} // namespace Korvalen::Engine
