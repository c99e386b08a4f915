/*
 * Declares three dialogs of the extraction mode, which report the player's answer or show content
 * given to them, and do not act on the answer themselves.
 */
#pragma once

#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class DialogActionButton;
class ExtractionModeRewardDisplayPortalController;
class Localizer;

// The pause of an extraction run: giving up reports Confirm, the other three buttons report Close.
class ExtractionPauseDialogController : public DialogController {
public:
    Ref<DialogActionButton> ContinueButton;
    Ref<DialogActionButton> GiveUpButton;
    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> BgButton;
    Ref<ExtractionModeRewardDisplayPortalController> RewardDisplayPortal;
    Ref<TweenSequencer> IntroSequence;

    void PlayIntroTween();

protected:
    void OnCreated() override;
};

/// At an extraction point: leave with the loot, or run on.
class ExtractionModeExtractingConfirmDialogController : public DialogController {
public:
    Ref<ExtractionModeRewardDisplayPortalController> RewardDisplayPortalController;
    // Images in this list take the type0 sprite, those in the next list type1.
    std::vector<Ref<Engine::Image>> CharacterPartType0Images;
    std::vector<Ref<Engine::Image>> CharacterPartType1Images;
    Ref<DialogActionButton> CollectButton;
    Ref<DialogActionButton> ContinueButton;

    // Sets the same pair on the portal and on both lists, so that they agree.
    void SetCharacterPartSprite(Engine::Sprite* type0, Engine::Sprite* type1);

protected:
    void OnCreated() override;
};

// The rules, worded for one of two modes.
class ExtractionRulesDialogController : public DialogController {
public:
    Ref<Localizer> RiskDescriptionLocalizer;
    Ref<Localizer> ExtractionDescriptionLocalizer;

    // True picks the hardcore texts, false the hybrid ones.
    void Setup(bool hardcore);
};

} // namespace Korvalen::Brisklane
