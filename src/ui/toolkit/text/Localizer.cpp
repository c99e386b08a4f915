#include "ui/toolkit/text/Localizer.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/TextFiles.h"
#include "platform/native/Publishing.h"

#include <fmt/ranges.h>

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view LocalizedFontsPath = "Fonts/ExtraFontsConfig";

struct LanguageFont {
    Engine::Font* Font = nullptr;
};

bool IsArabicLetter(char32_t letter) {
    constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0x0600, 0x06ff}, {0x0750, 0x077f}, {0xfb50, 0xfc3f}, {0xfe70, 0xfefc}};
    return std::ranges::any_of(Ranges,
                               [letter](auto range) { return letter >= range.first && letter <= range.second; });
}

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

/// Whether a "<" is closed by a ">" with something between them. Walked in one pass, since a name or a document
/// from the server may make the text as long as it likes.
bool HasRichTextTag(std::string_view text) {
    size_t opening = std::string_view::npos;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '>') {
            if (opening != std::string_view::npos && index > opening + 1) return true;
            opening = std::string_view::npos;
        } else if (text[index] == '<' && opening == std::string_view::npos) {
            opening = index;
        }
    }
    return false;
}

/// One paragraph of Arabic without any markup.
bool IsPlainArabic(const std::string& text) {
    return text.find('\n') == std::string::npos && std::ranges::any_of(Engine::ToUtf32(text), &IsArabicLetter) &&
           !HasRichTextTag(text);
}

/// Each word with the white space before it; white space after the last word is left out.
std::vector<std::string_view> SpacedWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = 0; start < text.size();) {
        const size_t word = text.find_first_not_of(WhiteSpace, start);
        if (word == std::string_view::npos) break;
        const size_t end = std::min(text.find_first_of(WhiteSpace, word), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::vector<std::string> LinesOf(std::string_view text, const Engine::TextLayout& layout) {
    std::vector<std::string> pieces;
    const auto& lines = layout.Lines();
    for (size_t index = 0; index < lines.size(); ++index) {
        const size_t end = index + 1 < lines.size() ? lines[index + 1].StartByte : text.size();
        const std::string_view piece = Engine::Trim(text.substr(0, end).substr(lines[index].StartByte));
        if (!piece.empty()) pieces.emplace_back(piece);
    }
    return pieces;
}

} // namespace

DESCRIBE(ExtraFontsConfig::LocalizedFont) {
    REQUIRED(LanguageCode);
    REQUIRED(FontPath);
    type.Shorthand({"LanguageCode", "FontPath"});
}

DESCRIBE(ExtraFontsConfig, Engine::Asset) {
    FIELD(LocalizedAssets);
}

DESCRIBE(Localizer, Enterprise::BaseLocalizer) {
    FIELD(Text);
}

DESCRIBE(CustomLocalizer, Localizer) {
    FIELD(ChinaAndroidKey);
    type.Check([](CustomLocalizer& localizer) { TextFiles::CheckKey(localizer.ChinaAndroidKey); });
}

const ExtraFontsConfig::LocalizedFont* ExtraFontsConfig::GetLocalizedFontConfig() const {
    const std::string language = L10n::IsLocalizationManagerInitialised() ? L10n::Language() : "en";
    const auto found = std::ranges::find(LocalizedAssets, language, &LocalizedFont::LanguageCode);
    return found == LocalizedAssets.end() ? nullptr : &*found;
}

Engine::Font* Localizer::GetLocalizedFont() {
    Engine::Font*& font = Engine::Static<LanguageFont>().Font;
    if (font) return font;
    const auto* table = Engine::Assets::Load<ExtraFontsConfig>(LocalizedFontsPath);
    if (const auto* entry = table ? table->GetLocalizedFontConfig() : nullptr)
        font = Engine::Assets::Load<Engine::Font>(entry->FontPath.Path);
    return font;
}

void Localizer::SetTextContent(std::string text) {
    GetText()->SetContent(FixWrappedArabicText(std::move(text)));
}

void Localizer::LocalizeWith(std::string_view key, std::span<const Engine::FormatArgument> arguments) {
    _lastLocalizationArgs.assign(arguments.begin(), arguments.end());
    BaseLocalizer::LocalizeWith(key, arguments);
}

void Localizer::LocalizeFonts() {
    if (Engine::Font* font = GetLocalizedFont()) GetText()->SetFont(font);
}

std::string Localizer::ShapeArabic(std::string_view rawText) const {
    return LocalizationHelper::FixArabic(rawText, ShouldSwitchSpecialBrackets());
}

void Localizer::OnFirstFrame() {
    LocalizeFonts();
    BaseLocalizer::OnFirstFrame();
}

bool Localizer::ShouldSwitchSpecialBrackets() const {
    if (!L10n::IsLocalizationManagerInitialised()) return false;
    const LocalizationManager& manager = L10n::LocalizationManagerInstance();
    return manager.SwitchSpecialBracketsInArabic ||
           (!Key.empty() && std::ranges::count(manager.KeysWithRawBrackets, Key) > 0);
}

/// Shaped Arabic is in drawing order, so the label's own wrapping would put its last line on top.
std::string Localizer::FixWrappedArabicText(std::string text) const {
    if (DisableRightToLeft || !L10n::IsLocalizationManagerInitialised() || !L10n::IsArabicLanguage() ||
        !IsPlainArabic(text))
        return text;
    Engine::TextSettings settings = GetText()->Settings();
    if (!settings.Wrap || settings.Extents.x <= 0 || settings.Extents.y <= 0) return text;

    Engine::TextLayout layout;
    layout.Populate(text, settings);
    const std::vector<std::string> pieces = LinesOf(text, layout);
    if (pieces.size() <= 1) return text;

    settings.FontSize = layout.FontSizeUsed();
    settings.BestFit = false;
    settings.Truncate = false;
    std::vector<std::string> lines = BreakIntoShapedLines(RawArabicText(), settings);
    if (lines.size() <= 1) lines.assign(pieces.rbegin(), pieces.rend());
    return fmt::format("{}", fmt::join(lines, "\n"));
}

/// The translation in reading order; empty when there is none to go by.
std::string Localizer::RawArabicText() const {
    if (Key.empty()) return {};
    try {
        std::string raw =
            L10n::LocalizationManagerInstance().GetText(Engine::Culture::Current(), Key, false, _lastLocalizationArgs);
        return IsPlainArabic(raw) ? raw : std::string();
    } catch (const Engine::Error&) {
        return {};
    }
}

std::vector<std::string> Localizer::BreakIntoShapedLines(std::string_view rawText,
                                                         const Engine::TextSettings& settings) const {
    std::vector<std::string> lines;
    std::string line;
    Engine::TextLayout layout;
    for (const std::string_view word : SpacedWords(rawText)) {
        const std::string longer(Engine::Trim(line + std::string(word)));
        layout.Populate(ShapeArabic(longer), settings);
        if (line.empty() || layout.Lines().size() <= 1) {
            line = longer;
        } else {
            lines.push_back(ShapeArabic(line));
            line = Engine::Trim(word);
        }
    }
    if (!line.empty()) lines.push_back(ShapeArabic(line));
    return lines;
}

void CustomLocalizer::OnCreated() {
    if (!ChinaAndroidKey.empty() && Publishing::Group() == StoreGroup::ChinaAndroid) Key = ChinaAndroidKey;
}

} // namespace Korvalen::Brisklane
