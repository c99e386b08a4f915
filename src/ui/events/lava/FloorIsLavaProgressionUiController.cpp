/*
 * Drives the milestone ladder screen: the scrolling list, the separate panel for the last
 * milestone, the bubble that marks the current token count, and the overlay that shows a claimed
 * reward. Init comes first, since it hooks the list's events, fills the list and finds the last
 * milestone that UpdateLastMilestone works on. Later calls go to the list or look up a cell by
 * milestone; the last milestone has no cell there and is handled apart. Clicks are registered here
 * with a GameAction and payload, and list events are raised again for the screen's owner. Delays
 * and fades run as routines that are stopped before they are started again.
 */
#include "ui/events/lava/FloorIsLavaProgressionUiController.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Error.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/tutorial/HandData.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "media/timeline/TimelineDirector.h"
#include "services/TimerTextHelper.h"
#include "ui/events/lava/FloorIsLavaProgressionScroller.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/images/MeshEffects.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/text/StyleableText.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

using State = FloorIsLavaRewardState;
using Cell = FloorIsLavaProgressionMilestoneCellController;

// An unset timeline is skipped, which matters for those described with FIELD below: the claim and
// checkmark animations may be left out and the look still changes.
void Play(const Ref<Timeline::TimelineDirector>& timeline) {
    if (timeline) timeline->Player().PlayFromStart();
}

// The player is asked for only when it is valid, so stopping a timeline that has none does
// nothing.
void Stop(const Ref<Timeline::TimelineDirector>& timeline) {
    if (timeline && timeline->IsPlayerValid()) timeline->Player().Stop();
}

void Show(const Ref<Engine::SceneObject>& part, bool visible) {
    if (part) part->SetActive(visible);
}

// For components, whose owning object is switched. A Ref to a SceneObject fits this template too,
// but overload resolution prefers the plain function above, so the object itself is switched in
// that case.
template <class T>
void Show(const Ref<T>& part, bool visible) {
    if (part) part->Owner().SetActive(visible);
}

void SetSprite(const Ref<Engine::Image>& image, Engine::Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

} // namespace

DESCRIBE(FloorIsLavaProgressionRewardsOverlayController, Engine::Component) {
    REQUIRED(SkipClaimRewardsOverlayButton);
    FIELD(ImageMaterial);
    REQUIRED(RewardPanel);
    REQUIRED(RewardImage);
    REQUIRED(RewardAmountText);
    REQUIRED(ShowClaimRewardsTimeline);
    REQUIRED(IdleClaimRewardsTimeline);
    REQUIRED(HideClaimRewardsTimeline);
}

DESCRIBE(FloorIsLavaProgressionTokenAmountController, Engine::Component) {
    REQUIRED(CurrentTokenAmountText);
    REQUIRED(CanvasGroup);
    REQUIRED(BubbleImageTransform);
    REQUIRED(TokenImage);
    FIELD(ShownDuration);
    FIELD(ShowBuildUpDuration);
    FIELD(ShowBuildDownDuration);
}

DESCRIBE(FloorIsLavaProgressionUiController, DynamicStateControllerUiBehaviour) {
    REQUIRED(HeaderBackgroundImage);
    REQUIRED(HeaderImage);
    REQUIRED(HeaderText);
    REQUIRED(HeaderDecorationRectTransform);
    REQUIRED(HeaderDecorationImage);
    REQUIRED(HeaderDecorationGradientImage);
    REQUIRED(HeaderDecorationImages);
    REQUIRED(LavaVfx);
    REQUIRED(RelicVfx);
    REQUIRED(TimerPanel);
    REQUIRED(ClockObject);
    REQUIRED(EventExpiredText);
    REQUIRED(TimerText);
    REQUIRED(BackgroundGradient);
    REQUIRED(BackgroundImage);
    REQUIRED(Scroller);
    REQUIRED(ScrollerViewport);
    REQUIRED(StartButton);
    REQUIRED(CloseButton);
    REQUIRED(StartButtonTokenImage);
    REQUIRED(ShowStartButtonTimelineDirector);
    REQUIRED(HideStartButtonTimelineDirector);
    FIELD(StartButtonTutorialHandOffset);
    FIELD(StartButtonTutorialHandRotation);
    FIELD(TutorialHandCanvasOrder);
    REQUIRED(LastMilestoneCellController);
    REQUIRED(FirstRewardImage);
    REQUIRED(FirstRewardClaimPanel);
    REQUIRED(FirstRewardLock);
    REQUIRED(FirstRewardCheckmark);
    REQUIRED(FirstRewardClaimButton);
    FIELD(FirstRewardTimelineDirector);
    FIELD(FirstRewardClaimTimelineDirector);
    FIELD(FirstRewardCheckmarkTimelineDirector);
    REQUIRED(SecondRewardImage);
    REQUIRED(SecondRewardCheckmark);
    REQUIRED(ActivatePassPanel);
    REQUIRED(SecondRewardClaimButton);
    FIELD(SecondRewardCheckmarkTimelineDirector);
    REQUIRED(AmountRequiredText);
    REQUIRED(PanelLocked);
    REQUIRED(PanelUnlocked);
    FIELD(ConfettiParticle);
    REQUIRED(LastMilestoneProgressBarButton);
    FIELD(RewardSimpleImageMaterial);
    REQUIRED(RewardsOverlayController);
    REQUIRED(FloorIsLavaProgressionTokenAmountController);
}

// The overlay

void FloorIsLavaProgressionRewardsOverlayController::Init() {
    // The three timelines form a chain through their Stopped events: show, then idle, then hide,
    // and the end of the last one deactivates the overlay. Show starts the first and the rest
    // follows by itself.
    SkipClaimRewardsOverlayButton->RegisterClick(GameAction::Ok);
    // Init can run again for the same screen. Without removing the old handlers each Stopped event
    // would start the next timeline once per Init.
    ShowClaimRewardsTimeline->Player().Stopped.RemoveAll(this);
    IdleClaimRewardsTimeline->Player().Stopped.RemoveAll(this);
    HideClaimRewardsTimeline->Player().Stopped.RemoveAll(this);
    ShowClaimRewardsTimeline->Player().Stopped.Add(
        this, [this](Timeline::ITimelineDirector*) { IdleClaimRewardsTimeline->Player().PlayFromStart(); });
    IdleClaimRewardsTimeline->Player().Stopped.Add(
        this, [this](Timeline::ITimelineDirector*) { HideClaimRewardsTimeline->Player().PlayFromStart(); });
    HideClaimRewardsTimeline->Player().Stopped.Add(this, [this](Timeline::ITimelineDirector*) { Hide(); });
}

void FloorIsLavaProgressionRewardsOverlayController::Show(const Reward& reward) {
    // Hide leaves the object inactive, so it is activated again before its contents are filled and
    // the first timeline is started.
    Owner().SetActive(true);
    RewardPanel->SetActive(true);
    FloorIsLavaManager::SetRewardImage(reward, *RewardImage, ImageMaterial);
    RewardAmountText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(reward.Amount));
    ShowClaimRewardsTimeline->Player().PlayFromStart();
}

void FloorIsLavaProgressionRewardsOverlayController::Hide() {
    Owner().SetActive(false);
}

// The bubble

void FloorIsLavaProgressionTokenAmountController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    // With no theme or no token sprite the image keeps what it already has.
    if (theme && theme->TokenSprite) TokenImage->SetSpriteAndMaterialWithSprite(theme->TokenSprite);
}

// Places and fades in the bubble through ShowRoutine, while DestroyLater sets a limit on its life.
// Both earlier routines are stopped first, so a deadline from an earlier call can't cut the new
// showing short.
void FloorIsLavaProgressionTokenAmountController::Show(int64_t tokenAmount, Ref<Cell> cell, Ref<Cell> nextCell,
                                                       bool hasDelay) {
    CurrentTokenAmountText->SetTextContent(FloorIsLavaManager::FormatTokenAmount(tokenAmount));
    _show.Stop();
    _show = StartRoutine(ShowRoutine(std::move(cell), std::move(nextCell), hasDelay ? ShowDelay : 0));
    _destroy.Stop();
    _destroy = StartRoutine(DestroyLater());
}

// The limit counts from the call to Show, so the start delay, both fades and the shown time have
// to fit within MaxShownDuration for the bubble to finish its fade. It also removes a bubble whose
// ShowRoutine doesn't reach its end.
Engine::Task<> FloorIsLavaProgressionTokenAmountController::DestroyLater() {
    co_await Engine::Seconds(MaxShownDuration);
    Engine::Destroy(&Owner());
}

// Turns the token count into a height relative to a cell. Positive offsets climb the upper bar of
// the current cell, negative ones go down the lower bar of the next cell. useNextCell tells the
// caller that the result is measured from nextCell, so the bubble has to be its child.
float FloorIsLavaProgressionTokenAmountController::VerticalOffset(const Cell* cell, const Cell* nextCell,
                                                                  bool& useNextCell) {
    useNextCell = false;
    const auto nextCellOffset = [&] {
        useNextCell = true;
        // With a lower bar from 150 to 200 and 160 tokens, filled is 0.2, so the bubble stands 0.8
        // of the bar's height below the bar's upper end. At 200 or more the clamp holds it at that
        // end.
        const int64_t p = nextCell->GetProgressValue();
        const float filled = Cell::Fraction(p, nextCell->GetBottomProgressValue(), nextCell->GetMiddleProgressValue());
        return -nextCell->GetVerticalHeightOffsetToProgressBar() -
               (1 - std::clamp(filled, 0.f, 1.f)) * nextCell->GetBottomProgressHeight();
    };
    if (cell) {
        const int64_t p = cell->GetProgressValue();
        // Past the top of the current cell the count belongs to the lower bar of the next one.
        // Without a next cell the code falls through, and the clamp below keeps the bubble at the
        // top of the upper bar.
        if (p > cell->GetTopProgressValue() && nextCell) return nextCellOffset();
        // With a middle of 100, a top of 150 and 120 tokens the fraction is 0.4, so the bubble
        // stands 0.4 of the upper bar's height above the bar's foot. A count at or below the
        // middle gives 0, the cell's own anchor.
        if (p > cell->GetMiddleProgressValue())
            return std::clamp(Cell::Fraction(p, cell->GetMiddleProgressValue(), cell->GetTopProgressValue()), 0.f,
                              1.f) *
                       cell->GetTopProgressHeight() +
                   cell->GetVerticalHeightOffsetToProgressBar();
        return 0;
    }
    // No current cell means that no rung is unlocked yet or that its cell wasn't found. The next
    // cell then serves alone.
    if (!nextCell) return 0;
    if (nextCell->GetProgressValue() > nextCell->GetBottomProgressValue()) return nextCellOffset();
    // At or below the foot of the bar this equals nextCellOffset with nothing filled. useNextCell
    // stays false, which does no harm as ShowRoutine has already made the bubble a child of
    // nextCell.
    return -nextCell->GetBottomProgressHeight() - nextCell->GetVerticalHeightOffsetToProgressBar();
}

Engine::Task<> FloorIsLavaProgressionTokenAmountController::ShowRoutine(Ref<Cell> cell, Ref<Cell> nextCell,
                                                                        float delay) {
    // The bubble stays invisible while it changes parent, waits for its position and sits out the
    // delay.
    CanvasGroup->Alpha = 0;
    const Ref<Engine::Transform> home = GetTransform().Parent();
    // As a child of the cell the bubble moves along with it when the list scrolls. The current
    // cell is preferred, and the next one stands in when there is none.
    if (cell)
        GetTransform().SetParent(&cell->GetTransform(), Engine::Keep::Local);
    else if (nextCell)
        GetTransform().SetParent(&nextCell->GetTransform(), Engine::Keep::Local);
    co_await Engine::NextFrame();

    auto& rect = *GetComponent<Engine::RectTransform>();
    const float width = BubbleImageTransform->Width();
    if (cell || nextCell) {
        bool useNext = false;
        const float offset = VerticalOffset(cell.Get(), nextCell.Get(), useNext);
        // The offset is relative to the parent, so an offset measured on the next cell's bars
        // needs that cell as parent before the position is set.
        if (useNext && nextCell) GetTransform().SetParent(&nextCell->GetTransform(), Engine::Keep::Local);
        co_await Engine::NextFrame();
        // Half the bubble's width moves it to the left of its anchor, so its width is read from
        // the image rather than fixed here.
        rect.SetAnchoredPosition({-0.5f * width, offset});
    } else {
        rect.SetAnchoredPosition({-0.5f * width, 0});
    }
    if (delay > 0) co_await Engine::Seconds(delay);

    // The time is added before the alpha is set, so the last pass can overshoot the duration; min
    // keeps the alpha at 1. With a duration of 0.5, an elapsed time of 0.2 gives 0.4.
    for (float elapsed = 0; elapsed <= ShowBuildUpDuration; co_await Engine::NextFrame()) {
        elapsed += Engine::Time::Delta();
        CanvasGroup->Alpha = std::min(1.f, elapsed / ShowBuildUpDuration);
    }
    CanvasGroup->Alpha = 1;
    co_await Engine::Seconds(ShownDuration);
    for (float elapsed = 0; elapsed <= ShowBuildDownDuration; co_await Engine::NextFrame()) {
        elapsed += Engine::Time::Delta();
        CanvasGroup->Alpha = std::max(0.f, 1 - elapsed / ShowBuildDownDuration);
    }
    CanvasGroup->Alpha = 0;
    if (home) GetTransform().SetParent(home, Engine::Keep::Local);
    Engine::Destroy(&Owner());
}

// The screen

void FloorIsLavaProgressionUiController::Init(const std::vector<std::shared_ptr<FloorIsLavaMilestone>>& milestones,
                                              int currentTokenAmount, float scrollDuration,
                                              int previousLastUnlockedMilestoneIndex,
                                              const FloorIsLavaThemeConfig* theme) {
    _isTutorialHandShown = false;
    _currentTokenAmount = currentTokenAmount;
    _scrollDuration = scrollDuration;
    _previousLastUnlockedMilestoneIndex = previousLastUnlockedMilestoneIndex;

    // Handlers are removed before they are added, so a second Init doesn't report each event
    // twice. They are in place before the list is loaded, which lets them hear events raised
    // during loading.
    FloorIsLavaProgressionScrollerController& list = *Scroller;
    list.ScrollToMilestoneCompleted.RemoveAll(this);
    list.ScrollToMilestoneImmediatelyCompleted.RemoveAll(this);
    list.ScrollerCellBecameVisible.RemoveAll(this);
    list.ScrollToMilestoneCompleted.Add(this, [this] { Scroller->CanCheckCellVisibility = true; });
    list.ScrollToMilestoneImmediatelyCompleted.Add(this, [this] {
        Scroller->CanCheckCellVisibility = true;
        ScrollerScrollToMilestoneImmediatelyCompleted.Raise();
    });
    list.ScrollerCellBecameVisible.Add(
        this, [this](std::shared_ptr<FloorIsLavaMilestone> milestone) { MilestoneBecomeVisible.Raise(milestone); });
    // Reporting is off while the list fills, so that cells bound at the initial position don't
    // count as seen by the player. Either kind of completed scroll turns it on again.
    list.CanCheckCellVisibility = false;
    list.Init(currentTokenAmount, scrollDuration);
    list.SetData(milestones, previousLastUnlockedMilestoneIndex, theme);
    list.ReloadData(0);
    RewardsOverlayController->Init();

    StartButton->RegisterClick(GameAction::Start);
    CloseButton->RegisterClick(GameAction::Close);
    // The last milestone is found by its type, not by its place in the vector. If there is none,
    // the pointer is null, the panel isn't filled and UpdateLastMilestone returns at once.
    const auto end = std::find_if(milestones.begin(), milestones.end(), [](const auto& milestone) {
        return milestone->MilestoneType == FloorIsLavaMilestoneType::End;
    });
    _lastMilestone = end == milestones.end() ? nullptr : *end;
    if (_lastMilestone) {
        if (_lastMilestone->FirstReward)
            FloorIsLavaManager::SetRewardImage(*_lastMilestone->FirstReward, *FirstRewardImage,
                                               RewardSimpleImageMaterial);
        if (_lastMilestone->SecondReward)
            FloorIsLavaManager::SetRewardImage(*_lastMilestone->SecondReward, *SecondRewardImage,
                                               RewardSimpleImageMaterial);
        AmountRequiredText->SetTextContent(FloorIsLavaManager::FormatTokenAmount(_lastMilestone->RequiredTokens));
    }
    // Needs _lastMilestone and _previousLastUnlockedMilestoneIndex, both set above.
    UpdateLastMilestone();
    LastMilestoneProgressBarButton->RegisterClick(GameAction::TapProgressBar);
}

// Brings the last milestone's panel in line with the current reward states. The looks depend on
// the state alone, while the timelines also depend on whether the milestone was already the last
// unlocked one at Init.
void FloorIsLavaProgressionUiController::UpdateLastMilestone() {
    if (!_lastMilestone) return;
    const FloorIsLavaMilestone& last = *_lastMilestone;
    // With a last index of 12, a previous index of 11 lets the animations play and a previous
    // index of 12 shows the final look without them. The value is also true for a milestone still
    // locked, but the branches that read it for the first reward are the reached ones.
    const bool newlyReached = _previousLastUnlockedMilestoneIndex != last.MilestoneIndex;
    // The click payload shares ownership of the milestone and its reward, so both live as long as
    // the button's registered action holds it.
    const auto pair = [&](const std::shared_ptr<FloorIsLavaReward>& reward) -> Payload {
        return std::make_shared<FloorIsLavaMilestoneAndReward>(_lastMilestone, reward);
    };
    // A milestone without a first reward takes the Locked branch, and the payload's reward is then
    // null.
    switch (last.FirstReward ? last.FirstReward->RewardState : State::Locked) {
    case State::Claimed:
        Show(FirstRewardLock, false);
        FirstRewardClaimButton->RegisterClick(GameAction::Claimed);
        Show(FirstRewardClaimPanel, false);
        Show(FirstRewardCheckmark, true);
        if (newlyReached) Play(FirstRewardCheckmarkTimelineDirector);
        Show(PanelLocked, false);
        Show(PanelUnlocked, true);
        break;
    case State::Unclaimed:
        Show(FirstRewardLock, false);
        Show(FirstRewardClaimPanel, true);
        if (newlyReached) Play(FirstRewardClaimTimelineDirector);
        FirstRewardClaimButton->RegisterClick(GameAction::Free, pair(last.FirstReward));
        Show(PanelLocked, false);
        Show(PanelUnlocked, true);
        if (ConfettiParticle) {
            ConfettiParticle->Owner().SetActive(true);
            ConfettiParticle->Play();
        }
        break;
    case State::Locked: FirstRewardClaimButton->RegisterClick(GameAction::Locked, pair(last.FirstReward)); break;
    case State::WatchAdToClaim: break;
    }
    // The second reward is handled on its own, since its state can differ from the first: a locked
    // one leads to the pass through OpenLavaPass instead of to a claim.
    switch (last.SecondReward ? last.SecondReward->RewardState : State::Locked) {
    case State::Claimed:
        Show(ActivatePassPanel, false);
        Show(SecondRewardCheckmark, true);
        SecondRewardClaimButton->RegisterClick(GameAction::Claimed);
        if (newlyReached) Play(SecondRewardCheckmarkTimelineDirector);
        break;
    case State::Locked:
        // HandleEventExpiry hides this panel and sets _eventOver. Testing the flag here keeps a
        // later update from bringing the offer back.
        Show(ActivatePassPanel, !_eventOver);
        Show(SecondRewardCheckmark, false);
        SecondRewardClaimButton->RegisterClick(GameAction::OpenLavaPass);
        break;
    default: break;
    }
}

void FloorIsLavaProgressionUiController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    if (!theme) return;
    HeaderBackgroundImage->SetColor(theme->ProgressionHeaderBackgroundColor);
    SetSprite(HeaderImage, theme->HeaderBackgroundSprite);
    SetSprite(HeaderDecorationImage, theme->ProgressionHeaderDecorationSprite);
    HeaderDecorationRectTransform->SetAnchoredPosition(theme->ProgressionHeaderDecorationPosition);
    HeaderDecorationRectTransform->SetSize(Engine::Axis::Vertical, theme->ProgressionHeaderDecorationHeight);
    // The gradient and the small decorations exclude each other: a theme with a gradient sprite
    // shows the gradient and hides the decorations, one without does the reverse.
    const bool gradient = theme->ProgressionGradientSprite != nullptr;
    Show(HeaderDecorationGradientImage, gradient);
    if (gradient) HeaderDecorationGradientImage->SetSprite(theme->ProgressionGradientSprite);
    for (size_t i = 0; i < HeaderDecorationImages.size(); ++i) {
        Show(HeaderDecorationImages[i], !gradient);
        // Images 0 and 1 take the first small sprite, those from 2 on take the second, so the
        // order of HeaderDecorationImages matters.
        Engine::Sprite* sprite =
            i < 2 ? theme->ProgressionHeaderSmallDecorationOneSprite : theme->ProgressionHeaderSmallDecorationTwoSprite;
        if (!gradient && sprite) HeaderDecorationImages[i]->SetSpriteAndMaterialWithSprite(sprite);
    }
    // Both effects are turned off first, so that changing from one theme to another leaves just
    // the new one on.
    Show(LavaVfx, false);
    Show(RelicVfx, false);
    switch (theme->Theme) {
    case FloorIsLavaTheme::Relic: Show(RelicVfx, true); break;
    case FloorIsLavaTheme::Lava: Show(LavaVfx, true); break;
    // A new theme value needs a case here. The throw comes after the header has been changed and
    // before the last milestone's cell and the background are, so those would keep their old look.
    default: throw Engine::OutOfRangeError("theme {}", static_cast<int>(theme->Theme));
    }
    LastMilestoneCellController->ApplyTheme(theme);

    // The engine's gradient runs from its first colour at the top to its second at the foot.
    BackgroundGradient->SetEnabled(false);
    // Both colours are written while the effect is off, and it is enabled again once the pair is
    // complete.
    BackgroundGradient->Vertex1 = theme->ProgressionBackgroundTopColor;
    BackgroundGradient->Vertex2 = theme->ProgressionBackgroundBottomColor;
    BackgroundGradient->SetEnabled(true);
    // Without a background sprite the image is hidden, which leaves the gradient as the backdrop.
    Show(BackgroundImage, theme->ProgressionBackgroundSprite != nullptr);
    if (theme->ProgressionBackgroundSprite) BackgroundImage->SetSprite(theme->ProgressionBackgroundSprite);
    if (theme->TokenSprite) StartButtonTokenImage->SetSpriteAndMaterialWithSprite(theme->TokenSprite);
}

void FloorIsLavaProgressionUiController::ApplyConfig(const FloorIsLavaConfig& config) {
    if (config.HeaderTextStyleConfig) HeaderText->SetStyle(*config.HeaderTextStyleConfig);
}

void FloorIsLavaProgressionUiController::UpdateProgress(int64_t tokens) {
    Scroller->UpdateMilestoneCellProgress(tokens);
}

void FloorIsLavaProgressionUiController::ScrollToMilestoneImmediately(int milestoneIndex) {
    Scroller->SetScrollPositionToMilestone(milestoneIndex);
}

void FloorIsLavaProgressionUiController::ScrollToMilestone(int milestoneIndex) {
    Scroller->ScrollToMilestone(milestoneIndex);
}

float FloorIsLavaProgressionUiController::CurrentScrollerPosition() const {
    return Scroller->NormalizedScrollPosition();
}

void FloorIsLavaProgressionUiController::ScrollToPosition(float normalizedPosition) {
    // Jumps by reloading the list at the given position, without a tween. A value read from
    // CurrentScrollerPosition can be handed back here to restore the place.
    Scroller->ReloadData(normalizedPosition);
}

void FloorIsLavaProgressionUiController::ScrollAndShowTokenAmountBubbleDelayed(
    std::shared_ptr<FloorIsLavaMilestone> first, std::shared_ptr<FloorIsLavaMilestone> lastUnlocked,
    const FloorIsLavaThemeConfig* theme) {
    // A newer request replaces one still waiting for its scroll, so the older one doesn't add its
    // bubble afterwards.
    _scrollAndShow.Stop();
    _scrollAndShow = StartRoutine(ScrollAndShowBubble(std::move(first), std::move(lastUnlocked), theme));
}

// Scrolls to the last unlocked rung, waits for the tween to end and then shows the bubble. The
// milestones are taken by value because the routine outlives the call; theme is a plain pointer
// and has to stay valid until the scroll is over.
Engine::Task<>
FloorIsLavaProgressionUiController::ScrollAndShowBubble(std::shared_ptr<FloorIsLavaMilestone> first,
                                                        std::shared_ptr<FloorIsLavaMilestone> lastUnlocked,
                                                        const FloorIsLavaThemeConfig* theme) {
    // Refers to one of the routine's own parameters, which live in its frame across the waits. The
    // first milestone is the target when nothing is unlocked.
    const auto& target = lastUnlocked ? lastUnlocked : first;
    // The list's index lookup throws for an empty list, so no scroll is requested without cells.
    if (target && Scroller->NumberOfCells() > 0) Scroller->ScrollToMilestone(target->MilestoneIndex);
    co_await Engine::NextFrame();
    while (Scroller->IsTweening()) co_await Engine::NextFrame();
    // The cells are looked up inside this call, after the scroll, as the set of cells in view
    // changes while the list moves. No delay is needed because the wait is already over.
    ShowTokenAmountBubble(first, lastUnlocked, theme, false);
}

void FloorIsLavaProgressionUiController::ShowTokenAmountBubble(
    const std::shared_ptr<FloorIsLavaMilestone>& first, const std::shared_ptr<FloorIsLavaMilestone>& lastUnlocked,
    const FloorIsLavaThemeConfig* theme, bool hasDelay) {
    Ref<Cell> cell, nextCell;
    bool delayed = false;
    if (lastUnlocked) {
        cell = Scroller->GetMilestoneCellController(lastUnlocked.get());
        // The milestone after the penultimate one has its own panel and no cell in the list, so
        // nextCell can be empty; the bubble then stops at the top of the current cell's upper bar.
        nextCell = Scroller->GetMilestoneCellController(lastUnlocked->NextMilestone.get());
        // The delay applies only when the wanted cell wasn't found.
        delayed = hasDelay && !cell;
    } else {
        nextCell = Scroller->GetMilestoneCellController(first.get());
        delayed = hasDelay && !nextCell;
    }
    // A bubble that is still showing is removed before its successor is made, so two counts don't
    // stand on the ladder together.
    if (CurrentTokenAmountController) Engine::Destroy(&CurrentTokenAmountController->Owner());
    CurrentTokenAmountController = Engine::Instantiate(FloorIsLavaProgressionTokenAmountController, &GetTransform());
    CurrentTokenAmountController->ApplyTheme(theme);
    CurrentTokenAmountController->SetScrollDuration(_scrollDuration);
    CurrentTokenAmountController->Show(_currentTokenAmount, cell, nextCell, delayed);
}

void FloorIsLavaProgressionUiController::HideBottomPanelForDuration(float seconds) {
    // A repeated call starts the wait anew: the earlier routine is stopped before it can play the
    // show timeline in the middle of the new pause.
    _hideBottomPanel.Stop();
    _hideBottomPanel = StartRoutine(HideBottomPanel(seconds));
}

Engine::Task<> FloorIsLavaProgressionUiController::HideBottomPanel(float seconds) {
    Play(HideStartButtonTimelineDirector);
    co_await Engine::Seconds(seconds);
    Play(ShowStartButtonTimelineDirector);
}

void FloorIsLavaProgressionUiController::ShowRewardsOverlay(const Reward& reward) {
    RewardsOverlayController->Show(reward);
}

void FloorIsLavaProgressionUiController::HideRewardsOverlay() {
    RewardsOverlayController->Hide();
}

void FloorIsLavaProgressionUiController::OnRewardClaimed(const FloorIsLavaMilestone& milestone,
                                                         const FloorIsLavaReward& reward) {
    // A milestone without a cell in the list is passed over. For the last milestone the claimed
    // look comes from UpdateLastMilestone.
    if (const auto cell = Scroller->GetMilestoneCellController(&milestone)) cell->OnRewardClaimed(reward);
}

void FloorIsLavaProgressionUiController::OnLockedRewardClicked(const FloorIsLavaMilestone* milestone,
                                                               const FloorIsLavaReward& reward) {
    if (!milestone) return;
    // The last milestone plays its timeline from this screen's own panel, since the list lookup
    // below has no cell for it.
    if (milestone->MilestoneType == FloorIsLavaMilestoneType::End) Play(FirstRewardTimelineDirector);
    if (const auto cell = Scroller->GetMilestoneCellController(milestone)) cell->OnLockedRewardClicked(reward);
}

// Points the hand at the start button when milestone is null, otherwise at the milestone's cell,
// taking the last one from its own panel. If the cell isn't found, nothing is shown and the flag
// stays as it was.
void FloorIsLavaProgressionUiController::ShowTutorialHand(const FloorIsLavaMilestone* milestone) {
    if (!milestone) {
        TutorialHandHelper::SetData(&StartButton->GetTransform(), TutorialHandMode::Point,
                                    StartButtonTutorialHandOffset, StartButtonTutorialHandRotation, false,
                                    TutorialHandCanvasOrder);
    } else {
        const Ref<Cell> cell = milestone->MilestoneType == FloorIsLavaMilestoneType::End
                                   ? LastMilestoneCellController
                                   : Scroller->GetMilestoneCellController(milestone);
        if (!cell) return;
        TutorialHandHelper::SetData(cell->TutorialHandTarget, TutorialHandMode::Point, cell->TutorialHandOffset,
                                    cell->TutorialHandRotation, false, TutorialHandCanvasOrder);
    }
    TutorialHandHelper::ShowHand();
    _isTutorialHandShown = true;
}

void FloorIsLavaProgressionUiController::HideTutorialHand() {
    // The hand belongs to a static helper, so it is hidden only if this screen showed it. The
    // exchange also clears the flag, which makes a second call do nothing.
    if (!std::exchange(_isTutorialHandShown, false)) return;
    TutorialHandHelper::HideHand();
}

bool FloorIsLavaProgressionUiController::IsScrollerMoving() const {
    // The tween covers scrolls started by code; the velocity also catches movement outside a
    // tween. Any velocity other than exactly zero counts as moving.
    return Scroller->IsTweening() || Scroller->Velocity() != Vector2(0);
}

bool FloorIsLavaProgressionUiController::IsScrollerTweening() const {
    return Scroller->IsTweening();
}

bool FloorIsLavaProgressionUiController::IsMilestoneCellVisible(const FloorIsLavaMilestone& milestone) const {
    // The last milestone's panel stands outside the list, so it counts as visible whatever the
    // scroll position.
    return milestone.MilestoneType == FloorIsLavaMilestoneType::End || IsMilestoneVisible(milestone);
}

// Gives the share of the panel's height that lies inside the view, with y growing upwards. A panel
// from 100 to 300 in a view from 0 to 250 overlaps by 150 of 200, so 0.75. A panel wholly outside
// gives a negative overlap, which max turns into 0, and one without height returns 0 before the
// division.
float FloorIsLavaProgressionUiController::VisibleFraction(float panelTop, float panelBottom, float viewTop,
                                                          float viewBottom) {
    if (panelTop <= panelBottom) return 0;
    return std::max(0.f, std::min(panelTop, viewTop) - std::max(panelBottom, viewBottom)) / (panelTop - panelBottom);
}

bool FloorIsLavaProgressionUiController::IsMilestoneVisible(const FloorIsLavaMilestone& milestone) const {
    const auto cell = Scroller->GetMilestoneCellController(&milestone);
    if (!cell) return false;
    const auto panel = cell->MilestoneCellPanel->WorldCorners();
    const auto view = ScrollerViewport->WorldCorners();
    // Corner 0 supplies the lower edge and corner 2 the upper one. World coordinates are used so
    // that the cell and the viewport can be compared although they have different parents.
    return VisibleFraction(panel[2].y, panel[0].y, view[2].y, view[0].y) >= CellVisibilityThresholdToCountAsVisible;
}

std::vector<std::shared_ptr<FloorIsLavaMilestone>> FloorIsLavaProgressionUiController::GetVisibleMilestones() const {
    return Scroller->GetVisibleMilestones();
}

void FloorIsLavaProgressionUiController::HandleEventExpiry(bool adjustUiImmediately) {
    Show(TimerPanel, false);
    Show(ClockObject, false);
    Show(EventExpiredText, true);
    // Set for good within this function's reach, so later updates of the last milestone keep the
    // pass offer hidden; the list is told separately for its own rungs.
    _eventOver = true;
    Show(ActivatePassPanel, false);
    Scroller->ShowEventOver();
    // The show timeline is stopped first so that it doesn't work against the hiding of the same
    // button.
    Stop(ShowStartButtonTimelineDirector);
    if (!adjustUiImmediately) return Play(HideStartButtonTimelineDirector);
    // For an immediate change the hide animation is stopped as well and the button is switched off
    // directly.
    Stop(HideStartButtonTimelineDirector);
    StartButton->Owner().SetActive(false);
}

void FloorIsLavaProgressionUiController::SetEventTimer(TimeSpan remaining) {
    TimerText->SetContent(TimerTextHelper::GetFormattedTimerText(remaining));
}

void FloorIsLavaProgressionUiController::EnableScrollerCellVisibilityCheck(bool enable) {
    // Init turns reporting off and a completed scroll turns it on, so a false given here lasts
    // until the next scroll completes.
    Scroller->CanCheckCellVisibility = enable;
}

} // namespace Korvalen::Brisklane
