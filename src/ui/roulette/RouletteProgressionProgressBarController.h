#pragma once

#include "data/rewards/RouletteProgression.h"
#include "engine/core/math/Curve.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class TimelineDirector;
} // namespace Korvalen::Timeline

namespace Korvalen::Brisklane {

class AtlasImage;
class KvProgressBar;
class Localizer;

/// One section of the roulette's bar, with the picture of its reward.
class RouletteProgressionProgressBarSectionController : public Engine::Component {
public:
    /// The glow of a reward that is still to be won.
    Ref<Engine::SceneObject> FlareVfx;
    Ref<Engine::ParticleSystem> RingVfx;
    Ref<Engine::Text> AmountText;
    Ref<Engine::SceneObject> RegularSectionPanel;
    Ref<AtlasImage> RegularRewardIcon;
    Ref<Engine::Image> RegularCharacterRewardImage;
    Ref<Engine::SceneObject> FinalSectionPanel;
    Ref<AtlasImage> FinalRewardIcon;
    Ref<Engine::Image> FinalCharacterRewardImage;
    /// Optional.
    Engine::Sprite* ObstacleArenaTicketRewardSprite = nullptr;

    /// The picture in use; none without a reward.
    Ref<Engine::Transform> RewardIcon;
    bool IsFinal = false;

    bool HasReward() const { return static_cast<bool>(RewardIcon); }
    void TrySetSection(const RouletteProgressionSection& section, bool showVolumeText);

private:
    void TrySetReward(const Reward* reward, AtlasImage& rewardIcon, Engine::Image& characterRewardImage);
};

/// The bar under the wheel. Its screen updates it, and hears through the events when each of its animations is over.
class RouletteProgressionProgressBarController : public Engine::Component {
public:
    Ref<KvProgressBar> ProgressBar;
    std::vector<Ref<RouletteProgressionProgressBarSectionController>> SectionsControllers;
    Engine::Curve SectionFillUpdateAnimationCurve;
    float SectionFillUpdateAnimationDuration = 0.5f;
    /// Sparkles at the fill's leading edge.
    Ref<Engine::RectTransform> ParticlesRectTransform;
    Ref<Engine::ParticleSystem> Particles;

    Ref<Engine::Text> ProgressionText;
    Ref<Localizer> ProgressionTextLocalizer;
    /// For several spins to go, one, and none.
    std::string ProgressionLocKey;
    std::string OneMoreTimeLocKey;
    std::string CongratulationsLocKey;

    Ref<Timeline::TimelineDirector> FlyRewardTimeline;
    Ref<Timeline::TimelineDirector> HitRewardTimeline;
    Ref<Timeline::TimelineDirector> ResetTimeline;
    std::string FlyRewardTimelineBookmarkEndKey;
    std::string ResetTimelineBookmarkKey;
    /// The tracks that are bound to the section that was hit.
    std::string HitRewardTimelineRewardIconKey;
    std::string HitRewardTimelineParticleKey;
    std::string HitRewardTimelineGlowKey;

    Event<> FlyRewardTimelineFinished;
    Event<> SectionFillAnimationFinished;
    /// The bar is out of sight, and can be rebuilt.
    Event<> ResetTimelineBookmarkReached;
    Event<> ResetTimelineFinished;

    void InitVfx();
    void DeInitVfx();
    void Init(int lastUnlockedSection, const std::vector<std::shared_ptr<RouletteProgressionSection>>& sections,
              Color progressionTextColor, Color remainingRewardsTextColor, bool showVolumeText);
    void SetProgressionText(int remainingRewards, Color color);
    void DisableSectionVfx(const RouletteProgressionSection& section);

    void PlayFlyRewardTimeline();
    void PlayResetTimeline();
    void StartProgressBarAnimation(int newUnlockedSection);
    void UpdateProgressBarAnimation();

private:
    void SetProgressBarValue(float sections);
    void EndProgressBarAnimation();

    int _lastUnlockedSection = 0;
    int _newUnlockedSection = 0;
    int _totalSections = 0;
    /// From 0 to 1, while the bar fills.
    std::optional<float> _updateAnimationTime;
};

} // namespace Korvalen::Brisklane
