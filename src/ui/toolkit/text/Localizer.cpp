#include "ui/toolkit/text/Localizer.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/TextFiles.h"
#include "platform/native/Publishing.h"

#include <fmt/ranges.h>
#include <regex>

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

/// One paragraph of Arabic without any markup.
bool IsPlainArabic(const std::string& text) {
    static const std::regex richTextTag("<[^>]+>");
    return text.find('\n') == std::string::npos && std::ranges::any_of(Engine::ToUtf32(text), &IsArabicLetter) &&
           !std::regex_search(text, richTextTag);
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
    static const std::regex spacedWord(R"(\s*\S+)");
    std::vector<std::string> lines;
    std::string line;
    Engine::TextLayout layout;
    for (std::cregex_iterator word(rawText.data(), rawText.data() + rawText.size(), spacedWord), end; word != end;
         ++word) {
        const std::string longer(Engine::Trim(line + word->str()));
        layout.Populate(ShapeArabic(longer), settings);
        if (line.empty() || layout.Lines().size() <= 1) {
            line = longer;
        } else {
            lines.push_back(ShapeArabic(line));
            line = Engine::Trim(word->str());
        }
    }
    if (!line.empty()) lines.push_back(ShapeArabic(line));
    return lines;
}

void CustomLocalizer::OnCreated() {
    if (!ChinaAndroidKey.empty() && Publishing::Group() == StoreGroup::ChinaAndroid) Key = ChinaAndroidKey;
}

} // namespace Korvalen::Brisklane
