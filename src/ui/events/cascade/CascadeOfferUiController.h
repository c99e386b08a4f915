#pragma once

#include "data/events/CascadeOfferConfig.h"
#include "data/events/EventTime.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/time/DateTime.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

#include <memory>
#include <optional>
#include <vector>

namespace Korvalen::Engine {
class Animator;
class AspectRatioFitter;
class Image;
class Material;
class Outline;
class Shadow;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Audio {
class AudioEventData;
}

namespace Korvalen::Brisklane {

class AnimatorLayerStateEnter;
class AtlasImage;
class Gradient;
class GameActionButtonPlus;
class KvProgressBar;
class Localizer;

/// The countdown of the offer's screen. It shows the expired panel, for good, once less than a second is left.
class CascadeOfferTimerController : public Engine::Component {
public:
    Ref<Engine::Text> TimerText;
    Ref<Engine::SceneObject> TimerPanel;
    Ref<Engine::SceneObject> ExpiredPanel;
    Ref<Engine::Text> ExpiredText;
    Ref<Engine::Outline> TextOutline;

    /// On the device's local clock.
    void SetEndTime(EventTime endTime);
    /// Each colour is applied only when given.
    void SetTextColor(std::optional<Color> textColor, std::optional<Color> outlineColor);
    void UpdateTimer();
    bool DidOfferExpire() const { return _didOfferExpire; }

protected:
    void OnFrame() override;

private:
    EventTime _endTime;
    bool _didOfferExpire = false;
};

/// One card on the road: its one or two rewards, and a footer that says how it is paid.
class CascadeOfferDealController : public Engine::Component {
public:
    static constexpr const char* OverlayTrigger = "Overlay";

    Ref<Engine::Image> BackgroundImage;
    Ref<GameActionButtonPlus> RewardButton;
    Engine::Material* RewardSimpleImageMaterial = nullptr;
    Ref<AtlasImage> SingleRewardIcon;
    Ref<Engine::Text> SingleRewardAmountText;
    Ref<Engine::Text> SingleRewardClaimedAmountText;
    Ref<AtlasImage> FirstRewardIcon;
    Ref<Engine::Text> FirstRewardAmountText;
    Ref<Engine::Text> FirstRewardClaimedAmountText;
    Ref<AtlasImage> SecondRewardIcon;
    Ref<Engine::Text> SecondRewardAmountText;
    Ref<Engine::Text> SecondRewardClaimedAmountText;
    Ref<Engine::SceneObject> FreeFooter;
    Ref<Engine::SceneObject> WatchAdFooter;
    Ref<Engine::SceneObject> WatchMultipleAdFooter;
    Ref<Engine::SceneObject> BuyWithDynamiteFooter;
    Ref<Engine::Text> DynamiteRequiredAmountText;
    std::vector<Ref<Engine::SceneObject>> MultipleWatchAdDividers;
    Ref<KvProgressBar> MultipleWatchAdProgressBar;
    /// The videos watched and asked for, in figures, for a deal of more videos than the dividers can mark.
    Ref<Engine::Text> MultipleWatchAdCountText;
    Ref<Engine::SceneObject> LockedOverlay;
    Ref<Engine::Animator> Animator;
    float ProgressFillDuration = 0.3f;

    void SetNewCascadeOffer(std::shared_ptr<CascadeOfferDeal> deal);
    /// Throws OutOfRangeError for a deal of no known kind.
    void Init();
    void UpdateFooter();
    void SetCurrentVideosWatchedAmount(int amount);
    void EnabledRewardsClaimedAmountText();
    void EnableOverlay();
    /// The card of an offer that is over: locked, as a card that the road has not reached, and its tap pays nothing.
    void ShowClosed();
    void SetOffersBackgroundColor(Color color);
    void SetMultipleWatchAdDividersActive(int count);

    const std::shared_ptr<CascadeOfferDeal>& CascadeOfferDeal() const { return _deal; }
    float ProgressValue() const;

private:
    void ShowReward(const Reward& reward, AtlasImage& icon, Engine::Text& amount, bool showAmount);
    void ShowVideosCounted(int watched);
    Engine::Task<> FillProgress(float target);

    std::shared_ptr<Brisklane::CascadeOfferDeal> _deal;
    Engine::Task<> _fill;
};

/// The cascade offer's screen: a road of deal cards under a themed header with a countdown. It decides nothing: the
/// cascade-offer state fills it and hears its buttons. After a claim it plays "ClaimReward", whose transition ends in
/// "Idle"; that is when the cards have shuffled, and `ShuffleAnimationFinished` is raised.
class CascadeOfferUiController : public DynamicStateControllerUiBehaviour {
public:
    static constexpr const char* ClaimRewardTrigger = "ClaimReward";
    static constexpr const char* TransitionStateName = "TransitionState";
    static constexpr const char* IdleStateName = "Idle";
    static constexpr int RoadIconCount = 15;

    Ref<GameActionButtonPlus> CloseButton;
    Ref<Engine::Image> BackgroundImage;
    Ref<Engine::Image> HeaderImage;
    Ref<Engine::AspectRatioFitter> HeaderAspectRatioFitter;
    Ref<Engine::Image> HeaderBorderImage;
    Ref<Engine::Image> HeaderTitleBackgroundImage;
    Ref<Engine::Text> HeaderTitleText;
    Ref<Engine::Outline> HeaderTitleTextOutline;
    Ref<Engine::Shadow> HeaderTitleTextShadow;
    Ref<Gradient> HeaderTitleTextGradient;
    Ref<Localizer> HeaderTitleTextLocalizer;
    Ref<CascadeOfferTimerController> CascadeOfferTimer;
    std::vector<Ref<CascadeOfferDealController>> CascadeOfferCells;
    Ref<Engine::Animator> Animator;
    Ref<Engine::SceneObject> TouchBlocker;
    Audio::AudioEventData* AudioEventShine = nullptr;
    Audio::AudioEventData* AudioEventCardShuffle = nullptr;
    Audio::AudioEventData* AudioEventCardReward = nullptr;
    Audio::AudioEventData* AudioEventUnlock = nullptr;
    Ref<Engine::SceneObject> UnlockParticlesParent;
    Ref<Engine::SceneObject> ClaimParticleParent;
    Ref<Engine::SceneObject> BackgroundParticleParent;
    std::vector<Ref<Engine::Image>> RoadIcons;
    Vector2 TutorialHandOffset;

    Event<> ShuffleAnimationFinished;

    void SetBackground(Engine::Sprite* sprite);
    void SetHeaderBackground(Engine::Sprite* sprite);
    void SetHeaderBorder(Engine::Sprite* sprite);
    void SetHeaderTitleBackground(Engine::Sprite* sprite);
    void SetHeaderTitleText(const std::string& titleTextLocKey, Color topColor, Color bottomColor);
    void SetHeaderTitleTextOutline(Color color, Vector2 distance);
    void SetHeaderTitleTextShadow(Color color, Vector2 distance);
    void SetTimer(Color expiredTextColor, Color expiredTextOutlineColor, EventTime endTime);
    void SetRoadIcons(Engine::Sprite* straight, Engine::Sprite* corner, Engine::Sprite* end);
    void SetClaimParticleEffect(int index);
    void SetBackgroundParticleEffect(int index);
    /// Cell i shows deal i; there must be a deal for every cell.
    void SetOfferCells(const std::vector<std::shared_ptr<CascadeOfferDeal>>& deals);
    void InitOfferCells();
    void UpdateFirstCellFooter(int videosWatched);
    void SetOffersTheme(Color rewardButtonColor);
    void SetClaimedRewardPrices();
    void TriggerClaimRewardAnimation();
    void EnableLockedOverlay(const std::shared_ptr<CascadeOfferDeal>& deal);
    /// Every card shows the offer's end.
    void ShowOfferOver();
    void EnableTouchesBlock(bool enable);
    void ShowTutorialHand();
    void HideTutorialHand();
    bool IsTutorialHandVisible() const { return _isTutorialHandVisible; }

    void PlayShuffleSound();
    void PlayShineSound();
    void PlayRewardSound();
    void PlayUnlockSound();
    void PlayUnlockParticles();

protected:
    void OnCreated() override;

private:
    void OnStateEntered(int stateHash);

    bool _isTutorialHandVisible = false;
    int _currentAnimatorStateHash = 0;
};

} // namespace Korvalen::Brisklane
