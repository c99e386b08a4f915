#pragma once

#include "data/common/CurrencyType.h"
#include "data/rewards/Reward.h"
#include "engine/core/math/Curve.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace Korvalen::Engine {
class Animator;
class Image;
class Outline;
class ParticleSystem;
class Sprite;
class Text;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class KvProgressBar;
class RungRewardImage;
class RichText;
struct ProgressBarControllerInitData;

/// Shows the player's event tokens against the price of the next rung, with the event's pictures and the reward
/// that the rung gives. It counts from one amount to another along `TokensIncreaseCurve`, with a glow riding the
/// edge of the fill. The token-event screen, the reward dialog and the game-over screens use it.
class TokenEventProgressBarController : public Engine::Component {
public:
    float FillingDelayTime = 1;
    float FillingTime = 1.5f;
    float TutorialFillingTime = 2;
    Ref<Engine::Image> TokenImage;
    Ref<Brisklane::RungRewardImage> RungRewardImage;
    /// Read at the share of the fill's time still to go: 1 at its start, 0 at its end. It must run from 0 to 1.
    Engine::Curve TokensIncreaseCurve = Engine::Curve::EaseInOut(0, 1, 1, 0);
    Ref<Engine::ParticleSystem> ParticleGlows;
    Ref<Engine::Transform> GlowWrapper;
    Ref<Engine::Transform> ProgressBarStartLocator;
    Ref<Engine::Transform> ProgressBarEndLocator;
    Ref<Engine::Image> FillImage;
    Ref<Engine::Image> GradientTexture;
    Ref<Engine::Text> AmountText;
    Ref<RichText> RewardAmountText;
    Ref<Engine::Outline> AmountTextOutline;
    Ref<KvProgressBar> ProgressBar;
    Ref<Engine::Animator> ProgressBarAnimator;

    /// Full: the amount has reached the goal. A bar whose goal is its minimum is never full.
    bool EnoughTokensToClimb() const;

    /// For the token-event screen. Missing pictures hide theirs; the reward's picture must be found.
    void Init(Engine::Sprite* tokenImage, Engine::Sprite* rungImage, CurrencyType currencyType, RewardType rewardType,
              int currentAmount, int rungGoalAmount, Engine::Sprite* fillImage, Engine::Sprite* gradientTexture,
              Color textColor, Color textOutlineColor, int rewardAmount, bool isReskinnableWorldTokenEvent);
    /// After a claim: shows the next rung and runs from the amount of the last `Init` to the new one. The callback
    /// comes once the fill is over, or at once when the new amount already reaches the goal.
    void UpdateProgress(Engine::Sprite* rungImage, CurrencyType currencyType, RewardType rewardType,
                        int currentTokensAmount, int newRungGoalAmount,
                        std::function<void()> onSliderAnimationComplete);
    /// Takes on the event's look, and after a pause fills from the previous amount to the target.
    void UpdateProgress(const ProgressBarControllerInitData& initData, int targetAmount);
    void InitSliderValues(float amount, float goal);
    void SetTokenAmountText(float amount, float goal);
    void SetTokenAmountTextColor(std::optional<Color> textColor, std::optional<Color> textOutlineColor);
    void ActivateGlowAnimation();

    void InitForTutorial();
    void UpdateProgressBarTutorial();
    void UpdateProgressBarImmediateTutorial();

    /// Hands the pending callback of an after-claim update over, and lets the glow rest.
    void OnAnimationComplete();
    bool IsFilling() const { return _fillingActive; }
    bool IsReskinnableWorldTokenEventScreen() const { return _isReskinnableWorld; }

protected:
    void OnFrame() override;

private:
    void SetTokenImage(Engine::Sprite* sprite);
    void SetFillImage(Engine::Sprite* sprite);
    void SetGradientTexture(Engine::Sprite* sprite);
    void SetRewardAmountText(int amount);
    void SyncEventFill();
    void StartFill(float seconds, float delay, float collected);
    void FillStep();
    void StopGlow();

    std::function<void()> _onSliderAnimationComplete;
    float _fillingDelayTimer = -0.1f;
    float _fillingTimer = -0.1f;
    float _timerTargetValue = 0;
    bool _fillingActive = false;
    float _previousTokensAmount = 0;
    float _tokensCollected = 0;
    int _rungGoalAmount = 0;
    bool _isReskinnableWorld = false;
};

} // namespace Korvalen::Brisklane
