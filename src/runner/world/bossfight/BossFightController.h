#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

class TruckPlane;

/// Runs the fight against the robber's truck, which turns into a plane.
class BossFightController : public Engine::Component {
public:
    Ref<Brisklane::TruckPlane> TruckPlane;

    void OnUpdate(float deltaTime);
    void OnCrash();
    void PayToContinue();
    void EndRun();
    /// The way back to the main world has been decided on.
    void WillEndBossFightSequence();
    void EndBossFightSequence();
    bool IsPlayerLandingWithJetpack() const;
};

} // namespace Korvalen::Brisklane
