#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
class RawImage;
class RectTransform;
class Text;
class Texture;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

struct NativeAdData;

/// One layout of a native ad.
class NativeAdCell : public Engine::Component {
public:
    Ref<Engine::RawImage> NativeAdIcon;
    Ref<Engine::RawImage> NativeAdLogo;
    /// Optional.
    Ref<Engine::Image> NativeAdButtonBackground;
    Ref<Engine::Text> NativeTitleText;
    Ref<Engine::Text> NativeDescriptionText;
    Ref<Engine::Text> NativeButtonText;
};

/// A slot for a native ad, in whichever of four layouts the ad's test group asks for.
class NativeAdBannerController : public Engine::Component {
public:
    Ref<Engine::RectTransform> NativeAdBannerRect;
    Ref<Engine::RawImage> NativeAdBackground;
    Engine::Texture* DefaultNativeAdBackground = nullptr;
    Engine::Texture* DefaultNativeAdLogo = nullptr;
    Ref<NativeAdCell> DefaultCell, CellB, CellC, CellD;

    /// None hides the slot.
    void SetNativeAdBanner(NativeAdData* data);

private:
    Ref<NativeAdCell> TestCellOf(const NativeAdData& data) const;
    void SetDefaultCell(const NativeAdData& data);
    void ToggleCells(const Ref<NativeAdCell>& shown, const NativeAdData& data);
    void SetCell(NativeAdCell& cell, const NativeAdData& data) const;
};

} // namespace Korvalen::Brisklane
