/*
 * Fills a token event's progression row and moves it between its states: waiting for tokens, ready
 * to climb, climbing and tutorial. SetData hands each segment its own record, and the later steps
 * then read the bar and the rungs back out of the segment list by position. The grow button and
 * the ad button take turns, depending on whether the tokens cover the next rung. The 3-D row adds
 * a scene that it creates and destroys itself, and keeps its gift in step with the buttons. The
 * reskinnable world's row has no such scene and reports to its screen through callbacks. A climb
 * runs in two halves, ClimbBeforeRewardDialog and then ClimbAfterRewardDialog.
 */
#include "ui/events/token/ProgressionRows.h"

#include "data/common/CachedSprite.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Cast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "flow/tutorial/HandData.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "platform/native/Publishing.h"
#include "services/BuildStoreFeatures.h"
#include "ui/events/token/scene/ProgressionTokenEventScene.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

namespace {

const int WobbleState = Engine::Animator::StringToHash("Wobble");
// Zero-based positions in MainSegments, so 2 is the third segment and 3 the fourth. GetProgressBar
// and GetRungs depend on the prefab keeping this order.
constexpr size_t ProgressBarSegment = 2;
constexpr size_t RungsSegment = 3;

/// A fresh record for each kind of segment, from the row's; none for the kinds that take nothing.
std::unique_ptr<ProgressionTokenEventCellData> SegmentRecord(ProgressionTokenEventCellType type,
                                                             const TokenEventProgressionRowData& row) {
    using enum ProgressionTokenEventCellType;
    switch (type) {
    case Header: {
        auto record = std::make_unique<ProgressionTokenEventHeaderData>();
        record->HeaderTitleData = row.HeaderTitleData;
        return record;
    }
    case Timer: {
        auto record = std::make_unique<ProgressionTokenEventTimerData>();
        record->Time = row.TimerInitializationData.Time;
        record->TimerTextColor = row.TimerInitializationData.TimerTextColor;
        record->TimerTextOutlineColor = row.TimerInitializationData.TimerTextOutlineColor;
        return record;
    }
    case ProgressBar: {
        auto record = std::make_unique<ProgressionTokenEventProgressBarData>();
        const auto& bar = row.ProgressBarInitializationData;
        record->TokenSprite = row.TokenMainScreenIcon;
        record->FillImage = row.TokenFillImage;
        record->GradientTexture = row.TokenGradientTexture;
        record->TextColor = row.ProgressBarTextColor;
        record->TextOutlineColor = row.ProgressBarTextOutlineColor;
        record->TokenAmount = bar.TokenAmount;
        record->ProgressBarGoal = bar.ProgressBarGoal;
        record->NextRung = bar.NextRung;
        record->UseFallbackReward = bar.UseFallbackReward;
        record->UserIsLootHater = row.UserIsLootHater;
        record->IsReskinnableWorldTokenEvent = row.IsReskinnableWorldTokenEvent;
        return record;
    }
    case Rungs: {
        auto record = std::make_unique<ProgressionTokenEventRungData>();
        record->CurrentRung = row.RungInitializationData.CurrentRungIndex;
        record->RungCells = row.RungInitializationData.RungCells;
        record->IsReskinnableWorldTokenEvent = row.IsReskinnableWorldTokenEvent;
        return record;
    }
    case DoubleUpText: {
        auto record = std::make_unique<ProgressionTokenEventTextData>();
        record->Token = row.TokenIcon;
        return record;
    }
    case VideoDeal: {
        auto record = std::make_unique<ProgressionTokenEventVideoDealData>();
        // A row that has a video deal segment must carry a VideoDeal, since Need is applied to it
        // here; rows without that segment may leave it empty.
        record->IconSprite = SpriteOrNone(Need(row.VideoDeal).Icon);
        record->TokenSprite = row.TokenIcon;
        return record;
    }
    }
    // Kinds without a case above end here, and InitializeSegments then calls their SetData with a
    // null record.
    return nullptr;
}

} // namespace

// The references listed with FIELD may be left empty and are tested before use in this class.
// MainSegments and ProgressBarButton are used without a null test, which is why they are REQUIRED.
DESCRIBE(BaseTokenEventProgressionRowView, BrskScrollerCellView) {
    FIELD(ProgressBarTutorialTint);
    REQUIRED(MainSegments);
    FIELD(ProgressButtonAnimator);
    FIELD(ProgressButtonEntrySequence);
    FIELD(ProgressButtonWobbleDelay);
    FIELD(AdMeshIntroAnimationDuration);
    FIELD(ProgressButton);
    FIELD(AdButton);
    REQUIRED(ProgressBarButton);
}

void BaseTokenEventProgressionRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    BrskScrollerCellView::SetData(data);
    const auto* row = Engine::CastTo<const TokenEventProgressionRowData>(data.get());
    if (!row) return;
    // The segments are filled first because later steps ask the bar itself, through
    // EnoughTokensToClimb, whether the player can climb.
    InitializeSegments(*row);
    if (ProgressBarTutorialTint) ProgressBarTutorialTint->SetActive(false);
    // Cleared for each new set of data; the 3-D row sets it again after this call when its row is
    // a tutorial one.
    IsTutorial = false;
    RegeneratedBySafeAreaCallback = row->RegeneratedBySafeAreaCallback;
    // Undoes the switching off done by HideObjectsForTutorial and ClimbBeforeRewardDialog, in case
    // this view went through either with earlier data.
    ProgressBarButton->SetInteractable(true);
    CurrentRungIndex = row->RungInitializationData.CurrentRungIndex;
    VideoAvailable = row->VideoAvailable;
    // The callback is kept only for a row that plays the gift's action. Any other row clears it,
    // so a callback left from earlier data cannot fire for this one.
    OnAdMeshActionAnimationComplete = row->PlayAdMeshActionAnimation ? row->OnAdMeshActionAnimationComplete : nullptr;
}

void BaseTokenEventProgressionRowView::InitializeSegments(const TokenEventProgressionRowData& data) {
    // The highest position read is 3, so a list of three segments throws and a list of four
    // passes.
    if (MainSegments.size() <= RungsSegment)
        throw Engine::ContentError("A progression row needs its bar and rungs among four segments or more");
    for (const Ref<ProgressionTokenEventCellView>& segment : MainSegments) {
        // The record lives for one pass of the loop and the segment gets a bare pointer to it, so
        // a segment must copy what it needs during SetData and not hold on to the pointer.
        const std::unique_ptr<ProgressionTokenEventCellData> record = SegmentRecord(segment->Type, data);
        segment->SetData(record.get());
    }
}

// The hand points where the player taps next: the grow button once the bar is full enough to show it, the bar
// before then.
Ref<Engine::Transform> BaseTokenEventProgressionRowView::HelperHandTarget() const {
    if (ProgressButton && ProgressButton->Owner().IsActiveSelf()) return &ProgressButton->GetTransform();
    return &ProgressBarButton->GetTransform();
}

void BaseTokenEventProgressionRowView::DisableAdMesh() {
    SetAdUIButtonClickable(false);
}

void BaseTokenEventProgressionRowView::HideObjectsForTutorial() {
    GetProgressBar().TutorialHideProgressBar();
    ProgressBarButton->SetInteractable(false);
    SetProgressButtonVisibility(false);
    SetAdUIButtonClickable(false);
}

// Shows one side and hides the other. With 12 tokens and a price of 10 the caller passes true, so
// the grow button appears and the ad button goes; with 8 tokens it is the reverse. The grow button
// is switched on before HandleEnoughTokensToClimb runs, because HelperHandTarget picks that button
// only while it is active.
void BaseTokenEventProgressionRowView::SetActiveProgressButtonAndAdMesh(bool enoughTokensToClimb) {
    SetProgressButtonVisibility(enoughTokensToClimb);
    if (enoughTokensToClimb) HandleEnoughTokensToClimb();
    SetAdUIButtonClickable(!enoughTokensToClimb);
}

void BaseTokenEventProgressionRowView::HandleEnoughTokensToClimb() {
    // The animator stays off while the entry sequence plays and is turned on by the sequence's end
    // callback. Without a sequence it is turned on again at once, so it does not stay disabled.
    if (ProgressButtonAnimator) ProgressButtonAnimator->SetEnabled(false);
    if (ProgressButtonEntrySequence) {
        // The lambda takes a copy of the animator reference instead of reaching it through the
        // row.
        ProgressButtonEntrySequence->Play(this, [animator = ProgressButtonAnimator] {
            if (animator) animator->SetEnabled(true);
        });
    } else if (ProgressButtonAnimator) {
        ProgressButtonAnimator->SetEnabled(true);
    }
    EnableProgressButtonWobble();
    ShowHelperHand(false);
}

// This version reads none of its arguments; it only quiets the row before the reward dialog. The
// overrides further down pass it an empty callback and deal with the end of the climb themselves.
void BaseTokenEventProgressionRowView::ClimbBeforeRewardDialog(int, std::function<void()>, bool, bool, int,
                                                               const std::shared_ptr<Reward>&) {
    StopProgressButtonWobble();
    SetProgressButtonVisibility(false);
    SetAdUIButtonClickable(false);
    GetProgressBar().SetInfoLabelButtonActive(false);
    ProgressBarButton->SetInteractable(false);
    GetRungs().UpdateRungBeforeRewardDialog();
}

void BaseTokenEventProgressionRowView::SetAdUIButtonClickable(bool clickable) {
    if (!AdButton) return;
    // Passing true is only a request. The button appears when the build is also outside the
    // subscription group and has ads enabled; passing false hides it in every case.
    AdButton->Owner().SetActive(clickable && !Enterprise::Publishing::IsSubscriptionBasedGroup() &&
                                BuildStoreFeatures::AreAdsEnabled());
}

void BaseTokenEventProgressionRowView::SetProgressButtonVisibility(bool enable) {
    if (ProgressButton) ProgressButton->Owner().SetActive(enable);
}

// Throws if the third segment is of another type, so a prefab with its segments in the wrong order
// fails here with a clear message rather than through a null pointer.
ProgressionTokenEventProgressBarView& BaseTokenEventProgressionRowView::GetProgressBar() const {
    auto* bar = Engine::CastTo<ProgressionTokenEventProgressBarView>(MainSegments.at(ProgressBarSegment).Get());
    if (!bar) throw Engine::ContentError("The third segment of a progression row must be its bar");
    return *bar;
}

ProgressionTokenEventRungView& BaseTokenEventProgressionRowView::GetRungs() const {
    auto* strip = Engine::CastTo<ProgressionTokenEventRungView>(MainSegments.at(RungsSegment).Get());
    if (!strip) throw Engine::ContentError("The fourth segment of a progression row must be its rungs");
    return *strip;
}

void BaseTokenEventProgressionRowView::EnableProgressButtonWobble() {
    // Stops the earlier loop first, so repeated calls do not leave two loops shaking the button.
    // Nothing is started while the row is inactive; the 3-D row calls this again from OnActivated.
    StopProgressButtonWobble();
    if (Owner().IsActiveInHierarchy()) _wobble = StartRoutine(WobbleLoop());
}

void BaseTokenEventProgressionRowView::StopProgressButtonWobble() {
    // This also runs when no wobble was ever started, so stopping an empty handle has to be
    // harmless.
    _wobble.Stop();
    _wobble = {};
}

Engine::Task<> BaseTokenEventProgressionRowView::WobbleLoop() {
    while (true) {
        // The wait comes before the first wobble, so the button rests for one full delay after
        // each start. The animator is tested only after the wait, and the loop ends there if it is
        // gone.
        co_await Engine::Seconds(ProgressButtonWobbleDelay);
        if (!ProgressButtonAnimator) co_return;
        ProgressButtonAnimator->Play(WobbleState, -1, 0.0f);
    }
}

void BaseTokenEventProgressionRowView::ShowHelperHand(bool showImmediate) {
    const Ref<Engine::Transform> target = HelperHandTarget();
    if (!target) return;
    // The target is set in both modes. The delayed mode then shows the hand with no further test
    // here, while the immediate mode shows it only in a tutorial or when the bar has enough
    // tokens.
    TutorialHandHelper::SetData(target, TutorialHandMode::Point, HandOffset, HandRotation, false, -1);
    if (!showImmediate) return TutorialHandHelper::ShowHandWithDelay(HandDelay);
    if (IsTutorial || GetProgressBar().EnoughTokensToClimb()) TutorialHandHelper::ShowHand();
}

void BaseTokenEventProgressionRowView::UpdateProgressBar(const std::shared_ptr<TokenRung>& nextRung,
                                                         int currentTokensAmount, bool useFallbackReward,
                                                         std::function<void()> onSliderAnimationComplete) {
    GetProgressBar().UpdateProgress(currentTokensAmount, nextRung, useFallbackReward,
                                    std::move(onSliderAnimationComplete));
}

void BaseTokenEventProgressionRowView::TutorialInitializeProgressBar() {
    GetProgressBar().TutorialInitializeProgressBar();
}

void BaseTokenEventProgressionRowView::TutorialUpdateProgressBar() {
    GetProgressBar().TutorialUpdateProgressBar();
}

void BaseTokenEventProgressionRowView::TutorialUpdateProgressBarImmediate() {
    GetProgressBar().TutorialUpdateProgressBarImmediate();
}

void BaseTokenEventProgressionRowView::OnDestroyed() {
    _wobble.Stop();
    TutorialRoutine.Stop();
}

DESCRIBE(TokenEventProgression2DRowView, BaseTokenEventProgressionRowView) {}

void TokenEventProgression2DRowView::ClimbAfterRewardDialog(const std::shared_ptr<TokenRung>& nextRung,
                                                            int currentTokensAmount, bool useFallbackReward,
                                                            std::function<void()> onSliderAnimationComplete) {
    // The next rung is required even when its fallback reward is used, since the price comes from
    // it. Reaching the price exactly counts: 10 tokens against a price of 10 shows the grow
    // button.
    const TokenRung& next = Need(nextRung);
    SetActiveProgressButtonAndAdMesh(currentTokensAmount >= next.PriceAmount);
    UpdateProgressBar(nextRung, currentTokensAmount, useFallbackReward, std::move(onSliderAnimationComplete));

    TokenEventRungCellData cell;
    cell.CellStatus = RungCellStatus::InProgress;
    // A fallback reward has no picture of its own here, so the sprite is left null and the cell is
    // described by type, currency and amount. For a fallback of 50, RewardAmount is 50 and
    // RungSprite is null.
    cell.RungSprite = useFallbackReward ? nullptr : next.Icon;
    // Need is applied only to the reward that was chosen, so the other one may be empty.
    const Reward& reward = Need(useFallbackReward ? next.FallbackReward : next.Reward);
    cell.CurrencyType = reward.CurrencyType();
    cell.RewardType = reward.Type;
    cell.RewardAmount = reward.Amount;
    GetRungs().UpdateRungAfterRewardDialog(cell);
}

void TokenEventProgression2DRowView::ShowHandHelperOnProgressionButton(bool showHand) {
    if (showHand)
        ShowHelperHand(true);
    else
        TutorialHandHelper::HideHand();
}

DESCRIBE(TokenEventProgression3DRowView, TokenEventProgression2DRowView) {
    REQUIRED(MainMeshSceneTemplate);
}

// Creates the scene on the first call and reuses it afterwards, so SetData may call this each time
// it gets new data.
void TokenEventProgression3DRowView::TryInstantiateMainMesh() {
    if (MainMeshSceneController) return;
    const Ref<Engine::SceneObject> scene =
        Engine::Instantiate(MainMeshSceneTemplate, Vector3(0, -20, 0), Quaternion(1, 0, 0, 0));
    // The scene outlives scene loads, so nothing but this row's OnDestroyed removes it in this
    // class.
    Engine::Scenes::SurviveLoads(*scene);
    MainMeshSceneController = scene->GetComponent<ProgressionTokenEventSceneController>();
    if (!MainMeshSceneController) throw Engine::ContentError("A 3-D row's scene needs its scene controller");
}

// After the base has filled the segments, the row takes one of several paths. A tutorial row goes
// straight to EnableTutorial. With enough tokens and an action to play, both buttons wait until
// the gift's action ends. With an action but too few tokens, the buttons are set at once and the
// action is left pending. With no action, the buttons are set and the ad side is hidden if no
// video is available.
void TokenEventProgression3DRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    TokenEventProgression2DRowView::SetData(data);
    const auto* row = Engine::CastTo<const TokenEventProgressionRowData>(data.get());
    if (!row) return;
    TryInstantiateMainMesh();
    ProgressionTokenEventAdMeshController& gift = Need(MainMeshSceneController->ADMeshController());
    if (row->IsTutorial) {
        // Must follow the base call, which resets the flag. The main mesh is not set up on this
        // path, because the tutorial routine does that with stage 0.
        IsTutorial = true;
        gift.ShowAdLabel();
        return EnableTutorial(true);
    }
    const int stage = row->RungInitializationData.CurrentRungIndex;
    CurrentRungIndex = stage;
    gift.Init(stage);
    gift.ShowAdLabel();
    MainMeshSceneController->InitMainMesh(row->MaxRungReached ? FinalStage : stage);

    const bool enough = GetProgressBar().EnoughTokensToClimb();
    if (row->PlayAdMeshActionAnimation && enough) {
        if (Owner().IsActiveInHierarchy())
            AdMeshActionAnimation = StartRoutine(EnableProgressButtonAfterAdMeshActionAnimationComplete(stage, enough));
        return;
    }
    if (!ProgressButton || !AdButton) return;
    SetActiveProgressButtonAndAdMesh(enough);
    if (row->PlayAdMeshActionAnimation) {
        // Must be set before the next call, which returns at once when nothing is pending.
        AdMeshActionPending = true;
        EnableAdMeshActionAnimation();
    } else if (!VideoAvailable) {
        DisableAdMesh();
    }
}

void TokenEventProgression3DRowView::SetActiveProgressButtonAndAdMesh(bool enoughTokensToClimb) {
    TokenEventProgression2DRowView::SetActiveProgressButtonAndAdMesh(enoughTokensToClimb);
    // The gift follows the tokens alone: it is hidden when the player can climb and shown
    // otherwise. The ad button has the extra conditions in SetAdUIButtonClickable, so the gift can
    // be visible while the button is not.
    if (MainMeshSceneController && MainMeshSceneController->ADMeshController())
        MainMeshSceneController->ADMeshController()->Owner().SetActive(!enoughTokensToClimb);
}

void TokenEventProgression3DRowView::DisableAdMesh() {
    // OnActivated can call this before SetData has created the scene, so a missing scene is
    // accepted here, unlike in HideObjectsForTutorial.
    if (MainMeshSceneController && MainMeshSceneController->ADMeshController())
        MainMeshSceneController->ADMeshController()->Owner().SetActive(false);
    SetAdUIButtonClickable(false);
}

void TokenEventProgression3DRowView::HideObjectsForTutorial() {
    Need(Need(MainMeshSceneController).ADMeshController()).Owner().SetActive(false);
    TokenEventProgression2DRowView::HideObjectsForTutorial();
}

void TokenEventProgression3DRowView::ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd,
                                                             bool maxRungReached, bool finalStateActive,
                                                             int materialSet, const std::shared_ptr<Reward>& reward) {
    // The base gets an empty callback because the real one is moved into the climb animation
    // below.
    TokenEventProgression2DRowView::ClimbBeforeRewardDialog(rung, {}, maxRungReached, finalStateActive, materialSet,
                                                            reward);
    ProgressionTokenEventSceneController& scene = Need(MainMeshSceneController);
    scene.SetMainMeshRepeatableVisuals(finalStateActive, materialSet);
    scene.PlayMainMeshClimbAnimation(rung, std::move(onClimbEnd), maxRungReached);
}

void TokenEventProgression3DRowView::TapTree() {
    if (MainMeshSceneController) MainMeshSceneController->PlayTreeTapAnimation();
}

Engine::Task<> TokenEventProgression3DRowView::EnableProgressButtonAfterAdMeshActionAnimationComplete(int stage,
                                                                                                      bool enough) {
    // Both buttons stay hidden while the gift plays, so the player cannot climb or ask for a video
    // in the middle of it. The gift is switched on before the wait and the action follows after
    // AdMeshIntroAnimationDuration.
    SetProgressButtonVisibility(false);
    SetAdUIButtonClickable(false);
    ProgressionTokenEventAdMeshController& gift = Need(Need(MainMeshSceneController).ADMeshController());
    gift.Owner().SetActive(true);
    co_await Engine::Seconds(AdMeshIntroAnimationDuration);
    gift.PlayAction(stage, [this, enough] {
        SetActiveProgressButtonAndAdMesh(enough);
        // Comes after the buttons are set, so that a missing video can still hide the ad side and
        // the row's completion callback runs last.
        DisableAdMeshVideoAvailability();
    });
}

Engine::Task<> TokenEventProgression3DRowView::PlayAdMeshActionAnimation() {
    co_await Engine::Seconds(AdMeshIntroAnimationDuration);
    // Cleared after the wait and before the action. A row switched off during the wait keeps the
    // action pending and starts it again when switched on; once the action has begun it is not
    // repeated.
    AdMeshActionPending = false;
    Need(Need(MainMeshSceneController).ADMeshController()).PlayAction(CurrentRungIndex, [this] {
        DisableAdMeshVideoAvailability();
    });
}

void TokenEventProgression3DRowView::EnableAdMeshActionAnimation() {
    if (!AdMeshActionPending) return;
    AdMeshActionAnimation.Stop();
    AdMeshActionAnimation = {};
    // A pending action starts again from its wait whenever the row is switched on.
    if (Owner().IsActiveInHierarchy()) AdMeshActionAnimation = StartRoutine(PlayAdMeshActionAnimation());
}

void TokenEventProgression3DRowView::DisableAdMeshVideoAvailability() {
    if (!VideoAvailable) DisableAdMesh();
    // The exchange empties the member before calling, so the callback runs at most once per
    // SetData, and a new one stored during the call is not wiped out afterwards.
    if (const auto done = std::exchange(OnAdMeshActionAnimationComplete, nullptr)) done();
}

Engine::Task<> TokenEventProgression3DRowView::StartProgressionTokenEventTutorialRoutine() {
    HideObjectsForTutorial();
    Need(MainMeshSceneController).InitMainMesh(0);
    EnableProgressButtonWobble();
    if (ProgressBarTutorialTint) ProgressBarTutorialTint->SetActive(true);
    co_await Engine::Seconds(TutorialBarDelay);
    TutorialInitializeProgressBar();
    co_await Engine::Seconds(TutorialFillDelay);
    // The awaited task waits only for the gift's intro time and then starts the action; it does
    // not wait for the action's end. The bar update below therefore does not depend on that end,
    // while the buttons are updated from the action's callback.
    co_await TutorialPlayAdMeshActionAnimation([this] { TutorialUpdateButtonsStatus(); });
    TutorialUpdateProgressBar();
}

Engine::Task<> TokenEventProgression3DRowView::TutorialPlayAdMeshActionAnimation(
    std::function<void()> onAdMeshActionAnimationCompleted) {
    ProgressionTokenEventAdMeshController& gift = Need(Need(MainMeshSceneController).ADMeshController());
    gift.Owner().SetActive(true);
    co_await Engine::Seconds(AdMeshIntroAnimationDuration);
    gift.PlayAction(1, std::move(onAdMeshActionAnimationCompleted));
}

void TokenEventProgression3DRowView::EnableTutorial(bool isCalledFromSetData) {
    TutorialRoutine.Stop();
    TutorialRoutine = {};
    // True plays the tutorial from its start as a timed routine, and only while the row is active.
    // False skips the waits and puts the row directly into the tutorial's later state.
    if (!isCalledFromSetData) return EnableTutorialAfterRegenerate();
    if (Owner().IsActiveInHierarchy()) TutorialRoutine = StartRoutine(StartProgressionTokenEventTutorialRoutine());
}

void TokenEventProgression3DRowView::EnableTutorialAfterRegenerate() {
    TutorialInitializeProgressBar();
    if (ProgressBarTutorialTint) ProgressBarTutorialTint->SetActive(true);
    // The tutorial shows the row as ready to climb, so true is passed whatever the player's tokens
    // are.
    SetActiveProgressButtonAndAdMesh(true);
    TutorialUpdateProgressBarImmediate();
}

void TokenEventProgression3DRowView::OnActivated() {
    TokenEventProgression2DRowView::OnActivated();
    // Neither the wobble nor the pending gift action is started while the row is inactive, so both
    // are started from here once it is switched on.
    EnableProgressButtonWobble();
    EnableAdMeshActionAnimation();
    if (!VideoAvailable) DisableAdMesh();
    if (IsTutorial) EnableTutorial(RegeneratedBySafeAreaCallback);
}

void TokenEventProgression3DRowView::OnDestroyed() {
    TokenEventProgression2DRowView::OnDestroyed();
    // The gift's routine is started only after the scene exists, so without a scene there is
    // nothing more to stop; the base call has already stopped the wobble and the tutorial.
    if (!MainMeshSceneController) return;
    AdMeshActionAnimation.Stop();
    StopProgressButtonWobble();
    TutorialRoutine.Stop();
    Engine::Destroy(&MainMeshSceneController->Owner());
}

DESCRIBE(TokenEventReskinnableWorldProgressionRowView, TokenEventProgression2DRowView) {
    FIELD(HeaderTitleBackgroundImage);
    FIELD(CarnivalProgressBarBackground);
}

void TokenEventReskinnableWorldProgressionRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    TokenEventProgression2DRowView::SetData(data);
    const auto* row = Engine::CastTo<const TokenEventProgressionRowData>(data.get());
    if (!row) return;
    if (HeaderTitleBackgroundImage) HeaderTitleBackgroundImage->SetSprite(row->HeaderTitleBackgroundSprite);
    // Replaced with each row's data, so SetData has to run before HandleEnoughTokensToClimb, which
    // throws when the callback is empty.
    _rewardReadyToClaimCallback = row->RewardReadyToClaimCallback;
    if (CarnivalProgressBarBackground)
        CarnivalProgressBarBackground->SetActive(row->EventType == ProgressionTokenEventType::Carnival);
    SetAdUIButtonClickable(true);
}

// Here having enough tokens is reported to the screen; this version plays no entry sequence,
// starts no wobble and shows no hand.
void TokenEventReskinnableWorldProgressionRowView::HandleEnoughTokensToClimb() {
    if (!_rewardReadyToClaimCallback)
        throw Engine::InvalidOperationError("A reskinnable world's row needs the screen's reward-ready callback");
    _rewardReadyToClaimCallback();
}

void TokenEventReskinnableWorldProgressionRowView::ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd,
                                                                           bool, bool, int materialSet,
                                                                           const std::shared_ptr<Reward>& reward) {
    TokenEventProgression2DRowView::ClimbBeforeRewardDialog(rung, {}, false, false, materialSet, reward);
    // There is no climb animation to wait for, so the end is reported as soon as the base has
    // quieted the row. An empty callback is allowed.
    if (onClimbEnd) onClimbEnd();
}

void TokenEventReskinnableWorldProgressionRowView::TriggerTutorial() {
    // The handle is kept in TutorialRoutine so that the base's OnDestroyed can stop the routine.
    TutorialRoutine = StartRoutine(StartTutorial());
}

Engine::Task<> TokenEventReskinnableWorldProgressionRowView::StartTutorial() {
    HideObjectsForTutorial();
    TutorialInitializeProgressBar();
    // The bar is set up and updated with no wait between, unlike in the 3-D tutorial. The buttons
    // follow after TutorialFillSeconds and then TutorialButtonsDelay, one after the other.
    TutorialUpdateProgressBar();
    co_await Engine::Seconds(TutorialFillSeconds);
    co_await TutorialPlayAdMeshActionAnimation([this] { TutorialUpdateButtonsStatus(); });
}

Engine::Task<> TokenEventReskinnableWorldProgressionRowView::TutorialPlayAdMeshActionAnimation(
    std::function<void()> onAdMeshActionAnimationCompleted) {
    // With no gift to play, a plain delay stands in for the action, and the callback has returned
    // by the time the awaiting routine goes on.
    co_await Engine::Seconds(TutorialButtonsDelay);
    if (onAdMeshActionAnimationCompleted) onAdMeshActionAnimationCompleted();
}

} // namespace Korvalen::Brisklane
