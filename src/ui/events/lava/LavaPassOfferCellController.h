#pragma once

#include "ui/shop/OfferCellControllers.h"
#include "ui/shop/ShopCellData.h"

namespace Korvalen::Brisklane {

class Localizer;

/// The pass on offer, and the theme that names it.
struct LavaPassOfferCellData : PackOfferCellData {
    const FloorIsLavaThemeConfig* ThemeConfig = nullptr;
};

/// The shop's cell that sells floor is lava's pass, named after the event's theme.
class LavaPassOfferCellController : public OfferCellController {
public:
    NoAdsLook Look;
    Ref<Localizer> PassName;

    void UpdateCell(const CellData& data) override;

protected:
    void OnCreated() override { Look.Show(NoAdsLook::IsChineseWanted()); }
};

} // namespace Korvalen::Brisklane
