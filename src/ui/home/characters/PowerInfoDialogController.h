/*
 * Declares a dialog that shows the name, description and picture of the power whose currency type
 * is passed to Init.
 */
#pragma once

#include "data/common/CurrencyType.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class Localizer;

/// Explains one of a character's four powers.
class PowerInfoDialogController : public DialogController {
public:
    Ref<Localizer> PowerNameText, PowerDescriptionText;
    Ref<Engine::Image> PowerImage;
    // Plain pointers that this class does not release. Init picks the one that fits the power.
    Engine::Sprite* MagnetSprite = nullptr;
    Engine::Sprite* ShieldSprite = nullptr;
    Engine::Sprite* RocketSprite = nullptr;
    Engine::Sprite* DoubleSprite = nullptr;

    void Init(CurrencyType powerType);

private:
    void ShowPower(std::string_view nameKey, std::string_view descriptionKey, Engine::Sprite* picture);
};

} // namespace Korvalen::Brisklane
