#pragma once

#include "data/events/EventTime.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/time/DateTime.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
class Canvas;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Audio {
class AudioEventData;
}

namespace Korvalen::Timeline {
class ITimelineDirector;
class TimelineBookmark;
class TimelineDirector;
} // namespace Korvalen::Timeline

namespace Korvalen::Brisklane {

class ArtifactController;
class AtlasImage;
class CharacterManager;
class ChestController;
class DiggingEventConfig;
class DiggingEventProgressBarController;
class DiggingEventState;
class GameActionButtonPlus;
class LevelController;
class LevelData;
class LockController;
class StyleableText;
class Tile;
class TileController;
struct Artifact;
struct ChestData;
struct DiggingEventProgressBarData;

/// The digging event's screen: the current level's board and chest with the next pair built beside them for the
/// slide, the token and level counters, the timer, the strip of level rewards and the hint hands. The digging state
/// owns the rules and drives it; the screen tells it through four events when a sequence has ended.
class DiggingEventUiController : public DynamicStateControllerUiBehaviour {
public:
    static constexpr float HandDurationTime = 5;
    static constexpr int MAX_LEVEL_NUM = 25;
    static constexpr float TopCurrencyCounterSize = 80;
    static constexpr float WatchAdBannerSize = 200;
    static constexpr float BorderPadding = 165;
    static constexpr int MaxTileSize = 140;
    /// Room kept free at the board's two sides, together.
    static constexpr float SideMargin = 40;
    static constexpr int LowSortingOrder = 4;
    static constexpr int NormalSortingOrder = 7;
    static constexpr float LevelTransitionOnStateEnterDelay = 2.5f;
    static constexpr float ClearTilesDuration = 2.5f;
    static constexpr const char* GemShineBookmark = "GemShine";
    static constexpr const char* NormalCounterBackground = "pnl_diggingEvent_counter_UI_TEX";
    static constexpr const char* RedCounterBackground = "pnl_diggingEvent_counter0_UI_TEX";

    Ref<GameActionButtonPlus> CloseButton;
    Ref<GameActionButtonPlus> WatchAdButton;
    Ref<Engine::Image> BackgroundImage;
    /// The beach's front below the board, and its props in their places from the left, which the theme dresses.
    Ref<Engine::RectTransform> Shore;
    std::vector<Ref<Engine::Image>> ShoreProps;
    Ref<StyleableText> TitleHeaderText;
    Ref<Engine::SceneObject> TimerPanel;
    Ref<Engine::Text> TimerText;
    Ref<Engine::SceneObject> EventFinishedPanel;
    /// The finished panel's two words: every level dug, or the player's time run out first.
    Ref<Engine::SceneObject> AllFoundLabel;
    Ref<Engine::SceneObject> TimeUpLabel;
    Ref<Engine::SceneObject> CounterPanel;
    Ref<Engine::Text> TokenCounter;
    Ref<Engine::Text> TokenCounterNextLevel;
    Ref<AtlasImage> CounterBackground;
    Ref<AtlasImage> CounterNextLevelBackground;
    Ref<Engine::Text> LevelCounter;
    Ref<Timeline::TimelineDirector> CounterWiggleTimelineDirector;
    Ref<Engine::RectTransform> PnlMiddle;
    Ref<Engine::Transform> GamePanel;
    Ref<Engine::RectTransform> PnlGame;
    Ref<Engine::Transform> NextGamePanel;
    Ref<Engine::RectTransform> PnlNextGame;
    Ref<LevelController> LevelTemplate;
    Ref<ChestController> ChestTemplate;
    Ref<Engine::Transform> ChestPanel;
    Ref<ChestController> NextChestTemplate;
    Ref<Engine::Transform> NextChestPanel;
    Ref<Timeline::TimelineDirector> NextLevelDirector;
    Ref<Engine::Transform> MainGamePanelPosition;
    Ref<Engine::Transform> StartMainGamePanelPosition;
    Ref<Engine::Transform> EndMainGamePanelPosition;
    Ref<Engine::Transform> MainChestPanelPosition;
    Ref<Engine::Transform> StartMainChestPanelPosition;
    Ref<Engine::Transform> EndMainChestPanelPosition;
    Ref<Timeline::TimelineDirector> ArtifactClaimTimelineDirector;
    Ref<Engine::Transform> ArtifactStartPosition;
    Ref<Engine::Transform> ArtifactMidPosition;
    Ref<Engine::Transform> ArtifactEndPosition;
    Ref<Engine::Image> ArtifactImage;
    Ref<Engine::SceneObject> GrayOverlay;
    Ref<Engine::Canvas> ProgressBarCanvas;
    Ref<Engine::Image> ImgBigToken;
    Ref<Engine::Image> ImgSmallToken;
    Ref<DiggingEventProgressBarController> ProgressBarController;
    Ref<Engine::ParticleSystem> ConfettiVFX;
    Audio::AudioEventData* AudioGemReveal = nullptr;
    Audio::AudioEventData* AudioWellDone = nullptr;

    std::shared_ptr<LevelData> CurrentLevelData;
    /// None on the last level.
    std::shared_ptr<LevelData> NextLevelData;
    std::shared_ptr<ChestData> CurrentChestData;
    std::shared_ptr<ChestData> NextChestData;
    /// Set by the state when a dig uncovers a whole artifact; the flight takes it.
    std::shared_ptr<Artifact> latestUnlockedArtifact;

    Event<> OnArtifactClaimTimelineComplete;
    Event<> OnChestClaimTimelineComplete;
    Event<> OnLevelChangeTimelineComplete;
    Event<> OnHideHandReminder;

    void OnUpdate() override {}

    void Init(int balance, std::shared_ptr<DiggingEventConfig> config, DiggingEventProgressBarData& progressBarData,
              CharacterManager& characterManager, bool hasEnoughCurrency);
    void InitAfterLevelChange(int balance, std::shared_ptr<DiggingEventConfig> config, bool hasEnoughCurrency);
    void SetBackground();
    void SetTitleHeader();
    /// On the local clock.
    void SetTimerEndDate(EventTime end);
    void SetLevelCounter(int levelIndex);
    void SetTokenCounter(const std::string& value, bool hasEnoughCurrency);
    void SetTokenCounterBackground(bool hasEnoughCurrency);
    void PlayTokenCounterWiggleAnimation();
    void SetTutorialElements(bool active);
    void ShowTutorialHand(TileController& tile);
    void ShowReminderHand(TileController& tile);
    void HideTutorialHand();
    /// A board left open past the event's end: "Time's up!", no video to watch, no count of digs left, and tiles
    /// that dig nothing.
    void ShowTimeUp();
    void EnableExitDiggingWindowTutorial();
    void StopExitDiggingWindowTutorial();
    Ref<TileController> GetRandomTileControllerWithSomeDurability(bool isLevelFinished) const;
    Ref<TileController> GetTileController(float x, float y) const;
    Ref<ArtifactController> GetArtifactController(float x, float y) const;
    void UpdateBlock(TileController& tile, const std::shared_ptr<Tile>& data);
    void RecalculateCurrentLevelShadows();
    void PlayClaimArtifactTransitionAnimation();
    void PlayNextLevelTransitionAnimation(DiggingEventState* state, bool artifactClaimed);
    void PlayLastLevelTransitionAnimation(DiggingEventState* state, bool artifactClaimed);
    /// For a level found finished when the board opens: the sequence of one of the two above, once the board is
    /// built, with the chest opening at once rather than after an artifact's flight.
    void PlayOwedChestClaimingAnimation(bool lastLevel);
    void PlayLevelTransitionRoutine();
    void PlayLastLevelTransitionRoutine();
    void PlayTransitionProgressBarAnimation();
    void PlayProgressBarCheckMarkLockAnimation();
    void PlayProgressBarBreakNextLockAnimation();
    void PlayConffetiVFX();
    void TrySetFinalLevelUI();
    void FitShore();
    void ClearLevel();
    void ClaimCurrentProgressBarCell();

    /// The tile size for a middle area of `middleHeight` units and a board of `width` by `height` tiles.
    static int CalculateTileSize(float middleHeight, int width, int height,
                                 float middleWidth = std::numeric_limits<float>::infinity());
    const Ref<LevelController>& CurrentLevelController() const { return _currentLevelController; }
    const Ref<ChestController>& CurrentChestController() const { return _currentChestController; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float MiddleSpace() const;
    void CalculateAndSetMiddleBoardSize(LevelController& level, Engine::RectTransform& frame, float middle,
                                        std::shared_ptr<LevelData> data);
    Engine::Task<> Build(int balance, bool hasEnoughCurrency);
    Engine::Task<> BuildNextLater();
    void SpawnAndInitCurrentChest();
    void SpawnAndInitNextLevel(float middle);
    void SpawnAndInitNextChest();
    void PlaceChestAnchors(bool nextHolderY);
    void PlaceGameAnchors();
    void PlayChestClaimingAnimation(Timeline::ITimelineDirector* director);
    void OnChestClaimed();
    void OnArtifactFlightCompleted(Timeline::ITimelineDirector* director);
    void OnArtifactBookmark(const Timeline::TimelineBookmark* bookmark);
    void PlayClaimAllRewards();
    void PlaySlide();
    void OnSlideCompleted(Timeline::ITimelineDirector* director);
    void OnLastLevelCleared();
    void UpdateProgressBar();
    void OnReEntryCheckmark();
    void DisableObjectsAfterEventIsDone();
    void ShowEventFinished(bool allFound);
    void EnableWellDoneTextOnCurrentLevel();
    Engine::Task<> HideReminderLater();
    Engine::Task<> EnableExitDiggingWindowTutorialRoutine();
    Engine::Task<> LevelTransitionRoutine();
    Engine::Task<> OwedChestClaimingRoutine(bool lastLevel);
    Engine::Task<> LastLevelTransitionRoutine();
    Engine::Task<> FinishSlide();
    void UnhookSequences();

    void RestoreHolders();

    /// Where the slide's four holders rest between slides.
    std::vector<std::pair<Ref<Engine::Transform>, Vector3>> _holderPlaces;
    std::shared_ptr<DiggingEventConfig> _config;
    DiggingEventProgressBarData* _progressBarData = nullptr;
    CharacterManager* _characterManager = nullptr;
    EventTime _timerEndDate;
    Ref<LevelController> _currentLevelController;
    Ref<LevelController> _nextLevelController;
    Ref<ChestController> _currentChestController;
    Ref<ChestController> _nextChestController;
    Ref<LockController> _currentLockController;
    bool _lastLevelSequence = false;
    Engine::Task<> _build, _buildNext, _reminder, _exitHint, _transition;
};

} // namespace Korvalen::Brisklane
