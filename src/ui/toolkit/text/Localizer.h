#pragma once

#include "engine/canvas/text/Text.h"
#include "foundation/localization/BaseLocalizer.h"

namespace Korvalen::Brisklane {

/// The fonts of the languages that need one of their own.
class ExtraFontsConfig : public Engine::Asset {
public:
    struct LocalizedFont {
        std::string LanguageCode;
        Engine::AssetPath FontPath;
    };

    std::vector<LocalizedFont> LocalizedAssets;

    /// The current language's entry, or null.
    const LocalizedFont* GetLocalizedFontConfig() const;
    /// That language's entry, or null.
    const LocalizedFont* FontConfigOf(std::string_view language) const;
};

/// Writes a localised text into a label, in the language's font. One that code sets with `Localize` must be `Dynamic`.
class Localizer : public Enterprise::BaseLocalizer {
public:
    /// The label of its own element unless set.
    Ref<Engine::Text> Text;

    /// Null for a language that uses the default. Once found, it stays for the rest of the run.
    static Engine::Font* GetLocalizedFont();
    /// The font of a language that is not the game's, as the device's before the game has loaded one; null for one
    /// that uses the default.
    static Engine::Font* FontOf(std::string_view language);

    Ref<Engine::Text> GetText() const { return Text ? Text : GetComponent<Engine::Text>(); }
    std::string TextContent() const override { return GetText()->Content(); }
    void SetTextContent(std::string text) override;
    void SetOutsideTextContent(const Engine::OutsideText& text) override;
    void LocalizeFonts();

protected:
    void OnFirstFrame() override;
};

/// Has another key in the Chinese Android store's build.
class CustomLocalizer : public Localizer {
public:
    std::string ChinaAndroidKey;

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
