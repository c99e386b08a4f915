/*
 * Finds the font of a language and gives it to labels together with their localised text. A lookup
 * loads the font table, searches it for the language code and loads the font at the path it finds.
 * The current language's font is then kept in a static that all labels share, while `FontOf`
 * searches anew for each call. A localizer's key is settled at creation and its font in the first
 * frame, before the base class takes its turn.
 */
#include "ui/toolkit/text/Localizer.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/TextFiles.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::string_view LocalizedFontsPath = "Fonts/ExtraFontsConfig";

// The static store is asked for by type, so the font gets a type of its own there.
struct LanguageFont {
    Engine::Font* Font = nullptr;
};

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
    // Until the localisation manager is ready there is no language to ask for, and the English
    // entry is looked up.
    return FontConfigOf(L10n::IsLocalizationManagerInitialised() ? L10n::Language() : "en");
}

const ExtraFontsConfig::LocalizedFont* ExtraFontsConfig::FontConfigOf(std::string_view language) const {
    // The code must match exactly, and of two entries with the same code the first wins. The
    // pointer returned leads into `LocalizedAssets`, so it holds only while that list is
    // unchanged.
    const auto found = std::ranges::find(LocalizedAssets, language, &LocalizedFont::LanguageCode);
    return found == LocalizedAssets.end() ? nullptr : &*found;
}

Engine::Font* Localizer::GetLocalizedFont() {
    // A reference, so that the assignment below fills the shared store. A null result is not
    // remembered: the next call searches again.
    Engine::Font*& font = Engine::Static<LanguageFont>().Font;
    if (font) return font;
    const auto* table = Engine::Assets::Load<ExtraFontsConfig>(LocalizedFontsPath);
    if (const auto* entry = table ? table->GetLocalizedFontConfig() : nullptr)
        font = Engine::Assets::Load<Engine::Font>(entry->FontPath.Path);
    return font;
}

void Localizer::SetTextContent(std::string text) {
    GetText()->SetContent(text);
}

void Localizer::SetOutsideTextContent(const Engine::OutsideText& text) {
    GetText()->SetPlainContent(text);
}

Engine::Font* Localizer::FontOf(std::string_view language) {
    const auto* table = Engine::Assets::Load<ExtraFontsConfig>(LocalizedFontsPath);
    const auto* entry = table ? table->FontConfigOf(language) : nullptr;
    return entry ? Engine::Assets::Load<Engine::Font>(entry->FontPath.Path) : nullptr;
}

void Localizer::LocalizeFonts() {
    if (Engine::Font* font = GetLocalizedFont()) GetText()->SetFont(font);
}

void Localizer::OnFirstFrame() {
    LocalizeFonts();
    BaseLocalizer::OnFirstFrame();
}

void CustomLocalizer::OnCreated() {
    // An empty `ChinaAndroidKey` keeps the ordinary `Key` in that store too.
    if (!ChinaAndroidKey.empty() && Publishing::Group() == StoreGroup::ChinaAndroid) Key = ChinaAndroidKey;
}

} // namespace Korvalen::Brisklane
