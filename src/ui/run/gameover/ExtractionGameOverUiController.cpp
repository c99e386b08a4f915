/*
 * Fills the result screen of an extraction run and leaves its pace to the animation clips.
 * InitData stores the result, resets the shown amounts and starts the animator; the clips then
 * call the operations described as METHOD. Of these, StartCurrencyIncrease brings in the earned
 * amounts and FadeOutEnd resets the animator's score flag.
 */
#include "ui/run/gameover/ExtractionGameOverUiController.h"

#include "data/common/CachedSprite.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

DESCRIBE(ExtractionGameOverUiController, GameOverUiControllerBase) {
    REQUIRED(CloseButton);
    REQUIRED(SkipAnimationsButton);
    REQUIRED(SkipAnimationsInnerButton);
    REQUIRED(CharacterPartType0Panel);
    REQUIRED(CharacterPartType1Panel);
    REQUIRED(DiamondsPanel);
    REQUIRED(CharacterPartType0Text);
    REQUIRED(CharacterPartType1Text);
    REQUIRED(DiamondsText);
    REQUIRED(CharacterPartType0Image);
    REQUIRED(CharacterPartType1Image);
    REQUIRED(SuccessTitleObj);
    REQUIRED(FailureTitleObj);
    FIELD(AudioShowButton1);
    FIELD(AudioShowButton2);
    METHOD(StartScoreIncrease);
    METHOD(StartCurrencyIncrease);
    METHOD(OnAnimationsEnd);
    METHOD(PlayButton1Sound);
    METHOD(PlayButton2Sound);
    METHOD(FadeOutEnd);
}

void ExtractionGameOverUiController::Init() {
    // Both skip buttons send the same action, so whoever handles it needn't tell them apart.
    SkipAnimationsButton->RegisterClick(GameAction::Ok);
    SkipAnimationsInnerButton->RegisterClick(GameAction::Ok);
}

void ExtractionGameOverUiController::InitData(const ExtractionGameOverStateData& data,
                                              std::shared_ptr<Brisklane::CurrencyState> currencies,
                                              const ExtractionModeManager& extraction) {
    // Kept as a copy, since SetupTitle and SetRewardAmount read it later, the latter when a clip
    // asks for it.
    _data = data;
    CurrencyState = std::move(currencies);
    NumberOfEarnedGoldBars = data.BricksEarned;
    DynamiteCurrencyPanel->SetActive(false);
    HideDoubleItButtons();

    const auto event = extraction.ExtractionModeConfig();
    // Without a running event or its theme the part pictures are cleared. A theme that is there
    // must have both sprite assets set, as they are dereferenced unchecked.
    const ExtractionModeThemeAssets* theme = event ? event->ThemeAssets.get() : nullptr;
    CharacterPartType0Image->SetSprite(theme ? theme->CharacterPartType0Asset.SpriteAsset->Sprite() : nullptr);
    CharacterPartType1Image->SetSprite(theme ? theme->CharacterPartType1Asset.SpriteAsset->Sprite() : nullptr);
    // Placeholders until a clip calls StartCurrencyIncrease, so the real amounts don't show early.
    CharacterPartType0Text->SetContent("+0");
    CharacterPartType1Text->SetContent("+0");
    DiamondsText->SetContent("+0");

    Animator->SetBool("FirstEnter", true);
    Animator->SetTrigger("StartAnimator");
    SetupTitle();
}

void ExtractionGameOverUiController::SetupTitle() {
    SuccessTitleObj->SetActive(_data.ExtractedSuccessfully);
    FailureTitleObj->SetActive(!_data.ExtractedSuccessfully);
}

// Raises the flag at once, so that an animator waiting for it moves past the score step.
void ExtractionGameOverUiController::StartScoreIncrease() {
    // There is no score to count on this screen.
    Animator->SetBool("ScoreIncreaseDone", true);
}

void ExtractionGameOverUiController::StartCurrencyIncrease() {
    GameOverUiControllerBase::StartCurrencyIncrease();
    SetRewardAmount();
}

// Sets the final amounts in one go, with no counting up. Gold is absent here because InitData
// hands it to NumberOfEarnedGoldBars.
void ExtractionGameOverUiController::SetRewardAmount() {
    CharacterPartType0Text->SetContent(StringFormatHelper::FormatCurrencyAmountGained(_data.CharacterPartType0Earned));
    CharacterPartType1Text->SetContent(StringFormatHelper::FormatCurrencyAmountGained(_data.CharacterPartType1Earned));
    DiamondsText->SetContent(StringFormatHelper::FormatCurrencyAmountGained(_data.DiamondsEarned));
}

void ExtractionGameOverUiController::FadeOutEnd() {
    // Left true, the flag would still stand from this showing when the screen is next used.
    Animator->SetBool("ScoreIncreaseDone", false);
    GameOverUiControllerBase::FadeOutEnd();
}

} // namespace Korvalen::Brisklane
