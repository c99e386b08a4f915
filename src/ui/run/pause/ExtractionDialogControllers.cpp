/*
 * Wires up three dialogs of the extraction mode: the pause, the choice at an extraction point and
 * the rules. The buttons only report a DialogAction, and what follows from it is decided outside
 * these classes. Sprites and rule texts are not chosen on creation: they come in through
 * SetCharacterPartSprite and Setup, which have to be called for the dialog to show the right
 * content.
 */
#include "ui/run/pause/ExtractionDialogControllers.h"

#include "engine/canvas/graphics/Image.h"
#include "modes/extraction/ExtractionModeRewardDisplayPortalController.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

DESCRIBE(ExtractionPauseDialogController, DialogController) {
    REQUIRED(ContinueButton);
    REQUIRED(GiveUpButton);
    REQUIRED(CloseButton);
    REQUIRED(BgButton);
    REQUIRED(RewardDisplayPortal);
    REQUIRED(IntroSequence);
}

DESCRIBE(ExtractionModeExtractingConfirmDialogController, DialogController) {
    REQUIRED(RewardDisplayPortalController);
    FIELD(CharacterPartType0Images);
    FIELD(CharacterPartType1Images);
    REQUIRED(CollectButton);
    REQUIRED(ContinueButton);
}

DESCRIBE(ExtractionRulesDialogController, DialogController) {
    REQUIRED(RiskDescriptionLocalizer);
    REQUIRED(ExtractionDescriptionLocalizer);
}

void ExtractionPauseDialogController::OnCreated() {
    DialogController::OnCreated();
    // Confirm means giving up here; the other three buttons share Close, so they cannot be told
    // apart by their action.
    GiveUpButton->RegisterClick(DialogAction::Confirm);
    for (const auto& button : {ContinueButton, CloseButton, BgButton}) button->RegisterClick(DialogAction::Close);
}

void ExtractionPauseDialogController::PlayIntroTween() {
    IntroSequence->Play();
}

void ExtractionModeExtractingConfirmDialogController::OnCreated() {
    // Each answer has an action of its own, unlike in the pause.
    CollectButton->RegisterClick(DialogAction::Claim);
    ContinueButton->RegisterClick(DialogAction::Continue);
}

void ExtractionModeExtractingConfirmDialogController::SetCharacterPartSprite(Engine::Sprite* type0,
                                                                             Engine::Sprite* type1) {
    // The portal takes both sprites, and the dialog's own images repeat them. An empty image list
    // is simply skipped.
    RewardDisplayPortalController->SetCharacterPartSprite(type0, type1);
    for (const auto& image : CharacterPartType0Images) image->SetSprite(type0);
    for (const auto& image : CharacterPartType1Images) image->SetSprite(type1);
}

void ExtractionRulesDialogController::Setup(bool hardcore) {
    // The mode ends both keys, so each mode needs two texts. Setup(false) looks up
    // extraction.rules.risk.description.hybrid and extraction.rules.extraction.description.hybrid.
    const std::string mode = hardcore ? "hardcore" : "hybrid";
    RiskDescriptionLocalizer->Localize("extraction.rules.risk.description." + mode);
    ExtractionDescriptionLocalizer->Localize("extraction.rules.extraction.description." + mode);
}

} // namespace Korvalen::Brisklane
