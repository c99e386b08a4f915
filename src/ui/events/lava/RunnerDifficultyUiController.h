#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
} // namespace Korvalen::Engine

namespace Korvalen::Timeline {
class TimelineDirector;
} // namespace Korvalen::Timeline

namespace Korvalen::Brisklane {

struct FloorIsLavaThemeConfig;

/// One level of the difficulty meter.
class RunnerDifficultyUiIconSlotController : public Engine::Component {
public:
    Ref<Engine::Image> InactiveIcon;
    Ref<Engine::Image> ActiveIcon;

    void SetReached(bool reached);
};

/// The meter of a floor-is-lava run. It shows only while a new level's icon flies into its slot.
class RunnerDifficultyUiController : public Engine::Component {
public:
    /// For each level: its slot, the icon that flies there, and that icon's glow.
    std::vector<Ref<RunnerDifficultyUiIconSlotController>> DifficultyIconsSlots;
    std::vector<Ref<Engine::Image>> DifficultyIcons;
    std::vector<Ref<Engine::Image>> DifficultyGlowImages;
    Ref<Timeline::TimelineDirector> IncreaseDifficultyTimeline;
    Ref<Timeline::TimelineDirector> HideTimeline;
    /// The track that moves the new icon, and where it takes it.
    std::string IncreaseDifficultyTimelineMoveNewDifficultyKey;
    Ref<Engine::Transform> IncreaseDifficultyTimelineDifficultyIconEndPosition;

    void Init();
    void DeInit();
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);
    /// Levels count from 1.
    void SetDifficulty(int difficulty);
    void TryIncreaseDifficulty(int difficulty);

private:
    void OnIconArrived();

    int _difficulty = 0;
};

} // namespace Korvalen::Brisklane
