/*
 * Shows one native ad in one of four cell layouts, or hides the banner when there is none.
 * SetNativeAdBanner picks the cell from the ad's test group and background, switches the other
 * cells off and fills the chosen one. Images that the ad lacks are replaced by defaults or hidden,
 * depending on the image.
 */
#include "ui/run/gameover/NativeAdBannerController.h"

#include "data/common/NativeAdData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Texture.h"

namespace Korvalen::Brisklane {

namespace {

void Write(Engine::Text& label, const Engine::OutsideText& text, int size, Color color) {
    // The text comes from outside the game, as its type says, hence the setter for plain content.
    label.SetPlainContent(text);
    label.SetFontSize(static_cast<float>(size));
    label.SetColor(color);
}

} // namespace

DESCRIBE(NativeAdCell, Engine::Component) {
    REQUIRED(NativeAdIcon);
    REQUIRED(NativeAdLogo);
    // May be missing from a cell; SetCell checks before colouring it.
    FIELD(NativeAdButtonBackground);
    REQUIRED(NativeTitleText);
    REQUIRED(NativeDescriptionText);
    REQUIRED(NativeButtonText);
}

DESCRIBE(NativeAdBannerController, Engine::Component) {
    REQUIRED(NativeAdBannerRect);
    REQUIRED(NativeAdBackground);
    FIELD(DefaultNativeAdBackground);
    FIELD(DefaultNativeAdLogo);
    REQUIRED(DefaultCell);
    REQUIRED(CellB);
    REQUIRED(CellC);
    REQUIRED(CellD);
}

void NativeAdBannerController::SetNativeAdBanner(NativeAdData* data) {
    // Null hides the whole banner and leaves the cells as they were.
    Owner().SetActive(data != nullptr);
    if (!data) return;

    const Ref<NativeAdCell> testCell = TestCellOf(*data);
    // The shared background belongs to the default layout, so it is switched off for a test cell.
    NativeAdBackground->Owner().SetActive(!testCell);
    testCell ? ToggleCells(testCell, *data) : SetDefaultCell(*data);
    // Written back into the caller's data, which is why the pointer is not const.
    data->AlreadyShown = true;
}

// An ad that brings its own background keeps the default layout.
Ref<NativeAdCell> NativeAdBannerController::TestCellOf(const NativeAdData& data) const {
    // Checked before the group: an ad in group B with a background gets the default cell, and
    // without one gets CellB. An unknown group, or a lower-case b, ends in null and so in the
    // default cell too.
    if (!data.BackgroundUrl.empty()) return nullptr;
    if (data.CreativesABTest == "B") return CellB;
    if (data.CreativesABTest == "C") return CellC;
    return data.CreativesABTest == "D" ? CellD : nullptr;
}

void NativeAdBannerController::SetDefaultCell(const NativeAdData& data) {
    // The address decides, not the texture, so BackgroundTexture should be loaded by now if the ad
    // names one. This is also the one layout that sizes the banner from the ad.
    NativeAdBackground->SetTexture(data.BackgroundUrl.empty() ? DefaultNativeAdBackground : data.BackgroundTexture);
    NativeAdBannerRect->SetSize(Vector2(data.Width, data.Height));
    ToggleCells(DefaultCell, data);
}

void NativeAdBannerController::ToggleCells(const Ref<NativeAdCell>& shown, const NativeAdData& data) {
    // One pass turns the chosen cell on and the others off, so no earlier ad's cell stays visible.
    // The cell passed in must not be null, as it is filled right after.
    for (const auto& cell : {DefaultCell, CellB, CellC, CellD}) cell->Owner().SetActive(cell == shown);
    SetCell(*shown, data);
}

void NativeAdBannerController::SetCell(NativeAdCell& cell, const NativeAdData& data) const {
    // An ad without an icon hides it, while a missing logo is replaced by the default below.
    cell.NativeAdIcon->Owner().SetActive(!data.IconUrl.empty());
    cell.NativeAdIcon->SetTexture(data.IconTexture);
    // Sized from the width alone; the ad's data is not asked for an icon height here.
    Engine::RectTransform::Of(cell.NativeAdIcon->Owner())->SetSize(Vector2(static_cast<float>(data.IconWidth)));
    cell.NativeAdLogo->SetTexture(data.LogoUrl.empty() ? DefaultNativeAdLogo : data.LogoTexture);

    Write(*cell.NativeTitleText, data.TitleText, data.TitleTextSize, data.TitleTextColor);
    Write(*cell.NativeDescriptionText, data.DescriptionText, data.DescriptionTextSize, data.DescriptionTextColor);
    Write(*cell.NativeButtonText, data.ButtonText, data.ButtonTextSize, data.ButtonTextColor);
    if (cell.NativeAdButtonBackground) cell.NativeAdButtonBackground->SetColor(data.ButtonBackgroundColor);
}

} // namespace Korvalen::Brisklane
