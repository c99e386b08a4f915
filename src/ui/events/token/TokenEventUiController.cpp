/*
 * Runs the token-event screen around its list: it dresses header and background, fills the rows
 * through `Scroller` and moves the list. An ordinary and a progression build are separate paths,
 * each arranging the header before it generates and refreshes the rows; both read the flag of
 * `ShowEventOver`, which has to be set beforehand. Scrolling to a target height advances a step
 * per `OnUpdate`, while the two scrolls to the progression row are coroutines that set the list's
 * velocity. A drag, heard once `Init` has subscribed, ends `ScrollWithDelay` and may end the
 * stepped scroll, but not `TryScrollToProgressionRow`.
 */
#include "ui/events/token/TokenEventUiController.h"

#include "data/common/CachedSprite.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"
#include "flow/tutorial/GoControllers.h"
#include "flow/tutorial/HandData.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "ui/events/token/ProgressionRows.h"
#include "ui/events/token/ProgressionSegments.h"
#include "ui/events/token/TokenEventScrollerController.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"

namespace Korvalen::Brisklane {

namespace {

// `ScrollTowards` uses it to turn a duration into a step per frame. Nothing measures the real
// rate, so at 30 frames a second such a scroll takes twice as long.
constexpr float TargetFrameRate = 60;

// For the objects that a layout may lack, such as the patterns and the Go panel.
void SetShown(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// The optional references are tested before use, so one class serves layouts that lack some of
// them.
DESCRIBE(TokenEventUiController, DynamicStateControllerUiBehaviour) {
    REQUIRED(CurrencyBar);
    REQUIRED(BackgroundImage);
    FIELD(HeaderGradientImage);
    FIELD(HeaderSolidImage);
    REQUIRED(Scroller);
    FIELD(IndexToScrollTo);
    FIELD(ScrollToOffset);
    FIELD(ProgressionEventDelayDuration);
    FIELD(ProgressionEventScrollSpeed);
    FIELD(LeafPattern);
    FIELD(SnowPattern);
    FIELD(DinoPattern);
    FIELD(SummerSportsPattern);
    FIELD(RestoreThePlanetPattern);
    FIELD(CarnivalPattern);
    FIELD(ShadowController);
    FIELD(ProgressionEventBackgroundController);
    FIELD(ProgressionEventHeaderBackgroundImage);
    REQUIRED(TouchBlocker);
    FIELD(CurrencyTouchBlocker);
    FIELD(HandHidePosition);
    FIELD(VerticalLayoutGroup);
    FIELD(PnlTopTokensElement);
    FIELD(ScrollerElement);
    FIELD(PnlTopTokensRect);
    FIELD(ScrollerRect);
    FIELD(GoButtonPanel);
    FIELD(ProgressionRowHeading);
    FIELD(CarnivalGoButtonPanelBackground);
    FIELD(GoButtonTransform);
    FIELD(GoButtonTutorialHandOffset);
    FIELD(GoButtonTutorialHandRotation);
    FIELD(GoButtonImageController);
}

void TokenEventUiController::Init() {
    // Taken off first, so that a repeated `Init` leaves one subscription and not two.
    Scroller->OnUserBeginDrag.Remove(this, &TokenEventUiController::HandleOnUserBeginDrag);
    Scroller->OnUserBeginDrag.Add(this, &TokenEventUiController::HandleOnUserBeginDrag);
    if (GoButtonImageController) GoButtonImageController->SetInternationalOrChineseImage();
}

// From here on a drag no longer reaches this screen, and so no longer stops a scroll.
void TokenEventUiController::DeInit() {
    Scroller->OnUserBeginDrag.Remove(this, &TokenEventUiController::HandleOnUserBeginDrag);
}

// Each of these coroutines goes on after a wait and then uses `Scroller`, so none may be left to
// resume once the screen is gone.
void TokenEventUiController::OnDestroyed() {
    DynamicStateControllerUiBehaviour::OnDestroyed();
    _wobble.Stop();
    _autoScroll.Stop();
    _scrollToProgressionRow.Stop();
}

void TokenEventUiController::SetCurrencyBarIcon(Engine::Sprite* sprite) {
    CurrencyBar->SetTokenIconCreative(sprite);
}

void TokenEventUiController::SetCurrencyBarDynamitePlusButton() {
    CurrencyBar->SwitchCurrencyMode(CurrencyView::CurrencyWithButton);
}

void TokenEventUiController::UpdateCurrencyBar(const CurrencyState& currencyState) {
    CurrencyBar->UpdateCurrency(currencyState);
}

// A null sprite leaves the previous picture in place, but the patterns are switched all the same.
// Each is set on every call, so that a former event's pattern goes; types without one, such as
// `SnakeOff`, end with all of them hidden.
void TokenEventUiController::SetBackground(Engine::Sprite* sprite, ProgressionTokenEventType eventType) {
    if (sprite) BackgroundImage->SetSprite(sprite);
    using enum ProgressionTokenEventType;
    SetShown(LeafPattern, eventType == EarthDay || eventType == GreenGameJam);
    SetShown(SnowPattern, eventType == FestiveFun);
    SetShown(DinoPattern, eventType == DinoWorld);
    SetShown(SummerSportsPattern, eventType == SummerSports);
    SetShown(RestoreThePlanetPattern, eventType == RestoreThePlanet);
    SetShown(CarnivalPattern, eventType == Carnival);
}

void TokenEventUiController::SetGoButton(const TokenEventConfig& config) {
    SetShown(GoButtonPanel, config.IsInteractiveEvent());
    SetShown(CarnivalGoButtonPanelBackground, config.IsInteractiveEvent());
}

// Shows the gradient whatever `SwitchHeaderHierarchy` chose. The next build calls that again and
// decides anew which image shows, while the colour stays.
void TokenEventUiController::SetHeaderGradientColor(Color color) {
    if (HeaderSolidImage) HeaderSolidImage->SetEnabled(false);
    if (!HeaderGradientImage) return;
    HeaderGradientImage->SetEnabled(true);
    HeaderGradientImage->SetColor(color);
}

// Switches between two arrangements: for a progression event the layout group places the top panel
// and the list, otherwise both ignore it and get fixed anchors. The ignore flags have to turn
// together with the group.
void TokenEventUiController::SwitchHeaderHierarchy(bool isProgressionEvent, bool showHeaderImage) {
    if (HeaderGradientImage) HeaderGradientImage->SetEnabled(showHeaderImage && !isProgressionEvent);
    if (HeaderSolidImage) HeaderSolidImage->SetEnabled(showHeaderImage && isProgressionEvent);
    if (ShadowController) ShadowController->Owner().SetActive(showHeaderImage && isProgressionEvent);
    if (ProgressionEventBackgroundController)
        ProgressionEventBackgroundController->Owner().SetActive(isProgressionEvent);
    if (VerticalLayoutGroup) VerticalLayoutGroup->SetEnabled(isProgressionEvent);
    if (PnlTopTokensElement) PnlTopTokensElement->SetIgnoreLayout(!isProgressionEvent);
    if (ScrollerElement) ScrollerElement->SetIgnoreLayout(!isProgressionEvent);
    // Images and layout are switched by now; ordering and anchoring need both rects.
    if (!PnlTopTokensRect || !ScrollerRect) return;

    // Both indices are read before either object moves, since moving one shifts the other.
    const int panel = PnlTopTokensRect->SiblingIndex();
    const int list = ScrollerRect->SiblingIndex();
    if (isProgressionEvent) {
        // The top panel comes first, so that the list lies under it.
        if (list < panel) PnlTopTokensRect->SetSiblingIndex(list);
        if (ShadowController) ShadowController->SetShadowPosition();
        return;
    }
    // With the panel at 1 and the list at 2, the list takes 1 and the panel moves up to 2, after
    // it.
    if (panel < list) ScrollerRect->SetSiblingIndex(panel);
    // Out of the layout, the panel lies over the list, which takes the whole screen and scrolls under it.
    PnlTopTokensRect->SetAnchors({0, 1}, {1, 1});
    PnlTopTokensRect->SetPivot({0.5f, 1});
    // Measured from the parent's top edge: full width, reaching `OrdinaryTopPanelHeight` down from
    // it.
    PnlTopTokensRect->SetOffsets({0, -OrdinaryTopPanelHeight}, {0, 0});
    ScrollerRect->SetAnchors({0, 0}, {1, 1});
    ScrollerRect->SetOffsets({0, 0}, {0, 0});
}

// Uses `ScrollerRect` untested; the caller makes sure of it.
void TokenEventUiController::PutListBack() {
    // Where the layout places the list, its rest is the layout's: laid out afresh, the list goes back there. A place
    // of its own would take it away from under the top panel.
    if (!VerticalLayoutGroup || !VerticalLayoutGroup->IsEnabled()) return ScrollerRect->SetAnchoredPosition({0, 0});
    // Off and on again, because enabling a group that is already enabled would change nothing and
    // start no new layout.
    VerticalLayoutGroup->SetEnabled(false);
    VerticalLayoutGroup->SetEnabled(true);
}

void TokenEventUiController::SetTutorialObjectsStatus(bool enable) {
    if (ShadowController) ShadowController->Owner().SetActive(enable);
}

void TokenEventUiController::SetTouchBlockerActive(bool isActive) {
    TouchBlocker->SetActive(isActive);
}

// Stores the flag alone. Rows already shown stay until the next build, which then leaves out the
// get-more, video and double-up rows.
void TokenEventUiController::ShowEventOver(bool over) {
    _eventOver = over;
}

// Builds the ordinary list from top to bottom; the order of the calls below is the order of the
// rows on screen.
void TokenEventUiController::GenerateNormalList(
    std::shared_ptr<TokenEventConfig> config,
    const std::vector<std::shared_ptr<TokenEventDealCellData>>& topSegmentDeals,
    const std::vector<std::shared_ptr<TokenEventDealCellData>>& bottomSegmentDeals,
    std::shared_ptr<TokenDeal> videoDeal, float topOffset, bool userIsLootHater, bool videoAvailable) {
    IsProgressionTokenEvent = false;
    SwitchHeaderHierarchy(false, true);
    const TokenEventConfig& event = Need(config);
    // Passed as a copy of the pointer and not moved, since `event` refers to the object behind it
    // in the lines that follow.
    Scroller->Init(config);
    Scroller->SetMaskActive(true);
    Scroller->GenerateNotchOffsetRow(topOffset);
    Scroller->GenerateHeaderRow(event);
    Scroller->GenerateTimerRow(event.EndTime);
    Scroller->GenerateDealsSegment(topSegmentDeals, userIsLootHater, false);
    if (!_eventOver) Scroller->GenerateGetMoreRow(false);
    Scroller->GenerateDealsSegment(bottomSegmentDeals, userIsLootHater, false);
    // Needs a deal of the video type and an event still running; `videoAvailable` doesn't decide
    // whether the row exists, only what it is told.
    if (videoDeal && videoDeal->Type == TokenDealType::Video && !_eventOver)
        Scroller->GenerateVideoRow(videoAvailable, ProgressionTokenEventType::None, false);
    // Both ends of the period must be set, because the row copies the two as they are.
    if (event.DoubleUpStartTime && event.DoubleUpEndTime && !_eventOver) Scroller->GenerateDoubleUpRow(false);
    Scroller->RefreshList(0);
}

void TokenEventUiController::GenerateProgressionList(
    std::shared_ptr<TokenEventConfig> config, std::vector<std::shared_ptr<TokenEventRungCellData>> rungs,
    const std::vector<std::shared_ptr<TokenEventDealCellData>>& bottomSegmentDeals,
    std::shared_ptr<TokenDeal> videoDeal, bool userIsLootHater, int currentRung, int progressBarGoal, float,
    int tokensAmount, bool playWateringAnimation, bool maxRungReached, bool nextRungUseFallbackReward, bool isTutorial,
    Character3DManager* character3DManager, SharedEventsManager* sharedEventsManager, bool isReskinnableWorldTokenEvent,
    std::function<void()> onWateringAnimationComplete, bool videoAvailable, bool regeneratedBySafeAreaCallback) {
    // Starts as true, so that `ShowHandForProgressionTokenEvent` does nothing at the top of a
    // fresh list. It first hides the hand once the list passes `HandHidePosition`, and shows it
    // again on the way back.
    HandWasCorrected = true;
    IsProgressionTokenEvent = true;
    const TokenEventConfig& event = Need(config);
    const bool interactive = event.IsInteractiveEvent();
    // Tint and blocked currency bar belong to the tutorial of events that aren't interactive; an
    // interactive one keeps its normal look.
    const bool useTint = isTutorial && !interactive;
    SetShown(CurrencyTouchBlocker, useTint);
    SwitchHeaderHierarchy(true, true);
    // Has to follow `SwitchHeaderHierarchy`, which enables the layout group that `PutListBack`
    // looks at.
    if (!isTutorial && ScrollerRect) PutListBack();
    if (ProgressionEventHeaderBackgroundImage)
        ProgressionEventHeaderBackgroundImage->SetColor(event.HeaderBackgroundColor);

    Scroller->Init(config);
    // An interactive event's Go stands under the list, which ends above it: masked, no row runs on under Go or the
    // header for the tutorial or after it.
    Scroller->SetMaskActive(true);
    ProgressionTokenEventTimerInitializationData timer{event.EventFinishedTextColor,
                                                       event.EventFinishedTextOutlineColor, event.EndTime};
    ProgressionTokenEventRungInitializationData strip{std::move(rungs), currentRung};
    // Takes the rung from the config, since `rungs` has been moved from in the line above. `at`
    // rejects a `currentRung` outside the event's rungs, before any row is added.
    ProgressionTokenEventProgressBarInitializationData bar{tokensAmount, progressBarGoal, event.Rungs.at(currentRung),
                                                           nextRungUseFallbackReward};
    // The lambda captures `this` and is kept in the row's record, so this screen has to outlive
    // any claim that the row may report.
    Scroller->GenerateProgressionSegment(
        timer, strip, bar, playWateringAnimation, std::move(onWateringAnimationComplete), userIsLootHater,
        maxRungReached, isTutorial, useTint, videoAvailable, regeneratedBySafeAreaCallback, character3DManager,
        sharedEventsManager, videoDeal, [this] { HandleRewardReadyToClaim(); }, isReskinnableWorldTokenEvent);
    if (!_eventOver) Scroller->GenerateGetMoreRow(useTint);
    Scroller->GenerateDealsSegment(bottomSegmentDeals, userIsLootHater, useTint);
    // An interactive event gets no video row here, though its progression row is still told of the
    // deal and its availability.
    if (videoDeal && !interactive && videoDeal->Type == TokenDealType::Video && !_eventOver)
        Scroller->GenerateVideoRow(videoAvailable, event.Type, useTint);
    if (event.DoubleUpStartTime && event.DoubleUpEndTime && !_eventOver) Scroller->GenerateDoubleUpRow(useTint);
    // The flag alone isn't enough: the generator adds no row when the event has no partnership
    // icon.
    if (event.PartnershipLogoEnabled) Scroller->GeneratePartnershipRow(useTint);
    // `SwitchHeaderHierarchy` has turned the shadow on above, so hiding it for the tutorial must
    // come later.
    if (isTutorial) SetTutorialObjectsStatus(false);
    Scroller->RefreshList(0);
    // Only an interactive event's tutorial keeps the list still. In the other cases a scroll left
    // from an earlier build is stopped first, so that two don't set the velocity against each
    // other.
    if (!(isTutorial && interactive)) {
        _autoScroll.Stop();
        _autoScroll = StartRoutine(ScrollWithDelay());
    }
}

void TokenEventUiController::ReloadListData(float scrollPosition) {
    Scroller->RefreshList(scrollPosition);
}

float TokenEventUiController::ScrollPosition() const {
    return Scroller->GetScrollList().NormalizedScrollPosition();
}

void TokenEventUiController::ClimbBeforeRewardDialog(int stage, std::function<void()> onClimbEnd, bool maxRungReached,
                                                     bool flowersColored, int materialSet,
                                                     const std::shared_ptr<Reward>& reward) {
    Scroller->ClimbBeforeRewardDialog(stage, std::move(onClimbEnd), maxRungReached, flowersColored, materialSet,
                                      reward);
}

void TokenEventUiController::ClimbAfterRewardDialog(const std::shared_ptr<TokenRung>& nextRung, int currentTokensAmount,
                                                    bool useFallbackReward,
                                                    std::function<void()> onSliderAnimationComplete) {
    Scroller->ClimbAfterRewardDialog(nextRung, currentTokensAmount, useFallbackReward,
                                     std::move(onSliderAnimationComplete));
}

void TokenEventUiController::ShowPaidRung(const std::shared_ptr<Reward>& reward) {
    Scroller->ShowPaidRung(reward);
}

void TokenEventUiController::DisplayCharacterOfferCheckmark(const std::string& characterId) {
    Scroller->DisplayCharacterOfferCheckmark(characterId);
}

void TokenEventUiController::UpdateVideoAvailability(bool videoAvailable) {
    Scroller->UpdateVideoRow(videoAvailable);
}

void TokenEventUiController::ActivateWobbleOnGetMoreOffers() {
    Scroller->ActivateWobbleOnGetMoreOffers();
}

void TokenEventUiController::TapTree() {
    Scroller->TapTree();
}

void TokenEventUiController::SetIsMaxRungReached(bool maxRungReached) {
    Scroller->SetMaxRungReached(maxRungReached);
}

void TokenEventUiController::ShowHandHelperOnProgressionButton(bool showHand) {
    Scroller->ShowHandHelperOnProgressionButton(showHand);
}

void TokenEventUiController::ResetScrollPosition() {
    Scroller->GetScrollList().SetScrollPosition(0);
}

// The scroll size is the content less the view: 3000 of content in a view of 1200 gives 1800, the
// farthest position.
void TokenEventUiController::ResetScrollPositionToBottom() {
    RecyclingList& list = Scroller->GetScrollList();
    list.SetScrollPosition(list.ScrollSize());
}

// An index outside the list is ignored. The target is the row's far edge less the offset: an edge
// at 1500 and an offset of 200 aim at 1300.
void TokenEventUiController::ScrollToElement(bool canInterruptScrolling) {
    RecyclingList& list = Scroller->GetScrollList();
    if (IndexToScrollTo < 0 || IndexToScrollTo >= list.NumberOfCells()) return;
    ScrollTowards(list.GetScrollPositionForDataIndex(IndexToScrollTo, RecyclingList::CellEdge::Far) - ScrollToOffset,
                  canInterruptScrolling);
}

// The row comes to rest with its top edge just below the bar that lies over the top of the list's view, wherever the
// rows above it put it, and the row before it wholly under the bar; the scroll stops short of its target by the end
// margin, which the target makes up for.
void TokenEventUiController::ScrollToGetMoreRow() {
    const int row = Scroller->GetMoreRowDataIndex();
    // There is no such row once the event is over, and the list stays where it is.
    if (row < 0) return;
    constexpr float GapUnderHeader = 6;
    const float top = Scroller->GetScrollList().GetScrollPositionForDataIndex(row, RecyclingList::CellEdge::Near);
    // A row top at 1400 under a header covering 180 gives 1214. The margin added here is the one
    // `ScrollToElementStep` takes off again, so the scroll ends once it reaches 1214.
    ScrollTowards(top - HeightUnderHeader() - GapUnderHeader + ScrollEndMargin, true);
}

float TokenEventUiController::HeightUnderHeader() const {
    if (!HeaderGradientImage) return 0;
    const Engine::RectTransform& view = Scroller->GetScrollList().ScrollRect->ViewRect();
    const auto header = HeaderGradientImage->GetComponent<Engine::RectTransform>();
    if (!header) return 0;
    // The header's lower corner, brought into the view's own space so that both heights share one
    // scale. With the view's top at 600 and the corner at 420, the header covers 180; a header
    // wholly above the view counts as 0.
    const float headerFoot = view.InverseTransformPoint(header->WorldCorners()[0]).y;
    return std::max(0.f, view.LocalRect().Max().y - headerFoot);
}

// Only sets the target and the pace; the movement is made by `ScrollToElementStep`, frame by
// frame. A call during a scroll replaces its target.
void TokenEventUiController::ScrollTowards(float position, bool canInterruptScrolling) {
    ScrollingToElement = true;
    CanInterruptScrolling = canInterruptScrolling;
    HeightToScrollTo = position;
    // The pace comes from the whole scroll size, not from the distance left: a size of 1800 and a
    // time of 2 would give 15 a frame before easing.
    BaseScrollStep = ScrollStep = Scroller->GetScrollList().ScrollSize() / (ScrollTime * TargetFrameRate);
}

// Moves forward only. A target behind the present position counts as reached, and the wobble is
// started without any scrolling.
void TokenEventUiController::ScrollToElementStep() {
    if (!ScrollingToElement) return;
    RecyclingList& list = Scroller->GetScrollList();
    const float position = list.ScrollPosition();
    const float view = VerticalNormalizedPosition();
    // The end of the list may come before the target; the scroll ends there too.
    if (position >= HeightToScrollTo - ScrollEndMargin || view <= 0.001f || view > 1.1f) {
        ScrollingToElement = false;
        // Stopped first, so that arrivals in quick succession end in one wobble and not several.
        _wobble.Stop();
        _wobble = StartRoutine(StartWobbleWithDelay(WobbleDelay));
        return;
    }
    // The step shrinks with the share of the way done: halfway to the target it is half the base
    // step. It would fade to nothing at the target itself, which is why the scroll ends a margin
    // short of it. A target of 0 is kept out of the division.
    const float t = HeightToScrollTo > 0 ? Math::Clamp01(position / HeightToScrollTo) : 1;
    ScrollStep = BaseScrollStep * (1 - t);
    list.SetScrollPosition(position + ScrollStep);
}

Engine::Task<> TokenEventUiController::StartWobbleWithDelay(float delay) {
    co_await Engine::Seconds(delay);
    ActivateWobbleOnGetMoreOffers();
}

// A call during a run ends that run and starts over with the full delay, so two runs never steer
// the list together.
void TokenEventUiController::TryStartScrollToProgressionRow() {
    _scrollToProgressionRow.Stop();
    _scrollToProgressionRow = StartRoutine(TryScrollToProgressionRow());
}

Engine::Task<> TokenEventUiController::ScrollWithDelay() {
    co_await Engine::Seconds(ProgressionEventDelayDuration);
    // Reset after the wait, so a drag made during the delay doesn't cancel the scroll; one made
    // from now on does.
    _userDragged = false;
    const Ref<BaseTokenEventProgressionRowView> row = Scroller->GetProgressionRowView();
    // The view is looked up after the delay and may be missing, as when the row has been scrolled
    // out of sight.
    if (!row) co_return;
    const float stopAt = GetNormalizedScrollPositionForRow(row->RectTransform());
    if (stopAt >= NoScrollPosition) co_return;
    RecyclingList& list = Scroller->GetScrollList();
    // The normalized position falls from 1 at the top towards 0 at the end, so the loop runs while
    // the list is still above its stop.
    while (!_userDragged && VerticalNormalizedPosition() > stopAt) {
        list.SetVelocity({0, ProgressionEventScrollSpeed * Engine::Time::Delta()});
        co_await Engine::NextFrame();
    }
    // Needed on both ways out of the loop; otherwise the list could coast on with the last
    // velocity.
    list.SetVelocity({0, 0});
}

Engine::Task<> TokenEventUiController::TryScrollToProgressionRow() {
    co_await Engine::Seconds(ScrollToProgressionRowDelay);
    // Looked up among the rows and not the views: from the bottom of a long list the row is out of sight, and the
    // tutorial that waits for this scroll would keep the screen blocked.
    const int index = Scroller->GetProgressionRowDataIndex();
    // Without a progression row nothing moves, and `ScrollToProgressionRowFinished` isn't raised.
    if (index < 0) co_return;
    // It ends with the row's top at the top of the view, as far as the list goes, so that the whole row is in sight
    // for the tutorial that follows. A row too tall for the view goes on up until its buttons are in it: by its whole
    // heading, which a stop part of the way would cut across.
    RecyclingList& list = Scroller->GetScrollList();
    const float top = list.GetScrollPositionForDataIndex(index, RecyclingList::CellEdge::Near);
    const float end = list.GetScrollPositionForDataIndex(index, RecyclingList::CellEdge::Far);
    // Say the view is 800 and the row comes first, drawn at 0.6 and so 924 tall: it doesn't fit,
    // and a heading of 300 moves the stop from 0 to 180.
    float stopAt = top;
    // The heading is as much smaller as a wide screen draws the row.
    if (end - top > list.ViewSize()) stopAt = top + ProgressionRowHeading * Scroller->ScaleOf(list, index);
    // A row near the end can't be brought to the top of the view; the scroll then stops where the
    // list does.
    stopAt = std::clamp(stopAt, 0.0f, list.ScrollSize());
    const float current = list.ScrollPosition();
    const float distance = std::abs(stopAt - current);
    const float direction = current <= stopAt ? 1.0f : -1.0f;
    for (float elapsed = 0; elapsed < ScrollToProgressionRowSeconds;) {
        elapsed += Engine::Time::Delta();
        const float t = Math::Clamp01(elapsed / ScrollToProgressionRowSeconds);
        // The factor 6t(1 - t) starts and ends at 0, peaks at 1.5 halfway and averages 1, so the
        // speed eases in and out and still covers the whole distance in the set time. For 900 in
        // one second, the peak is 1350.
        const float speed = distance / ScrollToProgressionRowSeconds * 6 * t * (1 - t);
        list.SetVelocity({0, direction * speed});
        co_await Engine::NextFrame();
    }
    list.SetVelocity({0, 0});
    // Frames only add up to about the right distance, so the exact position is set at the end,
    // before listeners are told that the list is at rest.
    list.SetScrollPosition(stopAt);
    ScrollToProgressionRowFinished.Raise();
}

// Puts the row's anchor near the middle of the view. With a view of 1000 and a scroll size of
// 2000, an anchor 1250 down gives 750 out of 3000, hence 0.75. An anchor in the first half view
// gives 1, the top.
float TokenEventUiController::GetNormalizedScrollPositionForRow(const Engine::RectTransform& row) const {
    const RecyclingList& list = Scroller->GetScrollList();
    const float content = list.ScrollSize() + list.ViewSize();
    if (content <= 0) return 1;
    const float below = std::clamp(std::abs(row.AnchoredPosition().y) - 0.5f * list.ViewSize(), 0.0f, content);
    return Math::Clamp01((content - below) / content);
}

// Measures to the row's far edge, without the half view taken off above: an edge at 1500 in 3000
// of content gives 0.5. Empty content gives 0 here, not 1.
float TokenEventUiController::GetNormalizedScrollPositionForDataIndex(int index) const {
    const RecyclingList& list = Scroller->GetScrollList();
    const float content = list.ScrollSize() + list.ViewSize();
    if (content <= 0) return 0;
    const float far = list.GetScrollPositionForDataIndex(index, RecyclingList::CellEdge::Far);
    return Math::Clamp01((content - far) / content);
}

float TokenEventUiController::VerticalNormalizedPosition() const {
    return Need(Scroller->GetScrollList().ScrollRect).VerticalNormalizedPosition();
}

// Changes the hand and the flag together; `ShowHandForProgressionTokenEvent` relies on the flag to
// tell what the row shows.
void TokenEventUiController::ResetTutorialHand(bool resetHand) {
    Scroller->ShowHandHelperOnProgressionButton(resetHand);
    HandWasCorrected = resetHand;
}

void TokenEventUiController::TryShowTutorialHandOnTheGoButton() {
    if (!GoButtonTransform) return;
    TutorialHandHelper::SetData(GoButtonTransform, TutorialHandMode::Point, GoButtonTutorialHandOffset,
                                GoButtonTutorialHandRotation, false, -1);
    TutorialHandHelper::ShowHand();
}

void TokenEventUiController::TryTriggerReskinnableWorldEventTutorial() {
    // Does nothing while the row is out of sight or when the event uses another class of
    // progression row.
    if (const auto row = Scroller->GetReskinnableWorldProgressionRowView()) row->TriggerTutorial();
}

void TokenEventUiController::TryHideReskinnableWorldEventAdButton() {
    if (const auto row = Scroller->GetReskinnableWorldProgressionRowView()) row->HideAdButton();
}

void TokenEventUiController::HandleRewardReadyToClaim() {
    RewardReadyToClaim.Raise();
}

// Ends the stepped scroll only if its caller allowed that. The wobble belongs to arriving, so a
// scroll broken off here starts none.
void TokenEventUiController::HandleOnUserBeginDrag() {
    _userDragged = true;
    if (CanInterruptScrolling) ScrollingToElement = false;
}

void TokenEventUiController::OnUpdate() {
    ShowHandForProgressionTokenEvent();
    ScrollToElementStep();
}

// Acts only when the list crosses `HandHidePosition`, not on each frame. With 300 as the limit,
// 299 brings the hand back and 300 hides it; the flag keeps the same call from being repeated in
// between.
void TokenEventUiController::ShowHandForProgressionTokenEvent() {
    if (!IsProgressionTokenEvent) return;
    const float position = Scroller->GetScrollList().ScrollPosition();
    if (!HandWasCorrected && position < HandHidePosition)
        ResetTutorialHand(true);
    else if (HandWasCorrected && position >= HandHidePosition)
        ResetTutorialHand(false);
}

} // namespace Korvalen::Brisklane
