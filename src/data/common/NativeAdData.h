/*
 * Carries what is needed to lay out one native ad, as plain data without any logic.
 */
#pragma once

#include "engine/core/math/Math.h"
#include "engine/core/text/OutsideText.h"

#include <string>

namespace Korvalen::Engine {
class Texture;
}

namespace Korvalen::Brisklane {

/// The pictures and texts of a native ad, its words as the ad wrote them.
struct NativeAdData {
    // The three textures are plain pointers: this struct frees none of them, and copies share
    // them. They are null until set.
    Engine::Texture* BackgroundTexture = nullptr;
    Engine::Texture* IconTexture = nullptr;
    Engine::Texture* LogoTexture = nullptr;
    int IconWidth = 0;
    int Width = 0;
    int Height = 0;
    std::string IconUrl;
    std::string LogoUrl;
    std::string BackgroundUrl;
    Engine::OutsideText ButtonText;
    int ButtonTextSize = 0;
    Color ButtonTextColor;
    Color ButtonBackgroundColor;
    Engine::OutsideText TitleText;
    Color TitleTextColor;
    int TitleTextSize = 0;
    Engine::OutsideText DescriptionText;
    Color DescriptionTextColor;
    int DescriptionTextSize = 0;
    std::string CreativesABTest;
    // Each copy has its own flag, so marking one leaves the others as they were.
    bool AlreadyShown = false;
};

} // namespace Korvalen::Brisklane
