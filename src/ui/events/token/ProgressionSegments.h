#pragma once

#include "ui/events/token/TokenEventRowData.h"

#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class HorizontalLayoutGroup;
class Image;
class LayoutElement;
class Outline;
class RectTransform;
class SceneObject;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class GameActionButtonPlus;
class MilestoneRewardImage;
class RichText;
class StyleableText;
class TokenEventProgressBarController;
class TokenEventScrollerController;
class TweenSequencer;
struct Reward;

enum class ProgressionTokenEventCellType { Header, Timer, ProgressBar, Milestones, DoubleUpText, VideoDeal };

/// What a progression row gives one of its segments on each binding; each segment takes only its own kind.
struct ProgressionTokenEventCellData {
    virtual ~ProgressionTokenEventCellData() = default;
};

struct ProgressionTokenEventHeaderData : ProgressionTokenEventCellData {
    std::optional<TextStyleConfig> HeaderTitleData;
};

struct ProgressionTokenEventTimerData : ProgressionTokenEventCellData {
    Color TimerTextColor;
    Color TimerTextOutlineColor;
    DateTime Time;
};

struct ProgressionTokenEventProgressBarData : ProgressionTokenEventCellData {
    Engine::Sprite* TokenSprite = nullptr;
    Engine::Sprite* FillImage = nullptr;
    Engine::Sprite* GradientTexture = nullptr;
    Color TextColor;
    Color TextOutlineColor;
    int TokenAmount = 0;
    int ProgressBarGoal = 0;
    std::shared_ptr<TokenMilestone> NextMilestone;
    bool UserIsLootHater = false;
    bool UseFallbackReward = false;
    bool IsReskinnableWorldTokenEvent = false;
};

struct ProgressionTokenEventMilestoneData : ProgressionTokenEventCellData {
    std::vector<std::shared_ptr<TokenEventMilestoneCellData>> MilestoneCells;
    int CurrentMilestone = 0;
    bool IsReskinnableWorldTokenEvent = false;
};

struct ProgressionTokenEventTextData : ProgressionTokenEventCellData {
    Engine::Sprite* Token = nullptr;
};

struct ProgressionTokenEventVideoDealData : ProgressionTokenEventCellData {
    Engine::Sprite* IconSprite = nullptr;
    Engine::Sprite* TokenSprite = nullptr;
};

/// A part of a progression row, tagged with its kind.
class ProgressionTokenEventCellView : public Engine::Component {
public:
    ProgressionTokenEventCellType Type = ProgressionTokenEventCellType::Header;

    /// Leaves the segment as it is for none or another kind of record.
    virtual void SetData(const ProgressionTokenEventCellData* data) = 0;
};

/// The event's title.
class ProgressionTokenEventHeaderView : public ProgressionTokenEventCellView {
public:
    Ref<StyleableText> TitleText;

    void SetData(const ProgressionTokenEventCellData* data) override;
};

/// The time left, by the device's local clock; once it has run out it shows the ended panel until its next binding.
class ProgressionTokenEventTimerView : public ProgressionTokenEventCellView {
public:
    Ref<Engine::Text> TimerText;
    Ref<Engine::SceneObject> TimerPanel;
    Ref<Engine::SceneObject> EventExpiredPanel;
    Ref<Engine::Text> RichText;
    Ref<Engine::Outline> TextOutline;

    void SetData(const ProgressionTokenEventCellData* data) override;
    void UpdateTimer();
    void ToggleToExpired();
    bool IsExpired() const { return _eventExpired; }

protected:
    void OnFrame() override { UpdateTimer(); }

private:
    DateTime _expirationTime;
    bool _eventExpired = false;
};

/// The token bar towards the next milestone, with the reward's info button.
class ProgressionTokenEventProgressBarView : public ProgressionTokenEventCellView {
public:
    Ref<TokenEventProgressBarController> ProgressBarController;
    Ref<GameActionButtonPlus> InfoLabelButton;
    Ref<TweenSequencer> EntrySequence;

    void SetData(const ProgressionTokenEventCellData* data) override;
    void UpdateProgress(int currentTokensAmount, const std::shared_ptr<TokenMilestone>& newMilestone,
                        bool useFallbackReward, std::function<void()> onSliderAnimationComplete);
    /// Only vaults (not for loot haters), roulettes and lucky cards have one.
    void InitInfoButton(const std::shared_ptr<Reward>& reward);
    void SetInfoLabelButtonActive(bool enable);
    bool EnoughTokensToProgress() const;

    void TutorialHideProgressBar();
    void TutorialInitializeProgressBar();
    void TutorialUpdateProgressBar();
    void TutorialUpdateProgressBarImmediate();

private:
    bool _userIsLootHater = false;
};

/// A line with the event's token in it.
class ProgressionTokenEventTextView : public ProgressionTokenEventCellView {
public:
    Ref<Engine::Image> Icon;

    void SetData(const ProgressionTokenEventCellData* data) override;
};

/// The offer of tokens for a video.
class ProgressionTokenEventVideoDealView : public ProgressionTokenEventCellView {
public:
    Ref<Engine::Image> IconImage;
    Ref<Engine::Image> TokenImage;

    void SetData(const ProgressionTokenEventCellData* data) override;
};

/// One background object for each state of a milestone cell.
struct ColorCompletionStatus {
    MilestoneCellStatus CellStatus = MilestoneCellStatus::InProgress;
    Ref<Engine::SceneObject> ColorObject;
};

/// One milestone in the strip: its reward's picture and amount, a lock ahead of it, a check mark once claimed.
class TokenEventMilestoneCellController : public Engine::Component {
public:
    static constexpr float InProgressIconAlpha = 1;

    Ref<Engine::Image> MainIcon;
    Ref<Brisklane::MilestoneRewardImage> MilestoneRewardImage;
    Ref<Engine::SceneObject> CheckmarkIcon;
    Ref<Engine::SceneObject> LockIcon;
    float LockedIconAlpha = 0.6f;
    Ref<Engine::Text> AmountText;
    std::vector<ColorCompletionStatus> CompletionStatusColors;
    Ref<Engine::SceneObject> CheckmarkCompleteVFX;
    Audio::AudioEventObject AudioEventCheckmark;
    /// The next completed look plays the check mark's effect.
    bool PlayCheckmarkCompleteVFX = false;

    MilestoneCellStatus CompletionStatus() const { return _status; }
    void SetCompletionStatus(MilestoneCellStatus status) { _status = status; }

    void Init(const TokenEventMilestoneCellData& cellData);
    void UpdateRegularMilestoneCell(MilestoneCellStatus cellStatus);
    void UpdateRepeatingMilestoneCell(const TokenEventMilestoneCellData& cellData);
    void HideIcons();
    void SetIcon(const TokenEventMilestoneCellData& cellData);
    void SetAmountText(MilestoneCellStatus cellStatus, int amount);
    void SetBackgroundColor(MilestoneCellStatus cellStatus);
    void PlayCheckmarkCompleteEffect();

private:
    MilestoneCellStatus _status = MilestoneCellStatus::NotCompleted;
};

/// The strip of milestones: the first is never shown, and past its cells the last stands for the one in progress, so
/// that an event whose milestones repeat keeps a current cell.
class ProgressionTokenEventMilestoneView : public ProgressionTokenEventCellView {
public:
    std::vector<Ref<TokenEventMilestoneCellController>> MilestoneTemplates;
    std::vector<Ref<AtlasImage>> CompletedLines;
    std::vector<Ref<AtlasImage>> NotCompletedLines;

    void SetData(const ProgressionTokenEventCellData* data) override;
    /// Shows the milestone in progress as claimed, before the reward dialog.
    virtual void UpdateMilestoneBeforeRewardDialog();
    /// After the reward dialog: the next cell is in progress, or the last shows the next milestone.
    virtual void UpdateMilestoneAfterRewardDialog(const TokenEventMilestoneCellData& cellData);
    int NextMilestoneIndex() const { return _nextMilestoneIndex; }

private:
    int _nextMilestoneIndex = 0;
};

/// A reskinnable world's strip: the milestones still ahead, locked, and a check box in place of the last cell once
/// one has been claimed.
class ReskinnableWorldTokenEventMilestoneView : public ProgressionTokenEventMilestoneView {
public:
    static constexpr float ClaimedMinimumWidth = 190;
    static constexpr float ClaimedLeftPadding = 60;

    Ref<Engine::LayoutElement> LayoutElement;
    Ref<Engine::HorizontalLayoutGroup> HorizontalLayoutGroup;
    Ref<Engine::SceneObject> CheckboxPanel;

    void SetData(const ProgressionTokenEventCellData* data) override;
    void UpdateMilestones();
    void UpdateMilestoneBeforeRewardDialog() override { UpdateMilestones(); }
    void UpdateMilestoneAfterRewardDialog(const TokenEventMilestoneCellData&) override { UpdateMilestones(); }
    void DisableLastMilestone();

private:
    std::optional<ProgressionTokenEventMilestoneData> _milestoneData;
};

/// The progression event's backdrop, which shows only near the top of the list.
class ProgressionTokenEventBackgroundController : public Engine::Component {
public:
    static constexpr float NormalizedHidePosition = 0.15f;

    Ref<Engine::Image> BackgroundImage;
    Ref<TokenEventScrollerController> Scroller;

protected:
    void OnFrame() override;
};

/// The shadow that hangs under the progression header.
class ProgressionTokenEventHeaderShadowController : public Engine::Component {
public:
    Ref<Engine::RectTransform> HeaderImage;
    Ref<Engine::RectTransform> ShadowRectTransform;

    void SetShadowPosition();
};

} // namespace Korvalen::Brisklane
