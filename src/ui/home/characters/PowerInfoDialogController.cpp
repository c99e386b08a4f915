/*
 * Fills the dialog for one power: the currency type selects two text keys and a sprite, which are
 * then put into the name, the description and the picture.
 */
#include "ui/home/characters/PowerInfoDialogController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

DESCRIBE(PowerInfoDialogController, DialogController) {
    REQUIRED(PowerNameText);
    REQUIRED(PowerDescriptionText);
    REQUIRED(PowerImage);
    REQUIRED(MagnetSprite);
    REQUIRED(ShieldSprite);
    REQUIRED(RocketSprite);
    REQUIRED(DoubleSprite);
}

void PowerInfoDialogController::Init(CurrencyType powerType) {
    switch (powerType) {
    case CurrencyType::Magnet: return ShowPower("power.magnet", "power_info.magnet", MagnetSprite);
    // The name and description keys do not always share a word, here shield and helmet, so one
    // cannot be derived from the other.
    case CurrencyType::Helmet: return ShowPower("power.shield", "power_info.helmet", ShieldSprite);
    case CurrencyType::Plane: return ShowPower("power.rocket", "power_info.plane", RocketSprite);
    case CurrencyType::Doubler: return ShowPower("power.double_bars", "power_info.double_bars", DoubleSprite);
    // Any other currency leaves the texts and the picture as they were.
    default: return;
    }
}

void PowerInfoDialogController::ShowPower(std::string_view nameKey, std::string_view descriptionKey,
                                          Engine::Sprite* picture) {
    PowerNameText->Localize(nameKey);
    PowerDescriptionText->Localize(descriptionKey);
    PowerImage->SetSprite(picture);
}

} // namespace Korvalen::Brisklane
