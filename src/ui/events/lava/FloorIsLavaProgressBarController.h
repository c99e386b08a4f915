#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Material;
}

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class ImageTextController;
class KvProgressBar;
struct FloorIsLavaMilestone;
struct FloorIsLavaThemeConfig;

/// The HUD's bar towards the next milestone of the floor-is-lava event, with the reward waiting there and the run's
/// score multiplier. It passes at most one milestone for each new token count; the bar's range is 0 to 100.
class FloorIsLavaProgressBarController : public Engine::Component {
public:
    Ref<AtlasImage> TokenImage;
    Ref<ImageTextController> MultiplierItc;
    Ref<KvProgressBar> ProgressBar;
    Ref<AtlasImage> RewardIcon;
    Ref<AtlasImage> CheckmarkIcon;
    Engine::Material* RewardIconSimpleImageMaterial = nullptr;
    Ref<Timeline::TimelineDirector> RewardUnlockTimeline;
    /// Calls `SetPendingMultiplier` where the new figure is to show.
    Ref<Timeline::TimelineDirector> MultiplierChangeTimeline;

    void Init(const FloorIsLavaMilestone* first, const FloorIsLavaMilestone* lastUnlocked, bool isLavaPassBought);
    void DeInit();
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);
    void SetActive(bool active);
    void SetProgressBarRange(int64_t minimum, int64_t maximum);
    void ShowRewardCheckmark();
    void SetReward(const FloorIsLavaMilestone& milestone);
    void SetMultiplier(int difficulty);
    void SetPendingMultiplier();
    void SetMultiplierInstantly(int difficulty);
    void SetProgressBarValue(int tokens);
    /// Cheap enough for every frame.
    void TrySetProgressBarValue(int tokens);

    const FloorIsLavaMilestone* NextMilestone() const { return _nextMilestone; }
    int64_t RangeMin() const { return _rangeMinValue; }
    int64_t RangeMax() const { return _rangeMaxValue; }

private:
    /// Owned by the running event, which does not change during a run.
    const FloorIsLavaMilestone* _nextMilestone = nullptr;
    int64_t _value = -1;
    int64_t _rangeMinValue = 0;
    int64_t _rangeMaxValue = 0;
    int64_t _range = 0;
    bool _isLavaPassBought = false;
    int64_t _pendingMultiplierValue = 1;
};

} // namespace Korvalen::Brisklane
