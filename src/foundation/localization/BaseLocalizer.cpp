/*
 * Turns a key into the text that an element shows. The start on the first frame and the calls from
 * code meet in ShowText, which asks the shared localisation manager for the text and hands it to
 * the subclass through one of two setters. A call from code first stores its key and marks it as
 * coming from code; the mark picks the setter when that key has no text.
 */
#include "foundation/localization/BaseLocalizer.h"

#include "engine/assets/Describe.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LocalizationLogger.h"
#include "foundation/localization/TextFiles.h"
#include "foundation/util/StringUtils.h"

namespace Korvalen::Enterprise {

DESCRIBE(BaseLocalizer, Engine::Component) {
    FIELD(Key);
    FIELD(Dynamic);
    FIELD(AllCaps);
    FIELD(LowerCase);
    FIELD(TitleCase);
    FIELD(AsianBold);
    FIELD(DisableRightToLeft);
    type.Shorthand({"Key"});
    type.Check([](BaseLocalizer& localizer) { TextFiles::CheckKey(localizer.Key); });
}

void BaseLocalizer::LocalizeStatic() {
    if (Dynamic) return;
    // The shown text is kept as the key, so a later call starts from it again and not from the
    // translation that has replaced it.
    if (StringUtils::IsNullOrEmpty(Key)) Key = TextContent();
    ShowText({});
}

void BaseLocalizer::LocalizeWith(std::string_view key, std::span<const Engine::FormatArgument> arguments) {
    LocalizeFromCode(key);
    ShowText(arguments);
}

void BaseLocalizer::LocalizeFilled(std::string_view key, std::span<const LocalizationHelper::TextFill> fills) {
    LocalizeFromCode(key);
    ShowText({}, fills);
}

void BaseLocalizer::LocalizeFromCode(std::string_view key) {
    if (!Dynamic) {
        LocalizationLogger::Log(
            LocalizationLogger::Level::Error, "Localizer",
            fmt::format("The text of '{}' is changed from code, so it needs the Dynamic flag. Without the flag a "
                        "localizer localises its key, or its text content, when it starts.",
                        ObjectName()));
    }
    Key = key;
    _keyFromCode = true;
}

void BaseLocalizer::ShowText(std::span<const Engine::FormatArgument> arguments,
                             std::span<const LocalizationHelper::TextFill> fills) {
    const LocalizationManager& texts = L10n::LocalizationManagerInstance();
    std::string text = texts.GetText(Engine::Culture::Current(), Key, !DisableRightToLeft, arguments, fills);
    // A key that code made of a value from outside may name no text: what stands in for it, nothing, is no text of
    // the game's, whose tags a label would read.
    if (_keyFromCode && !texts.HasText(Key))
        return SetOutsideTextContent(Engine::OutsideText(Engine::WithInvisiblesShown(text)));
    // Only a text that goes to SetTextContent gets the case changes and the bold tags.
    ProcessText(text);
    SetTextContent(std::move(text));
}

void BaseLocalizer::ProcessText(std::string& text) {
    const Engine::Culture& culture = Engine::Culture::Current();
    if (AllCaps) text = Engine::ToUpper(text, culture);
    // TitleCase lowers first as well, so "PLAY NOW" reaches ToTitleCase as "play now".
    if (LowerCase || TitleCase) text = Engine::ToLower(text, culture);
    if (TitleCase) text = Engine::ToTitleCase(text, culture);
    // Comes after the case changes, so that they leave the letters of the tags alone.
    if (AsianBold && L10n::IsEasternLanguage()) text = "<b>" + text + "</b>";
}

} // namespace Korvalen::Enterprise
