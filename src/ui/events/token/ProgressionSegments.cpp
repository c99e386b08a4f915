/*
 * Fills the segments of a progression row from the records handed to them, and moves the bar and
 * the rung strip through the two halves of a claim. Each SetData casts the record to the kind it
 * understands and changes nothing when the cast yields none. In the plain strip the first half of
 * a claim remembers which cell comes next and the second half relies on that index, so the order
 * of the two calls matters. The reskinnable strip keeps its last record instead and redraws from
 * it at both steps. The timer runs by itself from frame to frame, latching once it has expired.
 */
#include "ui/events/token/ProgressionSegments.h"

#include "data/common/CachedSprite.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Countdown.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/L10n.h"
#include "services/TimerTextHelper.h"
#include "ui/events/token/RungRewardImage.h"
#include "ui/events/token/TokenEventProgressBarController.h"
#include "ui/events/token/TokenEventScrollerController.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/lists/RecyclingList.h"
#include "ui/toolkit/text/RichText.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/text/StyleableText.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

namespace {

// Asks for the manager before its language, since the second question goes to the manager's
// instance.
bool TextsLoaded() {
    return L10n::IsLocalizationManagerInitialised() && L10n::LocalizationManagerInstance().IsLanguageLoaded();
}

/// The rung's reward, or its fallback when that is in use and there is one.
const std::shared_ptr<Reward>& RewardInUse(const TokenRung& rung, bool useFallbackReward) {
    // Hands back a reference into the rung, not a copy, so the rung must outlive its use.
    return useFallbackReward && rung.FallbackReward ? rung.FallbackReward : rung.Reward;
}

} // namespace

DESCRIBE_ENUM(ProgressionTokenEventCellType, Header, Timer, ProgressBar, Rungs, DoubleUpText, VideoDeal);

DESCRIBE(ProgressionTokenEventCellView, Engine::Component) {
    FIELD(Type);
}

DESCRIBE(ProgressionTokenEventHeaderView, ProgressionTokenEventCellView) {
    REQUIRED(TitleText);
}

void ProgressionTokenEventHeaderView::SetData(const ProgressionTokenEventCellData* data) {
    const auto* header = Engine::CastTo<const ProgressionTokenEventHeaderData>(data);
    if (header && header->HeaderTitleData) TitleText->SetStyle(*header->HeaderTitleData);
}

// The FIELD references here are tested before use and the REQUIRED ones are not; moving one to
// FIELD means adding a test wherever it is used.
DESCRIBE(ProgressionTokenEventTimerView, ProgressionTokenEventCellView) {
    REQUIRED(TimerText);
    REQUIRED(TimerPanel);
    REQUIRED(EventExpiredPanel);
    FIELD(RichText);
    FIELD(TextOutline);
}

void ProgressionTokenEventTimerView::SetData(const ProgressionTokenEventCellData* data) {
    const auto* timer = Engine::CastTo<const ProgressionTokenEventTimerData>(data);
    if (!timer) return;
    // A view may be bound again after its event has ended, so the latch and both panels are put
    // back before the new time is judged. The call to UpdateTimer at the end shows the right text
    // or panel at once, without waiting for the next frame.
    _eventExpired = false;
    _expirationTime = timer->Time;
    TimerPanel->SetActive(true);
    EventExpiredPanel->SetActive(false);
    if (RichText) RichText->SetColor(timer->TimerTextColor);
    if (TextOutline) TextOutline->SetEffectColor(timer->TimerTextOutlineColor);
    UpdateTimer();
}

void ProgressionTokenEventTimerView::UpdateTimer() {
    // Until the texts are loaded neither the text nor the expiry is touched; a later frame catches
    // up, as OnFrame keeps calling this.
    if (_eventExpired || !TextsLoaded()) return;
    const TimeSpan left = Engine::Countdown::Until(_expirationTime);
    // The last second already counts as over: 1.5 seconds left still shows a time, exactly 1
    // second shows the ended panel.
    if (left <= TimeSpan::FromSeconds(1)) return ToggleToExpired();
    TimerText->SetContent(TimerTextHelper::GetFormattedTimerText(left));
}

void ProgressionTokenEventTimerView::ToggleToExpired() {
    _eventExpired = true;
    TimerPanel->SetActive(false);
    EventExpiredPanel->SetActive(true);
}

DESCRIBE(ProgressionTokenEventProgressBarView, ProgressionTokenEventCellView) {
    REQUIRED(ProgressBarController);
    REQUIRED(InfoLabelButton);
    FIELD(EntrySequence);
}

void ProgressionTokenEventProgressBarView::SetData(const ProgressionTokenEventCellData* data) {
    const auto* bar = Engine::CastTo<const ProgressionTokenEventProgressBarData>(data);
    if (!bar) return;
    // Kept beyond this call because InitInfoButton reads it, both below and when UpdateProgress
    // brings a new rung without a record.
    _userIsLootHater = bar->UserIsLootHater;
    const TokenRung& rung = Need(bar->NextRung);
    const std::shared_ptr<Reward>& reward = bar->UseFallbackReward ? rung.FallbackReward : rung.Reward;
    const Reward& shown = Need(reward);
    // The rung's icon belongs to its regular reward, so a fallback goes without a picture and the
    // controller has only its currency and type to go by.
    Engine::Sprite* picture = bar->UseFallbackReward ? nullptr : SpriteOrNone(rung.Icon);
    ProgressBarController->Init(bar->TokenSprite, picture, shown.CurrencyType(), shown.Type, bar->TokenAmount,
                                bar->ProgressBarGoal, bar->FillImage, bar->GradientTexture, bar->TextColor,
                                bar->TextOutlineColor, shown.Amount, bar->IsReskinnableWorldTokenEvent);
    if (bar->UseFallbackReward)
        SetInfoLabelButtonActive(false);
    else
        InitInfoButton(reward);
}

// Retargets the bar at another rung, with that rung's price as the goal. Token sprite, fill and
// colours are not passed again; they come from SetData, which therefore has to run first. The
// callback is moved on to the controller and nothing of it is kept here.
void ProgressionTokenEventProgressBarView::UpdateProgress(int currentTokensAmount,
                                                          const std::shared_ptr<TokenRung>& newRung,
                                                          bool useFallbackReward,
                                                          std::function<void()> onSliderAnimationComplete) {
    const TokenRung& rung = Need(newRung);
    const bool fallbackInUse = useFallbackReward && rung.FallbackReward;
    const Reward& reward = Need(RewardInUse(rung, useFallbackReward));
    Engine::Sprite* picture = fallbackInUse ? nullptr : SpriteOrNone(rung.Icon);
    ProgressBarController->UpdateProgress(picture, reward.CurrencyType(), reward.Type, currentTokensAmount,
                                          rung.PriceAmount, std::move(onSliderAnimationComplete));
    if (useFallbackReward)
        SetInfoLabelButtonActive(false);
    else
        InitInfoButton(rung.Reward);
}

void ProgressionTokenEventProgressBarView::InitInfoButton(const std::shared_ptr<Reward>& reward) {
    // A missing reward is treated as currency, which has no button, so RegisterClick below is
    // reached only with a real reward. A DiamondVault, for example, registers its click for most
    // players but just hides the button for a loot hater.
    const RewardType type = reward ? reward->Type : RewardType::Currency;
    const bool shown = (type == RewardType::DiamondVault && !_userIsLootHater) || type == RewardType::Roulette ||
                       type == RewardType::LuckyCards;
    SetInfoLabelButtonActive(shown);
    if (shown) InfoLabelButton->RegisterClick(GameAction::Info, reward);
}

void ProgressionTokenEventProgressBarView::SetInfoLabelButtonActive(bool enable) {
    InfoLabelButton->Owner().SetActive(enable);
}

bool ProgressionTokenEventProgressBarView::EnoughTokensToClimb() const {
    return ProgressBarController->EnoughTokensToClimb();
}

void ProgressionTokenEventProgressBarView::TutorialHideProgressBar() {
    ProgressBarController->Owner().SetActive(false);
}

void ProgressionTokenEventProgressBarView::TutorialInitializeProgressBar() {
    // Undoes TutorialHideProgressBar first, so that the tutorial's setup and the entry tween work
    // on an active object.
    ProgressBarController->Owner().SetActive(true);
    ProgressBarController->InitForTutorial();
    if (EntrySequence) EntrySequence->Play();
}

void ProgressionTokenEventProgressBarView::TutorialUpdateProgressBar() {
    ProgressBarController->UpdateProgressBarTutorial();
}

void ProgressionTokenEventProgressBarView::TutorialUpdateProgressBarImmediate() {
    ProgressBarController->UpdateProgressBarImmediateTutorial();
}

DESCRIBE(ProgressionTokenEventTextView, ProgressionTokenEventCellView) {
    REQUIRED(Icon);
}

void ProgressionTokenEventTextView::SetData(const ProgressionTokenEventCellData* data) {
    if (const auto* text = Engine::CastTo<const ProgressionTokenEventTextData>(data)) Icon->SetSprite(text->Token);
}

DESCRIBE(ProgressionTokenEventVideoDealView, ProgressionTokenEventCellView) {
    REQUIRED(IconImage);
    REQUIRED(TokenImage);
}

void ProgressionTokenEventVideoDealView::SetData(const ProgressionTokenEventCellData* data) {
    const auto* video = Engine::CastTo<const ProgressionTokenEventVideoDealData>(data);
    if (!video) return;
    IconImage->SetSprite(video->IconSprite);
    TokenImage->SetSprite(video->TokenSprite);
}

DESCRIBE(ColorCompletionStatus) {
    FIELD(CellStatus);
    FIELD(ColorObject);
    type.Shorthand({"CellStatus", "ColorObject"});
}

DESCRIBE(TokenEventRungCellController, Engine::Component) {
    REQUIRED(MainIcon);
    REQUIRED(RungRewardImage);
    REQUIRED(CheckmarkIcon);
    REQUIRED(LockIcon);
    FIELD(LockedIconAlpha);
    REQUIRED(AmountText);
    FIELD(CompletionStatusColors);
    FIELD(CheckmarkCompleteVFX);
    FIELD(AudioEventCheckmark);
}

// Draws the cell entirely from the record, whatever it showed before. The reward picture is
// switched off first because SetIcon brings it back only for a rung that is not completed. SetIcon
// also uses up a pending PlayCheckmarkCompleteVFX, so a caller that wants no effect must clear the
// flag before calling this.
void TokenEventRungCellController::Init(const TokenEventRungCellData& cellData) {
    RungRewardImage->DisableImage();
    for (const ColorCompletionStatus& entry : CompletionStatusColors) entry.ColorObject->SetActive(false);
    SetIcon(cellData);
    LockIcon->SetActive(cellData.CellStatus == RungCellStatus::NotCompleted);
    SetAmountText(cellData.CellStatus, cellData.RewardAmount);
    _status = cellData.CellStatus;
    SetBackgroundColor(cellData.CellStatus);
}

void TokenEventRungCellController::UpdateRegularRungCell(RungCellStatus cellStatus) {
    // Has to be worked out before the status is overwritten: only the step into Completed raises
    // the flag, while Completed followed by Completed lowers it. Picture, lock and amount stay as
    // they are until the next Init.
    PlayCheckmarkCompleteVFX = cellStatus == RungCellStatus::Completed && _status != RungCellStatus::Completed;
    _status = cellStatus;
    SetBackgroundColor(cellStatus);
}

void TokenEventRungCellController::UpdateRepeatingRungCell(const TokenEventRungCellData& cellData) {
    PlayCheckmarkCompleteVFX = false;
    Init(cellData);
}

void TokenEventRungCellController::HideIcons() {
    RungRewardImage->DisableImage();
}

void TokenEventRungCellController::SetIcon(const TokenEventRungCellData& cellData) {
    const bool completed = cellData.CellStatus == RungCellStatus::Completed;
    MainIcon->Owner().SetActive(!completed);
    CheckmarkIcon->SetActive(completed);
    if (!completed) {
        RungRewardImage->SetRungImage(SpriteOrNone(cellData.RungSprite), cellData.CurrencyType, cellData.RewardType);
        RungRewardImage->SetIconAlpha(cellData.CellStatus == RungCellStatus::InProgress ? InProgressIconAlpha
                                                                                        : LockedIconAlpha);
        return;
    }
    // The flag serves for one play. Without it the effect object is switched off, so a cell that
    // is drawn again as completed does not keep showing an earlier burst.
    if (PlayCheckmarkCompleteVFX) {
        PlayCheckmarkCompleteEffect();
        PlayCheckmarkCompleteVFX = false;
    } else if (CheckmarkCompleteVFX) {
        CheckmarkCompleteVFX->SetActive(false);
    }
}

void TokenEventRungCellController::SetAmountText(RungCellStatus cellStatus, int amount) {
    // An amount of 1 is left blank, as the picture alone says it; 0 or 250 would be printed.
    const bool hidden = cellStatus == RungCellStatus::Completed || amount == 1;
    AmountText->SetContent(hidden ? "" : StringFormatHelper::FormatCurrencyAmountLong(amount));
}

void TokenEventRungCellController::SetBackgroundColor(RungCellStatus cellStatus) {
    // A state with no entry in the list leaves all the backgrounds off.
    for (const ColorCompletionStatus& entry : CompletionStatusColors)
        entry.ColorObject->SetActive(entry.CellStatus == cellStatus);
}

void TokenEventRungCellController::PlayCheckmarkCompleteEffect() {
    if (CheckmarkCompleteVFX) {
        // Off and on again, so that an object still active from an earlier play starts afresh. The
        // sound plays even where no effect object is set.
        CheckmarkCompleteVFX->SetActive(false);
        CheckmarkCompleteVFX->SetActive(true);
    }
    AudioEventCheckmark.Play();
}

DESCRIBE(ProgressionTokenEventRungView, ProgressionTokenEventCellView) {
    REQUIRED(RungTemplates);
    FIELD(CompletedLines);
    FIELD(NotCompletedLines);
}

void ProgressionTokenEventRungView::SetData(const ProgressionTokenEventCellData* data) {
    const auto* strip = Engine::CastTo<const ProgressionTokenEventRungData>(data);
    if (!strip) return;
    const auto& cells = strip->RungCells;
    const int count = static_cast<int>(RungTemplates.size());
    for (int index = 0; index < count; ++index) {
        const bool isLast = index == count - 1;
        // Cell 0 shows rung 1, so rung 0 is skipped. With five cells the first four show rungs 1
        // to 4, and the last shows rung 5 while the current rung is 5 or lower, but rung 8 once
        // the current rung is 8.
        const int shown = isLast ? std::max(strip->CurrentRung, index + 1) : index + 1;
        // The list must reach one past the number of cells, or past the current rung if that is
        // higher. The check runs cell by cell, so the cells before the failing one have already
        // been drawn.
        if (shown >= static_cast<int>(cells.size()))
            throw Engine::OutOfRangeError("The strip needs rung {} of {}", shown, cells.size());
        const std::shared_ptr<TokenEventRungCellData>& entry = cells[shown];
        if (!entry) continue;
        // The lines join a cell to the one after it, so the last has none; line lists shorter than
        // the strip are accepted.
        if (!isLast) {
            const bool completed = entry->CellStatus == RungCellStatus::Completed;
            if (index < static_cast<int>(CompletedLines.size())) CompletedLines[index]->Owner().SetActive(completed);
            if (index < static_cast<int>(NotCompletedLines.size()))
                NotCompletedLines[index]->Owner().SetActive(!completed);
        }
        RungTemplates[index]->Owner().SetActive(true);
        RungTemplates[index]->Init(*entry);
    }
}

void ProgressionTokenEventRungView::UpdateRungBeforeRewardDialog() {
    const int count = static_cast<int>(RungTemplates.size());
    for (int index = 0; index < count; ++index) {
        TokenEventRungCellController& cell = *RungTemplates[index];
        if (cell.CompletionStatus() != RungCellStatus::InProgress) continue;
        cell.SetCompletionStatus(RungCellStatus::Completed);
        // Only status and background change now. The flag waits for the next SetIcon with a
        // completed record, which swaps the picture for the check mark and plays the effect.
        cell.PlayCheckmarkCompleteVFX = true;
        cell.SetBackgroundColor(RungCellStatus::Completed);
        // With five cells, a claim on cell 1 gives 2, and a claim on cell 4 stays at 4, which then
        // stands for the following rung. If no cell is in progress the loop ends without touching
        // the index.
        _nextRungIndex = std::min(index + 1, count - 1);
        return;
    }
}

void ProgressionTokenEventRungView::UpdateRungAfterRewardDialog(const TokenEventRungCellData& cellData) {
    TokenEventRungCellController& cell = *RungTemplates.at(_nextRungIndex);
    // Cells before the last already carry their own rung's picture, so only their state moves on
    // and the record passed in goes unused.
    if (_nextRungIndex < static_cast<int>(RungTemplates.size()) - 1)
        return cell.UpdateRegularRungCell(RungCellStatus::InProgress);
    // When the last cell was itself the one claimed, the first half raised this flag on it; it now
    // shows a new rung and must not play the effect later.
    cell.PlayCheckmarkCompleteVFX = false;
    cell.Init(cellData);
}

DESCRIBE(ReskinnableWorldTokenEventRungView, ProgressionTokenEventRungView) {
    FIELD(LayoutElement);
    FIELD(HorizontalLayoutGroup);
    FIELD(CheckboxPanel);
}

void ReskinnableWorldTokenEventRungView::SetData(const ProgressionTokenEventCellData* data) {
    const auto* strip = Engine::CastTo<const ProgressionTokenEventRungData>(data);
    if (!strip) return;
    // Copies the list but shares the cell records in it. The claim steps redraw from this copy, so
    // they show the rungs as of the last binding.
    _rungData = *strip;
    UpdateRungs();
}

void ReskinnableWorldTokenEventRungView::UpdateRungs() {
    if (!_rungData) return;
    const auto& cells = _rungData->RungCells;
    const int count = static_cast<int>(cells.size());
    const int current = _rungData->CurrentRung;
    // Two is the least the wrap below can work with, since it reads the entry at count - 2.
    if (count < 2) throw Engine::OutOfRangeError("The strip needs at least two rungs, not {}", count);
    if (CheckboxPanel) CheckboxPanel->SetActive(false);
    // Past the end of the list the cells show the last two rungs in turn, the second-to-last first.
    int step = 2;
    for (int index = 0; index < static_cast<int>(RungTemplates.size()); ++index) {
        // With six rungs and the current one at 3, four cells show 4 and 5, then 6 is past the end
        // and becomes 4, and 7 becomes 5.
        int shown = index + current + 1;
        if (shown >= count) {
            shown = count - step;
            step = step == 2 ? 1 : 2;
        }
        TokenEventRungCellData& entry = Need(cells[shown]);
        // Writes into the shared record, so other holders of it see the new status too.
        entry.CellStatus = RungCellStatus::NotCompleted;
        RungTemplates[index]->Owner().SetActive(true);
        RungTemplates[index]->Init(entry);
    }
    // Comes after the loop, which switches on every cell, the last included.
    if (_rungData->IsReskinnableWorldTokenEvent && current != 0) DisableLastRung();
}

void ReskinnableWorldTokenEventRungView::DisableLastRung() {
    if (!RungTemplates.empty()) RungTemplates.back()->Owner().SetActive(false);
    if (CheckboxPanel) CheckboxPanel->SetActive(true);
    if (LayoutElement) LayoutElement->SetMinWidth(ClaimedMinimumWidth);
    if (HorizontalLayoutGroup) {
        // Reads the whole padding and changes the left side alone, so the other three keep their
        // values.
        Engine::Insets padding = HorizontalLayoutGroup->Padding();
        padding.Left = ClaimedLeftPadding;
        HorizontalLayoutGroup->SetPadding(padding);
    }
}

DESCRIBE(ProgressionTokenEventBackgroundController, Engine::Component) {
    REQUIRED(BackgroundImage);
    REQUIRED(Scroller);
}

void ProgressionTokenEventBackgroundController::OnFrame() {
    // Exactly 0.15 still shows the picture. Only the image is toggled, and the test is repeated
    // each frame, so it returns when the list scrolls back.
    BackgroundImage->SetEnabled(Scroller->GetScrollList().NormalizedScrollPosition() <= NormalizedHidePosition);
}

DESCRIBE(ProgressionTokenEventHeaderShadowController, Engine::Component) {
    FIELD(HeaderImage);
    FIELD(ShadowRectTransform);
}

// Places the shadow once, from the heights at the time of the call, so a change of either height
// needs another call. A header 200 high and a shadow 40 high give -220: half the shadow's own
// height below the header's edge, which makes a shadow with a centred pivot touch it.
void ProgressionTokenEventHeaderShadowController::SetShadowPosition() {
    if (!HeaderImage || !ShadowRectTransform) return;
    ShadowRectTransform->SetAnchoredPosition({0, -(HeaderImage->Height() + ShadowRectTransform->Height() / 2)});
}

} // namespace Korvalen::Brisklane
