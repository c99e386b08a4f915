#pragma once

#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The cascade offer's button on home: the offer's picture and a short countdown to its end. It opens the offer's road.
class CascadeOfferHomeButtonController : public HomeEntryButton {
public:
    Ref<Engine::Image> ButtonImage;

    void SetButtonImage(Engine::Sprite* image);

protected:
    void OnCreated() override;
    void UpdateCountdown() override { ShowShortCountdown(); }
};

} // namespace Korvalen::Brisklane
