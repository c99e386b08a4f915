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
class RungRewardImage;
class RichText;
class StyleableText;
class TokenEventProgressBarController;
class TokenEventScrollerController;
class TweenSequencer;
struct Reward;

enum class ProgressionTokenEventCellType { Header, Timer, ProgressBar, Rungs, DoubleUpText, VideoDeal };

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
    EventTime Time;
};

struct ProgressionTokenEventProgressBarData : ProgressionTokenEventCellData {
    Engine::Sprite* TokenSprite = nullptr;
    Engine::Sprite* FillImage = nullptr;
    Engine::Sprite* GradientTexture = nullptr;
    Color TextColor;
    Color TextOutlineColor;
    int TokenAmount = 0;
    int ProgressBarGoal = 0;
    std::shared_ptr<TokenRung> NextRung;
    bool UserIsLootHater = false;
    bool UseFallbackReward = false;
    bool IsReskinnableWorldTokenEvent = false;
};

struct ProgressionTokenEventRungData : ProgressionTokenEventCellData {
    std::vector<std::shared_ptr<TokenEventRungCellData>> RungCells;
    int CurrentRung = 0;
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
    EventTime _expirationTime;
    bool _eventExpired = false;
};

/// The token bar towards the next rung, with the reward's info button.
class ProgressionTokenEventProgressBarView : public ProgressionTokenEventCellView {
public:
    Ref<TokenEventProgressBarController> ProgressBarController;
    Ref<GameActionButtonPlus> InfoLabelButton;
    Ref<TweenSequencer> EntrySequence;

    void SetData(const ProgressionTokenEventCellData* data) override;
    void UpdateProgress(int currentTokensAmount, const std::shared_ptr<TokenRung>& newRung, bool useFallbackReward,
                        std::function<void()> onSliderAnimationComplete);
    /// Only vaults (not for loot haters), roulettes and lucky cards have one.
    void InitInfoButton(const std::shared_ptr<Reward>& reward);
    void SetInfoLabelButtonActive(bool enable);
    bool EnoughTokensToClimb() const;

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

/// One background object for each state of a rung cell.
struct ColorCompletionStatus {
    RungCellStatus CellStatus = RungCellStatus::InProgress;
    Ref<Engine::SceneObject> ColorObject;
};

/// One rung in the strip: its reward's picture and amount, a lock ahead of it, a check mark once claimed.
class TokenEventRungCellController : public Engine::Component {
public:
    static constexpr float InProgressIconAlpha = 1;

    Ref<Engine::Image> MainIcon;
    Ref<Brisklane::RungRewardImage> RungRewardImage;
    Ref<Engine::SceneObject> CheckmarkIcon;
    Ref<Engine::SceneObject> LockIcon;
    float LockedIconAlpha = 0.6f;
    Ref<Engine::Text> AmountText;
    std::vector<ColorCompletionStatus> CompletionStatusColors;
    Ref<Engine::SceneObject> CheckmarkCompleteVFX;
    Audio::AudioEventObject AudioEventCheckmark;
    /// The next completed look plays the check mark's effect.
    bool PlayCheckmarkCompleteVFX = false;

    RungCellStatus CompletionStatus() const { return _status; }
    void SetCompletionStatus(RungCellStatus status) { _status = status; }

    void Init(const TokenEventRungCellData& cellData);
    void UpdateRegularRungCell(RungCellStatus cellStatus);
    void UpdateRepeatingRungCell(const TokenEventRungCellData& cellData);
    void HideIcons();
    void SetIcon(const TokenEventRungCellData& cellData);
    void SetAmountText(RungCellStatus cellStatus, int amount);
    void SetBackgroundColor(RungCellStatus cellStatus);
    void PlayCheckmarkCompleteEffect();

private:
    RungCellStatus _status = RungCellStatus::NotCompleted;
};

/// The strip of rungs: the first is never shown, and past its cells the last stands for the one in progress, so
/// that an event whose rungs repeat keeps a current cell.
class ProgressionTokenEventRungView : public ProgressionTokenEventCellView {
public:
    std::vector<Ref<TokenEventRungCellController>> RungTemplates;
    std::vector<Ref<AtlasImage>> CompletedLines;
    std::vector<Ref<AtlasImage>> NotCompletedLines;

    void SetData(const ProgressionTokenEventCellData* data) override;
    /// Shows the rung in progress as claimed, before the reward dialog.
    virtual void UpdateRungBeforeRewardDialog();
    /// After the reward dialog: the next cell is in progress, or the last shows the next rung.
    virtual void UpdateRungAfterRewardDialog(const TokenEventRungCellData& cellData);
    int NextRungIndex() const { return _nextRungIndex; }

private:
    int _nextRungIndex = 0;
};

/// A reskinnable world's strip: the rungs still ahead, locked, and a check box in place of the last cell once
/// one has been claimed.
class ReskinnableWorldTokenEventRungView : public ProgressionTokenEventRungView {
public:
    static constexpr float ClaimedMinimumWidth = 190;
    static constexpr float ClaimedLeftPadding = 60;

    Ref<Engine::LayoutElement> LayoutElement;
    Ref<Engine::HorizontalLayoutGroup> HorizontalLayoutGroup;
    Ref<Engine::SceneObject> CheckboxPanel;

    void SetData(const ProgressionTokenEventCellData* data) override;
    void UpdateRungs();
    void UpdateRungBeforeRewardDialog() override { UpdateRungs(); }
    void UpdateRungAfterRewardDialog(const TokenEventRungCellData&) override { UpdateRungs(); }
    void DisableLastRung();

private:
    std::optional<ProgressionTokenEventRungData> _rungData;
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
