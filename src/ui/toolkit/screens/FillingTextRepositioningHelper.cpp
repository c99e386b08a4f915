/*
 * Shifts the settings footer's parts by the height of the filing text, then switches that text on.
 */
#include "ui/toolkit/screens/FillingTextRepositioningHelper.h"

#include "engine/canvas/RectTransform.h"

namespace Korvalen::Brisklane {

void FillingTextRepositioningHelper::RepositionElementsForFilingText(Engine::RectTransform& fillingText,
                                                                     Engine::RectTransform& footerContainer,
                                                                     Engine::RectTransform& bottomTextContainer,
                                                                     Engine::RectTransform& settingsScrollView) {
    // With a height of 40, the footer rises and grows by 40, the bottom text sinks by 40 and the
    // scroll view's lower edge rises by 40. Each call adds the shift to the current values.
    const Vector2 room(0, fillingText.Height());
    footerContainer.SetAnchoredPosition(footerContainer.AnchoredPosition() + room);
    footerContainer.SetSizeDelta(footerContainer.SizeDelta() + room);
    bottomTextContainer.SetAnchoredPosition(bottomTextContainer.AnchoredPosition() - room);
    settingsScrollView.SetOffsetMin(settingsScrollView.OffsetMin() + room);
    fillingText.Owner().SetActive(true);
}

} // namespace Korvalen::Brisklane
