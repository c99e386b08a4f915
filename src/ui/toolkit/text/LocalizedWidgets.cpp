/*
 * Adapts elements to the current language as they start up: a label's font, the order of a price
 * badge's lines, the size of tagged words and a picture. The components don't call one another.
 * Three of them work by themselves, from their creation or first-frame hook, while the picture
 * waits for code to pass a language code to `Init`. The font comes from `Localizer` and the
 * language tests from `L10n`.
 */
#include "ui/toolkit/text/LocalizedWidgets.h"

#include "engine/canvas/Canvas.h"
#include "foundation/localization/L10n.h"
#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` isn't
    // replaced again. `from` must not be empty, or the loop would find a match at every place and
    // not end.
    for (size_t place = text.find(from); place != std::string::npos; place = text.find(from, place + to.size()))
        text.replace(place, from.size(), to);
}

} // namespace

DESCRIBE(LocalizationFontFixerComponent, Engine::Component) {
    OwnUnlessSet(type, "Text", &LocalizationFontFixerComponent::Text);
    FIELD(RichText);
}

DESCRIBE(CircleL10nTextController, Engine::Component) {
    REQUIRED(OnlyTextRectTransform);
    REQUIRED(CurrencyTextRectTransform);
    REQUIRED(PerMonthTextRectTransform);
}

DESCRIBE(L10nCustomFontSizeController, Engine::Component) {
    OwnUnlessSet(type, "TextLabel", &L10nCustomFontSizeController::TextLabel);
    FIELD(CustomFontSize);
    type.Shorthand({"CustomFontSize"});
}

DESCRIBE(ImageLocalizerController, Engine::Component) {
    OwnUnlessSet(type, "TargetImage", &ImageLocalizerController::TargetImage);
    FIELD(Images);
}

void LocalizationFontFixerComponent::TryApplyLocalizedFont(const Ref<Engine::Text>& text) {
    // A language without a font of its own gives null, and the label then keeps the font it has.
    // An unset label is skipped, so either of the two fields may stay empty.
    if (Engine::Font* font = Localizer::GetLocalizedFont(); font && text) text->SetFont(font);
}

void LocalizationFontFixerComponent::OnFirstFrame() {
    TryApplyLocalizedFont(Text);
    TryApplyLocalizedFont(RichText);
}

void CircleL10nTextController::OnCreated() {
    constexpr std::array PeriodFirstLanguages = {"zh", "zh-hant", "ja", "ko", "tr"};
    std::array order = {OnlyTextRectTransform, CurrencyTextRectTransform, PerMonthTextRectTransform};
    if (std::ranges::any_of(PeriodFirstLanguages, &L10n::IsLanguage))
        order = {PerMonthTextRectTransform, OnlyTextRectTransform, CurrencyTextRectTransform};
    else if (L10n::IsArabicLanguage())
        order = {CurrencyTextRectTransform, OnlyTextRectTransform, PerMonthTextRectTransform};
    // Going up from 0, each move leaves the lines already placed where they are.
    for (int place = 0; place < std::ssize(order); ++place) order[place]->SetSiblingIndex(place);
    // Each language's order is the one shown, so it is not mirrored on top of that.
    if (Engine::RectTransform* row = OnlyTextRectTransform->ParentRect()) row->SetKeepsLeftToRight(true);
}

void L10nCustomFontSizeController::OnCreated() {
    // Waits for the render event, so that a text written between creation and the first drawing
    // still gets its tags replaced.
    Engine::Canvas::BeforeRender().Add(this, &L10nCustomFontSizeController::ReplaceTags);
}

void L10nCustomFontSizeController::ReplaceTags() {
    std::string text = TextLabel->Content();
    // With a size of 40, "<cSize>Hi</cSize>" becomes "<size=40>Hi</size>".
    ReplaceAll(text, "<cSize>", fmt::format("<size={}>", CustomFontSize));
    ReplaceAll(text, "</cSize>", "</size>");
    TextLabel->SetContent(text);
    Engine::Canvas::BeforeRender().RemoveAll(this);
}

void ImageLocalizerController::Init(std::string_view languageCode) {
    // The map compares whole strings, so the code has to be an exact key: "zh-hant" does not fall
    // back to "zh".
    if (const auto found = Images.find(std::string(languageCode)); found != Images.end())
        TargetImage->SetSprite(found->second);
}

} // namespace Korvalen::Brisklane
