/*
 * Drives the bar, reward icon and multiplier figure during a run. Init picks the next milestone
 * and its token range; after that TrySetProgressBarValue takes token counts and hands a changed
 * one to SetProgressBarValue. That fills the bar and, when the requirement is met, moves on to the
 * following milestone with a new range and reward. The multiplier has its own path: the new figure
 * is stored until the timeline asks for it.
 */
#include "ui/events/lava/FloorIsLavaProgressBarController.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"
#include "events/lava/FloorIsLavaManager.h"
#include "media/timeline/TimelineDirector.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

namespace Korvalen::Brisklane {

DESCRIBE(FloorIsLavaProgressBarController, Engine::Component) {
    REQUIRED(TokenImage);
    REQUIRED(MultiplierItc);
    REQUIRED(ProgressBar);
    REQUIRED(RewardIcon);
    REQUIRED(CheckmarkIcon);
    FIELD(RewardIconSimpleImageMaterial);
    REQUIRED(RewardUnlockTimeline);
    REQUIRED(MultiplierChangeTimeline);
    METHOD(SetPendingMultiplier);
}

void FloorIsLavaProgressBarController::Init(const FloorIsLavaMilestone* first, const FloorIsLavaMilestone* lastUnlocked,
                                            bool isLavaPassBought) {
    int64_t start = 0;
    if (lastUnlocked) {
        _nextMilestone = lastUnlocked->NextMilestone.get();
        start = lastUnlocked->RequiredTokens;
    } else {
        _nextMilestone = first;
    }
    _isLavaPassBought = isLavaPassBought;
    _pendingMultiplierValue = 1;
    // A count of 0 differs from -1, so it still gets through TrySetProgressBarValue at the start
    // of a run.
    _value = -1;
    if (_nextMilestone) {
        SetProgressBarRange(start, _nextMilestone->RequiredTokens);
        SetReward(*_nextMilestone);
    } else {
        // An empty range stands for no milestone left; SetProgressBarValue answers it with a full
        // bar.
        SetProgressBarRange(start, start);
        ShowRewardCheckmark();
    }
}

void FloorIsLavaProgressBarController::DeInit() {
    // The milestones belong to the event, so the pointer is just dropped. TrySetProgressBarValue
    // then does nothing until the next Init.
    _nextMilestone = nullptr;
}

void FloorIsLavaProgressBarController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    if (theme && theme->TokenSprite) TokenImage->SetSpriteAndMaterialWithSprite(theme->TokenSprite);
}

void FloorIsLavaProgressBarController::SetActive(bool active) {
    Owner().SetActive(active);
}

void FloorIsLavaProgressBarController::SetProgressBarRange(int64_t minimum, int64_t maximum) {
    _rangeMinValue = minimum;
    _rangeMaxValue = maximum;
    _range = maximum - minimum;
}

void FloorIsLavaProgressBarController::ShowRewardCheckmark() {
    RewardIcon->Owner().SetActive(false);
    CheckmarkIcon->Owner().SetActive(true);
}

void FloorIsLavaProgressBarController::SetReward(const FloorIsLavaMilestone& milestone) {
    // The end milestone shows its first reward even with the pass bought, and so does a milestone
    // that has no second reward.
    const bool pass = _isLavaPassBought && milestone.MilestoneType != FloorIsLavaMilestoneType::End;
    const auto& reward = pass && milestone.SecondReward ? milestone.SecondReward : milestone.FirstReward;
    RewardIcon->Owner().SetActive(true);
    CheckmarkIcon->Owner().SetActive(false);
    if (reward) FloorIsLavaManager::SetRewardImage(*reward, *RewardIcon, RewardIconSimpleImageMaterial);
}

void FloorIsLavaProgressBarController::SetMultiplier(int difficulty) {
    // Stored before the timeline starts, because SetPendingMultiplier reads it while the timeline
    // plays.
    _pendingMultiplierValue = difficulty;
    MultiplierChangeTimeline->Player().PlayFromStart();
}

void FloorIsLavaProgressBarController::SetPendingMultiplier() {
    SetMultiplierInstantly(static_cast<int>(_pendingMultiplierValue));
}

void FloorIsLavaProgressBarController::SetMultiplierInstantly(int difficulty) {
    MultiplierItc->SetValueWithX(difficulty);
}

void FloorIsLavaProgressBarController::TrySetProgressBarValue(int tokens) {
    if (tokens != _value && _nextMilestone) SetProgressBarValue(tokens);
}

void FloorIsLavaProgressBarController::SetProgressBarValue(int tokens) {
    _value = tokens;
    // Keeps the division at the end from a range of zero.
    if (_range < 1) return ProgressBar->SetValue(ProgressBar->MaxValue());
    if (_nextMilestone && tokens >= _nextMilestone->RequiredTokens) {
        const FloorIsLavaMilestone* passed = _nextMilestone;
        _nextMilestone = passed->NextMilestone.get();
        RewardUnlockTimeline->Player().PlayFromStart();
        if (!_nextMilestone) return ShowRewardCheckmark();
        SetProgressBarRange(passed->RequiredTokens, _nextMilestone->RequiredTokens);
        SetReward(*_nextMilestone);
    }
    // Counted from the last milestone passed: with 100 behind and 250 ahead, 130 tokens give 30 *
    // 100 / 150 = 20.
    ProgressBar->SetValue(
        static_cast<float>(static_cast<double>(tokens - _rangeMinValue) * 100.0 / static_cast<double>(_range)));
}

} // namespace Korvalen::Brisklane
