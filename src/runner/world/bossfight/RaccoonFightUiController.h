#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

/// The bar and the stars that show how the fight with the robber is going.
class RaccoonFightUiController : public Engine::Component {
public:
    /// Where the first two stars stand on the bar, from 0 to 1.
    void OnRobberFightStart(float firstStarPosition, float secondStarPosition);
    void SetProgress(float progress);
    void OnRobberFightEnd();
    void OnUpdate();
    bool IsRacoonChaseFightInProgress() const;
};

} // namespace Korvalen::Brisklane
