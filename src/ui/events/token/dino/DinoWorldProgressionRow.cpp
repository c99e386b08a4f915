/*
 * Binds one row of the event list to its scene and runs the timed steps around a claim, a watched
 * video and the tutorial. SetData takes one path per binding: the tutorial first, then the
 * animation that follows a video, then the plain buttons. Timed work is held in three task
 * members, for the reward, the video and the tutorial, and OnDestroyed stops them all. RowData,
 * kept from the last binding, also feeds the egg's stage to the steps that run later. Work that
 * could not start on an inactive row is picked up in OnActivated through AdMeshActionPending and
 * IsTutorial.
 */
#include "ui/events/token/dino/DinoWorldProgressionRow.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "ui/events/token/dino/DinoTokenEventScene.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

namespace {

const int MissionRewardClaimSingleAnimationKey = Engine::Animator::StringToHash("ClaimSingle");

// Shares of the price up to which, inclusive, the egg stays at stage 0 and then at stage 1.
constexpr float FirstCrackShare = 0.3f;
constexpr float SecondCrackShare = 0.6f;

} // namespace

// The REQUIRED members are dereferenced below without null checks, MainSceneController and
// SunsetSky as early as the first binding.
DESCRIBE(TokenEventDinoWorldProgressionRowView, TokenEventProgression2DRowView) {
    REQUIRED(MainSceneController);
    REQUIRED(RewardPopupAnimator);
    REQUIRED(RewardPopupImage);
    REQUIRED(ClickBlocker);
    REQUIRED(SunsetSky);
    FIELD(EventRewardClaimedAudio);
}

// At a price of 100, 30 tokens give 0, 31 to 60 give 1, and 61 or more give 2. Nothing is divided
// by the price, so a price of 0 needs no special case: no tokens give 0 and a positive amount
// gives 2.
int TokenEventDinoWorldProgressionRowView::CalculateEggStage(int tokenAmount, int maxTokenAmount) {
    const float amount = static_cast<float>(tokenAmount);
    const float price = static_cast<float>(maxTokenAmount);
    if (amount <= FirstCrackShare * price) return 0;
    if (amount <= SecondCrackShare * price) return 1;
    return 2;
}

// Without row data the egg is whole. Otherwise the amounts are those of the last binding, even
// when a claim's routine asks much later.
int TokenEventDinoWorldProgressionRowView::LastEggStage() const {
    if (!RowData) return 0;
    return CalculateEggStage(RowData->ProgressBarInitializationData.TokenAmount,
                             RowData->ProgressBarInitializationData.ProgressBarGoal);
}

void TokenEventDinoWorldProgressionRowView::SetSceneState(const TokenEventProgressionRowData& rowData) {
    // The flag outranks the row's own index, so SetData must pass it on before it calls this.
    const int stage = MaxRungReached ? FinalStage : rowData.RungInitializationData.CurrentRungIndex;
    MainSceneController->Init(stage, LastEggStage(), true);
    SunsetSky->SetActive(stage == FinalStage);
}

void TokenEventDinoWorldProgressionRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    TokenEventProgression2DRowView::SetData(data);
    // Data of another type leaves RowData null, and the binding ends after the base's part.
    RowData = std::dynamic_pointer_cast<const TokenEventProgressionRowData>(data);
    if (!RowData) return;
    // The list writes the flag again once it has bound its rows; a row bound first must not show an earlier stage.
    SetMaxRungReached(RowData->MaxRungReached);
    CurrentRungIndex = RowData->RungInitializationData.CurrentRungIndex;
    SetSceneState(*RowData);
    if (RowData->IsTutorial) {
        // Remembered so that OnActivated can start the tutorial if the row is inactive now; the
        // video and button handling below is skipped.
        IsTutorial = true;
        return EnableTutorial(true);
    }

    const bool enough = GetProgressBar().EnoughTokensToClimb();
    // With enough tokens, the routine keeps the buttons back until the animation is over. Without
    // enough, the buttons are set at once and the pending path below only waits out the animation.
    if (RowData->PlayAdMeshActionAnimation && enough) {
        if (Owner().IsActiveInHierarchy())
            AdMeshActionAnimation = StartRoutine(EnableProgressButtonAfterAdMeshActionAnimationComplete(enough));
        return;
    }
    if (!ProgressButton || !AdButton) return;
    SetActiveProgressButtonAndAdMesh(enough);
    if (RowData->PlayAdMeshActionAnimation) {
        // Set before the call, which does nothing without it. If the row is inactive the flag
        // survives, and OnActivated tries again.
        AdMeshActionPending = true;
        EnableAdMeshActionAnimation();
    } else if (!VideoAvailable) {
        DisableAdMesh();
    } else if (!enough) {
        TutorialHandHelper::HideHand();
    }
}

void TokenEventDinoWorldProgressionRowView::SetActiveProgressButtonAndAdMesh(bool enoughTokensToClimb) {
    TokenEventProgression2DRowView::SetActiveProgressButtonAndAdMesh(enoughTokensToClimb);
    // The label offers the video, so it shows only while tokens are short.
    MainSceneController->SetAdLabelActive(!enoughTokensToClimb);
}

void TokenEventDinoWorldProgressionRowView::DisableAdMesh() {
    SetAdUIButtonClickable(false);
    MainSceneController->SetAdLabelActive(false);
}

void TokenEventDinoWorldProgressionRowView::ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd,
                                                                    bool maxRungReached, bool finalStateActive,
                                                                    int materialSet,
                                                                    const std::shared_ptr<Reward>& reward) {
    // The base gets an empty callback because the caller's own goes to the reward routine, which
    // runs it once the popup and the board change are over.
    TokenEventProgression2DRowView::ClimbBeforeRewardDialog(rung, {}, maxRungReached, finalStateActive, materialSet,
                                                            reward);
    Engine::Sprite* sticker = MainSceneController->GetStickerSprite(rung);
    RewardAnimationCorutine.Stop();
    RewardAnimationCorutine =
        StartRoutine(StartRewardAnimationRoutine(std::move(onClimbEnd), sticker, rung, finalStateActive));
}

Engine::Task<> TokenEventDinoWorldProgressionRowView::StartRewardAnimationRoutine(std::function<void()> onClimbEnd,
                                                                                  Engine::Sprite* rewardSprite,
                                                                                  int rung, bool) {
    // A rung without a sticker skips the popup and its wait: the callback then comes after 1.5
    // seconds instead of 2 + 1.5 = 3.5.
    if (rewardSprite) {
        RewardPopupImage->SetSprite(rewardSprite);
        RewardPopupImage->SetNativeSize();
        RewardPopupAnimator->SetTrigger(MissionRewardClaimSingleAnimationKey);
        EventRewardClaimedAudio.Play();
        ClickBlocker->SetActive(true);
        co_await Engine::Seconds(StickerPopupSeconds);
    }
    MainSceneController->SetMainMeshRepeatableVisuals();
    MainSceneController->Init(rung, LastEggStage(), false);
    // Lifted after the board has its new stage, so taps stay blocked for the whole popup but not
    // during the last wait.
    ClickBlocker->SetActive(false);
    SunsetSky->SetActive(rung == FinalStage);
    co_await Engine::Seconds(StageChangeSeconds);
    if (onClimbEnd) onClimbEnd();
}

// After a watched video

Engine::Task<>
TokenEventDinoWorldProgressionRowView::EnableProgressButtonAfterAdMeshActionAnimationComplete(bool enough) {
    SetProgressButtonVisibility(false);
    SetAdUIButtonClickable(false);
    co_await Engine::Seconds(AdMeshIntroAnimationDuration);
    SetActiveProgressButtonAndAdMesh(enough);
    DisableAdMeshVideoAvailability();
}

Engine::Task<> TokenEventDinoWorldProgressionRowView::PlayAdMeshActionAnimation() {
    co_await Engine::Seconds(AdMeshIntroAnimationDuration);
    // Cleared only after the wait: an activation before that finds the flag still set and starts
    // the wait over.
    AdMeshActionPending = false;
    DisableAdMeshVideoAvailability();
}

void TokenEventDinoWorldProgressionRowView::EnableAdMeshActionAnimation() {
    if (!AdMeshActionPending) return;
    AdMeshActionAnimation.Stop();
    AdMeshActionAnimation = {};
    if (Owner().IsActiveInHierarchy()) AdMeshActionAnimation = StartRoutine(PlayAdMeshActionAnimation());
}

void TokenEventDinoWorldProgressionRowView::DisableAdMeshVideoAvailability() {
    if (!VideoAvailable) DisableAdMesh();
    // The exchange empties the member before the call, so the callback runs once and may itself
    // set a new one.
    if (const auto done = std::exchange(OnAdMeshActionAnimationComplete, nullptr)) done();
}

// The tutorial

void TokenEventDinoWorldProgressionRowView::EnableTutorial(bool isCalledFromSetData) {
    TutorialRoutine.Stop();
    TutorialRoutine = {};
    // True plays the tutorial from its start; false jumps straight to its end state, with the bar
    // filled and the progress button up.
    if (!isCalledFromSetData) return EnableTutorialAfterRegenerate();
    if (Owner().IsActiveInHierarchy()) TutorialRoutine = StartRoutine(StartTutorialRoutine());
}

void TokenEventDinoWorldProgressionRowView::EnableTutorialAfterRegenerate() {
    TutorialInitializeProgressBar();
    if (ProgressBarTutorialTint) ProgressBarTutorialTint->SetActive(true);
    SetActiveProgressButtonAndAdMesh(true);
    TutorialUpdateProgressBarImmediate();
}

// Cracks the egg on rung 0 in fixed steps: stage 1 after 1 second, stage 2 after 3.1, and the
// buttons after 6.1. The bar starts filling along with the first crack.
Engine::Task<> TokenEventDinoWorldProgressionRowView::StartTutorialRoutine() {
    TokenEventProgression2DRowView::HideObjectsForTutorial();
    EnableProgressButtonWobble();
    if (ProgressBarTutorialTint) ProgressBarTutorialTint->SetActive(true);
    MainSceneController->Init(0, 0, true);
    co_await Engine::Seconds(TutorialFirstCrackDelay);
    MainSceneController->Init(0, 1, true);
    TutorialInitializeProgressBar();
    TutorialUpdateProgressBar();
    co_await Engine::Seconds(TutorialSecondCrackDelay);
    MainSceneController->Init(0, 2, true);
    co_await TutorialPlayAdMeshActionAnimation([this] { TutorialUpdateButtonsStatus(); });
}

Engine::Task<> TokenEventDinoWorldProgressionRowView::TutorialPlayAdMeshActionAnimation(
    std::function<void()> onAdMeshActionAnimationCompleted) {
    co_await Engine::Seconds(TutorialButtonsDelay);
    if (onAdMeshActionAnimationCompleted) onAdMeshActionAnimationCompleted();
}

void TokenEventDinoWorldProgressionRowView::OnActivated() {
    TokenEventProgression2DRowView::OnActivated();
    EnableProgressButtonWobble();
    EnableAdMeshActionAnimation();
    if (!VideoAvailable) DisableAdMesh();
    if (IsTutorial) EnableTutorial(RegeneratedBySafeAreaCallback);
}

void TokenEventDinoWorldProgressionRowView::OnDestroyed() {
    TokenEventProgression2DRowView::OnDestroyed();
    // The routines use this row's members and capture `this`, so none may resume after the row is
    // gone.
    AdMeshActionAnimation.Stop();
    StopProgressButtonWobble();
    TutorialRoutine.Stop();
    RewardAnimationCorutine.Stop();
    AdMeshActionAnimation = {};
    TutorialRoutine = {};
    RewardAnimationCorutine = {};
}

} // namespace Korvalen::Brisklane
