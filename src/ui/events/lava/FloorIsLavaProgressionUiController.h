#pragma once

#include "data/events/FloorIsLavaConfig.h"
#include "engine/core/time/DateTime.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

namespace Korvalen::Engine {
class CanvasGroup;
class Image;
class Material;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class Gradient;
class GameActionButtonPlus;
class Localizer;
class StyleableText;
class FloorIsLavaProgressionMilestoneCellController;
class FloorIsLavaProgressionScrollerController;
struct FloorIsLavaThemeConfig;

/// Presents a claimed currency prize over the ladder until its timelines have run or the player taps it away.
class FloorIsLavaProgressionRewardsOverlayController : public Engine::Component {
public:
    Ref<GameActionButtonPlus> SkipClaimRewardsOverlayButton;
    Engine::Material* ImageMaterial = nullptr;
    Ref<Engine::SceneObject> RewardPanel;
    Ref<AtlasImage> RewardImage;
    Ref<Engine::Text> RewardAmountText;
    Ref<Timeline::TimelineDirector> ShowClaimRewardsTimeline;
    Ref<Timeline::TimelineDirector> IdleClaimRewardsTimeline;
    Ref<Timeline::TimelineDirector> HideClaimRewardsTimeline;

    void Init();
    void Show(const Reward& reward);
    void Hide();
};

/// The bubble that points at the player's token count on the ladder. It lives at most three seconds.
class FloorIsLavaProgressionTokenAmountController : public Engine::Component {
public:
    static constexpr float MaxShownDuration = 3;

    Ref<Localizer> CurrentTokenAmountText;
    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<Engine::RectTransform> BubbleImageTransform;
    Ref<AtlasImage> TokenImage;
    float ShownDuration = 1.2f;
    float ShowBuildUpDuration = 0.5f;
    float ShowBuildDownDuration = 0.5f;
    float ShowDelay = 0;

    void SetScrollDuration(float seconds) { ShowDelay = seconds; }
    void Show(int64_t tokenAmount, Ref<FloorIsLavaProgressionMilestoneCellController> cell,
              Ref<FloorIsLavaProgressionMilestoneCellController> nextCell, bool hasDelay);
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);

    /// Where the bubble stands in the cell it is placed under, from the count the list was built with.
    static float VerticalOffset(const FloorIsLavaProgressionMilestoneCellController* cell,
                                const FloorIsLavaProgressionMilestoneCellController* nextCell, bool& useNextCell);

private:
    Engine::Task<> ShowRoutine(Ref<FloorIsLavaProgressionMilestoneCellController> cell,
                               Ref<FloorIsLavaProgressionMilestoneCellController> nextCell, float delay);
    Engine::Task<> DestroyLater();

    Engine::Task<> _show;
    Engine::Task<> _destroy;
};

/// The ladder of floor is lava: its milestones from the first at the bottom, the last one's panel above them, the
/// countdown, the way on to the choice of character, and a bubble at the player's count. It decides nothing: the
/// progression state fills it and answers its actions.
class FloorIsLavaProgressionUiController : public DynamicStateControllerUiBehaviour {
public:
    static constexpr float CellVisibilityThresholdToCountAsVisible = 0.8f;

    Ref<Engine::Image> HeaderBackgroundImage;
    Ref<Engine::Image> HeaderImage;
    Ref<StyleableText> HeaderText;
    Ref<Engine::RectTransform> HeaderDecorationRectTransform;
    Ref<Engine::Image> HeaderDecorationImage;
    Ref<Engine::Image> HeaderDecorationGradientImage;
    std::vector<Ref<AtlasImage>> HeaderDecorationImages;
    Ref<Engine::SceneObject> LavaVfx;
    Ref<Engine::SceneObject> RelicVfx;

    Ref<Engine::SceneObject> TimerPanel;
    Ref<Engine::SceneObject> ClockObject;
    Ref<Engine::SceneObject> EventExpiredText;
    Ref<Engine::Text> TimerText;

    /// Its first colour is the theme's bottom one, its second the top one.
    Ref<Gradient> BackgroundGradient;
    Ref<Engine::Image> BackgroundImage;

    Ref<FloorIsLavaProgressionScrollerController> Scroller;
    Ref<Engine::RectTransform> ScrollerViewport;

    Ref<GameActionButtonPlus> StartButton;
    Ref<GameActionButtonPlus> CloseButton;
    Ref<AtlasImage> StartButtonTokenImage;
    Ref<Timeline::TimelineDirector> ShowStartButtonTimelineDirector;
    Ref<Timeline::TimelineDirector> HideStartButtonTimelineDirector;
    Vector2 StartButtonTutorialHandOffset;
    float StartButtonTutorialHandRotation = 0;
    int TutorialHandCanvasOrder = -1;

    Ref<FloorIsLavaProgressionMilestoneCellController> LastMilestoneCellController;
    Ref<AtlasImage> FirstRewardImage;
    Ref<Engine::SceneObject> FirstRewardClaimPanel;
    Ref<Engine::SceneObject> FirstRewardLock;
    Ref<Engine::SceneObject> FirstRewardCheckmark;
    Ref<GameActionButtonPlus> FirstRewardClaimButton;
    Ref<Timeline::TimelineDirector> FirstRewardTimelineDirector;
    Ref<Timeline::TimelineDirector> FirstRewardClaimTimelineDirector;
    Ref<Timeline::TimelineDirector> FirstRewardCheckmarkTimelineDirector;
    Ref<AtlasImage> SecondRewardImage;
    Ref<Engine::SceneObject> SecondRewardCheckmark;
    Ref<Engine::SceneObject> ActivatePassPanel;
    Ref<GameActionButtonPlus> SecondRewardClaimButton;
    Ref<Timeline::TimelineDirector> SecondRewardCheckmarkTimelineDirector;
    Ref<Localizer> AmountRequiredText;
    Ref<Engine::SceneObject> PanelLocked;
    Ref<Engine::SceneObject> PanelUnlocked;
    Ref<Engine::ParticleSystem> ConfettiParticle;
    Ref<GameActionButtonPlus> LastMilestoneProgressBarButton;
    Engine::Material* RewardSimpleImageMaterial = nullptr;

    Ref<FloorIsLavaProgressionRewardsOverlayController> RewardsOverlayController;
    /// The bubble's template, and the bubble that shows now.
    Ref<FloorIsLavaProgressionTokenAmountController> FloorIsLavaProgressionTokenAmountController;
    Ref<Brisklane::FloorIsLavaProgressionTokenAmountController> CurrentTokenAmountController;

    Event<> ScrollerScrollToMilestoneImmediatelyCompleted;
    Event<std::shared_ptr<FloorIsLavaMilestone>> MilestoneBecomeVisible;

    int CurrentTokenAmount() const { return _currentTokenAmount; }
    const std::shared_ptr<FloorIsLavaMilestone>& LastMilestone() const { return _lastMilestone; }

    void Init(const std::vector<std::shared_ptr<FloorIsLavaMilestone>>& milestones, int currentTokenAmount,
              float scrollDuration, int previousLastUnlockedMilestoneIndex, const FloorIsLavaThemeConfig* theme);
    /// Throws OutOfRangeError for a theme it does not know.
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);
    void ApplyConfig(const FloorIsLavaConfig& config);
    void UpdateProgress(int64_t tokens);
    void ScrollToMilestoneImmediately(int milestoneIndex);
    void ScrollToMilestone(int milestoneIndex);
    float CurrentScrollerPosition() const;
    void ScrollToPosition(float normalizedPosition);
    void ScrollAndShowTokenAmountBubbleDelayed(std::shared_ptr<FloorIsLavaMilestone> first,
                                               std::shared_ptr<FloorIsLavaMilestone> lastUnlocked,
                                               const FloorIsLavaThemeConfig* theme);
    void ShowTokenAmountBubble(const std::shared_ptr<FloorIsLavaMilestone>& first,
                               const std::shared_ptr<FloorIsLavaMilestone>& lastUnlocked,
                               const FloorIsLavaThemeConfig* theme, bool hasDelay);
    void HideBottomPanelForDuration(float seconds);
    void ShowRewardsOverlay(const Reward& reward);
    void HideRewardsOverlay();
    void OnRewardClaimed(const FloorIsLavaMilestone& milestone, const FloorIsLavaReward& reward);
    void UpdateLastMilestone();
    void OnLockedRewardClicked(const FloorIsLavaMilestone* milestone, const FloorIsLavaReward& reward);
    void ShowTutorialHand(const FloorIsLavaMilestone* milestone);
    void HideTutorialHand();
    bool IsScrollerMoving() const;
    bool IsScrollerTweening() const;
    bool IsMilestoneCellVisible(const FloorIsLavaMilestone& milestone) const;
    bool IsMilestoneVisible(const FloorIsLavaMilestone& milestone) const;
    std::vector<std::shared_ptr<FloorIsLavaMilestone>> GetVisibleMilestones() const;
    void HandleEventExpiry(bool adjustUiImmediately);
    void SetEventTimer(TimeSpan remaining);
    void EnableScrollerCellVisibilityCheck(bool enable);

    /// The part of a panel that the viewport shows, from the y of their top and bottom edges.
    static float VisibleFraction(float panelTop, float panelBottom, float viewTop, float viewBottom);

private:
    Engine::Task<> ScrollAndShowBubble(std::shared_ptr<FloorIsLavaMilestone> first,
                                       std::shared_ptr<FloorIsLavaMilestone> lastUnlocked,
                                       const FloorIsLavaThemeConfig* theme);
    Engine::Task<> HideBottomPanel(float seconds);

    int _currentTokenAmount = 0;
    std::shared_ptr<FloorIsLavaMilestone> _lastMilestone;
    /// Once the event is over, no rung offers the pass or a video.
    bool _eventOver = false;
    float _scrollDuration = 0;
    int _previousLastUnlockedMilestoneIndex = 0;
    bool _isTutorialHandShown = false;
    Engine::Task<> _scrollAndShow;
    Engine::Task<> _hideBottomPanel;
};

} // namespace Korvalen::Brisklane
