#pragma once

namespace Korvalen::Engine {
class RectTransform;
}

namespace Korvalen::Brisklane {

struct FillingTextRepositioningHelper {
    /// Makes room for the filing text in the settings screen's footer, and shows it. Call it once.
    static void RepositionElementsForFilingText(Engine::RectTransform& fillingText,
                                                Engine::RectTransform& footerContainer,
                                                Engine::RectTransform& bottomTextContainer,
                                                Engine::RectTransform& settingsScrollView);
};

} // namespace Korvalen::Brisklane
