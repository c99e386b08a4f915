/*
 * Puts one character on a poster and, for an offer, chooses the buttons beneath it. SetupUi fills
 * the picture and the styled name from the character's id, and OnDestroyed disposes of the picture
 * it fetched. SetOffer writes the price and then leaves the visible buttons to SetActiveButtons.
 */
#include "ui/home/characters/CharacterPosterUiController.h"

#include "data/common/CachedSprite.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/text/Text.h"
#include "meta/collection/CharacterManager.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

DESCRIBE(CharacterPosterUiController, DynamicStateControllerUiBehaviour) {
    REQUIRED(BackgroundImage);
    REQUIRED(CharacterName);
    REQUIRED(CharacterNameOutline);
}

DESCRIBE(TryCharacterUiController, CharacterPosterUiController) {}

DESCRIBE(PurchaseCharacterUiController, CharacterPosterUiController) {
    REQUIRED(PriceText);
    REQUIRED(PriceText2);
    REQUIRED(BuyButton);
    REQUIRED(BuyButton2);
    REQUIRED(WatchAdButton);
    REQUIRED(TryButton);
}

void CharacterPosterUiController::SetupUi(const std::string& characterId, const CharacterManager& characters) {
    _backgroundSprite = CharacterManager::GetBackgroundSpriteForCharacter(characterId);
    // The background may be missing; the character's local sprite then stands in, and there is
    // nothing to dispose of later.
    BackgroundImage->SetSprite(_backgroundSprite ? _backgroundSprite->Sprite()
                                                 : CharacterManager::GetLocalCharacterSprite(characterId));
    CharacterName->Localize("customization." + characterId);
    CharacterName->GetText()->SetColor(characters.GetCharacterNameTextColor(characterId));
    CharacterNameOutline->SetEffectColor(characters.GetCharacterNameOutline(characterId));
    // The single thickness serves for both axes of the outline.
    CharacterNameOutline->SetEffectDistance(Vector2(characters.GetCharacterNameOutlineThickness(characterId)));
}

void CharacterPosterUiController::OnDestroyed() {
    DynamicStateControllerUiBehaviour::OnDestroyed();
    // Empty if SetupUi was not called or found no background.
    if (_backgroundSprite) _backgroundSprite->Dispose();
}

// Both price texts are filled whichever button wins, so neither can show an old price. Rent alone
// is tested first: if both flags are set, just the video button appears.
void PurchaseCharacterUiController::SetOffer(const Engine::OutsideText& price, bool forRent, bool forRentAndBuy) {
    SetContentCutToFit(*PriceText, price);
    SetContentCutToFit(*PriceText2, price);
    if (forRent)
        SetActiveButtons(WatchAdButton);
    else if (forRentAndBuy)
        SetActiveButtons(WatchAdButton, BuyButton);
    else
        SetActiveButtons(BuyButton2);
}

void PurchaseCharacterUiController::SetActiveButtons(const Ref<Engine::SceneObject>& first,
                                                     const Ref<Engine::SceneObject>& second) {
    // Goes through all four buttons, so whatever an earlier offer or SwapToTryButton left on is
    // turned off.
    for (const auto& button : {BuyButton, BuyButton2, WatchAdButton, TryButton})
        button->SetActive(button == first || button == second);
}

} // namespace Korvalen::Brisklane
