/*
 * Fills the result screen of a run and drives its count-ups of score and tokens. InitData sets
 * texts, buttons and layout and then triggers the animator, whose clips call back into
 * StartScoreIncrease and StartTokenIncrease. From there OnUpdate steps the running counters frame
 * by frame, after the base has stepped the gold. The skip flag is shared with the base, and the
 * animator's flags carry progress back to the clips. InitData has to come before the clips' calls,
 * since it stores the end values and the managers that the other methods read.
 */
#include "ui/run/gameover/GameOverUiController.h"

#include "data/run/RunnerStateData.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Time.h"
#include "flow/tutorial/GoControllers.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/GoogleOutOfRunUnit.h"
#include "meta/shop/VaultManager.h"
#include "player/TutorialManager.h"
#include "ui/events/token/TokenEventProgressBarController.h"
#include "ui/run/gameover/NativeAdBannerController.h"
#include "ui/shop/vault/VaultButtonController.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

namespace {

/// The score moves this far aside for the multiplier.
constexpr float ScoreShift = 27.8f;

/// The room that the multiplier and the leaderboards' icon need at the ends of the score's row.
Engine::Insets ScoreInsets(Engine::Insets insets, int64_t multiplier, bool hasLeaderboards) {
    // Left and Right are replaced and the other sides stay as passed in. A multiplier of 1 with
    // leaderboards gives 70 and 162. A multiplier of 99 still gets 145 on the left, while 100, a
    // digit longer, gets 183.
    if (multiplier < 2) {
        insets.Left = hasLeaderboards ? 70 : 45;
        insets.Right = hasLeaderboards ? 162 : 45;
    } else {
        insets.Left = multiplier > 99 ? 183 : 145;
        insets.Right = hasLeaderboards ? 162 : 70;
    }
    return insets;
}

// Keeps the row's x, so callers can restack rows without disturbing their horizontal placement.
void MoveToHeight(Engine::RectTransform& row, float y) {
    row.SetAnchoredPosition({row.AnchoredPosition().x, y});
}

} // namespace

DESCRIBE(GameOverUiController, GameOverUiControllerBase) {
    REQUIRED(CloseButton);
    REQUIRED(SkipAnimationsButton);
    REQUIRED(SkipAnimationsInnerButton);
    REQUIRED(GoButtonPanel);
    REQUIRED(GoButtonController);
    REQUIRED(NativeAdBannerController);
    // Not listed as required: IsGoogleAdInited and DeInitGoogleAd both accept that it is absent.
    FIELD(GoogleOutOfRunUnit);
    FIELD(AudioEventVault);
    FIELD(AudioHighScore);
    FIELD(AudioScoreCounter);
    FIELD(AudioShowButton1);
    FIELD(AudioShowButton2);

    REQUIRED(ScoreButton);
    REQUIRED(ScoreText);
    REQUIRED(ScoreHLG);
    REQUIRED(ScorePanleRT);
    REQUIRED(MultiplierITC);
    REQUIRED(LeaderboardsButton);
    REQUIRED(HighScoreGlow);
    REQUIRED(HighScoreTextGO);
    FIELD(ScoreIncreaseCurve);
    FIELD(ScoreIncreaseTime);
    FIELD(FlashPercentageScore);

    REQUIRED(EarnedBricksTransform);
    REQUIRED(Card);
    REQUIRED(DoubleItTransform);
    REQUIRED(Separator);
    REQUIRED(TokensCollectedPanel);
    REQUIRED(TokensCollectedText);
    REQUIRED(TokensCollectedIconCreative);
    FIELD(TokenIncreaseTime);
    REQUIRED(ProgressBarController);
    REQUIRED(ProgressBarEntrySequence);
    FIELD(AudioEventProgressBarOpen);

    REQUIRED(BuildButton);
    REQUIRED(BuildButtonCanvasGroup);
    REQUIRED(BuildAnimator);
    REQUIRED(BuildNotificationGO);
    REQUIRED(VaultButton);
    REQUIRED(VaultButtonCanvasGroup);
    REQUIRED(VaultAnimator);
    REQUIRED(VaultText);
    REQUIRED(AnimatedVaultImage);
    REQUIRED(DiamondVaultSprite);
    REQUIRED(MainTutorialPlate);
    FIELD(TutorialDimPlatesColor);

    METHOD(StartScoreIncrease);
    METHOD(StartTokenIncrease);
    METHOD(OnAnimationsEnd);
    METHOD(PlayVaultSound);
    METHOD(PlayHighScoreSound);
    METHOD(PlayButton1Sound);
    METHOD(PlayButton2Sound);
    METHOD(SetBuildButtonAlpha);
    METHOD(SetVaultButtonAlpha);
    METHOD(SetBuildTutorialOverlay);
    METHOD(SetVaultTutorialOverlay);
}

void GameOverUiController::Init() {
    VaultButton->RegisterClick(GameAction::Vault);
    BuildButton->RegisterClick(GameAction::Build);
    // Both skip buttons send the same action, so it makes no difference which of them takes the
    // tap.
    SkipAnimationsButton->RegisterClick(GameAction::Ok);
    SkipAnimationsInnerButton->RegisterClick(GameAction::Ok);
    ScoreButton->RegisterClick(GameAction::LeaderBoardMenu);
}

void GameOverUiController::InitData(const GameOverStateData& data, const Context& context) {
    // These are stored before the helpers run: InitBuildAndVaultButtons asks the tutorial manager,
    // IsUpgradeAffordable asks the yard manager, and the base's OnUpdate needs CurrencyState.
    _yardManager = context.YardManager;
    _tutorialManager = context.TutorialManager;
    CurrencyState = context.CurrencyState;
    InitScore(data, context);
    InitTokens(data, context);
    InitBuildAndVaultButtons(data, context);

    // At most one of the two offers is put up. With 50 bars earned, no doubling used and a video
    // at hand, the video button shows and the dynamite button and balance stay hidden. With 0 bars
    // neither button shows. The balance does not depend on DoubleItAlreadyUsed, so it can be
    // visible without a button.
    const bool forVideo = data.CanWatchVideoDoubleBars;
    const bool canDouble = data.BricksEarned > 0 && !context.DoubleItAlreadyUsed;
    DynamiteCurrencyPanel->SetActive(data.BricksEarned > 0 && !forVideo);
    ShowDoubleItButtons(canDouble && !forVideo, canDouble && forVideo);
    // Has to follow InitTokens and ShowDoubleItButtons, because it reads from the objects' active
    // flags which rows are on show.
    FitCard();

    // The two done flags are turned on during the count-ups and would still be on from an earlier
    // run. They are cleared before the trigger, so that the entry does not start as if the
    // counting were over.
    Animator->SetBool("FirstEnter", true);
    Animator->SetBool("ScoreIncreaseDone", false);
    Animator->SetBool("BrickIncreaseDone", false);
    Animator->SetBool("IsHighScore", data.IsHighScore);
    Animator->SetTrigger("StartAnimator");
    ToggleTutorialDimPlates(false);
    // Null hides the banner, so an ad from an earlier run is gone until a new one is set.
    NativeAdBannerController->SetNativeAdBanner(nullptr);
    GoButtonController->SetInternationalOrChineseImage();
}

void GameOverUiController::SetTokenButtonCreative(Engine::Sprite* icon) {
    TokensCollectedIconCreative->SetSprite(icon);
}

void GameOverUiController::UpdateVaultState(TimeSpan timeLeft, bool isFreeVaultReady, bool isVaultReady) {
    VaultButtonController->UpdateVaultState(timeLeft, isFreeVaultReady, isVaultReady);
    VaultButtonController->SetNotificationIconVisible(isFreeVaultReady || isVaultReady);
}

void GameOverUiController::OnUpdate() {
    // The base goes first, and a running gold count-up takes the skip request and clears it. The
    // score then finds no request, so one tap does not end both. The tokens' count-up takes no
    // skip.
    GameOverUiControllerBase::OnUpdate();
    if (_score.IsRunning()) UpdateScore();
    if (_tokens.IsRunning()) UpdateTokens();
}

void GameOverUiController::StartDoubleEarnedGoldBarsAnimation() {
    GameOverUiControllerBase::StartDoubleEarnedGoldBarsAnimation();
    // Asked again instead of reusing the answer from InitData, so the flash and the badge follow
    // what the yard manager says at this moment.
    if (IsUpgradeAffordable()) Animator->SetTrigger("TriggerBuildFlash");
    BuildNotificationGO->SetActive(IsUpgradeAffordable());
}

void GameOverUiController::ResetAnimatorStateBuildAndVaultFlash() {
    // Rewinds whichever of the two states is current on the base layer; when another state is
    // playing, nothing is touched.
    for (const char* state : {"BuildFlash", "VaultReward"}) {
        if (Animator->GetCurrentStateInfo().IsName(state)) Animator->Play(state, 0, 0.0f);
    }
}

void GameOverUiController::InitGoogleAd(const std::string& screenName) {
    // Needs the unit to be assigned, unlike the two methods below, which check for it.
    GoogleOutOfRunUnit->Init(screenName);
}

bool GameOverUiController::IsGoogleAdInited() const {
    return GoogleOutOfRunUnit && GoogleOutOfRunUnit->Inited;
}

void GameOverUiController::DeInitGoogleAd() {
    if (GoogleOutOfRunUnit) GoogleOutOfRunUnit->DeInit();
}

void GameOverUiController::StartScoreIncrease() {
    // Counts to the score that InitScore stored; the label shows 0 until a clip calls this.
    _score.Start(0, _endScore, ScoreIncreaseTime, ScoreIncreaseCurve, FlashPercentageScore);
    // Drops a skip asked for before the count-up began, which would otherwise end it on its first
    // step.
    CanSkipCurrentAnimation = false;
    AudioScoreCounter.Play();
}

void GameOverUiController::StartTokenIncrease() {
    // Does nothing without a token event, so a clip may call this on each entry. The tokens borrow
    // the score's curve but have their own duration.
    if (_tokensCollected) _tokens.Start(0, *_tokensCollected, TokenIncreaseTime, ScoreIncreaseCurve);
}

void GameOverUiController::SetBuildButtonAlpha(float alpha) {
    // Values outside 0 to 1 are cut to the nearer end: 1.2 becomes 1.
    BuildButtonCanvasGroup->Alpha = Math::Clamp01(alpha);
}

void GameOverUiController::SetVaultButtonAlpha(float alpha) {
    VaultButtonCanvasGroup->Alpha = Math::Clamp01(alpha);
}

void GameOverUiController::FadeOutEnd() {
    Animator->SetBool("ScoreIncreaseDone", false);
    HighScoreGlow->SetActive(false);
    HighScoreTextGO->SetActive(false);
    // Comes last because the base raises OnFadeOutEnd, and listeners should find the high score's
    // glow and text already hidden.
    GameOverUiControllerBase::FadeOutEnd();
}

void GameOverUiController::InitScore(const GameOverStateData& data, const Context& context) {
    // A count-up still running from an earlier run would go on writing over the new label.
    _score.Stop();
    _endScore = data.Score;
    ScoreText->SetContent("0");
    LeaderboardsButton->SetActive(context.LeaderboardsActive);
    ScoreButton->SetInteractable(context.CanOpenLeaderboards);

    // For whole numbers this is the same limit as in ScoreInsets, so label, padding and shift
    // change together. A multiplier of 0 or 1 hides the label and puts the score back at x 0.
    const bool hasMultiplier = data.Multiplier > 1;
    MultiplierITC->Owner().SetActive(hasMultiplier);
    if (hasMultiplier) MultiplierITC->SetValueWithX(static_cast<int>(data.Multiplier));
    ScoreHLG->SetPadding(ScoreInsets(ScoreHLG->Padding(), data.Multiplier, context.LeaderboardsActive));
    ScorePanleRT->SetAnchoredPosition({hasMultiplier ? ScoreShift : 0, ScorePanleRT->AnchoredPosition().y});
}

void GameOverUiController::InitTokens(const GameOverStateData& data, const Context& context) {
    _tokens.Stop();
    // The runner's state is needed during a token event alone; otherwise it may be null, as that
    // branch is not evaluated.
    _tokensCollected =
        context.TokenEventActive ? std::optional(Need(data.RunnerStateData).TokensCollected) : std::nullopt;
    DisplayTokenCount(context.TokenEventActive);

    const auto& progress = context.ProgressBarData;
    _isProgressionTokenEvent = progress.has_value();
    // The bar is filled while hidden. UpdateTokens reveals it once the tokens have been counted.
    ProgressBarController->Owner().SetActive(false);
    if (progress) ProgressBarController->UpdateProgress(*progress, progress->CurrentTokensAmount);
}

void GameOverUiController::InitBuildAndVaultButtons(const GameOverStateData& data, const Context& context) {
    const bool isBuildTutorialDone = _tutorialManager->IsBuilderTutorialDone();
    const bool isVaultTutorialDone = _tutorialManager->IsVaultTutorialDone();
    // True when this run brought vaults, the tutorial's vault has been picked up and its tutorial
    // is still open. The vault then takes precedence: the builder's badge and both of its flashes
    // stay off, and the vault button starts transparent.
    const bool bringsFirstVault =
        !isVaultTutorialDone && _tutorialManager->IsTutorialVaultPickedUp() && data.VaultsAcquired > 0;

    const bool hintsAtBuilder = IsUpgradeAffordable() && !bringsFirstVault;
    SetBuildButtonAlpha(isBuildTutorialDone ? 1 : 0);
    BuildNotificationGO->SetActive(hintsAtBuilder);
    Animator->SetBool("BuildFlash", hintsAtBuilder);
    Animator->SetBool("TutorialBuildFlash", !isBuildTutorialDone && !bringsFirstVault);

    VaultButtonController->Init(context.VaultBalance, VaultManager::MaxVaults, context.SharedEventsManager, true);
    if (data.DiamondVaultAcquired) AnimatedVaultImage->SetSprite(DiamondVaultSprite);
    // A diamond vault is shown as one, whatever VaultsAcquired says; without it, 3 vaults are
    // shown as 3.
    VaultText->SetContent(
        StringFormatHelper::FormatCurrencyAmountGained(data.DiamondVaultAcquired ? 1 : data.VaultsAcquired));
    // The button stays disabled until the vault tutorial is done, even in runs where it is
    // visible.
    VaultButton->SetEnabled(isVaultTutorialDone);
    SetVaultButtonAlpha(bringsFirstVault ? 0 : 1);
    Animator->SetBool("VaultFlash", data.VaultsAcquired > 0 || data.DiamondVaultAcquired);
    Animator->SetBool("TutorialVaultFlash", !isVaultTutorialDone);
}

void GameOverUiController::DisplayTokenCount(bool active) {
    ShowSeparator(active);
    TokensCollectedPanel->SetActive(active);
}

void GameOverUiController::ShowSeparator(bool active) {
    Separator->SetActive(active);
    // The token row needs room below, so with it the gold sits 50 higher and the Double-it row 85
    // higher.
    MoveToHeight(*EarnedBricksTransform, active ? -210 : -260);
    MoveToHeight(*DoubleItTransform, active ? -335 : -420);
}

// Without a Double-it button on offer the rows under the gold close up, and the card and the event's bar under it
// move up with them, so that no empty band is left where the button would be. Laid out as the screen opens only: a
// button taken away once tapped leaves its place, so that nothing jumps under the finger.
void GameOverUiController::FitCard() {
    constexpr float FullHeight = 540;
    constexpr float Top = -160;
    const bool hasTokens = TokensCollectedPanel->IsActiveSelf();
    const bool offersDouble = DoubleItButtonVisible() || DoubleItVideoButtonVisible();
    // Without an offer but with tokens, 138 is saved: the card is 402 high, and the separator
    // moves from -414 to -276. Without tokens 172 is saved and the card is 368 high.
    const float saved = offersDouble ? 0 : hasTokens ? 138 : 172;
    const float height = FullHeight - saved;
    Card->SetSizeDelta({Card->SizeDelta().x, height});
    // Half the height is subtracted so that a card placed by its middle keeps its top edge at
    // -160. At 402 the position is -361, and at the full 540 it is -430.
    MoveToHeight(*Card, Top - height / 2);
    MoveToHeight(*Separator->GetComponent<Engine::RectTransform>(), -414 + saved);
    MoveToHeight(*TokensCollectedPanel->GetComponent<Engine::RectTransform>(), -466 + saved);
    MoveToHeight(*ProgressBarController->GetComponent<Engine::RectTransform>(), -760 + saved);
}

bool GameOverUiController::IsUpgradeAffordable() const {
    // Before InitData has handed over a yard manager the answer is false.
    return _yardManager && _yardManager->HasEnoughCurrencyForCurrentYardUpgrade();
}

void GameOverUiController::UpdateScore() {
    // The exchange reads the skip request and clears it in one go, so it cannot carry over into a
    // later frame or count-up.
    const auto [score, flashes] = _score.Step(Engine::Time::Delta(), std::exchange(CanSkipCurrentAnimation, false));
    ScoreText->SetContent(Grouped(score));
    if (flashes) ScoreIncreaseDone();
}

void GameOverUiController::UpdateTokens() {
    TokensCollectedText->SetContent(
        StringFormatHelper::FormatCurrencyAmountGained(_tokens.Step(Engine::Time::Delta()).Value));
    // OnUpdate calls this just while the tokens are counting, so the lines below run in the one
    // frame in which the step ended the count. That is why the bar opens, and its sound plays,
    // once per count-up.
    if (_tokens.IsRunning() || !_isProgressionTokenEvent) return;
    ProgressBarController->Owner().SetActive(true);
    ProgressBarController->ActivateGlowAnimation();
    AudioEventProgressBarOpen.Play();
    ProgressBarEntrySequence->Play();
}

void GameOverUiController::ScoreIncreaseDone() {
    // Follows the flash that the count-up reports, not its end. The event is raised for an
    // ordinary score as well as for a high score.
    Animator->SetBool("ScoreIncreaseDone", true);
    OnHighScoreIncreased.Raise();
}

} // namespace Korvalen::Brisklane
