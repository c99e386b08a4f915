#include "foundation/localization/LocalizationHelper.h"

#include "engine/canvas/text/DrawingOrder.h"
#include "engine/core/Error.h"
#include "foundation/localization/LanguageCodes.h"
#include "foundation/util/StringUtils.h"

#include <map>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>

namespace Korvalen::Enterprise::LocalizationHelper {
namespace {

constexpr float MinProbeWidth = 0.01f;
constexpr std::pair<std::string_view, std::string_view> ProbeTexts[] = {
    {"zh", "特价"}, {"zh-hant", "特价"}, {"ko", "침실"}, {"ja", "ッシ"}};

/// Stands in for a tag while the line is reordered; it takes the direction of the text around it.
constexpr char16_t TagMark = u'\uFFFC';
constexpr char16_t Shadda = u'\u0651';

void ThrowOnFailure(UErrorCode status) {
    if (U_FAILURE(status)) throw Engine::FormatError("Arabic text could not be shaped: {}", u_errorName(status));
}

/// A vowel or other mark over or under the letter before it.
bool IsMark(char16_t unit) {
    return u_charType(unit) == U_NON_SPACING_MARK;
}

// The marks stay: the texts hold one only where a word needs it to read right, as "ابنِ" (build) does beside "ابن"
// (son). The shaper joins the letters across them.
std::u16string JoinLetters(const std::u16string& text) {
    const auto length = static_cast<int32_t>(text.size());
    std::u16string shaped(text.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    shaped.resize(u_shapeArabic(text.data(), length, shaped.data(), length + 1, U_SHAPE_LETTERS_SHAPE, &status));
    ThrowOnFailure(status);
    std::ranges::transform(shaped, shaped.begin(), &Engine::PlainMark);
    return shaped;
}

/// A letter and its marks, with the mark that doubles the letter first, so that a vowel is drawn on top of it.
std::u16string WithShaddaFirst(std::u16string letter) {
    if (const size_t at = letter.find(Shadda, 1); at != letter.npos) letter.erase(at, 1).insert(1, 1, Shadda);
    return letter;
}

/// One line on its way from reading order to drawing order.
class VisualLine {
public:
    VisualLine(std::u16string_view logical, bool keepTags) {
        for (size_t at = 0; at < logical.size(); ++at) {
            const size_t end = keepTags ? EndOfTag(logical, at) : logical.npos;
            if (end == logical.npos) {
                _text += logical[at];
            } else {
                AddTag(logical.substr(at, end - at + 1));
                at = end;
            }
        }
    }

    std::u16string Reordered() const {
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUBiDiPointer bidi(ubidi_open());
        ubidi_setPara(bidi.getAlias(), _text.data(), static_cast<int32_t>(_text.size()), UBIDI_DEFAULT_LTR, nullptr,
                      &status);
        const int32_t runs = ubidi_countRuns(bidi.getAlias(), &status);
        ThrowOnFailure(status);

        std::u16string visual;
        if (ubidi_getParaLevel(bidi.getAlias()) & 1) visual += static_cast<char16_t>(Engine::RightToLeftMark);
        for (int32_t run = 0; run < runs; ++run) {
            int32_t start = 0;
            int32_t length = 0;
            const bool isReversed = ubidi_getVisualRun(bidi.getAlias(), run, &start, &length) == UBIDI_RTL;
            visual += isReversed ? Reversed(start, start + length) : Forward(start, start + length);
        }
        return visual;
    }

private:
    static size_t EndOfTag(std::u16string_view text, size_t at) {
        return text[at] == u'<' ? text.find(u'>', at) : text[at] == u'{' ? text.find(u'}', at) : text.npos;
    }

    void AddTag(std::u16string_view tag) {
        const auto position = static_cast<int32_t>(_text.size());
        _text += TagMark;
        _tags[position] = _reversedTags[position] = tag;

        // Read backwards, a closing tag must open and its opening tag must close.
        if (tag.starts_with(u"</") && !_openTags.empty()) {
            std::swap(_reversedTags[position], _reversedTags[_openTags.back()]);
            _openTags.pop_back();
        } else if (tag.starts_with(u'<')) {
            _openTags.push_back(position);
        }
    }

    std::u16string Forward(int32_t start, int32_t end) const {
        std::u16string run;
        for (int32_t at = start; at < end; ++at) run += _tags.contains(at) ? _tags.at(at) : _text.substr(at, 1);
        return run;
    }

    std::u16string Reversed(int32_t start, int32_t end) const {
        std::u16string run;
        for (int32_t at = end - 1; at >= start; --at) {
            // A letter's marks follow it in drawing order too, so that they are drawn on it.
            if (IsMark(_text[at])) {
                int32_t letter = at;
                while (letter > start && IsMark(_text[letter])) --letter;
                run += WithShaddaFirst(_text.substr(letter, at - letter + 1));
                at = letter;
            } else if (_reversedTags.contains(at)) {
                run += _reversedTags.at(at);
            } else if (U16_IS_TRAIL(_text[at]) && at > start) {
                run += _text.substr(--at, 2);
            } else {
                run += static_cast<char16_t>(u_charMirror(_text[at]));
            }
        }
        return run;
    }

    std::u16string _text;
    std::map<int32_t, std::u16string> _tags;
    std::map<int32_t, std::u16string> _reversedTags;
    std::vector<int32_t> _openTags;
};

} // namespace

namespace {

void Fill(std::string& text, const TextFill& fill) {
    if (fill.Placeholder.empty()) return;
    for (size_t at = text.find(fill.Placeholder); at != std::string::npos;
         at = text.find(fill.Placeholder, at + fill.Value.size()))
        text.replace(at, fill.Placeholder.size(), fill.Value);
}

} // namespace

std::string FormatText(const Engine::Culture& culture, std::string_view text, std::string_view langCode,
                       bool rightToLeftEnabled, bool switchSpecialBrackets,
                       std::span<const Engine::FormatArgument> arguments, std::span<const TextFill> fills) {
    std::string formatted = arguments.empty() ? std::string(text) : Engine::FormatList(culture, text, arguments);
    for (const TextFill& fill : fills) Fill(formatted, fill);
    return rightToLeftEnabled && langCode == "ar" ? FixArabic(formatted, switchSpecialBrackets) : formatted;
}

std::string FixArabic(std::string_view text, bool switchSpecialBrackets) {
    std::vector<std::string> lines = StringUtils::Split(text, "\n");
    for (std::string& line : lines) {
        line = Engine::ToUtf8(VisualLine(JoinLetters(Engine::ToUtf16(line)), !switchSpecialBrackets).Reordered());
    }
    return StringUtils::CollectionToDelimitedString(lines, "\n");
}

bool TryLanguageRendering(std::string_view langCode, const TextMeasure& measure) {
    for (const auto& [code, probe] : ProbeTexts) {
        if (code == langCode) return measure(probe) >= MinProbeWidth;
    }
    return true;
}

std::string CheckLanguageRendering(std::string_view langCode, const TextMeasure& measure) {
    return std::string(TryLanguageRendering(langCode, measure) ? langCode : LanguageCodes::Default);
}

} // namespace Korvalen::Enterprise::LocalizationHelper
