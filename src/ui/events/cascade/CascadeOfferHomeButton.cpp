/*
 * Ties the home button to the cascade offer's action once the base class has set itself up, and
 * lets its owner replace the picture it shows.
 */
#include "ui/events/cascade/CascadeOfferHomeButton.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"

namespace Korvalen::Brisklane {

DESCRIBE(CascadeOfferHomeButtonController, HomeEntryButton) {
    REQUIRED(ButtonImage);
}

void CascadeOfferHomeButtonController::OnCreated() {
    HomeEntryButton::OnCreated();
    SetGameAction(GameAction::OpenCascadeOffer);
}

void CascadeOfferHomeButtonController::SetButtonImage(Engine::Sprite* image) {
    ButtonImage->SetSprite(image);
}

} // namespace Korvalen::Brisklane
