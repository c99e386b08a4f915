#pragma once

#include "media/audio/AudioEventObject.h"

#include "data/run/IRunnerHud.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class ClipPlayer;
class Image;
class RectTransform;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class RunnerUiAnimationController;

/// One small star of a reward on the fight's bar. It wobbles, on the screen's own clock, once it is asked to.
class FightStarController : public Engine::Component {
public:
    Engine::Sprite* RewardAchievedSprite = nullptr;
    Engine::Sprite* RewardDefaultSprite = nullptr;
    Ref<Engine::Image> StarImage;
    Ref<Engine::ClipPlayer> WobbleAnimation;
    /// Seconds left before the wobble.
    float WobbleDelay = 0;
    bool ShouldWobble = false;

    void SetRewardState(bool active);
    void Wobble(float delay);
    void OnUpdate();
};

/// The HUD's panel of the fight at the end of the robber chase: a bar that glides toward the share of hits, and a
/// reward at each mark along it whose stars light up and wobble when the bar reaches it.
class RaccoonFightUiController : public Engine::Component, public IRobberFightHud {
public:
    struct Reward {
        Ref<Engine::RectTransform> RewardImage;
        /// The tick on the bar; may be unset.
        Ref<Engine::RectTransform> IndicatorImage;
        /// The share of the bar at which it is reached.
        float RelativePosition = 0;
        Audio::AudioEventObject RewardAudio;
        std::vector<Ref<FightStarController>> Stars;
    };

    Ref<Engine::RectTransform> ProgressBar;
    Ref<Engine::RectTransform> ProgressBarBackground;
    /// In the bar's order.
    std::vector<Reward> Rewards;
    std::vector<Ref<Engine::SceneObject>> BigStars;
    Ref<Brisklane::RunnerUiAnimationController> RunnerUiAnimationController;
    float StarHeight = 49;
    /// Scales the frame time into the fill's smoothing time.
    float DeltaDiff = 10;
    /// The part of the bar's width that marks are not placed on.
    float ProgressBarLenghtOffset = 10;
    Audio::AudioEventObject FightEndStarsSting;
    float ProgressBarFillMaxSize = 611;

    int HighestReachedRewardIndex = -1;
    Vector2 TargetProgress{0};
    Vector2 Velocity{0};
    bool UpdateNeeded = false;

    /// Where the first two stars stand on the bar, from 0 to 1.
    void OnRobberFightStart(float firstStarPosition, float secondStarPosition) override;
    /// The share of the hits that the last reward needs.
    void SetProgress(float progress) override;
    void OnRobberFightEnd() override;
    /// Every frame, on the screen's clock.
    void OnUpdate();
    /// While true, swipes do not move the runner.
    bool IsRacoonChaseFightInProgress() const override { return _isFightInProgress; }

private:
    void PlaceReward(const Reward& reward) const;

    bool _isFightInProgress = false;
};

} // namespace Korvalen::Brisklane
