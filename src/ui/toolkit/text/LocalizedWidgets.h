#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"

#include <map>

namespace Korvalen::Brisklane {

/// Gives labels that no localizer writes the language's font.
class LocalizationFontFixerComponent : public Engine::Component {
public:
    /// The label of its own element unless set.
    Ref<Engine::Text> Text;
    Ref<Engine::Text> RichText;

    static void TryApplyLocalizedFont(const Ref<Engine::Text>& text);

protected:
    void OnFirstFrame() override;
};

/// Puts the three lines of a price badge into the order of the language.
class CircleL10nTextController : public Engine::Component {
public:
    Ref<Engine::RectTransform> OnlyTextRectTransform;
    Ref<Engine::RectTransform> CurrencyTextRectTransform;
    Ref<Engine::RectTransform> PerMonthTextRectTransform;

protected:
    void OnCreated() override;
};

/// Gives the <cSize> tags of a translation their size, once, before the label is first drawn.
class L10nCustomFontSizeController : public Engine::Component {
public:
    Ref<Engine::Text> TextLabel;
    int CustomFontSize = 40;

protected:
    void OnCreated() override;

private:
    void ReplaceTags();
};

/// Shows one picture for each language.
class ImageLocalizerController : public Engine::Component {
public:
    Ref<Engine::Image> TargetImage;
    /// By language code.
    std::map<std::string, Engine::Sprite*> Images;

    /// A language without a picture leaves the image as it is.
    void Init(std::string_view languageCode);
};

} // namespace Korvalen::Brisklane
