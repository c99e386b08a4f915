#pragma once

#include "data/events/FloorIsLavaConfig.h"
#include "ui/toolkit/lists/RecyclingList.h"

#include <functional>
#include <set>

namespace Korvalen::Engine {
class Image;
class Material;
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class GameActionButtonPlus;
class KvProgressBar;
class Localizer;
struct FloorIsLavaThemeConfig;

/// One cell of the ladder: its milestone, and the token counts at the foot of its lower bar, at the milestone (the
/// top of the lower bar and the foot of the upper one) and at the top of its upper bar.
struct FloorIsLavaProgressionMilestoneCellData {
    std::shared_ptr<FloorIsLavaMilestone> Milestone;
    /// The count the list was built with.
    int64_t ProgressBarValue = 0;
    int64_t ProgressBarValueBottom = 0;
    int64_t ProgressBarValueMiddle = 0;
    int64_t ProgressBarValueTop = 0;
    int PreviousLastUnlockedMilestone = 0;
    const FloorIsLavaThemeConfig* ThemeConfig = nullptr;
    /// Past the end no video pays a pass prize, and the rung offers none.
    bool EventOver = false;
};

class FloorIsLavaProgressionCellController : public RecyclingCellView {
public:
    virtual void SetData(const FloorIsLavaProgressionMilestoneCellData& data) { _data = data; }
    const FloorIsLavaProgressionMilestoneCellData& Data() const { return _data; }

protected:
    FloorIsLavaProgressionMilestoneCellData _data;
};

/// A milestone's cell: what it needs, its free and pass rewards with their locked, claimable, video and claimed looks,
/// and a bar in two halves that climbs through it as the tokens grow. Each claim animation plays once per list.
class FloorIsLavaProgressionMilestoneCellController : public FloorIsLavaProgressionCellController {
public:
    static constexpr float VerticalHeightOffsetFactor = 0.33f;

    Ref<Engine::RectTransform> MilestoneCellPanel;
    Ref<Engine::Transform> TutorialHandTarget;
    Vector2 TutorialHandOffset;
    float TutorialHandRotation = 0;
    Ref<AtlasImage> TokenImage;
    Engine::Material* RewardSimpleImageMaterial = nullptr;
    Ref<Engine::SceneObject> PanelLocked;
    Ref<Engine::SceneObject> PanelUnlocked;
    Ref<GameActionButtonPlus> ProgressionButton;
    Ref<Localizer> AmountRequiredText;
    Ref<KvProgressBar> BottomProgressBar;
    Ref<KvProgressBar> TopProgressBar;

    Ref<Engine::Text> FirstRewardAmountText;
    Ref<AtlasImage> FirstRewardImage;
    Ref<Engine::SceneObject> FirstRewardClaimPanel;
    Ref<Engine::Image> FirstRewardLock;
    Ref<Engine::SceneObject> FirstRewardCheckmark;
    Ref<GameActionButtonPlus> FirstRewardClaimButton;
    Ref<Timeline::TimelineDirector> FirstRewardTimelineDirector;
    Ref<Timeline::TimelineDirector> FirstRewardClaimTimelineDirector;
    Ref<Timeline::TimelineDirector> FirstRewardCheckmarkTimelineDirector;

    Ref<Engine::Text> SecondRewardAmountText;
    Ref<AtlasImage> SecondRewardImage;
    Ref<Engine::SceneObject> SecondRewardWatchAdPanel;
    Ref<Engine::SceneObject> SecondRewardClaimPanel;
    Ref<Engine::Image> SecondRewardLock;
    Ref<Engine::SceneObject> SecondRewardCheckmark;
    Ref<GameActionButtonPlus> SecondRewardClaimButton;
    Ref<Timeline::TimelineDirector> SecondRewardTimelineDirector;
    Ref<Timeline::TimelineDirector> SecondRewardClaimTimelineDirector;
    Ref<Timeline::TimelineDirector> SecondRewardWatchAdClaimTimelineDirector;
    Ref<Timeline::TimelineDirector> SecondRewardWatchAdTimelineDirector;
    Ref<Timeline::TimelineDirector> SecondRewardCheckmarkTimelineDirector;

    bool ShouldAnimate = true;
    std::function<void(int milestoneIndex)> OnAnimationPlayedAction;

    void SetData(const FloorIsLavaProgressionMilestoneCellData& data) override;
    void UpdateProgress(int64_t tokens);
    void OnRewardClaimed(const FloorIsLavaReward& reward);
    void OnLockedRewardClicked(const FloorIsLavaReward& reward);
    /// A pass prize waiting for a video is locked, as any prize that can no longer be had.
    void ShowEventOver();
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);

    float GetBottomProgressHeight() const;
    float GetTopProgressHeight() const;
    float GetVerticalHeightOffsetToProgressBar() const;
    int64_t GetProgressValue() const { return _data.ProgressBarValue; }
    int64_t GetBottomProgressValue() const { return _data.ProgressBarValueBottom; }
    int64_t GetMiddleProgressValue() const { return _data.ProgressBarValueMiddle; }
    int64_t GetTopProgressValue() const { return _data.ProgressBarValueTop; }

    /// (value - minimum) / (maximum - minimum); a range of no width counts as full once reached.
    static float Fraction(int64_t value, int64_t minimum, int64_t maximum);

protected:
    void OnDeactivated() override;

private:
    void SetupUi();
    void SetButtonPanels();
    void SetProgressBar(int64_t bottom, int64_t middle, int64_t top, int64_t value);
    void ApplyReachedLook();
    bool Animates() const;
    void ReportAnimation();

    FloorIsLavaRewardState _firstRewardState = FloorIsLavaRewardState::Locked;
    FloorIsLavaRewardState _secondRewardState = FloorIsLavaRewardState::Locked;
    bool _midThresholdPassed = false;
};

/// The ladder's list: one cell for each milestone but the last, which the screen shows in a panel of its own. The
/// highest is at the top; the records are built once per `SetData` and cells are bound from them.
class FloorIsLavaProgressionScrollerController : public RecyclingList, public IRecyclingListSource {
public:
    static constexpr float MilestoneHeight = 400;

    /// Where in the view a cell that the list scrolls to stands (0 top, 1 bottom), counted in the part of the view
    /// that `Cover` leaves.
    float ScrollerOffset = 0.5f;
    /// What lies over the top of the view, the last rung's panel: a rung that the list scrolls to stands with the
    /// rung above it, the next one to reach, whole below it, so that no rung shows only its foot under the panel.
    Ref<Engine::RectTransform> Cover;
    /// By milestone type: regular, start, (unused), penultimate.
    std::vector<Ref<FloorIsLavaProgressionMilestoneCellController>> CellViewTemplates;

    Event<> ScrollToMilestoneCompleted;
    Event<> ScrollToMilestoneImmediatelyCompleted;
    Event<std::shared_ptr<FloorIsLavaMilestone>> ScrollerCellBecameVisible;
    /// While false, changes of the cells in view are recorded but not reported.
    bool CanCheckCellVisibility = false;

    void Init(int64_t tokenAmount, float scrollDuration);
    void SetData(const std::vector<std::shared_ptr<FloorIsLavaMilestone>>& milestones, int previousLastUnlockedIndex,
                 const FloorIsLavaThemeConfig* theme);
    const std::vector<FloorIsLavaProgressionMilestoneCellData>& Records() const { return _data; }

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<RecyclingCellView> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

    void UpdateMilestoneCellProgress(int64_t tokens);
    /// Turns off every rung's video offer, those in view and those still to come.
    void ShowEventOver();
    Ref<FloorIsLavaProgressionMilestoneCellController>
    GetMilestoneCellController(const FloorIsLavaMilestone* milestone);
    /// Throws ArgumentError for an empty list.
    int GetMilestoneCellIndex(int milestoneIndex) const;
    void SetScrollPositionToMilestone(int milestoneIndex);
    void ScrollToMilestone(int milestoneIndex);
    void ScrollToCell(int dataIndex);
    std::vector<std::shared_ptr<FloorIsLavaMilestone>> GetVisibleMilestones() const;

    int CurrentStartCellViewIndex = -1;
    int CurrentEndCellViewIndex = -1;

protected:
    void OnCreated() override;
    float FootRoom(std::span<const float> rowSizes) const override;

private:
    void OnCellViewVisibilityChanged(RecyclingCellView& view, bool visible);
    void JumpToRung(int dataIndex, float seconds, std::function<void()> onComplete);
    float CoveredShareOfView() const;

    std::vector<FloorIsLavaProgressionMilestoneCellData> _data;
    int64_t _currentTokenAmount = 0;
    float _scrollDuration = 0;
    std::set<int> _previouslyAnimatedCellIndexes;
};

} // namespace Korvalen::Brisklane
