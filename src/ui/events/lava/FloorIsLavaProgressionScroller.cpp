/*
 * Builds the ladder of milestones as a recycling list and keeps its cells in step with the token
 * count. SetData turns the milestones into records, highest first, and GetCellView fills a pooled
 * cell from one of them. A filled cell starts out locked; UpdateMilestoneCellProgress then moves
 * its bars and, at the threshold, switches it to the look that its reward states call for. Init
 * has to come before SetData, which copies the token count into the records. Claims, the end of
 * the event and scrolling work on the same records, found by milestone or row index.
 */
#include "ui/events/lava/FloorIsLavaProgressionScroller.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Cast.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "events/lava/FloorIsLavaManager.h"
#include "media/timeline/TimelineDirector.h"
#include "ui/events/lava/FloorIsLavaProgressionUiController.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

using State = FloorIsLavaRewardState;

void Play(const Ref<Timeline::TimelineDirector>& timeline) {
    if (timeline) timeline->Player().PlayFromStart();
}

void Stop(const Ref<Timeline::TimelineDirector>& timeline) {
    // Deactivation stops timelines whether or not they were played, so one that is unassigned or
    // has no valid player is passed over.
    if (timeline && timeline->IsPlayerValid()) timeline->Player().Stop();
}

template <class T>
void Show(const Ref<T>& part, bool visible) {
    if (part) part->Owner().SetActive(visible);
}

void Show(const Ref<Engine::SceneObject>& part, bool visible) {
    if (part) part->SetActive(visible);
}

// A missing reward counts as locked, so its slot keeps the lock and offers no claim.
State StateOf(const std::shared_ptr<FloorIsLavaReward>& reward) {
    return reward ? reward->RewardState : State::Locked;
}

// The click's payload carries the milestone together with the reward, so the handler can tell
// which slot of which rung was pressed.
Payload ClaimData(const FloorIsLavaProgressionMilestoneCellData& data,
                  const std::shared_ptr<FloorIsLavaReward>& reward) {
    return std::make_shared<FloorIsLavaMilestoneAndReward>(data.Milestone, reward);
}

} // namespace

DESCRIBE(FloorIsLavaProgressionCellController, RecyclingCellView) {}

DESCRIBE(FloorIsLavaProgressionMilestoneCellController, FloorIsLavaProgressionCellController) {
    REQUIRED(MilestoneCellPanel);
    REQUIRED(TutorialHandTarget);
    FIELD(TutorialHandOffset);
    FIELD(TutorialHandRotation);
    REQUIRED(TokenImage);
    FIELD(RewardSimpleImageMaterial);
    REQUIRED(PanelLocked);
    REQUIRED(PanelUnlocked);
    REQUIRED(ProgressionButton);
    REQUIRED(AmountRequiredText);
    REQUIRED(BottomProgressBar);
    REQUIRED(TopProgressBar);
    REQUIRED(FirstRewardAmountText);
    REQUIRED(FirstRewardImage);
    REQUIRED(FirstRewardClaimPanel);
    REQUIRED(FirstRewardLock);
    REQUIRED(FirstRewardCheckmark);
    REQUIRED(FirstRewardClaimButton);
    FIELD(FirstRewardTimelineDirector);
    FIELD(FirstRewardClaimTimelineDirector);
    FIELD(FirstRewardCheckmarkTimelineDirector);
    REQUIRED(SecondRewardAmountText);
    REQUIRED(SecondRewardImage);
    REQUIRED(SecondRewardWatchAdPanel);
    REQUIRED(SecondRewardClaimPanel);
    REQUIRED(SecondRewardLock);
    REQUIRED(SecondRewardCheckmark);
    REQUIRED(SecondRewardClaimButton);
    FIELD(SecondRewardTimelineDirector);
    FIELD(SecondRewardClaimTimelineDirector);
    FIELD(SecondRewardWatchAdClaimTimelineDirector);
    FIELD(SecondRewardWatchAdTimelineDirector);
    FIELD(SecondRewardCheckmarkTimelineDirector);
}

DESCRIBE(FloorIsLavaProgressionScrollerController, RecyclingList) {
    FIELD(ScrollerOffset);
    FIELD(Cover);
    REQUIRED(CellViewTemplates);
}

// Not clamped: a value outside the range gives less than 0 or more than 1, and SetProgressBar
// clamps it. An empty range would divide by zero, so it counts as either full or empty. For 130
// between 100 and 250 the result is 30 / 150 = 0.2.
float FloorIsLavaProgressionMilestoneCellController::Fraction(int64_t value, int64_t minimum, int64_t maximum) {
    if (maximum == minimum) return value >= maximum ? 1.f : 0.f;
    return static_cast<float>(static_cast<double>(value - minimum) / static_cast<double>(maximum - minimum));
}

void FloorIsLavaProgressionMilestoneCellController::SetData(const FloorIsLavaProgressionMilestoneCellData& data) {
    FloorIsLavaProgressionCellController::SetData(data);
    SetupUi();
}

void FloorIsLavaProgressionMilestoneCellController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    if (theme && theme->TokenSprite) TokenImage->SetSpriteAndMaterialWithSprite(theme->TokenSprite);
}

// Has to set every part that depends on the milestone, since a recycled cell still shows its
// former one.
void FloorIsLavaProgressionMilestoneCellController::SetupUi() {
    const FloorIsLavaMilestone& milestone = *_data.Milestone;
    ApplyTheme(_data.ThemeConfig);
    Show(PanelUnlocked, false);
    Show(PanelLocked, true);
    BottomProgressBar->SetNormalizedValue(0);
    TopProgressBar->SetNormalizedValue(0);
    // Rewards other than currency get an empty text, which also wipes the amount that a recycled
    // cell showed before.
    const auto amountOf = [](const std::shared_ptr<FloorIsLavaReward>& reward) {
        return reward && reward->Type == RewardType::Currency
                   ? StringFormatHelper::FormatCurrencyAmountLong(reward->Amount)
                   : std::string();
    };
    FirstRewardAmountText->SetContent(amountOf(milestone.FirstReward));
    SecondRewardAmountText->SetContent(amountOf(milestone.SecondReward));
    if (milestone.FirstReward)
        FloorIsLavaManager::SetRewardImage(*milestone.FirstReward, *FirstRewardImage, RewardSimpleImageMaterial);
    if (milestone.SecondReward)
        FloorIsLavaManager::SetRewardImage(*milestone.SecondReward, *SecondRewardImage, RewardSimpleImageMaterial);
    AmountRequiredText->SetTextContent(FloorIsLavaManager::FormatTokenAmount(milestone.RequiredTokens));
    // A milestone reached before this visit gets its bars filled at once from the count in the
    // record. A newly reached one keeps empty bars until UpdateProgress brings a count.
    if (_data.PreviousLastUnlockedMilestone >= milestone.MilestoneIndex)
        SetProgressBar(_data.ProgressBarValueBottom, _data.ProgressBarValueMiddle, _data.ProgressBarValueTop,
                       _data.ProgressBarValue);
    // Comes after the bars because it puts the locked look back and clears _midThresholdPassed.
    // The next UpdateProgress at or past the threshold then applies the reached look with the
    // reward states read here.
    SetButtonPanels();
}

void FloorIsLavaProgressionMilestoneCellController::SetButtonPanels() {
    const FloorIsLavaMilestone& milestone = *_data.Milestone;
    ProgressionButton->RegisterClick(GameAction::TapProgressBar);
    Show(PanelUnlocked, false);
    Show(PanelLocked, true);
    // Showing a lock leaves its colour alone, so opaque white is set along with it.
    for (const auto& lock : {FirstRewardLock, SecondRewardLock}) {
        Show(lock, true);
        lock->SetColor(Color(1, 1, 1, 1));
    }
    // Until the threshold is passed both buttons answer as locked, whatever state the rewards are
    // in. ApplyReachedLook later swaps in the click that claims.
    FirstRewardClaimButton->RegisterClick(GameAction::Locked, ClaimData(_data, milestone.FirstReward));
    SecondRewardClaimButton->RegisterClick(GameAction::Locked, ClaimData(_data, milestone.SecondReward));
    Show(FirstRewardClaimPanel, false);
    Show(SecondRewardClaimPanel, false);
    Show(SecondRewardWatchAdPanel, false);
    Show(FirstRewardCheckmark, false);
    Show(SecondRewardCheckmark, false);

    _firstRewardState = StateOf(milestone.FirstReward);
    _secondRewardState = StateOf(milestone.SecondReward);
    // Changes the cell's own copy of the state and not the shared reward. After the event an ad
    // can no longer claim the reward, while one that is already unclaimed stays open to claiming.
    if (_data.EventOver && _secondRewardState == State::WatchAdToClaim) _secondRewardState = State::Locked;
    if (_firstRewardState == State::Claimed) FirstRewardClaimButton->RegisterClick(GameAction::Claimed);
    if (_secondRewardState == State::Claimed) SecondRewardClaimButton->RegisterClick(GameAction::Claimed);

    // A bubble left in a recycled cell belongs to another milestone.
    for (const auto& bubble :
         GetComponentsInChildren<FloorIsLavaProgressionTokenAmountController>(Engine::Search::IncludeInactive))
        Engine::Destroy(&bubble->Owner());
    // Lets ApplyReachedLook run again for the milestone that the cell now holds.
    _midThresholdPassed = false;
}

void FloorIsLavaProgressionMilestoneCellController::UpdateProgress(int64_t tokens) {
    if (_data.Milestone)
        SetProgressBar(_data.ProgressBarValueBottom, _data.ProgressBarValueMiddle, _data.ProgressBarValueTop, tokens);
}

// True for a milestone that was unlocked since the last visit and whose animation the scroller has
// not yet recorded. With 3 as the last one unlocked before, milestones 4 and up may animate.
bool FloorIsLavaProgressionMilestoneCellController::Animates() const {
    return _data.PreviousLastUnlockedMilestone < _data.Milestone->MilestoneIndex && ShouldAnimate;
}

// The scroller remembers the index, so a cell filled again for this milestone comes up without the
// animation.
void FloorIsLavaProgressionMilestoneCellController::ReportAnimation() {
    if (OnAnimationPlayedAction) OnAnimationPlayedAction(_data.Milestone->MilestoneIndex);
}

// The rung's own requirement is the middle, where the two bars meet. With bottom 150, middle 200
// and top 300, a value of 175 fills the bottom bar to 0.5 and leaves the top one empty; 250 fills
// the bottom bar and puts the top one at 0.5.
void FloorIsLavaProgressionMilestoneCellController::SetProgressBar(int64_t bottom, int64_t middle, int64_t top,
                                                                   int64_t value) {
    if (value >= middle) {
        Show(PanelUnlocked, true);
        Show(PanelLocked, false);
        // Runs once per filling of the cell. Token updates keep coming after the threshold, and
        // without the flag each of them would restart the timelines and register the clicks again.
        if (!std::exchange(_midThresholdPassed, true)) ApplyReachedLook();
    }
    BottomProgressBar->SetNormalizedValue(std::clamp(Fraction(value, bottom, middle), 0.f, 1.f));
    TopProgressBar->SetNormalizedValue(std::clamp(value >= middle ? Fraction(value, middle, top) : 0.f, 0.f, 1.f));
}

// Relies on the states that SetButtonPanels stored. A reward that is still locked or already
// claimed keeps the click registered there; the others get a new one here.
void FloorIsLavaProgressionMilestoneCellController::ApplyReachedLook() {
    const FloorIsLavaMilestone& milestone = *_data.Milestone;
    const bool animate = Animates();
    Show(FirstRewardLock, _firstRewardState == State::Locked);
    Show(FirstRewardClaimPanel, _firstRewardState == State::Unclaimed);
    Show(FirstRewardCheckmark, _firstRewardState == State::Claimed);
    if (_firstRewardState == State::Unclaimed) {
        // The locked click has to go first, or the button would keep it beside the claiming one.
        FirstRewardClaimButton->UnregisterAll();
        if (animate) {
            Play(FirstRewardClaimTimelineDirector);
            ReportAnimation();
        }
        FirstRewardClaimButton->RegisterClick(GameAction::Free, ClaimData(_data, milestone.FirstReward));
    }
    Show(SecondRewardLock, _secondRewardState == State::Locked);
    Show(SecondRewardClaimPanel, _secondRewardState == State::Unclaimed);
    // This state stands for a reward that costs an ad, so its button starts a video instead of a
    // free claim.
    Show(SecondRewardWatchAdPanel, _secondRewardState == State::WatchAdToClaim);
    Show(SecondRewardCheckmark, _secondRewardState == State::Claimed);
    if (_secondRewardState == State::Unclaimed) {
        SecondRewardClaimButton->UnregisterAll();
        if (animate) {
            Play(SecondRewardClaimTimelineDirector);
            ReportAnimation();
        }
        SecondRewardClaimButton->RegisterClick(GameAction::Free, ClaimData(_data, milestone.SecondReward));
    } else if (_secondRewardState == State::WatchAdToClaim) {
        SecondRewardClaimButton->RegisterClick(GameAction::WatchVideo, ClaimData(_data, milestone.SecondReward));
        if (animate) {
            Play(SecondRewardWatchAdTimelineDirector);
            ReportAnimation();
        }
    }
}

// Brings the cell up to date after a claim without filling it anew. The lock needs no change,
// since the reached look has already hidden it for a reward that can be claimed.
void FloorIsLavaProgressionMilestoneCellController::OnRewardClaimed(const FloorIsLavaReward& reward) {
    if (reward.IsFromPass) {
        Show(SecondRewardClaimPanel, false);
        Show(SecondRewardWatchAdPanel, false);
        Show(SecondRewardCheckmark, true);
        // Picks the timeline by how the reward was on offer, which the stored state still tells at
        // this point.
        Play(_secondRewardState == State::WatchAdToClaim ? SecondRewardWatchAdClaimTimelineDirector
                                                         : SecondRewardCheckmarkTimelineDirector);
        ReportAnimation();
        SecondRewardClaimButton->UnregisterAll();
        SecondRewardClaimButton->RegisterClick(GameAction::Claimed);
    } else {
        Show(FirstRewardClaimPanel, false);
        Show(FirstRewardCheckmark, true);
        Play(FirstRewardCheckmarkTimelineDirector);
        FirstRewardClaimButton->UnregisterAll();
        FirstRewardClaimButton->RegisterClick(GameAction::Claimed);
    }
}

// Applies to a cell on screen what SetButtonPanels does for one filled later. A reward that does
// not wait for an ad keeps its look and its click.
void FloorIsLavaProgressionMilestoneCellController::ShowEventOver() {
    _data.EventOver = true;
    if (_secondRewardState != State::WatchAdToClaim) return;
    _secondRewardState = State::Locked;
    // Stopped before the panel is hidden, so that the timeline no longer plays on a panel that is
    // out of use.
    Stop(SecondRewardWatchAdTimelineDirector);
    Show(SecondRewardWatchAdPanel, false);
    Show(SecondRewardLock, true);
    SecondRewardClaimButton->UnregisterAll();
    SecondRewardClaimButton->RegisterClick(GameAction::Locked, ClaimData(_data, _data.Milestone->SecondReward));
}

void FloorIsLavaProgressionMilestoneCellController::OnLockedRewardClicked(const FloorIsLavaReward& reward) {
    Play(reward.IsFromPass ? SecondRewardTimelineDirector : FirstRewardTimelineDirector);
}

float FloorIsLavaProgressionMilestoneCellController::GetBottomProgressHeight() const {
    return BottomProgressBar->GetComponent<Engine::RectTransform>()->Height();
}

float FloorIsLavaProgressionMilestoneCellController::GetTopProgressHeight() const {
    return TopProgressBar->GetComponent<Engine::RectTransform>()->Height();
}

float FloorIsLavaProgressionMilestoneCellController::GetVerticalHeightOffsetToProgressBar() const {
    return PanelUnlocked->GetComponent<Engine::RectTransform>()->Height() * VerticalHeightOffsetFactor;
}

// A cell that leaves the screen may come back for another milestone, so its reward animations must
// not run on.
void FloorIsLavaProgressionMilestoneCellController::OnDeactivated() {
    RecyclingCellView::OnDeactivated();
    for (const auto& timeline :
         {FirstRewardCheckmarkTimelineDirector, FirstRewardClaimTimelineDirector, SecondRewardClaimTimelineDirector,
          SecondRewardWatchAdTimelineDirector, SecondRewardCheckmarkTimelineDirector})
        Stop(timeline);
}

void FloorIsLavaProgressionScrollerController::OnCreated() {
    RecyclingList::OnCreated();
}

void FloorIsLavaProgressionScrollerController::Init(int64_t tokenAmount, float scrollDuration) {
    SetSource(this);
    _data.clear();
    _currentTokenAmount = tokenAmount;
    _scrollDuration = scrollDuration;
    // Removed before it is added, so that a second Init does not leave the handler subscribed
    // twice.
    CellViewVisibilityChanged.Remove(this, &FloorIsLavaProgressionScrollerController::OnCellViewVisibilityChanged);
    CellViewVisibilityChanged.Add(this, &FloorIsLavaProgressionScrollerController::OnCellViewVisibilityChanged);
}

// Expects the milestones from the lowest up, in the order of their NextMilestone links: a rung's
// lower half is measured from the list and its upper half from the link. Throws if a milestone
// other than the end one has no next.
void FloorIsLavaProgressionScrollerController::SetData(const std::vector<std::shared_ptr<FloorIsLavaMilestone>>& list,
                                                       int previousLastUnlockedIndex,
                                                       const FloorIsLavaThemeConfig* theme) {
    _data.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const FloorIsLavaMilestone& milestone = *list[i];
        // The end milestone gets no row. It appears as the top of the penultimate rung's bar.
        if (milestone.MilestoneType == FloorIsLavaMilestoneType::End) continue;
        if (!milestone.NextMilestone)
            throw Engine::ArgumentError("Milestone {} has no next milestone", milestone.MilestoneIndex);
        const int64_t previous = i == 0 ? 0 : list[i - 1]->RequiredTokens;
        const int64_t required = milestone.RequiredTokens;
        const int64_t next = milestone.NextMilestone->RequiredTokens;
        FloorIsLavaProgressionMilestoneCellData record;
        // No row follows to draw the second half of the way to the end milestone, so this rung's
        // upper bar covers all of it.
        if (milestone.MilestoneType == FloorIsLavaMilestoneType::Penultimate) {
            record.ProgressBarValueTop = next;
            record.ProgressBarValueBottom = required - (required - previous) / 2;
        } else {
            // Neighbouring rungs share the way between them by halves. With requirements 100, 200
            // and 400, the middle rung runs from 200 - 50 = 150 to 200 + 100 = 300, and the rung
            // above starts at 400 - 100 = 300. The first rung starts at 0.
            record.ProgressBarValueTop = required + (next - required) / 2;
            record.ProgressBarValueBottom = i == 0 ? 0 : required - (required - previous) / 2;
        }
        record.Milestone = list[i];
        record.ProgressBarValue = _currentTokenAmount;
        record.ProgressBarValueMiddle = required;
        record.PreviousLastUnlockedMilestone = previousLastUnlockedIndex;
        record.ThemeConfig = theme;
        _data.push_back(std::move(record));
    }
    // Row 0 is at the top of the list, so the highest milestone has to come first.
    // GetMilestoneCellIndex and GetVisibleMilestones count on this order.
    std::reverse(_data.begin(), _data.end());
}

int FloorIsLavaProgressionScrollerController::GetNumberOfCells(RecyclingList&) {
    return static_cast<int>(_data.size());
}

float FloorIsLavaProgressionScrollerController::GetCellViewSize(RecyclingList&, int) {
    return MilestoneHeight;
}

Ref<RecyclingCellView> FloorIsLavaProgressionScrollerController::GetCellView(RecyclingList& list, int dataIndex, int) {
    const FloorIsLavaProgressionMilestoneCellData& record = _data.at(dataIndex);
    const auto type = static_cast<size_t>(record.Milestone->MilestoneType);
    // The milestone's type is the index of its template; a type without one makes at() throw.
    const Ref<RecyclingCellView> view = list.GetCellView(Ref<RecyclingCellView>(CellViewTemplates.at(type).Get()));
    if (const auto cell = view.As<FloorIsLavaProgressionMilestoneCellController>()) {
        // The record of played animations lives in the scroller because cells change milestones.
        // The callback holds a bare pointer to the scroller, so a cell must not report after the
        // scroller is gone.
        cell->OnAnimationPlayedAction = [this](int index) { _previouslyAnimatedCellIndexes.insert(index); };
        cell->ShouldAnimate = !_previouslyAnimatedCellIndexes.contains(record.Milestone->MilestoneIndex);
        cell->SetData(record);
    }
    return view;
}

void FloorIsLavaProgressionScrollerController::ShowEventOver() {
    for (int i = 0; i < static_cast<int>(_data.size()); ++i) {
        // Marking the record covers cells that are filled later, and the call below covers those
        // on screen. A record marked earlier is skipped, so calling this again changes nothing.
        if (std::exchange(_data[i].EventOver, true)) continue;
        if (const auto cell = GetCellViewAtDataIndex(i).As<FloorIsLavaProgressionMilestoneCellController>())
            cell->ShowEventOver();
    }
}

// Reaches the rows that have a cell at the moment. The records keep the count given to Init, so a
// cell that scrolls in later needs another call to show newer tokens.
void FloorIsLavaProgressionScrollerController::UpdateMilestoneCellProgress(int64_t tokens) {
    for (int i = 0; i < static_cast<int>(_data.size()); ++i)
        if (const auto cell = GetCellViewAtDataIndex(i).As<FloorIsLavaProgressionMilestoneCellController>())
            cell->UpdateProgress(tokens);
}

// Compares indexes and not pointers, so another copy of the milestone finds its row too. Null also
// comes back when the row has no cell just now.
Ref<FloorIsLavaProgressionMilestoneCellController>
FloorIsLavaProgressionScrollerController::GetMilestoneCellController(const FloorIsLavaMilestone* milestone) {
    if (!milestone) return nullptr;
    for (int i = 0; i < static_cast<int>(_data.size()); ++i)
        if (_data[i].Milestone->MilestoneIndex == milestone->MilestoneIndex)
            return GetCellViewAtDataIndex(i).As<FloorIsLavaProgressionMilestoneCellController>();
    return nullptr;
}

int FloorIsLavaProgressionScrollerController::GetMilestoneCellIndex(int milestoneIndex) const {
    const int count = static_cast<int>(_data.size());
    if (count == 0) throw Engine::ArgumentError("The ladder has no milestones to scroll to");
    // Turns the index around to match the reversed rows. With 10 rows, milestone 0 is row 9 and
    // milestone 9 is row 0; -1 is taken as 0, and the end milestone's 10 as 9.
    return (count - 1) - std::clamp(milestoneIndex, 0, count - 1);
}

void FloorIsLavaProgressionScrollerController::SetScrollPositionToMilestone(int milestoneIndex) {
    JumpToRung(GetMilestoneCellIndex(milestoneIndex), 0, [this] {
        // The range is stored before the event is raised, so that later visibility changes are
        // compared with where the jump landed.
        CurrentStartCellViewIndex = StartDataIndex();
        CurrentEndCellViewIndex = EndDataIndex();
        ScrollToMilestoneImmediatelyCompleted.Raise();
    });
}

void FloorIsLavaProgressionScrollerController::ScrollToMilestone(int milestoneIndex) {
    ScrollToCell(GetMilestoneCellIndex(milestoneIndex));
}

void FloorIsLavaProgressionScrollerController::ScrollToCell(int dataIndex) {
    JumpToRung(dataIndex, _scrollDuration, [this] { ScrollToMilestoneCompleted.Raise(); });
}

void FloorIsLavaProgressionScrollerController::JumpToRung(int dataIndex, float seconds,
                                                          std::function<void()> onComplete) {
    // The rung above, one row nearer the top, stands where the offset says, and the rung itself under it.
    const float covered = CoveredShareOfView();
    // The scroller's offset is a share of the uncovered part. With 0.2 covered and an offset of
    // 0.5, the row stands at 0.2 + 0.5 * 0.8 = 0.6 of the view.
    const float offset = covered + ScrollerOffset * (1 - covered);
    // Where the two do not fit under the panel, with the buttons that hang under the rung's prizes, as on a screen of
    // 4:5, the rung itself stands right under the panel, so that the prizes that the player may take show whole.
    const auto size = [this](int index) {
        return GetScrollPositionForDataIndex(index, CellEdge::Far) -
               GetScrollPositionForDataIndex(index, CellEdge::Near);
    };
    // Two rows of 300 with spacing 20 and padding 80 need 700. A view of 800 with 0.2 covered
    // leaves 640, so the rung goes right under the panel. Row 0 has no rung above it and skips
    // this test.
    if (dataIndex > 0 && dataIndex < NumberOfCells() &&
        size(dataIndex - 1) + Spacing + size(dataIndex) + PaddingBottom > ViewSize() * (1 - covered)) {
        JumpToDataIndex(dataIndex, covered, 0, seconds, std::move(onComplete));
        return;
    }
    // For row 0 the row itself takes the place at the offset.
    JumpToDataIndex(std::max(0, dataIndex - 1), offset, 0, seconds, std::move(onComplete));
}

// At the foot of the list its lowest rungs stand on the bottom padding, wherever that leaves the highest one in sight:
// as much more room as lines the edge of a rung up with the panel's, so that no rung shows only its foot under it.
float FloorIsLavaProgressionScrollerController::FootRoom(std::span<const float> rowSizes) const {
    const float visible = ViewSize() * (1 - CoveredShareOfView());
    float left = visible - PaddingBottom;
    // Takes whole rows off the free height from the foot of the list up. With 640 visible, padding
    // 80 and rows of 300 with spacing 20, 560 is left, then 240, where the next row no longer
    // fits; the result is 80 + 240 = 320.
    for (auto row = rowSizes.rbegin(); row != rowSizes.rend() && left >= *row; ++row) left -= *row + Spacing;
    // A row that fits exactly still has its spacing taken off, which can bring the rest below
    // zero.
    return PaddingBottom + std::max(0.f, left);
}

float FloorIsLavaProgressionScrollerController::CoveredShareOfView() const {
    const float view = ViewSize();
    if (!Cover || view <= 0) return 0;
    const Engine::RectTransform& viewRect = ScrollRect->ViewRect();
    const float viewTop = viewRect.WorldCorners()[1].y;
    const float coverBottom = Cover->WorldCorners()[0].y;
    // The corners are in world units and the view's size in its own, so the length is converted
    // before the two are divided.
    const float covered = viewRect.InverseTransformVector({0, viewTop - coverBottom, 0}).y;
    // A cover that ends above the view gives a negative length, which counts as nothing covered.
    return std::clamp(covered / view, 0.f, 1.f);
}

std::vector<std::shared_ptr<FloorIsLavaMilestone>>
FloorIsLavaProgressionScrollerController::GetVisibleMilestones() const {
    std::vector<std::shared_ptr<FloorIsLavaMilestone>> visible;
    if (StartDataIndex() < 0) return visible;
    // Goes from the last row up, so the milestones come out lowest first, the reverse of the rows.
    for (int i = EndDataIndex(); i >= StartDataIndex(); --i)
        if (GetCellViewAtDataIndex(i)) visible.push_back(_data.at(i).Milestone);
    return visible;
}

void FloorIsLavaProgressionScrollerController::OnCellViewVisibilityChanged(RecyclingCellView& view, bool) {
    const int oldStart = CurrentStartCellViewIndex;
    const int oldEnd = CurrentEndCellViewIndex;
    // Stored even while checks are switched off, so that the first check afterwards compares with
    // the current range and not an old one.
    CurrentStartCellViewIndex = StartDataIndex();
    CurrentEndCellViewIndex = EndDataIndex();
    if (!CanCheckCellVisibility) return;
    if (oldStart == CurrentStartCellViewIndex && oldEnd == CurrentEndCellViewIndex) return;
    if (!Engine::CastTo<FloorIsLavaProgressionMilestoneCellController>(&view)) return;
    // Nothing is reported while the list has no rows in view or just a single one.
    if (CurrentStartCellViewIndex < 0 || CurrentStartCellViewIndex == CurrentEndCellViewIndex) return;
    // A smaller start means that a higher milestone came in at the top, a larger end that a lower
    // one came in at the foot. If both ends grow at once, the top one is reported.
    if (CurrentStartCellViewIndex < oldStart)
        ScrollerCellBecameVisible.Raise(_data.at(CurrentStartCellViewIndex).Milestone);
    else if (CurrentEndCellViewIndex > oldEnd)
        ScrollerCellBecameVisible.Raise(_data.at(CurrentEndCellViewIndex).Milestone);
}

} // namespace Korvalen::Brisklane
