/*
 * Drives the fight's bar, the reward marks on it and their stars. OnRobberFightStart places the
 * marks and resets the reached index and the stars, SetProgress records how wide the fill should
 * become and lights a reward just reached, and OnUpdate moves the fill toward that width frame by
 * frame. HighestReachedRewardIndex ties these together: it keeps a reward from being lit twice in
 * a fight and tells OnRobberFightEnd whether there is anything to celebrate.
 */
#include "ui/run/bossfight/RaccoonFightUiController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"
#include "ui/run/hud/RunnerUiAnimationController.h"

namespace Korvalen::Brisklane {

namespace {

/// Between the wobbles of one reward's stars.
constexpr float WobbleStep = 0.1f;

} // namespace

DESCRIBE(FightStarController, Engine::Component) {
    REQUIRED(RewardAchievedSprite);
    REQUIRED(RewardDefaultSprite);
    REQUIRED(StarImage);
    FIELD(WobbleAnimation);
}

DESCRIBE(RaccoonFightUiController::Reward) {
    REQUIRED(RewardImage);
    FIELD(IndicatorImage);
    FIELD(RelativePosition);
    FIELD(RewardAudio);
    FIELD(Stars);
}

DESCRIBE(RaccoonFightUiController, Engine::Component) {
    REQUIRED(ProgressBar);
    REQUIRED(ProgressBarBackground);
    FIELD(Rewards);
    FIELD(BigStars);
    REQUIRED(RunnerUiAnimationController);
    FIELD(StarHeight);
    FIELD(DeltaDiff);
    FIELD(ProgressBarLenghtOffset);
    FIELD(FightEndStarsSting);
    FIELD(ProgressBarFillMaxSize);
}

void FightStarController::SetRewardState(bool active) {
    StarImage->SetSprite(active ? RewardAchievedSprite : RewardDefaultSprite);
}

void FightStarController::Wobble(float delay) {
    WobbleDelay = delay;
    ShouldWobble = true;
}

void FightStarController::OnUpdate() {
    if (!ShouldWobble) return;
    // The delay has to fall below zero before the clip plays, so even a star asked to wobble with
    // delay 0 spends one update here and plays on the next.
    if (WobbleDelay >= 0) {
        WobbleDelay -= Engine::Time::Delta();
        return;
    }
    if (WobbleAnimation) WobbleAnimation->Play();
    ShouldWobble = false;
}

void RaccoonFightUiController::OnRobberFightStart(float firstStarPosition, float secondStarPosition) {
    _isFightInProgress = true;
    HighestReachedRewardIndex = -1;
    // at() throws when the content has fewer than two rewards, which also keeps the plain indexing
    // below in range.
    Rewards.at(0).RelativePosition = firstStarPosition;
    Rewards.at(1).RelativePosition = secondStarPosition;
    PlaceReward(Rewards[0]);
    PlaceReward(Rewards[1]);
    SetProgress(0);

    RunnerUiAnimationController->StartCoonFight();
    UpdateNeeded = true;
    for (const auto& star : BigStars) star->SetActive(false);
    for (const Reward& reward : Rewards) {
        for (const auto& star : reward.Stars) star->SetRewardState(false);
    }
}

void RaccoonFightUiController::PlaceReward(const Reward& reward) const {
    const float width = ProgressBarBackground->Width();
    Engine::RectTransform& marker = *reward.RewardImage;
    // Half the marker's width is taken off to centre it on its mark. With a bar 600 wide, an
    // offset of 10, a marker 40 wide and a position of 0.5, x is 0.5 * 590 - 20 = 275.
    const float x = reward.RelativePosition * (width - ProgressBarLenghtOffset) - marker.Width() / 2;
    marker.SetAnchoredPosition({x, StarHeight});
    if (!reward.IndicatorImage) return;

    Engine::RectTransform& tick = *reward.IndicatorImage;
    tick.SetAnchoredPosition({width * reward.RelativePosition - tick.Width() / 2, tick.AnchoredPosition().y});
}

void RaccoonFightUiController::SetProgress(float progress) {
    const float width = ProgressBarBackground->Width() * progress;
    // The cap holds the fill at its full size when progress goes past 1. The height is kept as it
    // is.
    TargetProgress = {std::min(width, ProgressBarFillMaxSize), ProgressBar->SizeDelta().y};

    // Walks from the last reward down and stops at the first one newly reached, so a call lights
    // one reward at most. The index is signed so that the loop can end at -1, also when there are
    // no rewards.
    for (int index = std::ssize(Rewards) - 1; index >= 0; --index) {
        Reward& reward = Rewards[index];
        if (index <= HighestReachedRewardIndex || reward.RelativePosition > progress) continue;

        reward.RewardAudio.Play();
        float delay = 0;
        for (const auto& star : reward.Stars) {
            star->SetRewardState(true);
            star->Wobble(delay);
            delay += WobbleStep;
        }
        // There may be fewer big stars than rewards.
        if (index < std::ssize(BigStars)) BigStars[index]->SetActive(true);
        HighestReachedRewardIndex = index;
        return;
    }
}

void RaccoonFightUiController::OnUpdate() {
    if (UpdateNeeded) {
        const float deltaTime = Engine::Time::Delta();
        const Vector2 size =
            Math::SmoothDamp(ProgressBar->SizeDelta(), TargetProgress, Velocity, deltaTime * DeltaDiff, deltaTime);
        ProgressBar->SetSizeDelta(size);
    }
    // Outside the check above, so that wobbles still waiting are played after the fight has ended.
    for (const Reward& reward : Rewards) {
        for (const auto& star : reward.Stars) star->OnUpdate();
    }
}

void RaccoonFightUiController::OnRobberFightEnd() {
    _isFightInProgress = false;
    const bool reachedAny = HighestReachedRewardIndex >= 0;
    RunnerUiAnimationController->EndCoonFight(reachedAny);
    if (reachedAny) FightEndStarsSting.Play();
    UpdateNeeded = false;
}

} // namespace Korvalen::Brisklane
