/*
 * Declares the two components behind the digging event's reward strip. The controller decides
 * which levels are visible: it keeps a pointer to the event's cell data, picks a level for each
 * slot and hands every cell its reward. A cell then dresses itself with icon, amount, background
 * and border, and has its own timelines for lock, checkmark, shine and movement. At a level change
 * the strip first animates towards the new level; the screen waits for the transition event and
 * only then calls UpdateCells to fill the slots for good.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvalen::Engine {
class Material;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class ITimelineDirector;
class TimelineBookmark;
class TimelineDirector;
} // namespace Korvalen::Timeline

namespace Korvalen::Brisklane {

class AtlasImage;
class CharacterManager;
struct DiggingEventProgressBarCellData;
struct DiggingEventRewardData;

/// One reward on the digging event's strip: locked, current or claimed, with the silver and gold looks of the two
/// big rewards.
class DiggingEventProgressBarCellController : public Engine::Component {
public:
    // Indexes count from zero, so 9 is the tenth level and 24 the twenty-fifth.
    // FirstBigRewardIndex and SecondBigRewardIndex in the strip class hold the same two numbers
    // separately; change both pairs together, or the silver and gold looks no longer match the
    // cells that the strip treats as big rewards.
    static constexpr int SILVER_INDEX = 9;
    static constexpr int GOLD_INDEX = 24;
    static constexpr const char* EnableCheckmarkBookmark = "EnableCheckMark";

    std::string currentBackgroundImageId = "icn_diggingEvent_currentReward_UI_TEX";
    std::string claimedBackgroundImageId = "IcnCompleted";
    std::string lockedBackgroundImageId = "icn_diggingEvent_nextReward_UI_TEX";
    std::string checkMarkImageId = "missionCheck_UI_TEX";
    std::string barDefaultImageId = "ImgSmallProgress";
    std::string barGreenImageId = "ImgSmallProgressDarkGreen";
    std::string silverRibbonId = "icn_diggingEvent_firstRewardBadge_UI_TEX";
    std::string silverBorderId = "icn_diggingEvent_firstRewardBorder_UI_TEX";
    std::string silverBackgroundId = "icn_diggingEvent_firstReward_UI_TEX";
    std::string goldenRibbonId = "icn_diggingEvent_secondRewardBadge_UI_TEX";
    std::string goldenBorderId = "icn_diggingEvent_secondRewardBorder_UI_TEX";
    std::string goldenBackgroundId = "icn_diggingEvent_secondReward_UI_TEX";

    Ref<AtlasImage> RewardImage;
    Ref<AtlasImage> BackgroundImage;
    Ref<AtlasImage> LockImage;
    Ref<AtlasImage> ProgressBarImage;
    Ref<AtlasImage> RibbonImage;
    Ref<AtlasImage> BorderImage;
    Ref<AtlasImage> SpecialBackgroundImage;
    Ref<Engine::Text> TxtAmount;
    Engine::Material* RewardIconSimpleImageMaterial = nullptr;
    Ref<Timeline::TimelineDirector> LockBreakDirector;
    Ref<Timeline::TimelineDirector> CheckmarkDirector;
    Ref<Timeline::TimelineDirector> ShineDirector;
    Ref<Timeline::TimelineDirector> SlideDirector;
    Ref<Timeline::TimelineDirector> ScaleDirector;
    Ref<Timeline::TimelineDirector> ShrinkDirector;

    /// Throws NotImplementedError for a roulette reward, which the strip cannot show.
    void Init(const DiggingEventRewardData& reward, bool isClaimed, bool isCurrent, int index);
    void SetCellIcons(const DiggingEventRewardData& reward, bool isClaimed, bool isCurrent);
    void SetAmountText(const DiggingEventRewardData& reward, bool isClaimed, bool isCurrent);
    void SetBackground(bool isCurrent, bool isClaimed);
    void SetSpecialBorder(int index, bool isClaimed);
    void SetRewardImage(const DiggingEventRewardData& reward);
    void SetSilverReward(bool isClaimed);
    void SetGoldenReward(bool isClaimed);
    void EnableCheckmark();
    void DisableNumberOfRewards();
    /// The piece of bar after the cell, towards the next slot.
    void ShowProgressBarPiece(bool shown);
    void DisableLock();

    void PlayShrinkAnimation();
    void PlaySlideAnimation();
    void PlayScaleAnimation();
    void PlayBreakLockAnimation();
    void PlayCheckmarkAnimation();
    void PlayShineAnimation();

    bool IsCurrent() const { return _isCurrent; }

private:
    // All three ids are plain strings, so swapped arguments still compile. The order here is
    // ribbon, background, border, while the id fields above are listed as ribbon, border,
    // background.
    void SetSpecialLook(const std::string& ribbon, const std::string& background, const std::string& border,
                        bool isClaimed);
    void OnCheckmarkBookmark(const Timeline::TimelineBookmark* bookmark);
    void OnLockBroken(Timeline::ITimelineDirector* director);

    bool _isCurrent = false;
};

/// The strip of level rewards: a window of five cells around the current level, the next big reward last, and the
/// slide of the cells at a level change.
class DiggingEventProgressBarController : public Engine::Component {
public:
    using Cell = DiggingEventProgressBarCellController;
    using CellData = DiggingEventProgressBarCellData;

    static constexpr int FirstBigRewardIndex = 9;
    static constexpr int SecondBigRewardIndex = 24;

    std::vector<Ref<Cell>> CellControllers;
    Ref<Cell> NormalExtraController;
    Ref<Cell> LastExtraController;
    Ref<Engine::SceneObject> DotsElement;
    Ref<Engine::SceneObject> LastProgressBarImage;
    Ref<Timeline::TimelineDirector> DotsShrinkDirector;
    Ref<Timeline::TimelineDirector> DotsScaleDirector;
    Ref<Timeline::TimelineDirector> BarShrinkDirector;
    Ref<Timeline::TimelineDirector> BarScaleDirector;

    Event<> OnProgressBarLockBreakTimelineComplete;
    // The end of a level hangs on this event: the screen clears the board's tiles when it is
    // raised, or reports the level change after a return to a finished last level.
    Event<> OnProgressBarCheckmarkTimelineComplete;
    // The screen answers with UpdateCells and then the shine on the current cell, and detaches
    // itself until the next transition.
    Event<> OnProgressBarTransitionTimelineComplete;

    /// The cells are the event's own, read again at every update; they must outlive the strip.
    void Init(const std::vector<CellData>& cells, int currentLevelIndex, CharacterManager& characterManager);
    void UpdateCells(int currentLevelIndex, CharacterManager& characterManager);
    // The screen passes the new level's own index here, but the progress data's CurrentCellIndex
    // to Init and UpdateCells.
    void PlayTransitionAnimation(int newLevelIndex, CharacterManager& characterManager);
    // Both ends are included: 3 and 22 give true, 2 and 23 give false.
    static bool ShouldPlayTransitionAnimation(int levelIndex) { return levelIndex >= 3 && levelIndex <= 22; }
    void PlayCheckMarkProgressBarAnimation();
    void PlayBreakNextProgressBarLockAnimation();
    void PlayShineCurrentProgressBarCellAnimation();
    Ref<Cell> GetCurrentCellController() const;
    Ref<Cell> GetNextCellController() const;

    /// The levels that the five slots show for the current level `current` of `count`; needs at least four levels
    /// and the big-reward levels.
    std::vector<int> GetListOfCurrentDiggingEventCellData(int count, int current);
    // True where at most one level lies between the current one and the big reward at the end: at
    // 7 only level 8 comes before 9, and at 22 only level 23 comes before 24. At 21 two levels lie
    // between, so the answer is false.
    static bool ShowsBar(int current) { return current > 21 || current == 7; }

private:
    const std::vector<CellData>& Cells() const;
    void Fill(int currentLevelIndex, CharacterManager& characterManager, bool animateBar);
    // Only `right` can be written here and `left` is read; FindLeftNeighbour has the roles
    // reversed.
    void FindRightNeighbour(int count, int current, std::vector<int>& right, const std::vector<int>& left);
    void FindLeftNeighbour(int current, std::vector<int>& left, const std::vector<int>& right);
    // The goal changes before the first big reward is reached: 7 still gives 9, while 8 and 9
    // already give 24.
    static int GetFinalCellData(int current) { return current > 7 ? SecondBigRewardIndex : FirstBigRewardIndex; }
    const CellData* GetExtraDiggingEventCellData(int current) const;
    const CellData* GetLastExtraDiggingEventCellData() const;
    void InitCellDataController(Cell& cell, const CellData& data, bool isCurrent, CharacterManager& characters);
    void ToggleDotsAndBar(bool bar);
    void ShowBarPieces(bool bar);
    void OnCheckmarkCompleted(Timeline::ITimelineDirector* director);
    void OnLockBreakCompleted(Timeline::ITimelineDirector* director);
    void OnSlideCompleted(Timeline::ITimelineDirector* director);

    // Borrowed, and null before Init. It points at the vector itself, so a cell changed in place
    // is seen at the next update without another Init.
    const std::vector<CellData>* _allCellData = nullptr;
    // Two cells to the left and one to the right, plus the current cell and the big reward, add up
    // to the five slots: 2 + 1 + 1 + 1.
    int _leftSpace = 2;
    int _rightSpace = 1;
};

} // namespace Korvalen::Brisklane
