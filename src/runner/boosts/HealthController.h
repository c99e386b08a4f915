#pragma once

#include "data/modes/DailyContest.h"
#include "engine/core/Dep.h"
#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

class GameController;
class RunnerStateData;

/// Drains the breath of a survival run, faster with the checkpoints passed.
class HealthController : public Engine::Component {
public:
    static constexpr float MaxHealth = SurvivalMaxHealth;

    Ref<Brisklane::GameController> GameController;
    /// Set before each run.
    Dep<const DailyContestConfiguration> Configuration;
    bool RanOutOfBreath = false;

    void Reset(const RunnerStateData& run);
    void OnUpdate(float deltaTime);
    void StartRanOutOfBreathState() { RanOutOfBreath = true; }

private:
    bool _survivalActive = false;
};

} // namespace Korvalen::Brisklane
