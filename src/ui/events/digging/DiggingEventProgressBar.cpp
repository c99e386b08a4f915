/*
 * Shows a window of the event's levels as a strip of reused cells, styled by whether a reward is
 * claimed, current or locked, and animates the move to another level. `Init` keeps a pointer to
 * the caller's cell data and fills the strip; `UpdateCells` fills it again from the same data.
 * Filling picks the level indexes for the slots, then initialises the visible cells and two extra
 * ones that can slide in. The check mark, lock break and slide each end in a strip event, raised
 * from the `Completed` event of a cell's timeline.
 */
#include "ui/events/digging/DiggingEventProgressBar.h"

#include "data/common/CurrencyType.h"
#include "data/common/TextureNames.h"
#include "data/events/DiggingEventData.h"
#include "data/events/digging/LevelData.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "media/timeline/TimelineBookmark.h"
#include "media/timeline/TimelineDirector.h"
#include "meta/collection/CharacterManager.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/StringFormatHelper.h"

#include <algorithm>

namespace Korvalen::Brisklane {

using Timeline::ITimelineDirector;
using Timeline::TimelineBookmark;
using Timeline::TimelineDirector;

namespace {

void Play(const Ref<TimelineDirector>& director) {
    if (director) director->Player().PlayFromStart();
}

template <class T>
void Enable(const Ref<T>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

bool Has(const std::vector<int>& levels, int level) {
    return std::ranges::find(levels, level) != levels.end();
}

// Vaults and a currency of `None` go without a number.
bool ShowsAmount(const DiggingEventRewardData& reward) {
    const CurrencyType type = reward.CurrencyType();
    return type != CurrencyType::None && type != CurrencyType::Vault && type != CurrencyType::DiamondVault;
}

} // namespace

DESCRIBE(DiggingEventProgressBarCellController, Engine::Component) {
    REQUIRED(RewardImage);
    REQUIRED(BackgroundImage);
    REQUIRED(LockImage);
    REQUIRED(ProgressBarImage);
    REQUIRED(RibbonImage);
    REQUIRED(BorderImage);
    REQUIRED(SpecialBackgroundImage);
    REQUIRED(TxtAmount);
    FIELD(RewardIconSimpleImageMaterial);
    REQUIRED(LockBreakDirector);
    REQUIRED(CheckmarkDirector);
    REQUIRED(ShineDirector);
    REQUIRED(SlideDirector);
    REQUIRED(ScaleDirector);
    REQUIRED(ShrinkDirector);
}

DESCRIBE(DiggingEventProgressBarController, Engine::Component) {
    REQUIRED(CellControllers);
    REQUIRED(NormalExtraController);
    REQUIRED(LastExtraController);
    REQUIRED(DotsElement);
    REQUIRED(LastProgressBarImage);
    REQUIRED(DotsShrinkDirector);
    REQUIRED(DotsScaleDirector);
    REQUIRED(BarShrinkDirector);
    REQUIRED(BarScaleDirector);
}

// One cell.

void DiggingEventProgressBarCellController::Init(const DiggingEventRewardData& reward, bool isClaimed, bool isCurrent,
                                                 int index) {
    // The order of these calls matters. `SetAmountText` may turn the bar green, so the default
    // goes first, and `SetSpecialBorder` hides the plain background that `SetBackground` has just
    // enabled. Swapped, an unclaimed golden cell would have both backgrounds on.
    ProgressBarImage->SetSpriteName(barDefaultImageId);
    SetCellIcons(reward, isClaimed, isCurrent);
    SetAmountText(reward, isClaimed, isCurrent);
    SetBackground(isCurrent, isClaimed);
    SetSpecialBorder(index, isClaimed);
    _isCurrent = isCurrent;
}

void DiggingEventProgressBarCellController::SetCellIcons(const DiggingEventRewardData& reward, bool isClaimed,
                                                         bool isCurrent) {
    Enable(LockImage, !isClaimed && !isCurrent);
    if (isClaimed)
        EnableCheckmark();
    else
        SetRewardImage(reward);
}

void DiggingEventProgressBarCellController::SetAmountText(const DiggingEventRewardData& reward, bool isClaimed,
                                                          bool isCurrent) {
    if (isClaimed) {
        DisableNumberOfRewards();
        // A claimed level that is still the current one keeps the default piece set in `Init`.
        if (!isCurrent) ProgressBarImage->SetSpriteName(barGreenImageId);
        return;
    }
    const bool shown = ShowsAmount(reward);
    // Set both ways, because the cell may have shown a reward of the other kind before.
    TxtAmount->Owner().SetActive(shown);
    if (shown) TxtAmount->SetContent(StringFormatHelper::FormatCurrencyAmountLong(reward.Amount));
}

void DiggingEventProgressBarCellController::SetBackground(bool isCurrent, bool isClaimed) {
    Enable(BackgroundImage, true);
    // Current wins over claimed: a cell that is both gets its check mark from `SetCellIcons`, and
    // the claimed background set along with it is replaced here by the current one.
    BackgroundImage->SetSpriteName(isCurrent   ? currentBackgroundImageId
                                   : isClaimed ? claimedBackgroundImageId
                                               : lockedBackgroundImageId);
}

void DiggingEventProgressBarCellController::SetSpecialBorder(int index, bool isClaimed) {
    // Clears the decoration of the level shown before, since a slot shows different levels over
    // time. `index` is the level's index and not the slot's, so the special look moves with its
    // level through the strip.
    Enable(SpecialBackgroundImage, false);
    Enable(RibbonImage, false);
    Enable(BorderImage, false);
    if (index == GOLD_INDEX) SetGoldenReward(isClaimed);
    if (index == SILVER_INDEX) SetSilverReward(isClaimed);
}

void DiggingEventProgressBarCellController::SetSpecialLook(const std::string& ribbon, const std::string& background,
                                                           const std::string& border, bool isClaimed) {
    Enable(RibbonImage, true);
    RibbonImage->SetSpriteName(ribbon);
    // A claimed big reward adds just its ribbon; the border and special background stay off, as
    // `SetSpecialBorder` left them.
    if (isClaimed) return;
    Enable(BorderImage, true);
    Enable(SpecialBackgroundImage, true);
    Enable(BackgroundImage, false);
    SpecialBackgroundImage->SetSpriteName(background);
    BorderImage->SetSpriteName(border);
}

void DiggingEventProgressBarCellController::SetSilverReward(bool isClaimed) {
    SetSpecialLook(silverRibbonId, silverBackgroundId, silverBorderId, isClaimed);
}

void DiggingEventProgressBarCellController::SetGoldenReward(bool isClaimed) {
    SetSpecialLook(goldenRibbonId, goldenBackgroundId, goldenBorderId, isClaimed);
}

void DiggingEventProgressBarCellController::SetRewardImage(const DiggingEventRewardData& reward) {
    switch (reward.DiggingRewardType) {
    case DiggingRewardType::Currency:
        // A cell is used again for another reward: one without a picture shows none, not the last one's.
        return RewardImage->SetSpriteName(
            TextureNames::GetSpriteNameForCurrencyType(reward.CurrencyId, TextureNames::CurrencyImageType::Currency)
                .value_or(""));
    case DiggingRewardType::DiamondVault:
        return RewardImage->SetSpriteName(*TextureNames::GetSpriteNameForRewardType(RewardType::DiamondVault));
    case DiggingRewardType::Character:
        if (reward.Sprite) RewardImage->SetSpriteAndMaterial(reward.Sprite, RewardIconSimpleImageMaterial);
        return;
    case DiggingRewardType::LuckyCards:
        return RewardImage->SetSpriteName(*TextureNames::GetSpriteNameForRewardType(RewardType::LuckyCards));
    case DiggingRewardType::FreeVault:
        return RewardImage->SetSpriteName(*TextureNames::GetSpriteNameForRewardType(RewardType::FreeVault));
    // These two leave the switch and reach the throw below; the cases above return.
    case DiggingRewardType::Roulette:
    case DiggingRewardType::PremiumRoulette: break;
    }
    throw Engine::NotSupportedError("Unknown reward type {}", Engine::EnumName(reward.DiggingRewardType));
}

// Serves a cell that is filled as already claimed and also one claimed on screen, through
// `OnCheckmarkBookmark`. The ribbon and the bar piece are not touched.
void DiggingEventProgressBarCellController::EnableCheckmark() {
    RewardImage->SetSpriteName(checkMarkImageId);
    // A big reward's own background gave way to its special one; the check mark sits on the plain claimed one.
    Enable(BackgroundImage, true);
    BackgroundImage->SetSpriteName(claimedBackgroundImageId);
    Enable(BorderImage, false);
    Enable(SpecialBackgroundImage, false);
}

void DiggingEventProgressBarCellController::ShowProgressBarPiece(bool shown) {
    Enable(ProgressBarImage, shown);
}

void DiggingEventProgressBarCellController::DisableNumberOfRewards() {
    TxtAmount->Owner().SetActive(false);
}

void DiggingEventProgressBarCellController::DisableLock() {
    Enable(LockImage, false);
}

void DiggingEventProgressBarCellController::PlayShrinkAnimation() {
    Play(ShrinkDirector);
}

void DiggingEventProgressBarCellController::PlaySlideAnimation() {
    Play(SlideDirector);
}

void DiggingEventProgressBarCellController::PlayScaleAnimation() {
    Play(ScaleDirector);
}

void DiggingEventProgressBarCellController::PlayBreakLockAnimation() {
    auto& player = LockBreakDirector->Player();
    // Removed first so that repeated plays do not stack handlers. The lock image stays enabled
    // until the timeline completes, and `OnLockBroken` then hides it.
    player.Completed.Remove(this, &DiggingEventProgressBarCellController::OnLockBroken);
    player.Completed.Add(this, &DiggingEventProgressBarCellController::OnLockBroken);
    player.PlayFromStart();
}

void DiggingEventProgressBarCellController::OnLockBroken(ITimelineDirector*) {
    DisableLock();
}

void DiggingEventProgressBarCellController::PlayCheckmarkAnimation() {
    auto& player = CheckmarkDirector->Player();
    player.BookmarkReached.Remove(this, &DiggingEventProgressBarCellController::OnCheckmarkBookmark);
    player.BookmarkReached.Add(this, &DiggingEventProgressBarCellController::OnCheckmarkBookmark);
    player.PlayFromStart();
}

void DiggingEventProgressBarCellController::OnCheckmarkBookmark(const TimelineBookmark* bookmark) {
    // The reward gives way to the check mark at this bookmark, not at the timeline's end; other
    // bookmarks are ignored.
    if (!bookmark || bookmark->Name != EnableCheckmarkBookmark) return;
    EnableCheckmark();
    DisableNumberOfRewards();
}

void DiggingEventProgressBarCellController::PlayShineAnimation() {
    Play(ShineDirector);
}

// The strip.

std::vector<int> DiggingEventProgressBarController::GetListOfCurrentDiggingEventCellData(int count, int current) {
    // The aim is two levels before the current one and one after it. With 9 levels and current 4,
    // the right side takes 5, the left takes 3 and 2, and the window becomes 2, 3, 4, 5 and the
    // final cell.
    _leftSpace = 2;
    _rightSpace = 1;
    const bool last = current == count - 1;
    // The last level is not pushed as `current` below, so four levels come from the left instead.
    // With 9 levels and current 8 these are 7, 6, 5 and 4, followed by the final cell.
    if (last) {
        _leftSpace = 4;
        _rightSpace = 0;
    }
    std::vector<int> left, right;
    while (std::ssize(left) + std::ssize(right) < 3) {
        const auto before = left.size() + right.size();
        // Right goes first, so room it cannot use is filled on the left in the same pass: with 9
        // levels and current 7 it hands over 1, and the left takes 6, 5 and 4. Room handed back by
        // the left needs another pass: current 0 takes 1 at first, then 2 and 3.
        FindRightNeighbour(count, current, right, left);
        FindLeftNeighbour(current, left, right);
        // Too few levels to fill the window: it stays short rather than searching for ever.
        if (left.size() + right.size() == before && _leftSpace == 0 && _rightSpace == 0) break;
        if (left.size() + right.size() == before && count < 4) break;
    }
    // The left side was collected outwards from the current level, such as 3 then 2, and has to be
    // turned into level order.
    std::ranges::sort(left);
    std::ranges::sort(right);
    std::vector<int> window = left;
    if (!last) window.push_back(current);
    window.insert(window.end(), right.begin(), right.end());
    window.push_back(GetFinalCellData(current));
    return window;
}

void DiggingEventProgressBarController::FindRightNeighbour(int count, int current, std::vector<int>& right,
                                                           const std::vector<int>& left) {
    for (int level = current + 1; _rightSpace > 0; ++level) {
        // The last level, `count - 1`, is never taken as a right neighbour; the window's final
        // entry is added separately. Room still unused moves to the left side.
        if (level >= count - 1) {
            _leftSpace += _rightSpace;
            _rightSpace = 0;
            return;
        }
        // Each pass starts again beside the current level, so levels taken earlier must be skipped
        // or they would appear twice.
        if (Has(right, level) || Has(left, level)) continue;
        right.push_back(level);
        --_rightSpace;
    }
}

void DiggingEventProgressBarController::FindLeftNeighbour(int current, std::vector<int>& left,
                                                          const std::vector<int>& right) {
    for (int level = current - 1; _leftSpace > 0; --level) {
        // Level 0 is still a valid neighbour, unlike the last level on the other side. Unused room
        // goes to the right side, which can use it in the next pass.
        if (level < 0) {
            _rightSpace += _leftSpace;
            _leftSpace = 0;
            return;
        }
        if (Has(left, level) || Has(right, level)) continue;
        left.push_back(level);
        --_leftSpace;
    }
}

const DiggingEventProgressBarCellData*
DiggingEventProgressBarController::GetExtraDiggingEventCellData(int current) const {
    // The level just beyond the usual right neighbour: with current 4 the window reaches 5, and 6
    // stands ready to slide in. Past the end the result is null, and `Fill` leaves the extra cell
    // as it was.
    const int level = current + 2;
    return level < std::ssize(Cells()) ? &Cells()[level] : nullptr;
}

const DiggingEventProgressBarCellData* DiggingEventProgressBarController::GetLastExtraDiggingEventCellData() const {
    return SecondBigRewardIndex < std::ssize(Cells()) ? &Cells()[SecondBigRewardIndex] : nullptr;
}

void DiggingEventProgressBarController::InitCellDataController(Cell& cell, const CellData& data, bool isCurrent,
                                                               CharacterManager& characters) {
    // A character the player already has is replaced by the fallback reward. Without a fallback
    // the character is still shown.
    const bool owned = data.Reward && data.Reward->DiggingRewardType == DiggingRewardType::Character &&
                       characters.IsCharacterUnlocked(data.Reward->CurrencyId);
    const auto& reward = owned && data.FallbackReward ? data.FallbackReward : data.Reward;
    // Data without a reward leaves the cell exactly as it was, its current flag included.
    if (reward) cell.Init(*reward, data.IsClaimed, isCurrent, data.LevelIndex);
}

const std::vector<DiggingEventProgressBarCellData>& DiggingEventProgressBarController::Cells() const {
    if (!_allCellData) throw Engine::InvalidOperationError("The strip of level rewards has no cells before Init.");
    return *_allCellData;
}

void DiggingEventProgressBarController::Init(const std::vector<CellData>& cells, int currentLevelIndex,
                                             CharacterManager& characterManager) {
    // Only the address is kept, so the caller's vector must stay alive and in place while the
    // strip is used. Changes made in it show at the next `UpdateCells`.
    _allCellData = &cells;
    Fill(currentLevelIndex, characterManager, false);
}

void DiggingEventProgressBarController::UpdateCells(int currentLevelIndex, CharacterManager& characterManager) {
    Fill(currentLevelIndex, characterManager, true);
}

void DiggingEventProgressBarController::Fill(int current, CharacterManager& characters, bool animateBar) {
    const auto window = GetListOfCurrentDiggingEventCellData(static_cast<int>(Cells().size()), current);
    // A window shorter than the row of cells ends the loop early, and the slots beyond it keep
    // what they showed.
    for (size_t i = 0; i < CellControllers.size() && i < window.size(); ++i) {
        // A short event has no big reward at the window's end.
        if (window[i] >= std::ssize(Cells())) continue;
        const auto& data = Cells()[window[i]];
        InitCellDataController(*CellControllers[i], data, data.LevelIndex == current, characters);
    }
    // The extras are filled ahead of time, because the animated path of `PlayTransitionAnimation`
    // fills no cells itself.
    if (const auto* extra = GetExtraDiggingEventCellData(current))
        InitCellDataController(*NormalExtraController, *extra, false, characters);
    if (const auto* last = GetLastExtraDiggingEventCellData())
        InitCellDataController(*LastExtraController, *last, false, characters);
    const bool bar = ShowsBar(current);
    ShowBarPieces(bar);
    // Only an update animates the change between dots and bar; the first fill sets both outright.
    if (animateBar) return ToggleDotsAndBar(bar);
    DotsElement->SetActive(!bar);
    LastProgressBarImage->SetActive(bar);
}

void DiggingEventProgressBarController::ShowBarPieces(bool bar) {
    // A piece joins a cell to the next level. Before the last slot the dots stand for the levels between, unless
    // the window's cells follow each other there; nothing follows the last slot, nor the cells that slide into it.
    const size_t count = CellControllers.size();
    // With five cells, slots 0 to 2 have a piece, slot 3 has one only when `bar` is true, and slot
    // 4 has none.
    for (size_t i = 0; i < count; ++i)
        if (CellControllers[i]) CellControllers[i]->ShowProgressBarPiece(i + 2 < count || (i + 2 == count && bar));
    NormalExtraController->ShowProgressBarPiece(false);
    LastExtraController->ShowProgressBarPiece(false);
}

void DiggingEventProgressBarController::ToggleDotsAndBar(bool bar) {
    // Acts only when the element to be shown is inactive, so an update that keeps the same state
    // replays nothing. The element is activated before its scale timeline starts.
    if (bar && !LastProgressBarImage->IsActiveSelf()) {
        LastProgressBarImage->SetActive(true);
        Play(DotsShrinkDirector);
        Play(BarScaleDirector);
    } else if (!bar && !DotsElement->IsActiveSelf()) {
        DotsElement->SetActive(true);
        Play(DotsScaleDirector);
        Play(BarShrinkDirector);
    }
}

void DiggingEventProgressBarController::PlayTransitionAnimation(int newLevelIndex, CharacterManager& characterManager) {
    // Without an animation the strip is refilled and the event raised before this call returns, so
    // a listener has to subscribe beforehand. On the animated path the event comes later, and the
    // cells still hold their previous levels when it does.
    if (!ShouldPlayTransitionAnimation(newLevelIndex) || CellControllers.empty()) {
        UpdateCells(newLevelIndex, characterManager);
        return OnProgressBarTransitionTimelineComplete.Raise();
    }
    Cell& first = *CellControllers.front();
    first.PlayShrinkAnimation();
    // The first cell's slide stands for the whole strip's, so the event is raised once and not
    // once per cell. It is hooked up before the slides start.
    auto& slide = first.SlideDirector->Player();
    slide.Completed.Remove(this, &DiggingEventProgressBarController::OnSlideCompleted);
    slide.Completed.Add(this, &DiggingEventProgressBarController::OnSlideCompleted);
    for (size_t i = 0; i + 1 < CellControllers.size(); ++i) CellControllers[i]->PlaySlideAnimation();
    // The cell before the last slides to where a piece always follows.
    if (CellControllers.size() >= 2) CellControllers[CellControllers.size() - 2]->ShowProgressBarPiece(true);
    // At index 8 the last slot slides too and the last extra cell comes in. At any other index the
    // last slot stays put and the normal extra cell slides.
    Cell& extra = newLevelIndex == 8 ? *LastExtraController : *NormalExtraController;
    if (newLevelIndex == 8) CellControllers.back()->PlaySlideAnimation();
    extra.PlaySlideAnimation();
    extra.PlayScaleAnimation();
}

void DiggingEventProgressBarController::OnSlideCompleted(ITimelineDirector* director) {
    // Unsubscribing before the raise lets a listener start another transition at once; done
    // afterwards, it would remove that transition's new subscription.
    director->Completed.Remove(this, &DiggingEventProgressBarController::OnSlideCompleted);
    OnProgressBarTransitionTimelineComplete.Raise();
}

Ref<DiggingEventProgressBarCellController> DiggingEventProgressBarController::GetCurrentCellController() const {
    // A cell is marked as current when it is filled, so until the next fill this still finds the
    // cell of the old level.
    for (const auto& cell : CellControllers)
        if (cell && cell->IsCurrent()) return cell;
    return nullptr;
}

Ref<DiggingEventProgressBarCellController> DiggingEventProgressBarController::GetNextCellController() const {
    // The neighbour is taken by slot. The result is null when the current cell is in the last slot
    // or no cell is current.
    for (size_t i = 0; i < CellControllers.size(); ++i)
        if (CellControllers[i] && CellControllers[i]->IsCurrent())
            return i + 1 < CellControllers.size() ? CellControllers[i + 1] : nullptr;
    return nullptr;
}

void DiggingEventProgressBarController::PlayCheckMarkProgressBarAnimation() {
    const auto current = GetCurrentCellController();
    // With no current cell nothing plays and the completion event is not raised.
    if (!current) return;
    auto& player = current->CheckmarkDirector->Player();
    player.Completed.Remove(this, &DiggingEventProgressBarController::OnCheckmarkCompleted);
    player.Completed.Add(this, &DiggingEventProgressBarController::OnCheckmarkCompleted);
    current->PlayCheckmarkAnimation();
}

void DiggingEventProgressBarController::OnCheckmarkCompleted(ITimelineDirector* director) {
    director->Completed.Remove(this, &DiggingEventProgressBarController::OnCheckmarkCompleted);
    OnProgressBarCheckmarkTimelineComplete.Raise();
}

void DiggingEventProgressBarController::PlayBreakNextProgressBarLockAnimation() {
    const auto next = GetNextCellController();
    if (!next) return;
    // Two handlers share this player's completion: the cell's own hides its lock image, and the
    // strip's raises the event. Both are in place before the timeline starts.
    auto& player = next->LockBreakDirector->Player();
    player.Completed.Remove(this, &DiggingEventProgressBarController::OnLockBreakCompleted);
    player.Completed.Add(this, &DiggingEventProgressBarController::OnLockBreakCompleted);
    next->PlayBreakLockAnimation();
}

void DiggingEventProgressBarController::OnLockBreakCompleted(ITimelineDirector* director) {
    director->Completed.Remove(this, &DiggingEventProgressBarController::OnLockBreakCompleted);
    OnProgressBarLockBreakTimelineComplete.Raise();
}

void DiggingEventProgressBarController::PlayShineCurrentProgressBarCellAnimation() {
    // Unlike the check mark and the lock break, the shine reports no end to the strip's listeners.
    if (const auto current = GetCurrentCellController()) current->PlayShineAnimation();
}

} // namespace Korvalen::Brisklane
